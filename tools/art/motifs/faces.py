"""Creature portraits: one head, with a choice of ears and something on top."""

from geometry import circle, ellipse
from palette import INK, PINK, RED, WHITE
from svg import fill, inked, light, line, pair, shine


def round_ears(tone):
    return pair(inked(circle(29, -20, 14), tone, 4.5) + fill(circle(30, -21, 7), RED.light))


def pointed_ears(tone):
    return pair(inked("M12-20L40-42L38-2Z", tone, 4.5) + fill("M24-20L35-30L34-12Z", PINK.light))


def long_ears(tone):
    return pair(inked("M12-18C8-52 42-58 32-12Z", tone, 4.5) + line("M22-22L24-35", PINK.light, 5))


def fins(tone):
    return pair(inked("M30-6L49-16L45-2L51 8L44 14L46 26L30 22Z", tone, 4.5))


def unicorn_horn():
    return inked("M-9-20L0-48L9-20Z", RED, 4.5)


def face(tone, ears, crest=""):
    eye = (
        fill(ellipse(15, 7, 5.5, 8), INK)
        + fill(circle(16.5, 3.5, 2.4), WHITE)
        + fill(ellipse(26, 19, 6, 4), RED.light, 0.6)
    )
    return (
        ears(tone)
        + inked("M0-24C30-24 40-2 40 16C40 50-40 50-40 16C-40-2-30-24 0-24Z", tone, 4.5)
        + light(ellipse(0, 27, 17, 11), 0.3)
        + shine(-19, -11, 8, 3.5, -30)
        + pair(eye)
        + inked("M-6 20H6Q0 34-6 20Z", RED.dark, 3)
        + crest
    )
