"""Outlines and small drawings that many figures are made of. Whatever has a direction grows upward from the origin."""

from geometry import circle, ellipse, path, polar, polygon, twinkle
from palette import CREAM, INK, WHITE
from rigging.bounds import bounds
from svg import OUTLINE, fill, inked, light, line, merged, place, shade

FINE = 4.5  # The outline of a part's details.
HAIR = 3  # A line within a shape.


def petal(length, width):
    """Pointed at both ends."""
    belly, shoulder = (0.75 * width, -0.25 * length), (0.6 * width, -0.72 * length)
    left = path("C", -belly[0], belly[1], -shoulder[0], shoulder[1], 0, -length)
    return path("M0 0", left, "C", *shoulder, *belly, "0 0Z")


def lobe(length, width):
    """Pointed at the origin and round at the far end."""
    radius, centre = width / 2, width / 2 - length
    left = path("Q", -radius, centre / 2, -radius, centre)
    return path("M0 0", left, "a", radius, radius, 0, 0, 1, width, 0, "Q", radius, centre / 2, "0 0Z")


def thorn(length, width, bend=0):
    """Wide at the origin, with its tip `bend` to the right."""
    half, middle = width / 2, -0.6 * length
    return path("M", -half, 0, "Q", -0.8 * half, middle, bend, -length, "Q", 0.8 * half, middle, half, "0Z")


def discs(*circles):
    return "".join(circle(*each) for each in circles)


def spiral(radius, turns, x=0, y=0):
    steps = round(18 * turns)
    return polygon(polar(radius * step / steps, 20 * step, x, y) for step in range(steps + 1)).rstrip("Z")


def ruffled(count, rx, ry, x=0, y=0):
    """An ellipse with a scalloped edge."""
    directions = (polar(1, 360 * i / count) for i in range(count + 1))
    points = [(x + rx * across, y + ry * down) for across, down in directions]
    radius = 1.9 * (rx + ry) / count
    return path("M", *points[0], *(path("A", radius, radius, "0 0 1", *point) for point in points[1:]), "Z")


def fan(drawing, *angles):
    return "".join(place(drawing, turn=angle) for angle in angles)


def scattered(drawing, *placements):
    """Copies of the drawing, each at (x, y), (x, y, scale) or (x, y, scale, turn)."""
    return "".join(place(drawing, *placement) for placement in placements)


def plump(outline, tone, markings="", width=OUTLINE):
    """A rounded shape, lit from the upper right: a smaller copy of it leaves a crescent of shadow."""
    box, inset = bounds(fill(outline, INK)), 0.13
    (x, y), (across, down) = box.centre, box.size
    lit = place(fill(outline, tone), inset * (x + 0.3 * across), inset * (y - 0.36 * down), 1 - inset)
    return fill(outline, tone) + shade(outline, 0.15) + lit + markings + line(outline, INK, width)


def crease(outline, opacity=0.3, width=HAIR):
    return line(outline, INK, width, opacity)


def gleam(outline, opacity=0.6, width=HAIR):
    return line(outline, WHITE, width, opacity)


def gloss(x, y, rx, ry, turn=-30):
    return place(light(ellipse(0, 0, rx, ry), 0.5), x, y, turn=turn)


def leaf(length, width, tone):
    return inked(petal(length, width), tone, FINE) + crease(path("M0", -0.15 * length, "V", -0.68 * length), width=2.5)


def plume(length, width, tone):
    return inked(lobe(length, width), tone, FINE) + gleam(path("M0", -0.4 * length, "V", -0.78 * length), 0.45)


def puff(paint, *circles):
    return merged(discs(*circles), paint, FINE)


def bead(x, y, radius, tone):
    glint = light(circle(x - 0.3 * radius, y - 0.35 * radius, 0.27 * radius), 0.8)
    return inked(circle(x, y, radius), tone, min(FINE, 0.55 * radius)) + glint


def sparkle(x, y, radius, tone=CREAM):
    return inked(twinkle(x, y, radius), tone, HAIR)


def blossom(x, y, radius, tone, heart):
    petals = discs(*((*polar(0.6 * radius, 72 * i, x, y), 0.42 * radius) for i in range(5)))
    return merged(petals, tone, HAIR) + inked(circle(x, y, 0.33 * radius), heart, 2)


def crystal(length, width, tone):
    half, shoulder = width / 2, -0.68 * length
    right = [(0, -length), (half, shoulder), (0.6 * half, 0)]
    whole = polygon([(-0.6 * half, 0), (-half, shoulder), *right])
    return fill(whole, tone) + light(polygon([*right, (0, 0)]), 0.4) + line(whole, INK, FINE)


def blaze(height, outer, inner):
    """A flame. The outline is drawn 60 high."""
    tongue = "M0 0C-26 0-26-24-15-38Q-13-30-8-29C-10-42-4-54 6-60C4-46 21-38 21-19Q20 0 0 0Z"
    scale = height / 60
    return place(inked(tongue, outer, FINE / scale) + place(fill(tongue, inner), 0, -4, 0.55), scale=scale)
