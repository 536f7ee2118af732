"""A boss: a stout dragon with a furnace for a belly."""

from face import THROAT, Mouth, eyes_piece, fang, mouth_piece
from frame import feet, trunk
from geometry import ellipse
from monsters.monster import boss, glare
from palette import CREAM, GOLD, INK, ORANGE, SUN, Tone
from rigging.skeleton import Piece
from shapes import FINE, HAIR, crease, crystal, discs, gloss, plump, scattered, thorn
from svg import fill, flip, glow, inked, line, pair, place, shade, tube

SCALES = Tone("#ff8570", "#c72c48")


def _body():
    furnace = glow(14, -62, 70, SUN.light, 0.8)
    furnace += inked(ellipse(14, -62, 52, 46), (CREAM.light, SUN.light, ORANGE.light), 4)
    plates = line("M-30-82Q14-70 58-82M-36-60Q14-46 64-60M-26-38Q14-26 54-38", ORANGE.dark, HAIR)
    paunch = "M0-150C54-150 88-104 88-60C88-22 52-10 0-10C-52-10-84-22-84-60C-84-104-54-150 0-150Z"
    barrel = plump(paunch, SCALES, furnace + plates + shade(discs((-62, -52, 6), (-54, -34, 4)), 0.18))
    skull = (
        "M16-212C52-212 72-194 78-170C104-166 108-142 98-126C86-108 50-106 16-108"
        "C-22-108-46-124-48-150L-62-160L-47-168C-42-196-18-212 16-212Z"
    )
    head = plump(
        skull, SCALES, gloss(-10, -196, 14, 6, -24) + fill(ellipse(66, -152, 3.5, 5) + ellipse(86, -153, 3, 4.5), INK)
    )
    return barrel + head


def _mouth():
    smirk = fang(-22, 2, 12, 10) + fang(26, 5, 11, 10) + line("M-38-6Q-4 12 44 2", INK, 5)
    roar = inked("M-36-6Q-4 6 44 0C36 34-24 38-36-6Z", THROAT, FINE) + fill(ellipse(4, 17, 17, 6), ORANGE)
    roar += fang(-20, -1, 12, 10) + fang(28, 2, 11, 10)
    return Mouth(smirk, roar, line("M-34 6L-20-2L-6 6L8-2L22 6L38 0", INK, 5))


def monster():
    wing = inked("M0 10C0-30 22-62 60-70Q54-52 70-38Q52-34 56-14Q40-18 34 4Q18-4 0 10Z", ORANGE, 5)
    wing += crease("M12-16Q36-40 66-38M12-16Q34-24 53-15", 0.35)
    wing += tube("M0 6C2-30 22-62 60-70", SCALES.dark, 5, 3.5)
    spines = scattered(inked(thorn(20, 17), GOLD, 4), (-22, -8, 1, 8), (-38, -16, 0.8, 46))
    tail = place(scattered(crystal(40, 22, ORANGE), (0, 0, 0.75, -52), (0, 0, 0.75, 40), (0, 0, 1, -6)), -52, -34)
    tail += spines + plump("M14-22C-10-4-40 0-50-46C-74-10-48 34 14 28Z", SCALES, width=5.5)
    horn = inked("M-13 8C-14-14-6-34 14-44C8-28 14-12 14 8Z", CREAM, 5) + crease("M-11-8L11-6M-7-21L9-18", 0.25)
    arm = inked("M-13-4C-20 16-10 36 4 36C18 34 18 14 12-2", SCALES, 5)
    arm += scattered(inked(thorn(9, 7), CREAM, 2.5), (-3, 34, 1, 190), (8, 34, 1, 165))
    foot = inked("M-28 10C-32-24 26-26 32 10Z", SCALES, 5.5)
    foot += scattered(inked("M-6 5Q-3-9 3-5L9 5Z", CREAM, 2.5), (0, 5), (13, 5), (26, 5))
    pieces = [
        Piece("back", (-30, -128), flip(place(wing, scale=1.15, turn=-26))),
        Piece("ear-near", (-60, -104), flip(place(wing, scale=1.1, turn=4))),
        Piece("tail", (-74, -44), tail),
        Piece("horn", (16, -202), pair(place(horn, 30, 2, turn=14)) + inked(thorn(26, 20), GOLD, 4)),
        Piece("body-arm-far", (76, -84), place(arm, turn=-50)),
        trunk(_body()),
        *feet(foot, (-40, -10), (44, -10)),
        Piece("body-arm-near", (-54, -92), place(arm, turn=-12)),
        eyes_piece((24, -172), glare(SUN, 26, 1.1)),
        mouth_piece((46, -134), _mouth()),
    ]
    return boss(pieces)
