"""A plump, cross bee on tiny wings."""

import idles
from face import Eyes, Mouth, both, eye, fang, mirrored, smile
from frame import feet, framed, trunk
from geometry import ellipse
from monsters.monster import Monster, face
from palette import BRONZE, CREAM, ICE, INK, NIGHT, ORANGE, Tone
from rigging.skeleton import Piece
from shapes import FINE, bead, gloss, lobe, plump, scattered, thorn
from svg import fill, inked, line, place, tube


def monster():
    stripes = fill(
        "M-8-164Q-36-100-8-36L-28-39Q-54-100-28-161ZM-47-153Q-70-100-47-47L-64-60Q-82-100-64-140Z", NIGHT.dark
    )
    wing = inked(lobe(56, 34), ICE, FINE) + line("M0-10V-40M0-26L8-36", ICE.dark, 2.5)
    feeler = line("M0 4Q-2-20 12-30", INK, 5) + bead(14, -32, 8, ORANGE)
    brows = mirrored(line("M-9-17L8-23", INK, 4), 23)
    pieces = [
        Piece("back", (-22, -154), place(wing, scale=0.85, turn=-58) + place(wing, turn=-16)),
        Piece("tail", (-78, -92), place(inked(thorn(30, 24, 6), CREAM, FINE), turn=-102)),
        Piece("ear-far", (48, -146), place(feeler, turn=14)),
        Piece("ear-near", (18, -160), place(feeler, turn=-14)),
        *feet(scattered(tube("M0-10Q2 4-4 10", NIGHT.light, 5, 3), (-10, 0), (10, 0)), (-20, -36), (28, -38)),
        trunk(plump(ellipse(0, -100, 82, 65), Tone("#ffec80", "#f7ae2a"), stripes + gloss(6, -150, 16, 6, -4))),
        *face(
            30, -106, Eyes(both(eye(BRONZE, 12, 15), 23), brows, spread=23), Mouth(fang(6, 4, 7) + smile()), cheeks=36
        ),
    ]
    return Monster(framed(pieces, 100, 62), idles.FLUTTER)
