"""Dewdrop, Clover, Pumpkin Pack, Nibbler, Bamboo Shoot and Carrot."""

from face import Eyes, Mouth, both, eye, grin, mirrored
from geometry import ellipse
from palette import CREAM, FOREST, GREEN, INK, LIME, ORANGE, PINK, SUN, TEAL, WOOD
from rigging.paints import ACCENT
from shapes import FINE, blossom, crease, fan, gleam, leaf, petal, scattered, spiral
from svg import around, inked, line, place, tube


def eyes(grown):
    dewy = eye(TEAL if grown else GREEN, 13, 16.5, glint="M3-13C11-3 8 1 3 1C-2 1-5-3 3-13Z")
    petals = (
        fan(inked(petal(26, 12), ACCENT, 2.5), 24, 56, 88)
        if grown
        else place(inked(petal(24, 11), FOREST, 2.5), turn=52)
    )
    return Eyes(mirrored(place(petals, 2, -3)) + both(dewy))


def ear(grown):
    leaflet = inked("M0 0C-22-12-14-30 0-21C14-30 22-12 0 0Z", LIME if grown else GREEN, 4)
    leaflet += gleam("M0-6V-15", 0.5, 2.5)
    clover = around(leaflet, 4, 45) + blossom(0, 0, 8, CREAM, SUN) if grown else fan(leaflet, -105, 105, 0)
    return tube("M0 4Q-3-14 2-30", FOREST.light, 4, 3.5) + place(clover, 2, -38 if grown else -32, 1.12 if grown else 1)


def back(grown):
    gourd = inked(ellipse(0, 0, 36, 30), ORANGE, 5) + crease(ellipse(0, 0, 23, 29) + ellipse(0, 0, 8, 29), 0.28)
    stalk = tube("M0-28Q-1-38-7-42", WOOD.dark, 6, 4) + place(leaf(24, 18, GREEN), -4, -30, turn=-80)
    if not grown:
        return place(stalk + gourd, -22, 0, turn=-18)
    carving = inked(
        "M-24-4L-17-16L-10-4ZM-2-4L5-16L12-4ZM-25 5L-16 9L-11 5L-6 10L0 5L5 9L14 4Q-4 32-25 5Z", SUN.light, 2.5
    )
    vine = tube(spiral(9, 1.5, 8, -42), GREEN.light, 2, 2)
    return place(vine + stalk + gourd + carving, -30, -4, 1.15, -14)


def mouth(grown):
    tip = blossom(32, 16, 11, PINK, SUN) if grown else place(leaf(25, 20, LIME), 18, 10, turn=122)
    sprig = line("M10 2L26 13", INK, 3.5) + tip
    return Mouth(grin(11, 11), over=sprig)


def horn(grown):
    if not grown:
        tiers = (
            ("M-9-26Q-6-44 3-56Q10-42 10-26Z", LIME),
            ("M-14-10L-12-38Q4-30 14-12Z", GREEN),
            ("M-17 6Q-8-22 14-31L18 6Z", FOREST),
        )
        return "".join(inked(outline, tone, FINE) for outline, tone in tiers)
    joint = inked("M-11 0Q-7-11-11-22H11Q7-11 11 0Z", LIME, FINE) + gleam("M-3-6V-16")
    leaves = scattered(leaf(32, 15, GREEN), (6, -24, 1, 62), (-6, -42, 1, -58), (4, -46, 0.85, 40))
    return leaves + scattered(joint, (0, 0, 1.1), (0, -23)) + inked("M-10-45L-8-58L9-68L10-45Z", LIME, FINE)


def tail(grown):
    root = inked("M-16-36C-16-52 16-52 16-36Q12-10 0 10Q-12-10-16-36Z", ORANGE, 5)
    root += crease("M-14-34H-4M4-25H12M-10-17H-2", 0.35)
    angles = (-56, 56, -28, 28, 0) if grown else (-36, 36, 0)
    top = place(fan(leaf(28, 16, GREEN), *angles), 0, -44)
    flowers = blossom(-13, -47, 8, CREAM, SUN) + blossom(12, -48, 7, ACCENT, SUN) if grown else ""
    return place(top + root + flowers, -6, 8, 1.12 if grown else 1, -68)
