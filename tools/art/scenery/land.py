"""Sky, mountains and ground. Whatever is scattered takes a `random.Random`, so a scene always comes out the same."""

from geometry import circle, ellipse, path, polygon, rect, twinkle, wave
from palette import WHITE, mix
from svg import fill, glow, light, line, place, shade

WIDTH, HEIGHT = 1920, 1080


def sky(*colours, horizon=700):
    return fill(rect(0, 0, WIDTH, horizon), colours)


def scatter(rng, count, top, bottom, left=0, right=WIDTH):
    """Points in a band, the farthest first."""
    return sorted(
        ((round(rng.uniform(left, right)), round(rng.uniform(top, bottom))) for _ in range(count)),
        key=lambda point: point[1],
    )


def stars(rng, count=90, bottom=420):
    dots = "".join(
        light(circle(x, y, rng.uniform(1.2, 2.8)), 0.9 - 0.75 * y / bottom) for x, y in scatter(rng, count, 0, bottom)
    )
    return dots + "".join(
        light(twinkle(x, y, rng.uniform(7, 13)), 0.85) for x, y in scatter(rng, count // 10, 20, bottom * 0.7)
    )


def sun(x, y, radius, colour):
    halos = "".join(fill(circle(x, y, radius * reach), colour, 0.12) for reach in (1.75, 1.35))
    return glow(x, y, radius * 3.6, colour, 0.45) + halos + fill(circle(x, y, radius), colour)


def moon(x, y, radius, colour="#fff1d0"):
    craters = circle(-35, -25, 20) + circle(30, 35, 26) + circle(38, -40, 12) + circle(-40, 42, 10)
    return sun(x, y, radius, colour) + place(shade(craters, 0.08), x, y, radius / 100)


def cloud(x, y, scale, colour, opacity=0.8):
    outline = "M-150 0A30 30 0 0 1-112-38A52 52 0 0 1-22-66A46 46 0 0 1 62-50A38 38 0 0 1 120-30A22 22 0 0 1 150 0Z"
    return place(fill(outline, (colour, colour + "70"), opacity), x, y, scale)


def peak(x, top, base, tone, cap=None):
    """A mountain lit from the left, with a cap of snow if a colour is given."""
    drawing = fill("M-125 100L-62 44L-44 38L-5 2Q0-2 5 2L42 42L58 46L125 100Z", tone) + shade(
        "M1 0L5 2L42 42L58 46L125 100H22L-4 66L12 40L-4 22Z", 0.1
    )
    if cap:
        drawing += fill("M-29 24L-5 2Q0-2 5 2L27 26L14 22L7 32L-4 22L-15 30L-18 21Z", cap, 0.85)
    return place(drawing, x, top, (base - top) / 100)


def mountains(rng, count, top, base, tone, cap=None):
    step = WIDTH / (count - 1)
    return "".join(
        peak(i * step + rng.uniform(-70, 70), top + rng.uniform(0, (base - top) * 0.35), base, tone, cap)
        for i in [*range(0, count, 2), *range(1, count, 2)]
    )


def hill(heights, paint, bottom=HEIGHT, rim=None):
    """Ground whose skyline passes through evenly spaced heights."""
    skyline = wave([(WIDTH * i / (len(heights) - 1), y) for i, y in enumerate(heights)])
    return fill(skyline + path("V", bottom, "H0Z"), paint) + (line(skyline, rim, 7) if rim else "")


def mist(top, height, colour, opacity=0.5):
    return fill(rect(0, top, WIDTH, height), (colour + "00", colour, colour + "00"), opacity)


def clearing(x, y, rx, ry, colour):
    return fill(ellipse(x, y, rx, ry), colour, 0.2) + fill(ellipse(x, y, rx * 0.82, ry * 0.76), colour, 0.2)


def water(rng, top, bottom, tone):
    ripples = "".join(path("M", x, y, "h", rng.uniform(30, 130)) for x, y in scatter(rng, 40, top + 10, bottom))
    return fill(rect(0, top, WIDTH, bottom - top), tone) + line(ripples, WHITE, 4, 0.3)


def waterfall(x, top, bottom, width):
    streaks = "".join(path("M", x + width * (i + 0.5) / 6, top + 30 + 53 * (i * 3 % 5), "v", 130) for i in range(6))
    foam = "".join(circle(x + width * i / 5, bottom, 30 + 12 * (i % 2)) for i in range(6))
    return (
        fill(rect(x, top, width, bottom - top), ("#7fd8f5", "#d9f8ff"))
        + line(streaks, WHITE, 8, 0.55)
        + light(foam, 0.9)
    )


def crag(x, top, base, width, tone):
    half = width / 2
    outline = [
        (x - half, base),
        (x - half * 0.6, top + 90),
        (x - half * 0.15, top),
        (x + half * 0.5, top + 60),
        (x + half, base),
    ]
    return fill(polygon(outline), tone) + shade(polygon([*outline[2:], (x + half * 0.1, base)]), 0.2)


def motes(rng, count, top, bottom, colour):
    """Fireflies or embers."""
    return "".join(
        glow(x, y, rng.uniform(12, 24), colour, 0.7) + fill(circle(x, y, 2.6), mix(colour, WHITE, 0.6))
        for x, y in scatter(rng, count, top, bottom)
    )


def paving(top, tone, joint):
    """A floor of slabs that recedes to the middle of the canvas."""
    rows = "".join(path("M0", top + (HEIGHT - top) * (i / 7) ** 1.6, "H", WIDTH) for i in range(1, 7))
    columns = "".join(path("M", 960 + 130 * i, top, "L", 960 + 340 * i, HEIGHT) for i in range(-7, 8))
    return fill(rect(0, top, WIDTH, HEIGHT - top), tone) + line(rows + columns, joint, 3, 0.35)
