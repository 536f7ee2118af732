"""A tortoise whose shell is a crystal-studded rock."""

import moves
from face import Eyes, Mouth, both, eye, grin, mirrored, smile
from frame import framed, trunk
from geometry import ellipse, polygon, rect
from monsters.monster import Monster, face, legs
from palette import CREAM, INK, LIME, STAR, Tone, deepen
from rigging.skeleton import Piece
from shapes import FINE, crease, crystal, discs, plump, ruffled, scattered
from svg import fill, inked, light, line, shade

HIDE = Tone("#d3c0f5", "#9580cf")
ROCK = Tone("#b3b2cf", "#67648f")


def _shell():
    shell = polygon([(-104, -38), (-100, -84), (-74, -124), (-30, -142), (14, -130), (42, -94), (48, -38)])
    facets = light("M-74-124L-30-142L14-130L-8-100L-56-96Z", 0.3)
    facets += crease(
        "M-74-124L-56-96L-8-100L14-130M-56-96L-70-62L-102-60M-8-100L4-64L44-70M-70-62L-32-48L4-64", 0.5, 3.5
    )
    lichen = fill(ruffled(7, 14, 8, -34, -76), LIME, 0.9)
    rim = inked(rect(-110, -46, 164, 21, 10), deepen(ROCK, 0.15), 5)
    gems = scattered(crystal(44, 24, STAR), (-62, -120, 0.8, -32), (-4, -126, 0.7, 24), (-34, -132, 1.1, -6))
    return gems + plump(shell, ROCK, facets + lichen) + rim


def monster():
    leg = inked("M-15-30H15L19 2Q20 10 12 10H-12Q-20 10-19 2Z", HIDE, 5)
    leg += fill(discs((-8, 5, 3.4), (1, 5, 3.4), (10, 5, 3.4)), CREAM.light)
    head = plump(ellipse(62, -78, 50, 44), HIDE, shade(discs((40, -108, 5), (54, -113, 3.5)), 0.18))
    brows = mirrored(line("M-7-21Q1-24 8-19", INK, 3.5), 20)
    pieces = [
        Piece("tail", (-102, -32), inked("M4-8Q-14-6-26-16Q-24 8 4 8Z", HIDE, FINE)),
        *legs(leg, near=(-76, 4), far=(-46, 34)),
        trunk(_shell() + head),
        *face(
            68, -84, Eyes(both(eye(STAR, 10.5, 13), 20), brows, spread=20), Mouth(smile(12, 9), grin(12, 17)), cheeks=29
        ),
    ]
    return Monster(framed(pieces, 74, 104), attack=moves.ROLLING_CHARGE, slowness=1.15)
