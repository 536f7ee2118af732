"""A ball of down that is somehow a bird."""

import idles
import moves
from face import THROAT, Eyes, Mouth, both, eye, mirrored
from frame import feet, framed, trunk
from monsters.monster import Monster, face
from palette import GOLD, INK, ORANGE, PINK, SNOW, SUN, Tone
from rigging.skeleton import Piece
from shapes import crease, fan, gloss, plume, plump, ruffled, scattered
from svg import flip, inked, light, line, tube

DOWN = Tone("#ffd3ea", "#f778b8")


def monster():
    wing = scattered(plume(46, 21, PINK), (0, 0, 0.8, 112), (0, 0, 1, 82), (0, 0, 1.15, 52))
    bill = inked("M-11-2Q0-13 17 0Q2 10-11-2Z", GOLD, 3.5)
    beak = Mouth(
        inked("M-8 0Q0 18 10 2Z", ORANGE, 3.5),
        inked("M-10 0Q0 32 12 2Z", THROAT, 3.5),
        inked("M-8 0Q0 22 10 2Z", THROAT, 3.5),
        bill,
    )
    breast = light(ruffled(9, 34, 20, 14, -62), 0.6)
    breast += scattered(crease("M-6 0Q0 8 6 0", 0.18), (2, -66), (26, -66), (14, -56))
    lashes = mirrored(line("M9-10L17-15", INK, 3.2))
    claw = tube("M0-12V4M-7 10L0 4L8 10", ORANGE.light, 3.5, 3)
    pieces = [
        Piece("tail", (-56, -62), fan(plume(52, 19, SNOW), -128, -102)),
        Piece("horn", (4, -164), scattered(plume(48, 20, SUN), (0, 0, 0.8, -48), (0, 0, 0.85, 22), (0, 0, 1.12, -14))),
        Piece("ear-far", (62, -102), wing),
        Piece("ear-near", (-62, -102), flip(wing)),
        *feet(claw, (-12, -28), (24, -28)),
        trunk(plump(ruffled(17, 69, 65, 0, -102), DOWN, breast + gloss(-28, -146, 15, 7))),
        *face(13, -116, Eyes(lashes + both(eye(PINK))), beak, drop=18),
    ]
    return Monster(framed(pieces, 102, 58), idles.FLUTTER, moves.POUNCE)
