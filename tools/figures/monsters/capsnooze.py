"""A mushroom that can hardly keep its eyes open."""

import moves
from face import TONGUE, Eyes, Mouth, mirrored
from frame import feet, framed, trunk
from geometry import circle, ellipse, rect
from monsters.monster import Monster, face, hinged
from palette import CREAM, INK, PAPER, RED
from rigging.skeleton import Piece
from shapes import FINE, crease, plump
from svg import fill, inked, light, line, place, shade


def _cap():
    spots = fill(
        ellipse(-46, -160, 17, 13)
        + ellipse(14, -184, 20, 11)
        + ellipse(58, -152, 15, 12)
        + ellipse(2, -146, 10, 7)
        + ellipse(-76, -134, 8, 6),
        CREAM,
    )
    cap = plump(
        "M-98-126C-96-176-50-204 0-204C54-204 98-174 100-128C100-110 60-122 0-122C-60-122-98-106-98-126Z", RED, spots
    )
    return place(cap, 0, -2)


def monster():
    stem = "M-42-126C-44-92-60-70-58-40C-56-14-30-9 0-9C30-9 58-14 60-40C62-70 46-92 44-126Z"
    gills = inked(ellipse(0, -120, 84, 15), PAPER, FINE) + crease("M-66-112L-54-120M68-112L56-120")
    drowsy = fill("M-11-2Q2-4 11 1C10 14-12 15-11-2Z", INK) + light(circle(3, 4, 2.6), 1)
    drowsy += line("M-12-2Q2-5 14 2", INK, 4)
    arm = inked(ellipse(0, 12, 9, 16), CREAM, FINE)
    sprig = inked(rect(-6, -20, 12, 20, 4), CREAM, 4) + inked("M-18-17C-18-42 18-42 18-17Z", RED, 4)
    sprig += light(circle(-4, -27, 3.5), 0.9)
    pieces = [
        Piece("tail", (-62, -8), place(sprig, -8, 4, turn=-24)),
        Piece("body-arm-far", (52, -62), place(arm, turn=-40)),
        trunk(gills + plump(stem, CREAM, shade("M-43-122H45L48-100Q0-110-47-100Z", 0.15))),
        *feet(inked(ellipse(0, 0, 18, 10), PAPER, 5), (-22, -10), (28, -10)),
        Piece("body-arm-near", (-42, -54), arm),
        *face(
            9, -84, Eyes(mirrored(drowsy, 21), spread=21), Mouth(inked(ellipse(0, 4, 4.5, 5.5), TONGUE, 3.5)), cheeks=31
        ),
        hinged("horn", (0, -124), _cap()),
    ]
    return Monster(framed(pieces, 100), attack=moves.POUNCE, slowness=1.15)
