"""What the flying game is built from."""

from geometry import rect
from palette import GREEN, INK, STEEL, WOOD, deepen
from svg import Picture, fill, inked, light, line, shade, sideways


def pillar():
    """A fluted column with a capital at each end. Only its shaft stretches."""
    stone = sideways(STEEL.dark, STEEL.light, STEEL.light, STEEL.dark)
    flutes = line("M42 40V200M70 40V200M98 40V200", INK, 7, 0.16)
    shaft = inked(rect(14, 20, 112, 200), stone) + flutes + shade(rect(14, 40, 112, 16) + rect(14, 184, 112, 16))
    blocks = ((8, 26, 124, 22), (3, 3, 134, 28), (8, 192, 124, 22), (3, 209, 134, 28))
    return Picture(140, 240, shaft + "".join(inked(rect(*block, 9), stone) for block in blocks))


def ground():
    """Turf over earth, as wide as the window."""
    width, height, tuft = 2560, 120, 40
    turf = f"M0 0H{width}V22" + f"q{-tuft / 2} 26 {-tuft} 0" * (width // tuft) + "Z"
    earth = fill(rect(0, 0, width, height), deepen(WOOD, 0.15))
    edge = light(rect(0, 6, width, 6)) + line(f"M0 3H{width}", INK, 6)
    return Picture(width, height, earth + inked(turf, GREEN, 4) + edge)


def pictures():
    return {"Demos/Pillar": pillar(), "Demos/Ground": ground()}
