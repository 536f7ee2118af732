"""Measures drawings. Points are complex numbers, x + yj."""

import cmath
import math
import re
from typing import NamedTuple
from xml.etree import ElementTree

from svg import place

_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)"
_ARGUMENT_COUNTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}
_SAMPLES = [step / 12 for step in range(13)]


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @property
    def size(self):
        return self.right - self.left, self.bottom - self.top

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2


def _numbers(text):
    return [float(value) for value in re.findall(_NUMBER, text)]


def _bezier(points, t):
    while len(points) > 1:
        points = [a + (b - a) * t for a, b in zip(points, points[1:])]
    return points[0]


def _arc(start, end, rx, ry, is_large, is_clockwise):
    """Points along an upright elliptic arc, worked out on the unit circle that it is a stretched copy of."""
    chord = complex((end - start).real / rx, (end - start).imag / ry)
    rise = math.sqrt(max(0, 1 - abs(chord) ** 2 / 4))
    centre = chord / 2 + 1j * chord / abs(chord) * (rise if is_large != is_clockwise else -rise)
    sweep = cmath.phase((chord - centre) / -centre) % math.tau - (0 if is_clockwise else math.tau)
    offsets = (centre - centre * cmath.rect(1, sweep * t) for t in _SAMPLES)
    return [start + complex(offset.real * rx, offset.imag * ry) for offset in offsets]


def _segments(outline):
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", outline):
        values, count = _numbers(text), _ARGUMENT_COUNTS.get(command.upper(), 0)
        if not count:
            yield command, []
            continue
        for index in range(0, len(values), count):
            yield command, values[index : index + count]


def _trace(outline):
    """Points along path data."""
    pen = start = handle = 0j
    for command, values in _segments(outline):
        kind, origin = command.upper(), pen if command.islower() else 0j
        if kind == "Z":
            points = [start]
        elif kind == "H":
            points = [complex(origin.real + values[0], pen.imag)]
        elif kind == "V":
            points = [complex(pen.real, origin.imag + values[0])]
        elif kind == "A":
            points = _arc(pen, origin + complex(*values[5:]), *values[:2], *values[3:5])
        else:
            points = [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
        curve = [pen, *([2 * pen - handle] if kind in "ST" else []), *points]
        yield from (_bezier(curve, t) for t in _SAMPLES) if kind in "CSQT" else points
        pen, handle = curve[-1], curve[-2]
        start = pen if kind == "M" else start


def _transformed(point, radius, transform):
    for name, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", transform)):
        values = _numbers(text)
        if name == "translate":
            point += complex(*values)
        elif name == "rotate":
            point *= cmath.rect(1, math.radians(values[0]))
        else:
            point = complex(point.real * values[0], point.imag * values[-1])
            radius *= max(map(abs, values))
    return point, radius


def _pen_marks(element):
    """Every point that an element's outlines pass, with the radius of the pen there."""
    radius = float(element.get("stroke-width", 0)) / 2
    yield from ((point, radius) for point in _trace(element.get("d", "")))
    for child in element:
        yield from (_transformed(*mark, element.get("transform", "")) for mark in _pen_marks(child))


def bounds(drawing):
    marks = _pen_marks(ElementTree.fromstring(f"<g>{drawing}</g>"))
    corners = [point + side * complex(radius, radius) for point, radius in marks for side in (-1, 1)]
    across, down = [corner.real for corner in corners], [corner.imag for corner in corners]
    return Box(min(across), min(down), max(across), max(down))


def fitted(drawing, span):
    """The drawing centred on the origin, with its longer side `span` long."""
    box = bounds(drawing)
    scale = span / max(box.size)
    return place(drawing, -box.centre[0] * scale, -box.centre[1] * scale, scale)
