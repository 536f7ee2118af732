"""A boss: an angler fish that is mostly grin."""

import idles
from face import THROAT, TONGUE, Mouth, eyes_piece, fang, mouth_piece
from frame import trunk
from geometry import circle, ellipse
from monsters.monster import boss, glare
from palette import ICE, SUN, TEAL, Tone
from rigging.skeleton import Piece
from shapes import FINE, bead, crease, gloss, plump, scattered
from svg import fill, flip, glow, inked, light, place, tube

DEEP = Tone("#5c8cf0", "#2a3596")
FINS = Tone("#8ff0ea", "#3a86d6")


def _maw(gape):
    """A grin that opens `gape` DEEP."""
    outline = f"M-66-12Q4 16 70-14C64 {gape} -46 {gape + 4} -66-12Z"
    floor = 0.75 * gape - 2
    teeth = ((-46, -5, 15), (-26, 0, 21), (-5, 2, 16), (16, 1, 22), (36, -2, 16), (54, -7, 15))
    upper = "".join(fang(x, y, length, 14) for x, y, length in teeth)
    lower = "".join(fang(x, floor - rise, -15, 13) for x, rise in ((-16, 2), (6, 0), (27, 4)))
    return inked(outline, THROAT, 5.5) + fill(ellipse(4, floor - 9, 26, 7), TONGUE) + lower + upper


def _body():
    hull = "M14-192C76-192 116-150 118-104C128-60 88-18 18-18C-44-18-82-58-96-100C-84-150-48-192 14-192Z"
    belly = light("M-62-52Q20-24 112-66C98-36 66-21 18-21Q-32-21-62-52Z", 0.3)
    speck = glow(0, 0, 12, TEAL.light, 0.7) + fill(circle(0, 0, 4), ICE.light)
    lights = scattered(speck, (-66, -118), (-54, -138, 1.25), (-36, -156), (-48, -114, 0.75))
    return plump(hull, DEEP, belly + lights + gloss(-4, -174, 22, 7, -12))


def monster():
    tail = inked("M10-14C-8-22-16-52-46-60Q-36-38-46-22Q-32-10-42 4Q-32 20-44 50C-14 44-8 20 10 14Z", FINS, 5.5)
    tail += crease("M-6-8L-34-40M-8 0H-30M-6 8L-32 36")
    crest = inked("M-40 34L-56-8Q-38-4-32-32Q-14-18 0-44Q12-24 34-34L44 4Z", FINS, 5.5)
    crest += crease("M-24 14L-31-24M2 4L0-34M28 0L32-26")
    lantern = glow(74, -24, 48, SUN.light) + tube("M0 6C0-56 62-70 72-42", DEEP.light, 5, 4) + bead(74, -24, 16, SUN)
    lantern += inked("M63-36Q72-52 84-38Z", DEEP, 3.5)
    fin = inked("M4-8C-10-14-34-4-44 14Q-32 14-30 28Q-18 22-10 32Q6 16 4-8Z", FINS, FINE)
    fin += crease("M-4 0L-30 12M-3 4L-20 21")
    pieces = [
        Piece("tail", (-90, -100), tail),
        Piece("back", (-30, -178), place(crest, turn=-14)),
        Piece("horn", (44, -186), lantern),
        Piece("ear-far", (106, -56), place(flip(fin), scale=0.7)),
        trunk(_body()),
        Piece("ear-near", (-50, -76), fin),
        eyes_piece((44, -136), glare(SUN, 32, 1.3)),
        mouth_piece((38, -90), Mouth(_maw(56), _maw(84), _maw(40))),
    ]
    return boss(pieces, idles.DRIFT)
