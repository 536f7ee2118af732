"""A pale wisp with a halo."""

import idles
from face import Eyes, Mouth, both, eye, grin
from frame import framed, trunk
from geometry import ellipse, twinkle
from monsters.monster import Monster, face
from palette import ICE, INK, SNOW, STAR, SUN, Tone
from rigging.skeleton import Piece
from shapes import blaze, gloss
from svg import fill, glow, inked, light, line, place, tube

MIST = Tone("#fbf7ff", "#bfa9f7")


def monster():
    sheet = (
        "M4-186C46-186 70-156 70-118C70-64 34-26-22-24C-52-22-82-34-92-62"
        "C-76-50-58-54-56-70C-56-86-62-100-62-120C-62-158-38-186 4-186Z"
    )
    dust = light(twinkle(-24, -48, 8) + twinkle(8, -56, 5) + twinkle(-50, -40, 4), 0.9)
    halo = glow(0, -22, 44, SUN.light, 0.55) + tube(ellipse(0, -22, 31, 9), SUN.light, 6, 3.5)
    arm = "M-10-2C-13 14-6 28 3 28C13 26 13 12 10 0"
    hand = fill(arm, MIST) + line(arm, INK, 5)
    pieces = [
        Piece(
            "tail", (-60, -70), place(blaze(34, STAR, SNOW), -40, -34, turn=-10) + place(blaze(22, ICE, SNOW), -24, -84)
        ),
        Piece("horn", (4, -182), place(halo, turn=-8)),
        Piece("body-arm-far", (64, -100), place(hand, turn=-70)),
        trunk(glow(0, -108, 104, STAR.light, 0.5) + inked(sheet, MIST) + dust + gloss(-22, -164, 15, 7)),
        Piece("body-arm-near", (-26, -92), place(hand, turn=-34)),
        *face(16, -134, Eyes(both(eye(STAR, 11.5, 16), 23), spread=23), Mouth(grin(7, 12), grin(12, 20)), cheeks=36),
    ]
    return Monster(framed(pieces, 108, 54), idles.DRIFT)
