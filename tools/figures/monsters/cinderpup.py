"""A pup with a flame for a tail."""

import moves
from face import TONGUE, Eyes, Mouth, both, eye
from frame import framed, trunk
from geometry import ellipse
from monsters.monster import Monster, face, legs
from palette import CREAM, GOLD, INK, ORANGE, RED, SUN, Tone
from rigging.skeleton import Piece
from shapes import bead, blaze, plump
from svg import fill, inked, line, place, tube

FUR = Tone("#ffb866", "#ee6f28")
SOOT = Tone("#8a4a4a", "#55293d")


def _body():
    barrel = plump(ellipse(-16, -54, 62, 36), FUR, fill("M-56-78L-46-58L-40-85ZM-34-87L-27-64L-18-87Z", SOOT, 0.7))
    skull = (
        "M28-168C68-168 90-142 90-116L98-104L88-100C80-78 56-70 28-70"
        "C0-70-24-78-32-100L-42-104L-34-116C-34-142-12-168 28-168Z"
    )
    spark = place(fill("M0 0C-14-4-8-16 2-26C2-16 14-6 0 0Z", SUN.light), 36, -138)
    head = plump(skull, FUR, fill(ellipse(40, -95, 29, 20), CREAM) + spark)
    collar = tube("M-10-78Q22-56 58-72", RED.dark, 7, 3.5) + bead(28, -58, 8, GOLD)
    return barrel + collar + head


def monster():
    leg = inked("M-13-34H13L11-2Q21 0 19 7Q19 10 14 10H-6Q-13 10-12 0Z", FUR, 5)
    leg += fill("M-9.5 0H10Q18 2 16 7.5H-5Q-10 7-9.5 0Z", CREAM.light)
    ear = inked("M-16 8C-22-14-16-38-4-48C12-38 22-14 18 8Z", SOOT, 5) + fill("M-8 0Q-11-20-3-33Q9-20 9 0Z", ORANGE)
    nose = inked("M-6-9H6L0-3Z", INK, 5)
    pant = inked("M-6 3C-7 20 8 20 7 3Z", TONGUE, 3) + line("M-14 0Q-7 9 0 0Q7 9 14 0", INK, 4)
    pieces = [
        Piece("tail", (-72, -62), place(blaze(84, Tone(ORANGE.light, RED.dark), SUN), -4, 4, turn=-26)),
        Piece("ear-far", (64, -152), place(ear, turn=30)),
        Piece("ear-near", (-4, -152), place(ear, turn=-22)),
        *legs(leg, near=(-56, 2), far=(-32, 26)),
        trunk(_body()),
        *face(36, -122, Eyes(both(eye(ORANGE, 12, 14), 25), spread=25), Mouth(pant, over=nose), drop=23, cheeks=37),
    ]
    return Monster(framed(pieces, 84), attack=moves.POUNCE)
