"""Owlet, Downy Fluff, Tiny Wings, Peck, Cockatoo and Swallowtail."""

from face import THROAT, TONGUE, Eyes, Mouth, both, mirrored, ringed_eye
from geometry import circle, ellipse
from palette import BLUE, CREAM, GOLD, INK, ORANGE, RED, SNOW, SUN, TEAL
from rigging.paints import ACCENT, MAIN
from shapes import FINE, bead, crease, gleam, plume, ruffled, scattered
from svg import fill, inked, light, place


def eyes(grown):
    mask = both(light(ruffled(11, 21, 21) if grown else circle(0, 0, 21), 0.65))
    brows = mirrored(inked("M-17-15Q4-30 27-31L19-24L25-21Q4-22-17-15Z", ACCENT, 3)) if grown else ""
    return Eyes(both(ringed_eye(ORANGE if grown else SUN, 14.5, (9, 9.5))), mask, brows)


def ear(grown):
    down = scattered(plume(40, 19, SNOW), (0, 2, 0.85, 62), (0, 2, 1, 32), (0, 2, 1.1, 0))
    quills = scattered(plume(60, 19, ACCENT), (0, 2, 0.9, 50), (0, 2, 1.08, 16))
    return (quills if grown else "") + down


def back(grown):
    wing = "M6 6C-4-34-34-48-62-50Q-66-34-50-26L-62-24Q-60-8-42-7L-51-1Q-44 12-28 9L-32 16Q-10 26 6 6Z"
    coverts = fill("M4 4C-2-18-16-30-32-33Q-36-22-26-18Q-32-8-20-4Q-22 8 4 4Z", MAIN)
    coverts += crease("M-50-26L-36-22M-42-7L-30-6")
    small = inked(wing, SNOW, 5) + coverts
    flights = scattered(plume(76, 22, ACCENT), (0, 4, 0.85, -104), (0, 4, 1, -80), (0, 4, 1.15, -57), (0, 4, 1.15, -36))
    return (flights if grown else "") + small


def mouth(grown):
    tone = RED if grown else ORANGE
    upper = "M-13-3C-10-17 20-19 24 4Q24 12 18 17Q16 6 6 5Q-6 4-13-3Z" if grown else "M-13-2Q0-16 22 0Q4 10-13-2Z"
    bill = inked(upper, GOLD, 4) + gleam("M-2-6Q4-8 9-5", 0.7, 2.5)
    lower = inked("M-10 0Q0 22 14 2Z", tone, 4)
    gape = inked("M-11-1Q-4 34 16 14L13 0Z", tone, 4) + fill("M-7 1Q-2 20 12 11L12 1Z", THROAT)
    agape = gape + fill(ellipse(3, 11, 5, 3), TONGUE) + place(bill, 0, -2, turn=-10)
    return Mouth(lower + bill, agape, place(lower, 0, 4) + bill)


def horn(grown):
    feather = "M-5 4C14-14 12-40-14-56C18-58 36-20 9 4Z"
    tones = (RED, ORANGE, SUN, CREAM) if grown else (ORANGE, GOLD, SUN)
    size = 1.22 if grown else 1
    feathers = (inked(feather, tone, FINE / size) for tone in tones)
    return "".join(place(each, scale=size * (0.8 + 0.07 * i), turn=21 * i - 50) for i, each in enumerate(feathers))


def tail(grown):
    fork = inked("M6-8Q-26-10-64-38Q-54-12-32 2Q-52 8-66 22Q-24 26 6 12Z", ACCENT, 5)
    fork += crease("M-12 0L-42-18M-14 9L-42 16")
    eyespot = plume(74, 25, TEAL) + bead(0, -61, 7, BLUE) + fill(circle(0, -60, 2.5), INK)
    return (scattered(eyespot, (0, 4, 0.95, -46), (0, 4, 1.05, -86)) if grown else "") + fork
