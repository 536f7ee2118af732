"""A wobbling blob of water that spouts a bubble."""

import idles
import moves
from face import Eyes, Mouth, both, eye, grin
from frame import framed, trunk
from geometry import circle
from monsters.monster import Monster, face
from palette import BLUE, ICE, Tone
from rigging.skeleton import Piece
from shapes import FINE, bead, discs, gleam, gloss, plume, plump, scattered
from svg import inked, light

WATER = Tone("#a5ecff", "#3a8cf0")


def monster():
    drop = (
        "M0-140C52-140 78-106 80-62C81-42 100-36 100-18C100 0 76-2 62-6Q40 2 16-4"
        "Q-14 3-40-5C-60 0-100 2-100-18C-100-36-81-42-80-62C-78-106-52-140 0-140Z"
    )
    depths = light("M-80-26Q-40-44 0-28T82-30Q90-10 0-10Q-92-10-80-26Z", 0.3)
    fizz = light(discs((-52, -54, 7), (-62, -38, 4), (-40, -38, 3), (66, -42, 4)), 0.55)
    bubble = inked(circle(0, -48, 18), ICE, FINE) + gleam("M-10-50Q-9-57-2-59", 0.95, 4)
    spout = scattered(plume(40, 21, WATER), (0, 8, 1.1, -56), (0, 8, 1.1, 56), (0, 8, 0.95, 0))
    pieces = [
        Piece("tail", (-100, -8), bead(-18, -2, 8, WATER) + bead(-12, -28, 5, WATER)),
        Piece("horn", (0, -138), spout + bubble + bead(29, -58, 6, ICE)),
        trunk(plump(drop, WATER, depths + fizz + gloss(-38, -114, 19, 8, -38))),
        *face(16, -82, Eyes(both(eye(BLUE))), Mouth(grin(10, 13))),
    ]
    return Monster(framed(pieces, 70, 100), idles.WOBBLE, moves.POUNCE)
