"""The stones and the road of the stage map."""

from geometry import circle, ellipse, rect
from motifs import signs
from palette import BLUE, GOLD, INK, PAPER, RED, SLATE, TEXT, WHITE, deepen
from svg import Picture, centred, fill, inked, line, place, shade, shine


def node(tone, emblem=""):
    return centred(
        160,
        160,
        shade(ellipse(0, 44, 78, 30), 0.25)
        + inked("M-64-8V12A64 54 0 0 0 64 12V-8Z", deepen(tone, 0.25))
        + inked(ellipse(0, -8, 64, 54), tone)
        + line(ellipse(0, -8, 52, 43), WHITE, 3, 0.35)
        + shine(-32, -38, 14, 5, -30)
        + emblem,
    )


def road():
    """Tiles from left to right."""
    return Picture(
        120,
        56,
        fill(rect(0, 2, 120, 52), INK, 0.55)
        + fill(rect(0, 7, 120, 40), PAPER)
        + line("M16 27H44M76 27H104", deepen(PAPER, 0.2).dark, 6),
    )


def trail():
    """Rounds off the road's right end, and goes on as stepping stones that fade away."""
    stones = [(0, 20, 1), (62, 15, 0.9), (116, 12, 0.7), (164, 9, 0.5), (204, 7, 0.3)]
    return Picture(
        224,
        56,
        "".join(
            fill(circle(x, 28, radius + 6), INK, 0.55 * opacity) + fill(circle(x, 27, radius), PAPER, opacity)
            for x, radius, opacity in stones
        ),
    )


def pictures():
    ring = ellipse(0, 0, 82, 78)
    return {
        "Map/Node": node(BLUE),
        "Map/NodeCurrent": node(GOLD),
        "Map/NodeBoss": node(RED),
        "Map/NodeLocked": node(SLATE, place(signs.padlock(), 0, -10, 0.62)),
        "Map/NodeFocus": centred(192, 192, line(ring, TEXT, 22, 0.3) + line(ring, TEXT, 9)),
        "Map/Pointer": centred(80, 80, inked("M-28-26H28L0 30Z", GOLD, 7)),
        "Map/Road": road(),
        "Map/Trail": trail(),
    }
