"""Plants, animals, weather and the elements."""

from geometry import arc, circle, ellipse, rect, spikes
from palette import (
    BLUE,
    CREAM,
    FOREST,
    GREEN,
    ICE,
    INK,
    ORANGE,
    PAPER,
    PINK,
    RED,
    SLATE,
    SNOW,
    STAR,
    SUN,
    TEXT,
    WHITE,
    WOOD,
    lighten,
)
from svg import around, fill, inked, light, line, merged, pair, place, shade, shine, tube

_DROP = "M0-47C12-26 35-8 35 14A35 33 0 0 1-35 14C-35-8-12-26 0-47Z"


def heart(tone=RED):
    return inked("M0 43C-70-4-38-62 0-24C38-62 70-4 0 43Z", tone) + shine(-23, -19, 10, 6)


def drop(tone=BLUE):
    return inked(_DROP, tone) + shine(-17, 10, 12, 5, -75)


def flame(tone=ORANGE):
    return inked(
        "M2-49C6-26 22-24 24-8Q31-13 31-23C52 12 34 47 0 47C-40 47-48 8-24-20Q-23-8-17-5C-20-26-10-40 2-49Z", tone
    ) + fill("M1 0C8 14 19 18 17 29Q14 41 0 41C-22 39-18 16 1 0Z", lighten(tone, 0.7))


def leaf(tone=GREEN):
    return (
        inked("M42-43C46 12 22 46-26 32C-52-10-12-42 42-43Z", tone)
        + shade("M42-43C46 12 22 46-26 32Z", 0.14)
        + line("M-41 45Q-14 8 20-20M-10 10L-13-13M-4 4L18 7", INK, 5)
    )


def flower(tone=PINK):
    return around(inked(ellipse(0, -27, 18, 21), tone, 5), 5) + inked(circle(0, 0, 14), SUN, 5)


def mushroom(tone=RED):
    return (
        inked("M-15 0H15L20 38Q0 50-20 38Z", CREAM)
        + inked("M-46 4C-46-58 46-58 46 4Q0 20-46 4Z", tone)
        + light(circle(-22, -12, 8) + circle(4, -26, 7) + circle(22, -5, 7), 0.9)
    )


def berry(tone=STAR):
    berries = "".join(
        place(inked(circle(0, 0, 18), tone, 5) + shine(-5, -6, 5, 3), x, y) for x, y in ((-18, 0), (18, 0), (0, 27))
    )
    return place(inked(spikes(9, 47, 30), FOREST, 5), 0, 3) + berries + place(leaf(), 14, -31, 0.4)


def pine(tone=FOREST):
    return inked(rect(-7, 26, 14, 22, 3), WOOD, 5) + inked(
        "M0-48L25-16H14L34 8H22L42 32H-42L-22 8H-34L-14-16H-25Z", tone
    )


def mountain(tone=SLATE):
    return (
        inked("M4 40L26-14L49 40Z", tone)
        + inked("M-48 40L-8-42L32 40Z", tone)
        + inked("M-8-42L8-9L-2-15L-10-5L-17-15L-25-8Z", SNOW, 4)
    )


def snowflake(tone=ICE):
    arm = "M0 0V-43M-12-37L0-25L12-37"
    return around(line(arm, INK, 16), 6) + around(line(arm, tone.light, 7), 6)


def cloud(tone=SNOW):
    return merged(circle(-25, 8, 19) + circle(-2, -8, 26) + circle(26, 8, 19) + rect(-25, 4, 50, 23), tone)


def wind(paint=TEXT):
    return tube("M-42-10H12A14 14 0 1 0-1-29M-34 8H31A12 12 0 1 0 27-15M-42 26H6A9 9 0 1 1-2 39", paint, 8)


def swirl(paint=TEXT):
    return tube("M2 2A7 7 0 0 1-10-4A16 16 0 0 1 20 2A26 26 0 0 1-30 4A37 37 0 0 1 38-14", paint, 10)


def sunrise(tone=SUN):
    rays = "".join(place(tube("M0-38V-46", tone.light, 7, 4), turn=angle) for angle in (-70, -35, 0, 35, 70))
    return place(rays + inked(arc(27, -90, 90) + "Z", tone) + tube("M-42 4H42M-22 21H22", TEXT, 7, 4), 0, 14)


def paw(tone=CREAM):
    toes = place(inked(ellipse(0, 0, 11, 15), tone, 5), 14, -28, turn=10) + place(
        inked(ellipse(0, 0, 10, 13), tone, 5), 36, -4, turn=28
    )
    return pair(toes) + inked("M0-4C16-4 20 10 29 20C38 42 14 44 0 38C-14 44-38 42-29 20C-20 10-16-4 0-4Z", tone)


def claws(tone=CREAM):
    slash = inked("M14-44Q14 6-14 44Q-10-6 14-44Z", tone, 5)
    return place(slash, -26, -2, 0.85, 8) + place(slash, turn=8) + place(slash, 26, 2, 0.85, 8)


def feather(tone=CREAM):
    return inked("M42-46C46-16 36 0 28 8L14 8L20 18Q0 36-26 28C-30-12 0-42 42-46Z", tone) + line(
        "M-41 45Q-12 4 22-24M-6 3L-8-14", INK, 5
    )


def wing(tone=SNOW):
    return inked("M-40 30C-46-14-6-34 46-40Q46-18 26-10Q36-8 36-4Q28 10 10 11Q18 16 16 20Q-10 40-40 30Z", tone) + line(
        "M26-10L-4-2M10 11L-14 14", INK, 4
    )


def beetle(tone=RED):
    return (
        pair(line("M26-6L44-16M30 12H47M26 28L41 41M8-36L18-48", INK, 6))
        + inked(circle(0, -24, 17), SLATE)
        + inked(ellipse(0, 11, 32, 35), tone)
        + line("M0-23V45")
        + pair(fill(circle(15, 2, 5.5) + circle(14, 23, 5), INK))
    )


def butterfly(tone=STAR):
    wings = (
        inked("M2 4C34-2 48 22 32 38C16 48 4 30 2 4Z", lighten(tone, 0.3), 5)
        + inked("M2 2C6-36 40-50 47-30C52-6 28 6 2 2Z", tone, 5)
        + light(circle(30, -22, 7), 0.8)
    )
    return pair(wings + line("M1-18L10-40")) + tube("M0-16V24", TEXT, 6, 4)


def fish(tone=BLUE):
    return (
        inked("M18 0L47-24Q40 0 47 24Z", tone)
        + inked("M-47 0C-28-42 16-36 30 0C16 36-28 42-47 0Z", tone)
        + fill(circle(-25, -6, 5), INK)
        + line("M-9-16Q1 0-9 16")
    )


def serpent(tone=GREEN):
    return (
        tube("M-36 36H14C44 36 42 6 14 6H-8C-38 6-36-26-8-26H10", tone, 15)
        + line("M36-27H48", RED.dark, 5)
        + inked(ellipse(19, -28, 20, 15), tone, 5)
        + fill(circle(22, -32, 4), INK)
    )


def bat(tone=STAR):
    wings = pair(inked("M8-8Q26-34 49-22Q42-6 47 14Q34 2 27 22Q16 10 4 26Z", tone, 5))
    return (
        wings + inked("M-15-32L-5-21H5L15-32Q24 20 0 32Q-24 20-15-32Z", tone, 5) + pair(fill(circle(7, -6, 3.5), INK))
    )


def horn(tone=PAPER):
    return inked("M-34 36C-34-6 0-16 30-47C44-6 30 24 12 42Q-12 50-34 36Z", tone) + line(
        "M-24 8Q0 22 25 18M-2-17Q14-6 33-7"
    )


def fiend(tone=RED):
    """The horned face of a boss."""
    glare = inked("M6 6L29-7Q31 12 14 12Z", SUN, 4)
    return (
        pair(inked("M14-20Q34-24 34-48Q58-20 34 4Z", PAPER, 5))
        + inked("M0-28C46-28 46 20 26 38Q0 54-26 38C-46 20-46-28 0-28Z", tone)
        + pair(glare)
        + fill("M-19 25Q0 19 19 25Q0 46-19 25Z", INK)
        + pair(fill("M5 22L15 24L9 34Z", WHITE))
        + shine(-14, -17, 8, 3.5, -15)
    )


def ghost(tone=SNOW):
    return (
        inked("M-36 44V-8A36 38 0 0 1 36-8V44L18 32L0 45L-18 32Z", tone)
        + pair(fill(ellipse(14, -10, 6, 9), INK))
        + fill(ellipse(0, 11, 6, 7), INK)
    )
