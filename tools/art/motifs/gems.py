"""The gems of the board, and every other stone and crystal."""

from geometry import circle, polar, polygon, regular, spikes, twinkle, wedge
from palette import CREAM, GOLD, INK, MOON, ORANGE, PINK, POWER, RAINBOW, SLATE, STAR, STEEL, SUN, TEAL, WHITE, deepen
from svg import around, fill, inked, light, line, pair, place, shade, shine

_BOLT = "M12-48L-30 8H-5L-14 48L31-12H5Z"


def moon(tone=MOON):
    crescent = "M6-45A45 45 0 1 0 45 14A36 36 0 0 1 6-45Z"
    return place(
        fill(crescent, tone)
        + shade("M45 14A45 45 0 0 1-42 14Q-8 50 45 14Z", 0.16)
        + line(crescent, INK, 6)
        + shine(-27, -12, 14, 5, -68),
        1,
        1,
    )


def star(tone=STAR):
    outline = spikes(5, 50, 26)
    facets = around(light(polygon([(0, 0), (0, -50), polar(26, -36)]), 0.22), 5)
    return place(fill(outline, tone) + facets + line(outline, INK, 6) + shine(-9, -10, 8, 4.5), 0, 4)


def sun(tone=SUN):
    return inked(spikes(10, 50, 36), ORANGE, 5) + inked(circle(0, 0, 30), tone, 5) + shine(-10, -13, 11, 6)


def bolt(tone=GOLD):
    return inked(_BOLT, tone) + light("M5-32L-19 2H-10Z", 0.55)


def power():
    return (
        fill(regular(6, 48), POWER)
        + light("M0-48L-41.6-24V24L-31 18V-18L0-36Z", 0.28)
        + shade("M0 48L41.6 24V-24L31-18V18L0 36Z", 0.18)
        + line(regular(6, 48), INK, 6)
        + place(line(_BOLT, INK, 9, 0.35) + fill(_BOLT, CREAM), scale=0.62)
    )


def rainbow():
    slices = "".join(fill(wedge(44, 45 * i, 45 * i + 46), colour) for i, colour in enumerate(RAINBOW))
    return (
        slices
        + light(circle(0, 0, 27), 0.3)
        + line(circle(0, 0, 45), INK, 6)
        + fill(twinkle(0, 0, 33), WHITE)
        + shine(-22, -25, 9, 4, -42)
    )


def glint(tone=CREAM):
    return inked(twinkle(0, 0, 50), tone)


def diamond(tone=PINK):
    outline = "M-26-35H26L47-9L0 45L-47-9Z"
    return (
        fill(outline, tone)
        + light("M-26-35L-18-9H-47ZM0-35L18-9H-18Z", 0.45)
        + shade("M18-9H47L0 45Z")
        + line("M-47-9H47M-26-35L-18-9L0 45L18-9L26-35M-18-9L0-35L18-9", INK, 2.5, 0.4)
        + line(outline, INK, 6)
    )


def shard(tone=TEAL):
    outline = "M0-49L26-20L18 45H-18L-26-20Z"
    return (
        fill(outline, tone)
        + light("M0-49L-2-12L-26-20Z", 0.6)
        + light("M-26-20L-2-12V45H-18Z", 0.25)
        + shade("M26-20L-2-12V45H18Z", 0.1)
        + line(outline, INK, 6)
    )


def cluster(tone=TEAL):
    return pair(place(shard(deepen(tone, 0.12)), 24, 14, 0.62, 26)) + place(shard(tone), 0, 0, 0.96)


def splinters(tone=STAR):
    return (
        place(shard(tone), -22, 8, 0.7, -22)
        + place(shard(tone), 16, -16, 0.6, 24)
        + place(shard(tone), 26, 28, 0.44, 70)
    )


def cut_stone(tone, sides=6):
    """A faceted stone seen from above."""
    rim, table = regular(sides, 47), regular(sides, 26)
    return (
        fill(rim, tone)
        + fill(table, (tone.light, tone.light))
        + light(table, 0.25)
        + around(line("M0-26V-46", INK, 2.5, 0.35), sides)
        + line(table, INK, 2.5, 0.35)
        + line(rim, INK, 6)
        + fill(twinkle(-12, -14, 13), WHITE)
    )


def orb(tone):
    return inked(circle(0, 0, 44), tone) + light("M-32 18Q0 54 32 18Q0 36-32 18Z", 0.35) + shine(-16, -21, 14, 8)


def tablet(tone=SLATE):
    outline = "M-22-47H20L38-28L41 28L24 47H-24L-41 27L-38-30Z"
    return (
        fill(outline, tone)
        + light("M-22-47H20L38-28L17-38H-19L-31-25L-41 27L-38-30Z", 0.35)
        + shade("M41 28L24 47H-24L-41 27L-20 38H20Z", 0.25)
        + line(outline, INK, 6)
    )


def coin(tone=GOLD):
    return inked(circle(0, 0, 46), tone) + shade(circle(0, 0, 35), 0.22) + line(circle(0, 0, 35), WHITE, 2.5, 0.45)


def dust(tone):
    heap = inked("M-46 34Q-30 24-16-4Q0-28 16-4Q30 24 46 34Q0 54-46 34Z", tone)
    grains = light(circle(-8, 12, 3) + circle(10, 24, 3.5) + circle(-20, 30, 2.5) + circle(4, 0, 2.5), 0.7)
    return heap + grains + inked(twinkle(-29, -22, 17), CREAM, 4) + inked(twinkle(24, -33, 14), tone, 4)


def setting(metal=STEEL, claws=4):
    """The clawed mount of a primal core."""
    return around(inked("M-15-36L0-53L15-36Z", metal.light, 4), claws, 180 / claws) + inked(circle(0, 0, 41), metal, 4)
