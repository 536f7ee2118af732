"""The game's logo and its window icon."""

from geometry import rect, twinkle
from motifs import faces, gems, nature
from palette import CREAM, INK, NIGHT, PAPER, STAR, WHITE
from svg import centred, fill, glow, icon, inked, line, place

_E = "M-44-50H44C44-118-48-118-48-50C-48 2 10 8 38-12"

# Each letter is one pen stroke on the baseline y = 0: (stroke, x, y, turn).
_LETTERS = (
    ("M-98-172L-54-2L0-122L54-2L98-172", -322, 0, -5),
    (_E, -150, 4, 3),
    ("M-42-98V0M-42-52C-36-112 44-118 44-56V0", 2, -6, -3),
    ("M46-176V0M46-50C46-116-48-116-48-50C-48 16 46 16 46-50", 158, 2, 3),
    ("M-4-178V-28Q-4 0 18-2", 274, -4, -2),
    (_E, 394, 2, 5),
)


def _lettering(paint, width, dx=0, dy=0, opacity=1):
    return "".join(
        place(line(stroke, paint, width, opacity), x + dx, y + dy, turn=turn) for stroke, x, y, turn in _LETTERS
    )


def logo():
    word = (
        _lettering(INK, 104, dy=16)
        + _lettering(INK, 104)
        + _lettering(STAR.dark, 86, dy=6)
        + _lettering(INK, 66, dy=5)
        + _lettering("#d9701e", 46, dy=8)
        + _lettering(("#fff2a8", "#ffd45e", "#f7a531"), 44)
        + _lettering(WHITE, 8, -8, -9, 0.5)
    )
    trinkets = (
        place(gems.moon(), -122, -196, 0.8, -10)
        + place(gems.star(), -14, -214, 0.95, 8)
        + place(gems.sun(), 84, -192, 0.74)
        + place(nature.leaf(), 420, -176, 0.8)
        + fill(twinkle(-480, -60, 24) + twinkle(496, -130, 18) + twinkle(350, -226, 16), CREAM)
    )
    return centred(1040, 380, place(word + trinkets, -6, 98))


def app_icon():
    return (
        inked(rect(-52, -52, 104, 104, 24), (STAR.dark, NIGHT.dark), 4)
        + glow(0, 0, 50, STAR.light, 0.8)
        + place(faces.face(PAPER, faces.round_ears, faces.unicorn_horn()), 0, 2, 0.9)
    )


def pictures():
    return {"UI/Logo": logo(), "UI/AppIcon": icon(app_icon(), 256)}
