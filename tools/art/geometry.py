"""Outlines as SVG path data. Outlines that are joined with `+` form one path. Angles are degrees clockwise from up."""

import math


def number(value):
    return f"{round(value, 2) + 0.0:g}"


def path(*steps):
    """Path data from commands and numbers: path("M", 0, 0, "L", 1, 2)."""
    return " ".join(step if isinstance(step, str) else number(step) for step in steps)


def polar(radius, angle, x=0, y=0):
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def polygon(points):
    return "M" + "L".join(path(*point) for point in points) + "Z"


def ellipse(x, y, rx, ry):
    return path("M", x - rx, y, "a", rx, ry, 0, 1, 1, 2 * rx, 0, "a", rx, ry, 0, 1, 1, -2 * rx, 0, "Z")


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(x, y, width, height, radius=0):
    if not radius:
        return path("M", x, y, "h", width, "v", height, "h", -width, "Z")
    corner = path("a", radius, radius, 0, 0, 1)
    across, down = width - 2 * radius, height - 2 * radius
    return path(
        "M",
        x + radius,
        y,
        "h",
        across,
        corner,
        radius,
        radius,
        "v",
        down,
        corner,
        -radius,
        radius,
        "h",
        -across,
        corner,
        -radius,
        -radius,
        "v",
        -down,
        corner,
        radius,
        -radius,
        "Z",
    )


def arc(radius, start, end, x=0, y=0):
    return path(
        "M", *polar(radius, start, x, y), "A", radius, radius, 0, int(end - start > 180), 1, *polar(radius, end, x, y)
    )


def wedge(radius, start, end):
    return arc(radius, start, end) + "L0 0Z"


def regular(sides, radius, turn=0):
    return polygon(polar(radius, turn + 360 * i / sides) for i in range(sides))


def spikes(count, outer, inner, x=0, y=0):
    return polygon(polar(inner if i % 2 else outer, 180 * i / count, x, y) for i in range(2 * count))


def twinkle(x, y, radius):
    """A four-pointed glint with hollow sides."""
    waist = radius * 0.2
    sides = (path("Q", *polar(waist, angle - 45, x, y), *polar(radius, angle, x, y)) for angle in (90, 180, 270, 360))
    return path("M", x, y - radius, *sides, "Z")


def wave(points):
    """A smooth open curve through points that run from left to right, level at each of them."""
    steps = [path("M", *points[0])]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        middle = (x0 + x1) / 2
        steps.append(path("C", middle, y0, middle, y1, x1, y1))
    return "".join(steps)
