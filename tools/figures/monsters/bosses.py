"""The raid bosses. They fill the whole of a figure's box."""

import moves
from face import THROAT, TONGUE, Eyes, Mouth, both, eyes_piece, fang, mirrored, mouth_piece
from frame import feet, framed, trunk
from geometry import circle, ellipse
from monsters.monster import Monster, legs
from palette import CREAM, GOLD, GREEN, ICE, INK, LIME, NIGHT, ORANGE, PAPER, PINK, RED, SUN, TEAL, WOOD, Tone, deepen
from rigging.skeleton import Piece
from shapes import FINE, HAIR, bead, blossom, crease, crystal, discs, gloss, leaf, plump, scattered, thorn
from svg import fill, flip, glow, inked, light, line, pair, place, shade, tube


def _boss(pieces, idle=moves.IDLE):
    return Monster(framed(pieces, 104, 118), idle, skill=moves.ROAR, victory=moves.HOP, slowness=1.25)


def _glare(tone, spread, scale=1):
    white = inked("M-13-3L14-11C19 18-13 20-13-3Z", (CREAM.light, tone.dark), 3.5)
    pupil = place(fill(ellipse(1.5, 2, 4.2, 7.5), INK) + light(circle(4, -1, 2.2), 1), scale=scale)
    brow = line("M-16-3L17-14", INK, 6)
    return Eyes(mirrored(place(white, scale=scale), spread) + both(pupil, spread) + mirrored(place(brow, scale=scale), spread), spread=spread)


def _antler():
    beam = "M0 0C20-10 40-30 40-70M20-13Q48-10 64-34M35-38Q18-46 14-64M40-56L56-66"
    thorns = scattered(inked(thorn(15, 9), RED, 3), (44, -18, 1, 150), (56, -28, 1, -30), (41, -44, 1, 80), (22, -48, 1, -120))
    return thorns + tube(beam, PAPER.dark, 9, FINE) + place(leaf(20, 15, LIME), 62, -34, turn=40) + blossom(14, -63, 9, PINK, SUN)


def bramblehorn():
    hide, moss = Tone("#b9825a", "#6e4436"), Tone("#9fdc5c", "#35894a")
    leg = inked("M-22-56H22L15 10H-15Z", deepen(hide, 0.1), 5.5) + inked("M-16-4H16L18 10H3L0 4L-3 10H-18Z", NIGHT, 4)
    mantle = "M-122-92C-126-150-76-180-24-178Q20-178 40-150L10-84Q-4-70-16-86Q-28-66-44-84Q-58-68-72-86Q-88-70-98-88Q-112-76-122-92Z"
    tufts = scattered(crease("M-8 0q4-8 8 0q4-8 8 0", 0.25), (-88, -116), (-56, -138), (-46, -106))
    toadstool = inked("M-4 2V-12H4V2Z", CREAM, HAIR) + inked("M-14-10C-14-30 14-30 14-10Z", RED, 3.5) + light(discs((-5, -17, 2.5), (5, -19, 2)), 0.9)
    growth = scattered(toadstool, (-84, -160, 1.1, -26), (-104, -142, 0.75, -46)) + plump(mantle, moss, tufts) + blossom(-70, -120, 9, CREAM, SUN)
    barrel = plump(ellipse(-26, -92, 94, 66), hide)
    head = plump("M48-170C88-170 108-142 110-112L120-98L110-94C108-58 82-40 50-40C18-40-10-58-14-94L-26-98L-14-112C-12-142 8-170 48-170Z", hide)
    forelock = inked("M18-160Q48-186 82-160Q76-146 66-152Q58-134 48-150Q34-140 30-154Q22-150 18-160Z", moss, FINE)
    tusks = pair(inked("M22 16C48 18 56-6 48-30C44-14 36-4 24-2Z", CREAM, FINE))
    snout = inked(ellipse(0, -6, 27, 19), Tone("#f5b3a3", "#d4786f"), 5) + fill(ellipse(-9, -6, 4.5, 7) + ellipse(10, -6, 4.5, 7), INK)
    bellow = inked("M-22 4C-22 44 22 44 22 4Z", THROAT, FINE) + fill(ellipse(0, 26, 11, 5), TONGUE)
    ear = inked("M-4 10C4-18 26-22 42-18C38 4 20 16-4 10Z", hide, 5) + fill("M8 4Q16-10 32-11Q26 3 8 4Z", "#e8998c")
    pieces = [
        Piece("tail", (-116, -84), tube("M4 0Q-14 2-14-16", WOOD.dark, 5, 3.5) + place(leaf(26, 20, GREEN), -14, -14, turn=-12)),
        *legs(leg, near=(-84, 14), far=(-48, 62)),
        Piece("ear-far", (94, -140), ear),
        trunk(barrel + growth + place(flip(_antler()), 28, -164) + place(_antler(), 70, -164) + head + forelock),
        Piece("ear-near", (4, -140), flip(ear)),
        eyes_piece((54, -116), _glare(LIME, 28, 1.1)),
        mouth_piece((58, -74), Mouth(line("M-14 21Q0 16 14 21", INK, 4), bellow, over=tusks + snout)),
    ]
    return _boss(pieces)


def _maw(gape):
    """A grin that opens `gape` deep."""
    outline = f"M-66-12Q4 16 70-14C64 {gape} -46 {gape + 4} -66-12Z"
    floor = 0.75 * gape - 2
    upper = "".join(fang(x, y, length, 14) for x, y, length in ((-46, -5, 15), (-26, 0, 21), (-5, 2, 16), (16, 1, 22), (36, -2, 16), (54, -7, 15)))
    lower = "".join(fang(x, floor - rise, -15, 13) for x, rise in ((-16, 2), (6, 0), (27, 4)))
    return inked(outline, THROAT, 5.5) + fill(ellipse(4, floor - 9, 26, 7), TONGUE) + lower + upper


def tidemaw():
    deep, fins = Tone("#5c8cf0", "#2a3596"), Tone("#8ff0ea", "#3a86d6")
    hull = "M14-192C76-192 116-150 118-104C128-60 88-18 18-18C-44-18-82-58-96-100C-84-150-48-192 14-192Z"
    belly = light("M-62-52Q20-24 112-66C98-36 66-21 18-21Q-32-21-62-52Z", 0.3)
    lights = "".join(glow(x, y, 3 * r, TEAL.light, 0.7) + fill(circle(x, y, r), ICE.light) for x, y, r in ((-66, -118, 4), (-54, -138, 5), (-36, -156, 4), (-48, -114, 3)))
    tail = inked("M10-14C-8-22-16-52-46-60Q-36-38-46-22Q-32-10-42 4Q-32 20-44 50C-14 44-8 20 10 14Z", fins, 5.5) + crease("M-6-8L-34-40M-8 0H-30M-6 8L-32 36")
    crest = inked("M-40 34L-56-8Q-38-4-32-32Q-14-18 0-44Q12-24 34-34L44 4Z", fins, 5.5) + crease("M-24 14L-31-24M2 4L0-34M28 0L32-26")
    lantern = glow(74, -24, 48, SUN.light) + tube("M0 6C0-56 62-70 72-42", deep.light, 5, 4) + bead(74, -24, 16, SUN) + inked("M63-36Q72-52 84-38Z", deep, 3.5)
    fin = inked("M4-8C-10-14-34-4-44 14Q-32 14-30 28Q-18 22-10 32Q6 16 4-8Z", fins, FINE) + crease("M-4 0L-30 12M-3 4L-20 21")
    pieces = [
        Piece("tail", (-90, -100), tail),
        Piece("back", (-30, -178), place(crest, turn=-14)),
        Piece("horn", (44, -186), lantern),
        Piece("ear-far", (106, -56), place(flip(fin), scale=0.7)),
        trunk(plump(hull, deep, belly + lights + gloss(-4, -174, 22, 7, -12))),
        Piece("ear-near", (-50, -76), fin),
        eyes_piece((44, -136), _glare(SUN, 32, 1.3)),
        mouth_piece((38, -90), Mouth(_maw(56), _maw(84), _maw(40))),
    ]
    return _boss(pieces, moves.DRIFT)


def emberwing():
    scales = Tone("#ff8570", "#c72c48")
    wing = inked("M0 10C0-30 22-62 60-70Q54-52 70-38Q52-34 56-14Q40-18 34 4Q18-4 0 10Z", ORANGE, 5) + crease("M12-16Q36-40 66-38M12-16Q34-24 53-15", 0.35)
    wing += tube("M0 6C2-30 22-62 60-70", scales.dark, 5, 3.5)
    spines = scattered(inked(thorn(20, 17), GOLD, 4), (-22, -8, 1, 8), (-38, -16, 0.8, 46))
    tail = place(scattered(crystal(40, 22, ORANGE), (0, 0, 0.75, -52), (0, 0, 0.75, 40), (0, 0, 1, -6)), -52, -34) + spines + plump("M14-22C-10-4-40 0-50-46C-74-10-48 34 14 28Z", scales, width=5.5)
    furnace = glow(14, -62, 70, SUN.light, 0.8) + inked(ellipse(14, -62, 52, 46), (CREAM.light, SUN.light, ORANGE.light), 4)
    plates = line("M-30-82Q14-70 58-82M-36-60Q14-46 64-60M-26-38Q14-26 54-38", ORANGE.dark, HAIR)
    barrel = plump("M0-150C54-150 88-104 88-60C88-22 52-10 0-10C-52-10-84-22-84-60C-84-104-54-150 0-150Z", scales, furnace + plates + shade(discs((-62, -52, 6), (-54, -34, 4)), 0.18))
    skull = "M16-212C52-212 72-194 78-170C104-166 108-142 98-126C86-108 50-106 16-108C-22-108-46-124-48-150L-62-160L-47-168C-42-196-18-212 16-212Z"
    head = plump(skull, scales, gloss(-10, -196, 14, 6, -24) + fill(ellipse(66, -152, 3.5, 5) + ellipse(86, -153, 3, 4.5), INK))
    horn = inked("M-13 8C-14-14-6-34 14-44C8-28 14-12 14 8Z", CREAM, 5) + crease("M-11-8L11-6M-7-21L9-18", 0.25)
    arm = inked("M-13-4C-20 16-10 36 4 36C18 34 18 14 12-2", scales, 5) + scattered(inked(thorn(9, 7), CREAM, 2.5), (-3, 34, 1, 190), (8, 34, 1, 165))
    foot = inked("M-28 10C-32-24 26-26 32 10Z", scales, 5.5) + scattered(inked("M-6 5Q-3-9 3-5L9 5Z", CREAM, 2.5), (0, 5), (13, 5), (26, 5))
    smirk = fang(-22, 2, 12, 10) + fang(26, 5, 11, 10) + line("M-38-6Q-4 12 44 2", INK, 5)
    roar = inked("M-36-6Q-4 6 44 0C36 34-24 38-36-6Z", THROAT, FINE) + fill(ellipse(4, 17, 17, 6), ORANGE) + fang(-20, -1, 12, 10) + fang(28, 2, 11, 10)
    pieces = [
        Piece("back", (-30, -128), flip(place(wing, scale=1.15, turn=-26))),
        Piece("ear-near", (-60, -104), flip(place(wing, scale=1.1, turn=4))),
        Piece("tail", (-74, -44), tail),
        Piece("horn", (16, -202), place(horn, 30, 2, turn=14) + place(flip(horn), -30, 2, turn=-14) + inked(thorn(26, 20), GOLD, 4)),
        Piece("body-arm-far", (76, -84), place(arm, turn=-50)),
        trunk(barrel + head),
        *feet(foot, (-40, -10), (44, -10)),
        Piece("body-arm-near", (-54, -92), place(arm, turn=-12)),
        eyes_piece((24, -172), _glare(SUN, 26, 1.1)),
        mouth_piece((46, -134), Mouth(smirk, roar, line("M-34 6L-20-2L-6 6L8-2L22 6L38 0", INK, 5))),
    ]
    return _boss(pieces)
