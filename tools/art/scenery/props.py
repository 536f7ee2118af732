"""Plants and buildings. Each stands on the origin."""

from geometry import circle, ellipse, path, rect, spikes
from palette import GOLD, INK, RED, TEXT, WHITE, Tone, deepen, mix
from scenery.land import WIDTH, scatter
from svg import around, fill, glow, light, line, pair, place, shade

_LAMPLIGHT = "#ffd98a"


def pine(tone):
    tier = fill("M0-110Q26-44 72-4Q0 18-72-4Q-26-44 0-110Z", tone) + shade("M0-110Q26-44 72-4Q40 6 10 7Z", 0.14)
    trunk = fill(rect(-10, -50, 20, 50, 4), mix(tone.dark, INK, 0.45))
    return trunk + "".join(place(tier, 0, y, scale) for y, scale in ((-38, 1), (-92, 0.8), (-142, 0.6)))


def tree(tone, bark="#5b3d4f"):
    crown = circle(-58, -140, 52) + circle(58, -142, 54) + circle(0, -190, 66) + circle(0, -128, 50)
    return (
        shade(ellipse(0, 0, 70, 11), 0.16)
        + fill("M-22 2Q-8-30-12-110H12Q8-30 22 2Z", bark)
        + fill(crown, tone)
        + light(ellipse(-20, -218, 28, 16) + ellipse(-72, -162, 18, 11) + ellipse(48, -168, 20, 10), 0.14)
    )


def bush(tone):
    return fill("M-90 0A36 36 0 0 1-52-46A50 50 0 0 1 36-56A40 40 0 0 1 92 0Z", tone) + light(
        ellipse(-18, -62, 20, 9), 0.12
    )


def tuft(colour):
    return fill("M-14 0Q-14-14-23-24Q-8-20-5-7Q-5-24 1-34Q8-22 6-7Q12-20 24-22Q15-12 14 0Z", colour)


def blossom(colour):
    return line("M0 0V-18", "#2f7d52", 3) + place(
        around(fill(circle(0, -7, 5.5), colour), 5) + fill(circle(0, 0, 4), GOLD.light), 0, -24
    )


def toadstool(colour):
    return (
        glow(0, -30, 70, colour, 0.4)
        + fill(rect(-7, -26, 14, 26, 5), "#f4e6d0")
        + fill("M-30-22C-28-60 28-60 30-22Q0-14-30-22Z", colour)
        + light(circle(-12, -33, 5) + circle(9, -39, 4) + circle(17, -27, 3), 0.8)
    )


def rock(tone):
    return (
        shade(ellipse(4, 0, 54, 8), 0.18)
        + fill("M-44 0L-36-28L-8-44L26-36L46 0Z", tone)
        + shade("M-8-44L26-36L46 0H10L8-24Z", 0.16)
    )


def crystals(tone):
    spire = fill("M-16 0L-22-80L0-118L22-80L16 0Z", tone) + light("M-16 0L-22-80L0-118V0Z", 0.22)
    return glow(0, -50, 140, tone.light, 0.4) + pair(place(spire, 18, 0, 0.6, 28)) + spire


def bamboo(tone):
    joints = "".join(path("M-13", -y, "h26") for y in range(90, 800, 110))
    spray = "M10 0Q50-34 100-18Q56 4 10 0ZM10 0Q56 8 84 44Q36 38 10 0Z"
    leaves = "".join(
        place(fill(spray, tone.light), 0, -y, turn=turn) for y, turn in ((310, -15), (420, 170), (530, -25), (640, 190))
    )
    return (
        fill(rect(-12, -800, 24, 800), tone)
        + light(rect(-7, -800, 5, 800), 0.18)
        + line(joints, deepen(tone).dark, 6)
        + leaves
    )


def lantern(tone=RED):
    """Hangs from the origin."""
    return (
        glow(0, 38, 86, _LAMPLIGHT, 0.55)
        + fill(rect(-10, 8, 20, 60, 3), GOLD.dark)
        + fill(ellipse(0, 38, 28, 24), tone)
        + fill(ellipse(0, 38, 12, 21), _LAMPLIGHT, 0.7)
        + line("M0 0V8M0 68V82", GOLD.dark, 3)
    )


def pennant(tone):
    """Hangs from the origin."""
    return fill("M-26 0H26L0 60Z", tone)


def garland(left, right, y, sag, hangings):
    """A slack rope with the given things hung along it."""
    rope = line(path("M", left, y, "Q", (left + right) / 2, y + 2 * sag, right, y), INK, 4, 0.7)
    shares = ((i + 0.5) / len(hangings) for i in range(len(hangings)))
    return rope + "".join(
        place(thing, left + (right - left) * t, y + 4 * sag * t * (1 - t)) for thing, t in zip(hangings, shares)
    )


def banner(tone):
    """Hangs from the origin."""
    return (
        fill("M-42 0H42V190L0 158L-42 190Z", tone)
        + fill(spikes(5, 27, 12, 0, 78), GOLD.light)
        + line("M-32 22H32", GOLD.light, 4)
        + line("M-50 0H50", GOLD.dark, 10)
    )


def brazier():
    return (
        glow(0, -150, 170, "#ffb057", 0.6)
        + fill("M2-215C12-180 40-172 32-126H-32C-42-160-10-176 2-215Z", ("#ffe36e", "#ff7a2e"))
        + fill("M0-170Q22-140 12-126H-12Q-20-144 0-170Z", TEXT)
        + fill("M-48-130H48Q42-98 13-94V-18L32 0H-32L-13-18V-94Q-42-98-48-130Z", ("#6a5a9a", "#382e63"))
    )


def pagoda(roof, wall="#f3dcb4", storeys=3):
    windows = "".join(rect(x, -62, 34, 46, 4) for x in (-76, -17, 42))
    storey = (
        fill(rect(-104, -90, 208, 90), wall)
        + shade(rect(-104, -90, 208, 22), 0.25)
        + fill(windows, ("#ffe9a8", "#f5a33c"))
        + pair(fill(rect(94, -90, 12, 90), roof.dark))
        + fill("M-172-104Q-104-98-78-142H78Q104-98 172-104Q156-78 122-78H-122Q-156-78-172-104Z", roof)
    )
    drawing, y = "", 0
    for level in range(storeys):
        scale = 0.8**level
        drawing = place(storey, 0, y, scale) + drawing
        y -= 138 * scale
    return line(path("M0", y, "v-46"), GOLD.light, 7) + drawing


def arcade(top, height, tone, opening, count):
    """A wall of arches across the canvas."""
    step = WIDTH / count
    radius = step * 0.3
    arches = "".join(
        path(
            "M",
            step * (i + 0.5) - radius,
            top + height,
            "V",
            top + 34 + radius,
            "a",
            radius,
            radius,
            0,
            0,
            1,
            2 * radius,
            0,
            "V",
            top + height,
            "Z",
        )
        for i in range(count)
    )
    return (
        fill(rect(0, top, WIDTH, height), tone)
        + fill(arches, opening)
        + shade(rect(0, top + 14, WIDTH, 8), 0.18)
        + fill(rect(0, top - 4, WIDTH, 18), mix(tone.light, WHITE, 0.25))
    )


def crowd(rng, y, colours):
    head = circle(0, -20, 17) + circle(-12, -36, 7) + circle(12, -36, 7) + rect(-17, -18, 34, 30)
    eyes = shade(circle(-6, -21, 2.4) + circle(6, -21, 2.4), 0.7)
    return "".join(
        place(fill(head, rng.choice(colours)) + eyes, x + rng.uniform(-8, 8), y + rng.uniform(0, 10))
        for x in range(20, WIDTH, 48)
    )


def fence(y, colour):
    posts = "".join(rect(x, y - 76, 18, 76, 5) for x in range(20, WIDTH, 124))
    return fill(rect(0, y - 62, WIDTH, 11) + rect(0, y - 32, WIDTH, 11), mix(colour, INK, 0.2)) + fill(posts, colour)


def column(tone, height):
    return (
        fill(rect(-34, -height, 68, height), tone)
        + shade(rect(12, -height, 22, height), 0.15)
        + fill(rect(-48, -height - 20, 96, 24, 5) + rect(-48, -20, 96, 22, 5), Tone(tone.light, tone.light))
    )


def row(prop, *spots):
    """The prop at each (x, y, scale)."""
    return "".join(place(prop, *spot) for spot in spots)


def strew(rng, props, count, top, bottom, scale=1):
    """Props scattered over a band of ground, the nearer ones larger."""
    return "".join(
        place(rng.choice(props), x, y, scale * (0.6 + 0.7 * (y - top) / (bottom - top)))
        for x, y in scatter(rng, count, top, bottom)
    )
