"""A moth whose eye spots glow."""

import idles
from face import Eyes, Mouth, both, fang, grin, smile
from frame import framed, trunk
from geometry import circle, ellipse
from monsters.monster import Monster, face
from palette import CREAM, INK, NIGHT, SNOW, SUN, TEAL, VIOLET, Tone, deepen
from rigging.skeleton import Piece
from shapes import FINE, crease, gleam, plump, ruffled
from svg import fill, flip, glow, inked, light, place

VELVET = Tone("#3fa3a8", "#1f5470")


def _spot(x, y, radius):
    ring = inked(circle(x, y, radius), (CREAM.light, TEAL.light), 3)
    return glow(x, y, 2.1 * radius, TEAL.light, 0.8) + ring + fill(circle(x, y, 0.42 * radius), NIGHT.dark)


def _wing():
    lower = plump(
        "M0 4C30-6 78 8 74 44Q72 62 58 66L60 84Q44 76 40 66C14 60 2 34 0 4Z", deepen(VELVET, 0.15), _spot(46, 36, 10), 5
    )
    upper = plump(
        "M0 0C6-50 56-88 98-82Q108-62 98-48Q104-30 90-20Q90 0 70 4Q30 16 0 0Z",
        VELVET,
        gleam("M88-72Q94-40 68-6", 0.3) + _spot(58, -40, 16),
        5,
    )
    return lower + upper


def monster():
    feeler = inked("M0 4C-16-16-6-42 18-48C24-26 18-6 0 4Z", CREAM, 4)
    feeler += crease("M1-2Q4-24 14-40M3-16L-4-24M4-16L14-20M8-28L2-34", 0.35, 2.2)
    abdomen = plump(ellipse(0, -66, 25, 38), VIOLET, crease("M-22-62Q0-52 22-62M-18-46Q0-38 18-46"), 5)
    ruff = inked(ruffled(11, 42, 19, 2, -94), SNOW, FINE)
    lamp = glow(0, 0, 24, SUN.light, 0.6) + inked(ellipse(0, 0, 12, 14), SUN, 3.5) + fill(ellipse(1.5, 1, 5.5, 8), INK)
    lamp += light(circle(4, -4, 3), 1)
    mouth = Mouth(fang(-4, 3, 6, 6) + fang(4, 3, 6, 6) + smile(9, 6), grin(9, 13))
    pieces = [
        Piece("ear-far", (22, -112), _wing()),
        Piece("ear-near", (-22, -112), flip(_wing())),
        Piece("horn", (3, -168), place(feeler, 14) + place(flip(feeler), -14)),
        trunk(abdomen + ruff + plump(ellipse(3, -136, 47, 39), Tone("#6fc7c4", "#357f94"))),
        *face(8, -138, Eyes(both(lamp, 19), spread=19), mouth, drop=19, cheeks=26),
    ]
    return Monster(framed(pieces, 112, 62), idles.FLUTTER)
