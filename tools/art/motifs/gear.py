"""Arms, tools and things to wear."""

from geometry import circle, ellipse, rect, spikes
from palette import BLUE, CREAM, GOLD, INK, NIGHT, ORANGE, RED, SLATE, SNOW, STEEL, SUN, TEXT, WHITE, WOOD
from svg import around, fill, inked, light, line, pair, place, shade, shine, tube

_SHIELD = "M0-46Q20-34 40-34C42 6 30 32 0 47C-30 32-42 6-40-34Q-20-34 0-46Z"


def sword(blade=STEEL, turn=45):
    upright = (
        tube("M0 24V46", WOOD.dark, 9)
        + inked("M0-60L13-44V20H-13V-44Z", blade, 5.5)
        + light("M0-54L-9-43V17H0Z", 0.55)
        + inked(rect(-25, 17, 50, 12, 6), GOLD, 5)
        + inked(circle(0, 51, 8), GOLD, 5)
    )
    return place(upright, turn=turn)


def swords():
    return place(pair(sword()), scale=0.95)


def shield(tone=BLUE):
    return inked(_SHIELD, STEEL) + place(
        inked(_SHIELD, tone, 4) + light("M0-44Q-20-32-38-32C-40 6-28 31 0 45Z", 0.25), scale=0.76
    )


def broken_shield(tone=BLUE):
    left = inked("M0-46L-8-18L7-2L-7 18L0 47C-30 32-42 6-40-34Q-20-34 0-46Z", tone)
    right = inked("M0-46Q20-34 40-34C42 6 30 32 0 47L-7 18L7-2L-8-18Z", tone)
    return place(left, -6, 0, 0.94, -7) + place(right, 7, 2, 0.94, 8)


def axe(tone=STEEL):
    return place(
        tube("M0-46V52", WOOD.light, 9) + pair(inked("M5-30Q22-30 31-46Q50-18 31 10Q22-6 5-6Z", tone, 5)),
        turn=25,
        scale=0.92,
    )


def spear(tone=STEEL):
    return place(
        tube("M0-10V52", WOOD.light, 8) + inked("M0-62L20-18L0-8L-20-18Z", tone) + light("M0-54L-14-20L0-13Z", 0.5),
        turn=45,
    )


def hammer(tone=STEEL):
    head = inked(rect(-33, -44, 66, 34, 7), tone) + line("M-19-43V-11M19-43V-11", INK, 4)
    return place(tube("M0-14V48", WOOD.light, 10) + head, turn=-38)


def bomb():
    return (
        tube("M16-22Q22-40 34-36", WOOD.light, 5, 4)
        + place(inked(rect(-10, -44, 20, 16, 3), STEEL, 5), -6, 10, turn=35)
        + inked(circle(-6, 10, 36), SLATE)
        + shine(-20, -5, 11, 6)
        + inked(spikes(6, 14, 7, 36, -36), SUN, 3)
    )


def burst(tone=ORANGE):
    return inked(spikes(8, 50, 28), tone, 5) + fill(spikes(8, 27, 14), CREAM)


def target(tone=RED):
    return (
        inked(circle(0, 0, 42), tone)
        + fill(circle(0, 0, 28), TEXT)
        + fill(circle(0, 0, 15), tone)
        + around(tube("M0-33V-45", TEXT, 5, 4), 4)
    )


def helmet(tone=STEEL):
    return (
        inked("M-8-28Q-10-54 24-46Q10-40 10-28Z", RED, 5)
        + inked("M-36 38V2A36 34 0 0 1 36 2V38L12 46H-12Z", tone)
        + fill("M-26 0H26V13H7V45H-7V13H-26Z", INK)
        + shine(-16, -17, 9, 4)
    )


def anvil():
    return (
        inked("M-49-28H46V-8Q18-6 16 10Q16 22 32 26V38H-28V26Q-12 22-12 10Q-14-4-24-5Q-44-8-49-28Z", STEEL)
        + line("M-36-20H37", WHITE, 4, 0.7)
        + shade("M-28 26H32V38H-28Z")
    )


def dumbbell():
    weights = pair(inked(rect(34, -17, 14, 34, 5), RED, 5) + inked(rect(19, -28, 17, 56, 6), RED, 5))
    return place(tube("M-30 0H30", STEEL.light, 9) + weights, turn=-28)


def boot(tone=WOOD):
    return (
        inked("M-32-36H8V0Q44 6 44 30V40H-32Z", tone)
        + inked(rect(-37, -45, 50, 17, 6), CREAM, 5)
        + inked(rect(-35, 32, 82, 12, 5), SLATE, 5)
        + line("M-4-14H7M-2-2H8")
    )


def crown(tone=GOLD):
    return (
        inked("M-37 34L-45-22L-20 0L0-34L20 0L45-22L37 34Z", tone)
        + inked(rect(-39, 24, 78, 15, 6), tone, 5)
        + pair(inked(circle(43, -25, 6), tone, 4))
        + inked(circle(0, -37, 7), tone, 4)
        + inked(circle(0, 7, 7), RED, 4)
    )


def hat(tone=NIGHT):
    return (
        inked(ellipse(0, 28, 48, 15), tone)
        + inked("M-28 24L-10-30Q4-54 34-36Q14-34 14-18L28 24Q0 36-28 24Z", tone)
        + inked("M-24 10Q0 20 24 10L28 24Q0 36-28 24Z", GOLD, 4)
    )


def scarf(tone=RED):
    return (
        inked("M8-8L34-12L42 42H14Z", tone)
        + line("M15 22H37M16 32H38", TEXT, 4)
        + inked("M-42-36Q0-20 42-36Q50-20 42-6Q0 14-42-6Q-50-20-42-36Z", tone)
        + line("M-30-17Q0-6 30-17", INK, 4, 0.3)
    )


def bell(tone=GOLD):
    return (
        inked(circle(0, 37, 10), ORANGE, 5)
        + inked(circle(0, -40, 8), tone, 5)
        + inked("M-42 32Q-28 18-28-6A28 30 0 0 1 28-6Q28 18 42 32Z", tone)
        + shine(-14, -12, 10, 4, -65)
    )


def die():
    pips = circle(0, 0, 7) + "".join(circle(x, y, 7) for x in (-19, 19) for y in (-19, 19))
    return place(inked(rect(-38, -38, 76, 76, 16), SNOW) + fill(pips, INK), turn=12)


def trap():
    teeth = "".join(place(inked("M-12 26L0-34L12 26Z", STEEL, 5), x, y) for x, y in ((-28, 8), (28, 8), (0, -6)))
    return teeth + inked(rect(-47, 20, 94, 22, 6), WOOD)


def magnet():
    return tube("M-26-34V8A26 26 0 0 0 26 8V-34", RED, 20) + pair(inked(rect(13, -46, 26, 22, 3), STEEL, 5))
