"""A boss: a mossy boar with thorny antlers."""

from face import THROAT, TONGUE, Mouth, eyes_piece, mouth_piece
from frame import trunk
from geometry import ellipse
from monsters.monster import boss, glare, legs
from palette import CREAM, GREEN, INK, LIME, NIGHT, PAPER, PINK, RED, SUN, WOOD, Tone, deepen
from rigging.skeleton import Piece
from shapes import FINE, HAIR, blossom, crease, discs, leaf, plump, scattered, thorn
from svg import fill, flip, inked, light, line, pair, place, tube

HIDE = Tone("#b9825a", "#6e4436")
MOSS = Tone("#9fdc5c", "#35894a")


def _antler():
    beam = "M0 0C20-10 40-30 40-70M20-13Q48-10 64-34M35-38Q18-46 14-64M40-56L56-66"
    thorns = scattered(
        inked(thorn(15, 9), RED, 3), (44, -18, 1, 150), (56, -28, 1, -30), (41, -44, 1, 80), (22, -48, 1, -120)
    )
    return (
        thorns
        + tube(beam, PAPER.dark, 9, FINE)
        + place(leaf(20, 15, LIME), 62, -34, turn=40)
        + blossom(14, -63, 9, PINK, SUN)
    )


def _body():
    mantle = (
        "M-122-92C-126-150-76-180-24-178Q20-178 40-150L10-84Q-4-70-16-86"
        "Q-28-66-44-84Q-58-68-72-86Q-88-70-98-88Q-112-76-122-92Z"
    )
    tufts = scattered(crease("M-8 0q4-8 8 0q4-8 8 0", 0.25), (-88, -116), (-56, -138), (-46, -106))
    toadstool = inked("M-4 2V-12H4V2Z", CREAM, HAIR) + inked("M-14-10C-14-30 14-30 14-10Z", RED, 3.5)
    toadstool += light(discs((-5, -17, 2.5), (5, -19, 2)), 0.9)
    growth = scattered(toadstool, (-84, -160, 1.1, -26), (-104, -142, 0.75, -46)) + plump(mantle, MOSS, tufts)
    growth += blossom(-70, -120, 9, CREAM, SUN)
    barrel = plump(ellipse(-26, -92, 94, 66), HIDE)
    return barrel + growth


def _head():
    head = plump(
        "M48-170C88-170 108-142 110-112L120-98L110-94C108-58 82-40 50-40"
        "C18-40-10-58-14-94L-26-98L-14-112C-12-142 8-170 48-170Z",
        HIDE,
    )
    forelock = inked("M18-160Q48-186 82-160Q76-146 66-152Q58-134 48-150Q34-140 30-154Q22-150 18-160Z", MOSS, FINE)
    return place(flip(_antler()), 28, -164) + place(_antler(), 70, -164) + head + forelock


def _mouth():
    tusks = pair(inked("M22 16C48 18 56-6 48-30C44-14 36-4 24-2Z", CREAM, FINE))
    snout = inked(ellipse(0, -6, 27, 19), Tone("#f5b3a3", "#d4786f"), 5)
    snout += fill(ellipse(-9, -6, 4.5, 7) + ellipse(10, -6, 4.5, 7), INK)
    bellow = inked("M-22 4C-22 44 22 44 22 4Z", THROAT, FINE) + fill(ellipse(0, 26, 11, 5), TONGUE)
    return Mouth(line("M-14 21Q0 16 14 21", INK, 4), bellow, over=tusks + snout)


def monster():
    leg = inked("M-22-56H22L15 10H-15Z", deepen(HIDE, 0.1), 5.5) + inked("M-16-4H16L18 10H3L0 4L-3 10H-18Z", NIGHT, 4)
    ear = inked("M-4 10C4-18 26-22 42-18C38 4 20 16-4 10Z", HIDE, 5) + fill("M8 4Q16-10 32-11Q26 3 8 4Z", "#e8998c")
    pieces = [
        Piece(
            "tail",
            (-116, -84),
            tube("M4 0Q-14 2-14-16", WOOD.dark, 5, 3.5) + place(leaf(26, 20, GREEN), -14, -14, turn=-12),
        ),
        *legs(leg, near=(-84, 14), far=(-48, 62)),
        Piece("ear-far", (94, -140), ear),
        trunk(_body() + _head()),
        Piece("ear-near", (4, -140), flip(ear)),
        eyes_piece((54, -116), glare(LIME, 28, 1.1)),
        mouth_piece((58, -74), _mouth()),
    ]
    return boss(pieces)
