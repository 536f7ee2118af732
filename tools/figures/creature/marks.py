"""The marks on a mystic body: its class on a brooch, and the digits of its id along the sash."""

from creature.colours import CLASS_PALETTES
from geometry import circle
from motifs import nature, signs
from palette import CREAM, GOLD, NIGHT
from rigging.skeleton import Piece
from svg import fill, flip, inked, line, place

_DIGITS = (
    "M0-7C6-7 6 7 0 7C-6 7-6-7 0-7Z",
    "M-3-4L1-7V7",
    "M-4-4C-3-9 6-8 4-2L-4 7H4",
    "M-4-6C4-10 7-1-1-1C8-1 5 11-4 6",
    "M2 7V-7L-5 3H5",
    "M4-7H-3L-4-1C7-4 7 11-4 6",
    "M3-7C-6-6-6 7 0 7C6 7 6-4-4 0",
    "M-4-7H4L-1 7",
    "M0-1C-6-2-4-7 0-7C4-7 6-2 0-1C-7 1-5 7 0 7C5 7 7 1 0-1Z",
    "M-3 7C6 6 6-7 0-7C-6-7-6 4 4 0",
)
_EMBLEMS = {
    "beast": nature.paw,
    "bug": nature.beetle,
    "bird": nature.feather,
    "plant": nature.leaf,
    "aquatic": nature.fish,
    "reptile": nature.serpent,
    "mech": signs.gear,
    "dawn": nature.sunrise,
    "dusk": nature.bat,
}
_FIRST_DIGIT_X, _DIGIT_SPACING = -17, 13.6


def _brooch(kind):
    enamel = fill(circle(0, 0, 13.5), CLASS_PALETTES[kind][0].main.dark)
    return inked(circle(0, 0, 18), GOLD, 3.5) + enamel + place(_EMBLEMS[kind](CREAM), scale=0.24)


def _digit_variants():
    """The game asks for mirrored digits when the figure faces left."""
    for digit, outline in enumerate(_DIGITS):
        drawing = line(outline, NIGHT.dark, 3)
        for kind in _EMBLEMS:
            yield f"body-id-{digit:02}-{kind}", drawing
            yield f"body-id-{digit:02}-{kind}-flipx", flip(drawing)


def mystic_marks():
    digits = dict(_digit_variants())
    return [
        Piece("body-class", (16, -70), variants={f"body-class-{kind}": _brooch(kind) for kind in _EMBLEMS}),
        *(
            Piece(f"body-id-{letter}", (_FIRST_DIGIT_X + _DIGIT_SPACING * index, -37.5), variants=digits)
            for index, letter in enumerate("fedcba")
        ),
    ]
