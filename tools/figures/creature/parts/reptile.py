"""Gecko Gaze, Frill, Pebble Shell, Snapper, Flint Spike and Whiplash."""

from face import Eyes, Mouth, both, fang, grin, mirrored, ringed_eye
from geometry import ellipse, regular
from palette import CREAM, FOREST, INK, ORANGE, SLATE, STEEL, SUN, TEAL
from rigging.paints import ACCENT, MAIN
from shapes import FINE, crease, crystal, discs, plump, scattered, thorn
from svg import fill, inked, light, line, place, shade


def eyes(grown):
    ridge = mirrored(
        scattered(inked(thorn(11, 9), ACCENT, 2.5), (-5, -16, 1, -10), (5, -16, 1.2, 20), (13, -10, 1, 52))
    )
    return Eyes(both(ringed_eye(ORANGE if grown else SUN, 15, (4.5, 11))), ridge if grown else "")


def ear(grown):
    web = "M-16 8L-14-26A15 15 0 0 1 10-32A15 15 0 0 1 30-14A15 15 0 0 1 34 12L16 26Z"
    frill = inked(web, ACCENT, FINE) + crease("M0 4L10-32M2 6L30-14M4 10L34 12")
    frill += fill(discs((-2, -27, 3.5), (19, -20, 3.5), (29, 0, 3.5)), MAIN.dark)
    spines = scattered(
        inked(thorn(26, 12), CREAM, 4), (-13, -28, 1, -14), (11, -34, 1, 16), (32, -16, 1, 54), (37, 12, 0.9, 92)
    )
    return spines + place(frill, scale=1.15) if grown else frill


def back(grown):
    plate = inked(regular(6, 11), STEEL, 2.5)
    plates = scattered(
        plate, (-33, -6), (-19, -25, 0.95), (-26, 17, 0.9), (-11, -4), (4, -24, 0.95), (12, -2), (-2, 18)
    )
    shell = plump(ellipse(-6, 0, 45, 44), FOREST, plates, 5.5)
    spikes = scattered(
        crystal(30, 19, TEAL), (-20, -36, 1, -22), (-39, -20, 1.15, -56), (-46, 4, 1, -92), (-38, 26, 0.8, -124)
    )
    return (spikes if grown else "") + shell


def mouth(grown):
    nostrils = fill(discs((-3, -8, 1.8), (6, -8, 1.8)), INK)
    if not grown:
        teeth = fang(-10, 3, 8) + fang(11, 3, 8)
        return Mouth(
            teeth + line("M-21-2Q0 11 22-2", INK, FINE), grin(19, 21) + fang(-10, 0) + fang(10, 0), over=nostrils
        )
    jaws = inked("M-23-3Q0 4 24-3C20 20-19 20-23-3Z", CREAM.light, 4)
    jaws += line("M-19 3L-12 10L-6 3L0 11L6 3L12 10L20 3", INK, 2.5)
    return Mouth(jaws, grin(22, 24) + fang(-13, 0) + fang(0, 1) + fang(13, 0), over=nostrils)


def horn(grown):
    flint = "M-16 6L-14-20L-6-30L6-54L14-28L12-18L18 6Z"
    spike = fill(flint, SLATE) + light("M6-54L14-28L12-18L18 6H3L0-24Z", 0.35) + line(flint, INK, 5)
    if not grown:
        return spike
    sides = scattered(crystal(38, 18, ORANGE), (-10, 2, 1, -30), (12, 2, 0.9, 32))
    return sides + place(spike + line("M4-38L-2-27L5-19L0-8", SUN.light, 2.5), scale=1.28)


def tail(grown):
    whip = "M6-16C-14-4-34 2-44-10C-50-20-44-32-52-44C-72-30-72 2-54 16C-38 28-12 24 6 18Z"
    bands = shade("M-22-4L-28 22L-38 21L-30-3ZM-44-10L-62 6L-66-3L-46-16Z", 0.2)
    lash = fill(whip, MAIN) + bands + line(whip, INK, 5)
    if not grown:
        return lash
    barbs = scattered(inked(thorn(16, 13), ACCENT, 3.5), (-64, -20, 1, -80), (-62, 2, 1, -116), (-47, 18, 0.9, -152))
    return barbs + lash + place(inked("M0-26L14 2L0-3L-14 2Z", ACCENT, 4), -54, -38, turn=14)
