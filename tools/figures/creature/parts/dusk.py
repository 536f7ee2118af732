"""Nightlight, Bat Wing, Shadow Cloak, Midnight Snack, Crescent and Smoke Curl."""

from face import Eyes, Mouth, both, fang, grin, mirrored
from geometry import circle, ellipse, twinkle
from palette import CREAM, ICE, INK, MUTED, PINK, RED, STAR, SUN, TEAL, VIOLET
from rigging.paints import ACCENT
from shapes import FINE, bead, blaze, crease, discs, gleam, puff, sparkle, spiral, thorn
from svg import fill, glow, inked, light, line, place, shade


def eyes(grown):
    tone = PINK if grown else SUN
    lamp = inked("M-14-5L15-11C20 22-16 22-14-5Z", (CREAM.light, tone.light), 4)
    pupils = both(fill(ellipse(2, 2, 6, 8.5), INK) + light(circle(4.5, -1, 2.6), 1))
    third_eye = inked("M0-33Q10-24 0-14Q-10-24 0-33Z", tone.light, 3) + fill(ellipse(0, -24, 1.6, 4), INK)
    return Eyes(mirrored(lamp) + pupils, both(glow(0, 2, 28, tone.light, 0.6)), third_eye if grown else "")


def ear(grown):
    wing = "M-12 6C-18-18-12-40 4-54Q12-40 34-38Q24-26 34-14Q20-12 20 4Z"
    membrane = inked(wing, ACCENT, 5) + crease("M2-44Q4-20 0 0M2-44Q16-28 27-16", 0.35, 2.5)
    if not grown:
        return membrane
    return place(place(inked(thorn(14, 9, -4), CREAM, 3), 3, -49) + membrane + bead(31, -6, 4.5, SUN), scale=1.22)


def back(grown):
    cloak = "M10-34C-20-36-42-10-60 32L-44 26L-40 46L-26 34L-16 54L10 36Z"
    stars = light(twinkle(-30, 6, 6) + twinkle(-19, -12, 3.5) + twinkle(-22, 24, 3.5), 0.9)
    collar = inked("M10-12L-34-50Q-10-54 14-40Z", RED, FINE)
    wing = inked("M0-10C-16-44-44-62-76-58Q-64-44-74-26Q-58-24-62-2Q-46-6-40 14Z", ACCENT, 5)
    wing += crease("M-14-26L-72-27M-14-22L-60-3")
    return (wing if grown else collar) + inked(cloak, (STAR.dark, VIOLET.dark) if grown else VIOLET, 5) + stars


def mouth(grown):
    length = 14 if grown else 9
    fangs = fang(-8, 3, length, 7) + fang(9, 2, length, 7)
    tongue = inked("M-4 5C-5 18 6 18 5 5Z", RED, 2.5) if grown else ""
    return Mouth(
        tongue + fangs + line("M-15 0Q0 9 16-3", INK, 4), grin(15, 22) + fang(-8, 0, length, 7) + fang(8, 0, length, 7)
    )


def horn(grown):
    moon = inked("M-6-54A25 25 0 1 0 25-24A19 19 0 0 1-6-54Z", SUN, FINE)
    moon += shade(discs((-14, -26, 3), (-3, -14, 2.4)), 0.15)
    if not grown:
        return place(moon, 0, 0, turn=-8)
    return glow(4, -40, 38, ICE.light, 0.5) + place(moon, 0, 1, 1.25, -12) + sparkle(9, -47, 13, ICE)


def tail(grown):
    smoke = puff((MUTED, VIOLET.light), (-6, 10, 9), (-20, 13, 11), (-35, 7, 13), (-45, -14, 20))
    curl = gleam(spiral(13, 1.6, -45, -14), 0.7)
    wisps = place(blaze(44, TEAL, ICE), -48, -24, turn=-12) + bead(-70, 14, 5, TEAL) if grown else ""
    return wisps + smoke + curl
