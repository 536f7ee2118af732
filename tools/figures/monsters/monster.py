"""What a monster is made of. Its pieces are drawn where they stand in the figure, and then given their pivots."""

from typing import NamedTuple

import moves
from face import blush, eyes_piece, mouth_piece
from rigging.skeleton import Piece
from shapes import scattered
from svg import place


class Monster(NamedTuple):
    pieces: list
    idle: list = moves.IDLE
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
