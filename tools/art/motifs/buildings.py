"""Buildings and monuments."""

from geometry import circle, rect
from motifs import gems, nature
from palette import BRONZE, GOLD, INK, PAPER, RED, SLATE, SNOW, STEEL, TEAL, WOOD, deepen
from svg import fill, inked, line, place


def podium():
    steps = (
        inked(rect(-47, 14, 32, 31, 4), STEEL, 5)
        + inked(rect(15, 23, 32, 22, 4), BRONZE, 5)
        + inked(rect(-17, -2, 34, 47, 4), GOLD, 5)
    )
    return steps + line("M-4 15L2 11V33", INK, 5) + place(gems.star(GOLD), 0, -29, 0.48)


def stall():
    stripes = "".join(
        inked(f"M{-36 + 18 * i}-42h18L{-24 + 24 * i}-12a12 12 0 0 1-24 0Z", SNOW if i % 2 else RED, 5) for i in range(4)
    )
    return (
        inked(rect(-37, -14, 74, 58, 3), deepen(WOOD, 0.55))
        + place(gems.diamond(), 0, 13, 0.34)
        + inked(rect(-43, 25, 86, 20, 4), WOOD, 5)
        + stripes
    )


def pagoda(tone=RED):
    roof = "M-49-6Q-28-6-20-22H20Q28-6 49-6Q44 8 32 8H-32Q-44 8-49-6Z"
    return (
        inked(rect(-29, 10, 58, 36), PAPER, 5)
        + fill("M-10 46V34A10 10 0 0 1 10 34V46Z", INK)
        + inked(rect(-16, -26, 32, 24), PAPER, 5)
        + place(inked(roof, tone, 5), 0, 13)
        + place(inked(roof, tone, 7), 0, -28, 0.72)
        + line("M0-44V-50", INK, 5)
    )


def temple():
    columns = "".join(inked(rect(x, -14, 14, 48), SNOW, 5) for x in (-35, -7, 21))
    return (
        columns
        + inked("M0-47L46-22V-12H-46V-22Z", GOLD)
        + inked(rect(-46, 32, 92, 14, 4), STEEL, 5)
        + inked(circle(0, -27, 6), TEAL, 3)
    )


def shrine():
    return (
        inked("M-20 36L-14 4H14L20 36Z", STEEL, 5)
        + inked(rect(-34, 33, 68, 13, 4), SLATE, 5)
        + inked(rect(-28, -2, 56, 12, 4), SLATE, 5)
        + place(nature.flame(TEAL), 0, -26, 0.52)
    )
