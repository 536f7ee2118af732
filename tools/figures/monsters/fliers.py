"""The monsters that hover. They are drawn at the height they rest at."""

import moves
from face import THROAT, Eyes, Mouth, both, eye, fang, grin, mirrored, smile
from frame import feet, framed, trunk
from geometry import circle, ellipse, twinkle
from monsters.monster import Monster, face
from palette import BRONZE, CREAM, GOLD, ICE, INK, NIGHT, ORANGE, PINK, SNOW, STAR, SUN, TEAL, VIOLET, Tone, deepen
from rigging.skeleton import Piece
from shapes import FINE, bead, blaze, crease, fan, gleam, gloss, lobe, plume, plump, ruffled, scattered, thorn
from svg import fill, flip, glow, inked, light, line, place, tube


def bumblet():
    stripes = fill("M-8-164Q-36-100-8-36L-28-39Q-54-100-28-161ZM-47-153Q-70-100-47-47L-64-60Q-82-100-64-140Z", NIGHT.dark)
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
        *face(30, -106, Eyes(both(eye(BRONZE, 12, 15), 23), brows, spread=23), Mouth(fang(6, 4, 7) + smile()), cheeks=36),
    ]
    return Monster(framed(pieces, 100, 62), moves.FLUTTER)


def flitterpuff():
    down = Tone("#ffd3ea", "#f778b8")
    wing = scattered(plume(46, 21, PINK), (0, 0, 0.8, 112), (0, 0, 1, 82), (0, 0, 1.15, 52))
    bill = inked("M-11-2Q0-13 17 0Q2 10-11-2Z", GOLD, 3.5)
    beak = Mouth(inked("M-8 0Q0 18 10 2Z", ORANGE, 3.5), inked("M-10 0Q0 32 12 2Z", THROAT, 3.5), inked("M-8 0Q0 22 10 2Z", THROAT, 3.5), bill)
    breast = light(ruffled(9, 34, 20, 14, -62), 0.6) + scattered(crease("M-6 0Q0 8 6 0", 0.18), (2, -66), (26, -66), (14, -56))
    lashes = mirrored(line("M9-10L17-15", INK, 3.2))
    claw = tube("M0-12V4M-7 10L0 4L8 10", ORANGE.light, 3.5, 3)
    pieces = [
        Piece("tail", (-56, -62), fan(plume(52, 19, SNOW), -128, -102)),
        Piece("horn", (4, -164), scattered(plume(48, 20, SUN), (0, 0, 0.8, -48), (0, 0, 0.85, 22), (0, 0, 1.12, -14))),
        Piece("ear-far", (62, -102), wing),
        Piece("ear-near", (-62, -102), flip(wing)),
        *feet(claw, (-12, -28), (24, -28)),
        trunk(plump(ruffled(17, 69, 65, 0, -102), down, breast + gloss(-28, -146, 15, 7))),
        *face(13, -116, Eyes(lashes + both(eye(PINK))), beak, 18),
    ]
    return Monster(framed(pieces, 102, 58), moves.FLUTTER, moves.POUNCE)


def gloomoth():
    velvet = Tone("#3fa3a8", "#1f5470")

    def spot(x, y, radius):
        return glow(x, y, 2.1 * radius, TEAL.light, 0.8) + inked(circle(x, y, radius), (CREAM.light, TEAL.light), 3) + fill(circle(x, y, 0.42 * radius), NIGHT.dark)

    lower = plump("M0 4C30-6 78 8 74 44Q72 62 58 66L60 84Q44 76 40 66C14 60 2 34 0 4Z", deepen(velvet, 0.15), spot(46, 36, 10), 5)
    upper = plump("M0 0C6-50 56-88 98-82Q108-62 98-48Q104-30 90-20Q90 0 70 4Q30 16 0 0Z", velvet, gleam("M88-72Q94-40 68-6", 0.3) + spot(58, -40, 16), 5)
    feeler = inked("M0 4C-16-16-6-42 18-48C24-26 18-6 0 4Z", CREAM, 4) + crease("M1-2Q4-24 14-40M3-16L-4-24M4-16L14-20M8-28L2-34", 0.35, 2.2)
    abdomen = plump(ellipse(0, -66, 25, 38), VIOLET, crease("M-22-62Q0-52 22-62M-18-46Q0-38 18-46"), 5)
    ruff = inked(ruffled(11, 42, 19, 2, -94), SNOW, FINE)
    lamp = glow(0, 0, 24, SUN.light, 0.6) + inked(ellipse(0, 0, 12, 14), SUN, 3.5) + fill(ellipse(1.5, 1, 5.5, 8), INK) + light(circle(4, -4, 3), 1)
    pieces = [
        Piece("ear-far", (22, -112), lower + upper),
        Piece("ear-near", (-22, -112), flip(lower + upper)),
        Piece("horn", (3, -168), place(feeler, 14) + place(flip(feeler), -14)),
        trunk(abdomen + ruff + plump(ellipse(3, -136, 47, 39), Tone("#6fc7c4", "#357f94"))),
        *face(8, -138, Eyes(both(lamp, 19), spread=19), Mouth(fang(-4, 3, 6, 6) + fang(4, 3, 6, 6) + smile(9, 6), grin(9, 13)), 19, 26),
    ]
    return Monster(framed(pieces, 112, 62), moves.FLUTTER)


def wispling():
    mist = Tone("#fbf7ff", "#bfa9f7")
    sheet = "M4-186C46-186 70-156 70-118C70-64 34-26-22-24C-52-22-82-34-92-62C-76-50-58-54-56-70C-56-86-62-100-62-120C-62-158-38-186 4-186Z"
    dust = light(twinkle(-24, -48, 8) + twinkle(8, -56, 5) + twinkle(-50, -40, 4), 0.9)
    halo = glow(0, -22, 44, SUN.light, 0.55) + tube(ellipse(0, -22, 31, 9), SUN.light, 6, 3.5)
    arm = "M-10-2C-13 14-6 28 3 28C13 26 13 12 10 0"
    hand = fill(arm, mist) + line(arm, INK, 5)
    pieces = [
        Piece("tail", (-60, -70), place(blaze(34, STAR, SNOW), -40, -34, turn=-10) + place(blaze(22, ICE, SNOW), -24, -84)),
        Piece("horn", (4, -182), place(halo, turn=-8)),
        Piece("body-arm-far", (64, -100), place(hand, turn=-70)),
        trunk(glow(0, -108, 104, STAR.light, 0.5) + inked(sheet, mist) + dust + gloss(-22, -164, 15, 7)),
        Piece("body-arm-near", (-26, -92), place(hand, turn=-34)),
        *face(16, -134, Eyes(both(eye(STAR, 11.5, 16), 23), spread=23), Mouth(grin(7, 12), grin(12, 20)), cheeks=36),
    ]
    return Monster(framed(pieces, 108, 54), moves.DRIFT)
