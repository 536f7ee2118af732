"""A ball of moss with a sprout and twigs for arms."""

import moves
from face import Eyes, Mouth, both, eye, fang, smile
from frame import feet, framed, trunk
from geometry import ellipse
from monsters.monster import Monster, face
from palette import FOREST, GREEN, LIME, PINK, SUN, WOOD, Tone
from rigging.skeleton import Piece
from shapes import blossom, crease, leaf, plump, ruffled, scattered
from svg import inked, place, tube

MOSS = Tone("#a8e463", "#3f9c4a")


def monster():
    tuft = crease("M-8 0q4-8 8 0q4-8 8 0", 0.25)
    markings = scattered(tuft, (-48, -70), (-26, -42), (44, -46), (8, -130), (-42, -108), (8, -34))
    sprout = tube("M0 4Q-4-12 2-26", FOREST.light, 6, 4)
    sprout += scattered(leaf(46, 34, LIME), (2, -24, 1, 52), (2, -24, 0.85, -58))
    twig = tube("M0 0L3 24M2 15L-6 22", WOOD.light, 5, 3.5)
    pieces = [
        Piece("horn", (2, -150), sprout),
        Piece("body-arm-far", (72, -72), place(twig, turn=-66)),
        trunk(plump(ruffled(15, 74, 68, 0, -82), MOSS, markings) + blossom(-42, -132, 14, PINK, SUN)),
        *feet(inked(ellipse(0, 0, 20, 11), WOOD, 5), (-26, -11), (32, -11)),
        Piece("body-arm-near", (-48, -64), place(twig, turn=24)),
        *face(15, -94, Eyes(both(eye(GREEN, 12, 14))), Mouth(fang(5, 4, 7) + smile(12, 11))),
    ]
    return Monster(framed(pieces, 82), attack=moves.ROLLING_CHARGE)
