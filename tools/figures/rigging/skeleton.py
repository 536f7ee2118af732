"""Figures as lists of pieces, from back to front. A figure faces right and stands on the origin, with y down."""

from typing import NamedTuple

from rigging.atlas import UNIT
from svg import place


class Piece(NamedTuple):
    """A bone at the pivot `at` and, if there is anything to show, a slot of the same name.

    Drawings are made about the pivot. `variants` are those that an animation or the game may swap in, by name.
    """

    name: str
    at: tuple = (0, 0)
    drawing: str = ""
    variants: dict = {}
    parent: str = "body"

    @property
    def drawings(self):
        return ({self.name: self.drawing} if self.drawing else {}) | self.variants


ROOT = Piece("root", parent="")


def to_skeleton_space(x, y):
    return {"x": round(x * UNIT, 1) + 0, "y": round(-y * UNIT, 1) + 0}


def bones(pieces):
    by_name = {piece.name: piece for piece in pieces}

    def depth(piece):
        return 1 + depth(by_name[piece.parent]) if piece.parent else 0

    def bone(piece):
        if not piece.parent:
            return {"name": piece.name}
        (x, y), (parent_x, parent_y) = piece.at, by_name[piece.parent].at
        return {"name": piece.name, "parent": piece.parent} | to_skeleton_space(x - parent_x, y - parent_y)

    return [bone(piece) for piece in sorted(pieces, key=depth)]


def slots(pieces):
    return [
        {"name": piece.name, "bone": piece.name} | ({"attachment": piece.name} if piece.drawing else {})
        for piece in pieces
        if piece.drawings
    ]


def skins(pieces, atlas, owner):
    attachments = {
        piece.name: {name: atlas.attachment(f"{owner}.{name}", drawing) for name, drawing in piece.drawings.items()}
        for piece in pieces
        if piece.drawings
    }
    return [{"name": "default", "attachments": attachments}]


def skeleton(pieces, atlas, owner):
    return {"bones": bones(pieces), "slots": slots(pieces), "skins": skins(pieces, atlas, owner)}


def at_rest(pieces):
    """The figure as one drawing."""
    return "".join(place(piece.drawing, *piece.at) for piece in pieces if piece.drawing)
