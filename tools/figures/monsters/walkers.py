"""The monsters that keep to the ground."""

import moves
from face import TONGUE, Eyes, Mouth, both, eye, fang, grin, mirrored, smile
from frame import feet, framed, trunk
from geometry import circle, ellipse, polygon, rect
from monsters.monster import Monster, face, hinged, legs
from palette import BLUE, BRONZE, CREAM, FOREST, GOLD, GREEN, ICE, INK, LIME, NIGHT, ORANGE, PAPER, PINK, RED, SLATE
from palette import STAR, STEEL, SUN, TEAL, WOOD, Tone, deepen
from rigging.skeleton import Piece
from shapes import FINE, HAIR, bead, blaze, blossom, crease, crystal, discs, gleam, gloss, leaf, plume, plump, ruffled
from shapes import scattered
from svg import fill, inked, light, line, merged, place, shade, tube


def puddlop():
    water = Tone("#a5ecff", "#3a8cf0")
    drop = "M0-140C52-140 78-106 80-62C81-42 100-36 100-18C100 0 76-2 62-6Q40 2 16-4Q-14 3-40-5C-60 0-100 2-100-18C-100-36-81-42-80-62C-78-106-52-140 0-140Z"
    depths = light("M-80-26Q-40-44 0-28T82-30Q90-10 0-10Q-92-10-80-26Z", 0.3)
    fizz = light(discs((-52, -54, 7), (-62, -38, 4), (-40, -38, 3), (66, -42, 4)), 0.55)
    bubble = inked(circle(0, -48, 18), ICE, FINE) + gleam("M-10-50Q-9-57-2-59", 0.95, 4)
    spout = scattered(plume(40, 21, water), (0, 8, 1.1, -56), (0, 8, 1.1, 56), (0, 8, 0.95, 0))
    pieces = [
        Piece("tail", (-100, -8), bead(-18, -2, 8, water) + bead(-12, -28, 5, water)),
        Piece("horn", (0, -138), spout + bubble + bead(29, -58, 6, ICE)),
        trunk(plump(drop, water, depths + fizz + gloss(-38, -114, 19, 8, -38))),
        *face(16, -82, Eyes(both(eye(BLUE))), Mouth(grin(10, 13))),
    ]
    return Monster(framed(pieces, 70, 100), moves.WOBBLE, moves.POUNCE)


def mossling():
    moss = Tone("#a8e463", "#3f9c4a")
    tuft = crease("M-8 0q4-8 8 0q4-8 8 0", 0.25)
    markings = scattered(tuft, (-48, -70), (-26, -42), (44, -46), (8, -130), (-42, -108)) + scattered(tuft, (8, -34))
    sprout = tube("M0 4Q-4-12 2-26", FOREST.light, 6, 4) + scattered(leaf(46, 34, LIME), (2, -24, 1, 52), (2, -24, 0.85, -58))
    twig = tube("M0 0L3 24M2 15L-6 22", WOOD.light, 5, 3.5)
    pieces = [
        Piece("horn", (2, -150), sprout),
        Piece("body-arm-far", (72, -72), place(twig, turn=-66)),
        trunk(plump(ruffled(15, 74, 68, 0, -82), moss, markings) + blossom(-42, -132, 14, PINK, SUN)),
        *feet(inked(ellipse(0, 0, 20, 11), WOOD, 5), (-26, -11), (32, -11)),
        Piece("body-arm-near", (-48, -64), place(twig, turn=24)),
        *face(15, -94, Eyes(both(eye(GREEN, 12, 14))), Mouth(fang(5, 4, 7) + smile(12, 11))),
    ]
    return Monster(framed(pieces, 82), attack=moves.ROLLING_CHARGE)


def capsnooze():
    stem = "M-42-126C-44-92-60-70-58-40C-56-14-30-9 0-9C30-9 58-14 60-40C62-70 46-92 44-126Z"
    spots = fill(ellipse(-46, -160, 17, 13) + ellipse(14, -184, 20, 11) + ellipse(58, -152, 15, 12) + ellipse(2, -146, 10, 7) + ellipse(-76, -134, 8, 6), CREAM)
    cap = plump("M-98-126C-96-176-50-204 0-204C54-204 98-174 100-128C100-110 60-122 0-122C-60-122-98-106-98-126Z", RED, spots)
    gills = inked(ellipse(0, -120, 84, 15), PAPER, FINE) + crease("M-66-112L-54-120M68-112L56-120")
    drowsy = fill("M-11-2Q2-4 11 1C10 14-12 15-11-2Z", INK) + light(circle(3, 4, 2.6), 1) + line("M-12-2Q2-5 14 2", INK, 4)
    arm = inked(ellipse(0, 12, 9, 16), CREAM, FINE)
    sprig = inked(rect(-6, -20, 12, 20, 4), CREAM, 4) + inked("M-18-17C-18-42 18-42 18-17Z", RED, 4) + light(circle(-4, -27, 3.5), 0.9)
    pieces = [
        Piece("tail", (-62, -8), place(sprig, -8, 4, turn=-24)),
        Piece("body-arm-far", (52, -62), place(arm, turn=-40)),
        trunk(gills + plump(stem, CREAM, shade("M-43-122H45L48-100Q0-110-47-100Z", 0.15))),
        *feet(inked(ellipse(0, 0, 18, 10), PAPER, 5), (-22, -10), (28, -10)),
        Piece("body-arm-near", (-42, -54), arm),
        *face(9, -84, Eyes(mirrored(drowsy, 21), spread=21), Mouth(inked(ellipse(0, 4, 4.5, 5.5), TONGUE, 3.5)), cheeks=31),
        hinged("horn", (0, -124), place(cap, 0, -2)),
    ]
    return Monster(framed(pieces, 100), attack=moves.POUNCE, slowness=1.15)


def cinderpup():
    fur, soot = Tone("#ffb866", "#ee6f28"), Tone("#8a4a4a", "#55293d")
    leg = inked("M-13-34H13L11-2Q21 0 19 7Q19 10 14 10H-6Q-13 10-12 0Z", fur, 5) + fill("M-9.5 0H10Q18 2 16 7.5H-5Q-10 7-9.5 0Z", CREAM.light)
    barrel = plump(ellipse(-16, -54, 62, 36), fur, fill("M-56-78L-46-58L-40-85ZM-34-87L-27-64L-18-87Z", soot, 0.7))
    head = plump("M28-168C68-168 90-142 90-116L98-104L88-100C80-78 56-70 28-70C0-70-24-78-32-100L-42-104L-34-116C-34-142-12-168 28-168Z", fur,
                 fill(ellipse(40, -95, 29, 20), CREAM) + place(fill("M0 0C-14-4-8-16 2-26C2-16 14-6 0 0Z", SUN.light), 36, -138))
    collar = tube("M-10-78Q22-56 58-72", RED.dark, 7, 3.5) + bead(28, -58, 8, GOLD)
    ear = inked("M-16 8C-22-14-16-38-4-48C12-38 22-14 18 8Z", soot, 5) + fill("M-8 0Q-11-20-3-33Q9-20 9 0Z", ORANGE)
    nose = inked("M-6-9H6L0-3Z", INK, 5)
    pant = inked("M-6 3C-7 20 8 20 7 3Z", TONGUE, 3) + line("M-14 0Q-7 9 0 0Q7 9 14 0", INK, 4)
    pieces = [
        Piece("tail", (-72, -62), place(blaze(84, Tone(ORANGE.light, RED.dark), SUN), -4, 4, turn=-26)),
        Piece("ear-far", (64, -152), place(ear, turn=30)),
        Piece("ear-near", (-4, -152), place(ear, turn=-22)),
        *legs(leg, near=(-56, 2), far=(-32, 26)),
        trunk(barrel + collar + head),
        *face(36, -122, Eyes(both(eye(ORANGE, 12, 14), 25), spread=25), Mouth(pant, over=nose), 23, 37),
    ]
    return Monster(framed(pieces, 84), attack=moves.POUNCE)


def pebblit():
    hide, rock = Tone("#d3c0f5", "#9580cf"), Tone("#b3b2cf", "#67648f")
    shell = polygon([(-104, -38), (-100, -84), (-74, -124), (-30, -142), (14, -130), (42, -94), (48, -38)])
    facets = light("M-74-124L-30-142L14-130L-8-100L-56-96Z", 0.3) + crease("M-74-124L-56-96L-8-100L14-130M-56-96L-70-62L-102-60M-8-100L4-64L44-70M-70-62L-32-48L4-64", 0.5, 3.5)
    lichen = fill(ruffled(7, 14, 8, -34, -76), LIME, 0.9)
    rim = inked(rect(-110, -46, 164, 21, 10), deepen(rock, 0.15), 5)
    gems = scattered(crystal(44, 24, STAR), (-62, -120, 0.8, -32), (-4, -126, 0.7, 24), (-34, -132, 1.1, -6))
    leg = inked("M-15-30H15L19 2Q20 10 12 10H-12Q-20 10-19 2Z", hide, 5) + fill(discs((-8, 5, 3.4), (1, 5, 3.4), (10, 5, 3.4)), CREAM.light)
    head = plump(ellipse(62, -78, 50, 44), hide, shade(discs((40, -108, 5), (54, -113, 3.5)), 0.18))
    brows = mirrored(line("M-7-21Q1-24 8-19", INK, 3.5), 20)
    pieces = [
        Piece("tail", (-102, -32), inked("M4-8Q-14-6-26-16Q-24 8 4 8Z", hide, FINE)),
        *legs(leg, near=(-76, 4), far=(-46, 34)),
        trunk(gems + plump(shell, rock, facets + lichen) + rim + head),
        *face(68, -84, Eyes(both(eye(STAR, 10.5, 13), 20), brows, spread=20), Mouth(smile(12, 9), grin(12, 17)), 20, 29),
    ]
    return Monster(framed(pieces, 74, 104), attack=moves.ROLLING_CHARGE, slowness=1.15)


def tinkertot():
    brass = Tone("#ffdf8f", "#cf8f3a")
    key = inked(rect(-5, -30, 10, 34), STEEL, FINE) + merged(discs((-16, -38, 14), (16, -38, 14)) + rect(-8, -42, 16, 14), STEEL, FINE)
    dial = inked(circle(8, -48, 15), CREAM, 4) + line("M8-48L16-56", RED.dark, HAIR) + fill(discs((34, -56, 3.5), (34, -44, 3.5)), RED.dark)
    chest = plump(rect(-42, -82, 90, 64, 18), BRONZE, dial)
    screen = inked(rect(-36, -152, 92, 58, 18), NIGHT, 4) + shade(discs((-48, -150, 3), (-48, -96, 3)), 0.45)
    head = inked(rect(-72, -138, 142, 30, 8), SLATE, FINE) + plump(rect(-60, -166, 124, 86, 24), brass, screen)
    arm = tube("M0 0V20", SLATE.light, 7, 4) + inked("M-11 36C-17 13 17 13 11 36L4 29H-4Z", brass, 4) + bead(0, 0, 8, STEEL)
    boot = inked(rect(-5, -18, 10, 16), SLATE, 4) + inked("M-19 10C-20-12 22-12 23 10Z", brass, 5)
    lamps = both(fill(rect(-7, -11, 14, 22, 7), TEAL) + light(circle(2, -5, 3), 0.9), 20)
    speaker = Mouth(line("M-8 0Q0 7 8 0", TEAL.light, 3.5), fill(rect(-9, -2, 18, 10, 4), TEAL), line("M-10 4L-5 0L0 4L5 0L10 4", RED.light, 3))
    pieces = [
        Piece("horn", (0, -164), key + fill(discs((-17, -38, 5), (17, -38, 5)), INK)),
        Piece("body-arm-far", (46, -66), place(arm, turn=-55)),
        *feet(boot, (-20, -10), (24, -10)),
        trunk(chest + head),
        Piece("body-arm-near", (-38, -64), place(arm, turn=14)),
        *face(11, -130, Eyes(lamps, spread=20, lids=TEAL.light), speaker, 19, 32),
    ]
    return Monster(framed(pieces, 92, 66), moves.TICK)
