"""Puppy Eyes, Fuzzy Tufts, Winter Coat, Buck Teeth, Little Antler and Pom Pom."""

from face import Eyes, Mouth, both, eye, grin, mirrored
from geometry import ellipse
from palette import BRONZE, CREAM, GOLD, INK, PAPER, RED, WHITE
from rigging.paints import ACCENT, MAIN
from shapes import FINE, bead, crease, plump, ruffled
from svg import fill, inked, line, place, tube


def eyes(grown):
    brows = mirrored(place(fill(ellipse(0, 0, 7, 4), CREAM.light), -3, -24, turn=15))
    if not grown:
        return Eyes(both(eye(BRONZE, 14, 16)), brows)
    flashes = mirrored(fill("M2-12Q18-22 27-19L20-9L28-5L12 8Z", ACCENT.dark))
    return Eyes(both(eye(GOLD, 14, 17)), flashes + mirrored(line("M-10-21L8-27", INK, FINE)))


def ear(grown):
    if not grown:
        tuft = fill("M-11-6L-9-21L-3-15L1-27L5-15L11-20L11-6Z", CREAM)
        lining = fill("M-13 0Q-15-26 2-39Q16-24 13 0Z", ACCENT)
        return inked("M-22 6C-28-22-14-44 2-52C18-42 28-20 22 6Z", MAIN, 5.5) + lining + tuft
    outline = "M-23 6C-30-24-16-48-4-56L-6-70L3-62L10-74L11-56Q24-44 25-30L33-28L26-18L32-12L22 6Z"
    tuft = fill("M-12-6L-12-25L-4-18L1-34L6-18L14-24L12-6Z", CREAM)
    return inked(outline, MAIN, 5.5) + fill("M-14 0Q-17-30 3-47Q18-28 14 0Z", ACCENT) + tuft


def back(grown):
    coat = "M4-40Q-10-56-34-46L-24-37Q-44-36-54-20L-39-17Q-54-6-54 12L-40 6Q-44 24-34 38L-24 26L-8 44Q30 10 4-40Z"
    fur = inked(coat, CREAM, 5) + crease("M-14-30Q-24-28-30-22M-20-6Q-28 0-30 8", 0.2)
    return (place(inked(coat, ACCENT, 4), 0, -4, 1.38) if grown else "") + fur


def mouth(grown):
    length = 15 if grown else 12
    teeth = inked(f"M-7 2V{length}H7V2Z", GOLD if grown else WHITE, 3) + line(f"M0 2V{length}", INK, 2)
    muzzle = line("M-15-1Q-8 9 0 0Q8 9 15-1", INK, 4) + inked("M-5-8H5L0-3Z", INK, 4)
    whiskers = both(line("M-7 0H7M-6 7L6 6", INK, 2.2, 0.7), 31) if grown else ""
    return Mouth(teeth + muzzle, grin(14, 23) + teeth + muzzle, over=whiskers)


def horn(grown):
    if not grown:
        return tube("M0 4C-2-16 0-32 8-48M0-20Q-12-24-16-37M3-32Q14-31 20-37", PAPER.light, 9, FINE)
    branches = (
        "M0 4V-16M0-14C-16-22-22-38-17-62M0-14C16-22 22-38 17-62"
        "M-17-34L-32-46M17-34L32-46M-18-42L-6-52M18-42L6-52"
    )
    return tube(branches, GOLD.light, 8, FINE) + bead(0, -17, 7, RED)


def tail(grown):
    if not grown:
        pom = plump(ruffled(9, 21, 21, -42, -12), ACCENT, crease("M-50-14q3 6 9 5M-40-22q6 0 7 6", 0.22), 5)
        return tube("M4 6Q-22 14-36-6", MAIN.dark, 10, FINE) + pom
    big = plump(ruffled(10, 26, 26, -48, -20), ACCENT, fill(ruffled(7, 11, 11, -46, -23), CREAM), 5)
    return tube("M4 8Q-30 20-44-10", MAIN.dark, 11, FINE) + inked(ruffled(7, 12, 12, -24, 12), CREAM, FINE) + big
