"""Bubble Blink, Little Gills, Hermit House, Pufferpout, Coral Branch and Goldfish Fan."""

from face import THROAT, Eyes, Mouth, both, eye, grin, mirrored
from geometry import circle, ellipse, spikes
from palette import BLUE, CREAM, GOLD, ICE, INK, ORANGE, PAPER, PINK, RED, SNOW, TEAL, WHITE
from rigging.paints import ACCENT
from shapes import FINE, bead, crease, discs, gleam, plump, scattered, spiral, thorn
from svg import fill, inked, light, line, place, tube


def _bubble(x, y, radius):
    skin, glint = circle(x, y, radius), circle(x - radius / 3, y - radius / 3, radius / 4)
    return light(skin, 0.45) + line(skin, WHITE, 1.8) + light(glint, 1)


def eyes(grown):
    ball = inked(circle(0, 0, 16), WHITE, 3.5) + place(eye(TEAL if grown else BLUE, 13.5, 14), 2.5, -1)
    bubbles = _bubble(-49, -14, 5) + (_bubble(-44, -28, 7) + _bubble(44, -24, 5) if grown else "")
    return Eyes(both(ball), both(fill(circle(0, -3, 20), ACCENT, 0.8)) if grown else "", bubbles)


def ear(grown):
    fin = "M-14 8L-8-40Q2-30 14-38Q18-24 32-24Q28-10 38 0Q22 4 14 18Z"
    gill = inked(fin, ACCENT, FINE) + crease("M0 2L-5-28M3 3L12-28M6 6L26-18M8 10L28 0", 0.28, 2.5)
    if not grown:
        return gill
    pearls = "".join(bead(x, y, 5, SNOW) for x, y in ((-8, -41), (14, -39), (33, -25), (39, 0)))
    return place(gill + pearls, 0, -2, 1.25)


def back(grown):
    spines = scattered(
        inked(thorn(22, 14), GOLD, 4), (-28, -26, 1, -62), (24, -32, 1, 50), (-18, -46, 0.8, -50), (-34, -2, 1, -80)
    )
    spire = inked("M-13-46Q-6-62 2-70Q10-60 13-46Z", PINK, FINE) + inked(ellipse(0, -38, 24, 14), CREAM, FINE)
    whorl = plump(ellipse(0, -6, 36, 29), PAPER, line(spiral(21, 2, -4, -8), RED.light, 4), 5)
    starfish = place(inked(spikes(5, 13, 6), ORANGE, 3), -20, 4, turn=20)
    return place(spines + spire + whorl + starfish, -20, 2, 1.1, -42) if grown else place(spire + whorl, -16, 6, 1, -46)


def mouth(grown):
    cheeks = mirrored(line("M3-5Q-3 2 3 9", INK, 3.2), 15)
    prickles = mirrored(scattered(fill(thorn(7, 6), WHITE), (0, 8, 1, 150), (9, 9, 1, 170)), 22) if grown else ""
    gasp = inked(ellipse(0, 6, 12, 14), ACCENT, 3.5) + inked(ellipse(0, 6, 6.5, 8.5), THROAT, 2)
    bubbles = _bubble(30, 15, 5) + (_bubble(42, 22, 8) if grown else "")
    return Mouth(prickles + cheeks + grin(8, 11), gasp, over=bubbles)


def horn(grown):
    branches = "M0 4V-22Q0-34 6-46M0-16Q-16-18-17-36M2-26Q18-24 20-36"
    if not grown:
        return (
            tube(branches, RED.light, 10, FINE)
            + light(discs((-16, -33, 2), (5, -43, 2), (0, -20, 2), (18, -32, 2)), 0.7)
        )
    reef = "M0 4V-16M0-12Q-24-14-25-40V-52M0-12Q24-14 25-40V-56M-25-32L-36-40M25-30L37-38M-25-42L-14-60M25-44L14-63"
    return tube(reef, PINK.light, 8, FINE) + bead(0, -32, 12, ICE)


def tail(grown):
    fin = "M6-6C-14-10-24-44-56-40C-66-26-50-8-38 0C-54 4-64 16-58 28C-30 34-14 12 6 10Z"
    rays = gleam("M-16-6Q-30-24-48-31M-18-1L-42-13M-18 7Q-32 20-48 22", 0.55, 2.5)
    veil = inked(
        "M4-4C-20-20-20-62-52-62Q-46-50-66-46Q-58-30-76-20Q-62-8-76 6Q-62 14-68 30C-30 40-14 14 4 10Z", GOLD, FINE
    )
    return (veil if grown else "") + inked(fin, ORANGE, 5) + rays
