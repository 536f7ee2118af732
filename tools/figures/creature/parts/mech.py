"""Goggles, Antennae, Wind-up Key, Nutcracker, Drill Bit and Power Plug."""

from face import THROAT, Eyes, Mouth, both, eye
from geometry import circle, rect
from motifs.gems import bolt
from palette import BLUE, BRONZE, CREAM, GOLD, ICE, INK, RED, SLATE, STEEL, TEAL, WHITE
from rigging.paints import ACCENT
from shapes import FINE, bead, crease, discs, gleam, sparkle
from svg import around, fill, inked, line, merged, place, tube


def eyes(grown):
    strap = tube("M-74 0H-44M-6 0H6", SLATE.dark, 7, 3)
    cogs = both(around(inked(rect(-4, -26, 8, 8), GOLD, 2.5), 8, 22)) if grown else ""
    lenses = both(
        inked(circle(0, 0, 21), GOLD if grown else BRONZE, 3.5) + inked(circle(0, 0, 15), TEAL if grown else ICE, 2.5)
    )
    return Eyes(both(place(eye(BLUE, 9.5, 11), 1)), strap + cogs + lenses)


def ear(grown):
    socket = inked(rect(-15, -26, 30, 32, 7), ACCENT, FINE) + gleam("M-7-20H4")
    if not grown:
        return line("M0-24V-32L-7-36L7-42L0-47V-50", INK, 4.5) + bead(0, -56, 8, RED) + socket
    coils = "".join(inked(rect(-half, y, 2 * half, 8, 4), STEEL, 3.5) for half, y in ((15, -37), (12, -47), (9, -56)))
    return line("M0-18V-58", INK, 6) + coils + bead(0, -66, 9, TEAL) + socket


def _key(tone):
    bow = merged(discs((-46, -16, 15), (-46, 16, 15)) + rect(-48, -8, 16, 16), tone, FINE)
    return inked(rect(-36, -6, 44, 12), STEEL, FINE) + bow + fill(discs((-47, -17, 6), (-47, 17, 6)), INK)


def back(grown):
    mount = inked(rect(-17, -16, 22, 32, 5), SLATE, FINE)
    if not grown:
        return place(_key(GOLD) + mount, turn=18)
    cog = around(inked(rect(-6, -38, 12, 12, 2), BRONZE, 4), 10) + inked(circle(0, 0, 30), BRONZE, FINE)
    cog += crease(circle(0, 0, 21))
    return place(cog, -4, -2) + place(_key(GOLD), -6, -2, 1.2, 20) + bead(-57, -21, 6, RED)


def mouth(grown):
    half, enamel = (20, GOLD) if grown else (16, WHITE)
    upper = inked(rect(-half, -1, 2 * half, 7, 2), enamel, 3) + line("M-7-1v7M7-1v7", INK, 2)
    lower = inked(f"M{-half} 0Q0 22 {half} 0Z", enamel, 3) + line("M-7 0v9M7 0v9", INK, 2)
    gape = inked(rect(1 - half, 0, 2 * half - 2, 18), THROAT, 3)
    hinges = both(bead(0, 3, 4.5, STEEL), half + 4) if grown else ""
    return Mouth(place(lower, 0, 5) + upper, gape + upper + place(lower, 0, 17), over=hinges)


def horn(grown):
    cone = "M-16-14L0-58L16-14Z"
    drill = inked(cone, GOLD if grown else STEEL, FINE) + line("M-14-18L11-27M-10-30L7-38M-6-41L4-47", INK, 2.5)
    chuck = inked(rect(-20, -17, 40, 22, 5), SLATE, FINE)
    chuck += fill(discs((-10, -11, 2), (0, -11, 2), (10, -11, 2)), CREAM.light)
    if not grown:
        return drill + chuck
    return place(drill + chuck, scale=1.24) + sparkle(20, -58, 9, ICE) + sparkle(-19, -46, 7, ICE)


def tail(grown):
    prongs = tube("M-6-18V-31M6-18V-31", GOLD.light, 3.5, 3)
    plug = prongs + inked("M-15-20H15V-9Q14 4 0 5Q-14 4-15-9Z", ACCENT, FINE) + gleam("M-8-14V-7")
    if not grown:
        return tube("M4 6C-20 26-44 18-46-6", SLATE.dark, 5, 3.5) + place(plug, -46, -8, turn=-10)
    cable = tube("M4 8C-16 28-42 22-36 4C-30-8-16 8-34 18C-48 24-56 10-54-4", SLATE.dark, 5, 3.5)
    return cable + place(plug, -54, -6, 1.15, -8) + place(bolt(), -62, -54, 0.32)
