"""A brass wind-up robot."""

import idles
from face import Eyes, Mouth, both
from frame import feet, framed, trunk
from geometry import circle, rect
from monsters.monster import Monster, face
from palette import BRONZE, CREAM, INK, NIGHT, RED, SLATE, STEEL, TEAL, Tone
from rigging.skeleton import Piece
from shapes import FINE, HAIR, bead, discs, plump
from svg import fill, inked, light, line, merged, place, shade, tube

BRASS = Tone("#ffdf8f", "#cf8f3a")


def _body():
    dial = inked(circle(8, -48, 15), CREAM, 4) + line("M8-48L16-56", RED.dark, HAIR)
    dial += fill(discs((34, -56, 3.5), (34, -44, 3.5)), RED.dark)
    chest = plump(rect(-42, -82, 90, 64, 18), BRONZE, dial)
    screen = inked(rect(-36, -152, 92, 58, 18), NIGHT, 4) + shade(discs((-48, -150, 3), (-48, -96, 3)), 0.45)
    head = inked(rect(-72, -138, 142, 30, 8), SLATE, FINE) + plump(rect(-60, -166, 124, 86, 24), BRASS, screen)
    return chest + head


def monster():
    key = inked(rect(-5, -30, 10, 34), STEEL, FINE)
    key += merged(discs((-16, -38, 14), (16, -38, 14)) + rect(-8, -42, 16, 14), STEEL, FINE)
    arm = tube("M0 0V20", SLATE.light, 7, 4) + inked("M-11 36C-17 13 17 13 11 36L4 29H-4Z", BRASS, 4)
    arm += bead(0, 0, 8, STEEL)
    boot = inked(rect(-5, -18, 10, 16), SLATE, 4) + inked("M-19 10C-20-12 22-12 23 10Z", BRASS, 5)
    lamps = both(fill(rect(-7, -11, 14, 22, 7), TEAL) + light(circle(2, -5, 3), 0.9), 20)
    speaker = Mouth(
        line("M-8 0Q0 7 8 0", TEAL.light, 3.5),
        fill(rect(-9, -2, 18, 10, 4), TEAL),
        line("M-10 4L-5 0L0 4L5 0L10 4", RED.light, 3),
    )
    pieces = [
        Piece("horn", (0, -164), key + fill(discs((-17, -38, 5), (17, -38, 5)), INK)),
        Piece("body-arm-far", (46, -66), place(arm, turn=-55)),
        *feet(boot, (-20, -10), (24, -10)),
        trunk(_body()),
        Piece("body-arm-near", (-38, -64), place(arm, turn=14)),
        *face(11, -130, Eyes(lamps, spread=20, lids=TEAL.light), speaker, drop=19, cheeks=32),
    ]
    return Monster(framed(pieces, 92, 66), idles.TICK)
