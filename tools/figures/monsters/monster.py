"""What a monster is made of. Its pieces are drawn where they stand in the figure, and then given their pivots."""

from typing import NamedTuple

import idles
import moves
from face import Eyes, blush, both, eyes_piece, mirrored, mouth_piece
from frame import framed
from geometry import circle, ellipse
from palette import CREAM, INK
from rigging.skeleton import Piece
from shapes import scattered
from svg import fill, inked, light, line, place


class Monster(NamedTuple):
    pieces: list
    idle: list = idles.BREATHE
    attack: list = moves.LUNGE
    skill: list = moves.CAST
    victory: list = moves.BACK_FLIP
    slowness: float = 1  # Heavy ones take longer over every move.


def hinged(name, pivot, drawing):
    return Piece(name, pivot, place(drawing, -pivot[0], -pivot[1]))


def face(x, y, eyes, mouth, drop=21, cheeks=41):
    """Eyes about (x, y) and a mouth `drop` below them, between rosy cheeks that lie `cheeks` to either side."""
    rosy = place(blush(cheeks, cheeks / 4.2), 0, drop - 1)
    return [eyes_piece((x, y), eyes._replace(under=rosy + eyes.under)), mouth_piece((x + 2, y + drop), mouth)]


def legs(leg, near, far):
    """Four legs: `near` and `far` say where the two of each side stand."""
    return [
        Piece("body-foot-far", (0, -13), scattered(leg, *((x, 0) for x in far))),
        Piece("body-foot-near", (0, -10), scattered(leg, *((x, 0) for x in near))),
    ]


def glare(tone, spread, scale=1):
    white = place(inked("M-13-3L14-11C19 18-13 20-13-3Z", (CREAM.light, tone.dark), 3.5), scale=scale)
    pupil = place(fill(ellipse(1.5, 2, 4.2, 7.5), INK) + light(circle(4, -1, 2.2), 1), scale=scale)
    brow = place(line("M-16-3L17-14", INK, 6), scale=scale)
    return Eyes(mirrored(white, spread) + both(pupil, spread) + mirrored(brow, spread), spread=spread)


def boss(pieces, idle=idles.BREATHE):
    """A boss fills the whole of a figure's box, and is too heavy to flip."""
    return Monster(framed(pieces, 104, 118), idle, skill=moves.ROAR, victory=idles.HOP, slowness=1.25)
