"""Signs for controls: arrows, marks and the symbols of settings."""

from geometry import arc, circle, ellipse, polar, polygon, rect
from palette import BLUE, CREAM, GOLD, GREEN, INK, RED, SLATE, SNOW, STEEL, TEXT, WOOD
from svg import around, fill, inked, light, line, merged, pair, place, shade, shine, tube


def cross(paint=TEXT):
    return tube("M-27-27L27 27M27-27L-27 27", paint, 19, 7)


def check(paint=GREEN):
    return tube("M-33 3L-10 27L34-26", paint, 19, 7)


def plus(paint=TEXT):
    return tube("M-33 0H33M0-33V33", paint, 20, 7)


def minus(paint=TEXT):
    return tube("M-33 0H33", paint, 20, 7)


def chevron(turn=0):
    return place(tube("M-14-32L18 0L-14 32", TEXT, 19, 7), turn=turn)


def arrow(tone=CREAM, turn=0):
    """Points up until it is turned."""
    return place(inked("M0-45L41 2H18V43H-18V2H-41Z", tone, 8), turn=turn)


def play(tone=CREAM):
    return inked("M-28-38L40 0L-28 38Z", tone, 8)


def fast_forward(tone=CREAM):
    return inked("M0-32L46 0L0 32Z", tone, 7) + inked("M-42-32L6 0L-42 32Z", tone, 7)


def _circling_arrow(start, tone):
    head = place(fill("M0-18L23 0L0 18Z", tone.light), *polar(32, 40), turn=48)
    head_outline = place(line("M0-18L23 0L0 18Z", INK, 11), *polar(32, 40), turn=48)
    return head_outline + tube(arc(32, start, 40), tone.light, 14) + head


def retry(tone=CREAM):
    return _circling_arrow(-235, tone)


def cycle(tone=CREAM):
    return around(_circling_arrow(-62, tone), 2)


def swap(first=GOLD, second=BLUE):
    return place(arrow(first, 90), 10, -22, 0.68) + place(arrow(second, -90), -10, 22, 0.68)


def disc(tone):
    return inked(circle(0, 0, 46), tone) + line(arc(36, -70, -20), "#ffffff", 5, 0.55)


def info():
    return disc(BLUE) + tube("M0-2V24", TEXT, 12, 4) + inked(circle(0, -23, 9), TEXT, 4)


def question(paint=TEXT):
    return tube("M-21-20C-21-46 23-46 23-19C23-3 0-4 0 13", paint, 15) + inked(circle(0, 39, 10), paint, 5)


def warning():
    return inked("M-7-41Q0-51 7-41L47 31Q51 42 39 42H-39Q-51 42-47 31Z", GOLD) + line("M0-17V9M0 26v.1", INK, 11)


def forbidden():
    return tube(circle(0, 0, 41) + "M-28 28L28-28", RED, 9, 4)


def padlock(tone=GOLD):
    return (
        tube("M-20-4V-20A20 20 0 0 1 20-20V-4", STEEL, 10)
        + inked(rect(-36, -8, 72, 54, 12), tone)
        + light(rect(-28, -1, 56, 9, 4))
        + fill(circle(0, 16, 8), INK)
        + line("M0 18V31", INK, 7)
    )


def gear(tone=STEEL):
    corners = ((35, -17), (47, -10), (47, 10), (35, 17))
    teeth = polygon(polar(radius, 45 * tooth + angle) for tooth in range(8) for radius, angle in corners)
    return inked(teeth, tone) + line(circle(0, 0, 22), INK, 4, 0.25) + fill(circle(0, 0, 14), INK)


def speaker(on=True):
    horn = inked("M-44-16H-26L2-39V39L-26 16H-44Z", CREAM)
    return horn + (tube(arc(22, 55, 125) + arc(42, 50, 130), TEXT, 7, 4) if on else place(cross(RED), 30, 0, 0.5))


def note(tone=CREAM):
    return merged(ellipse(-26, 31, 16, 13) + ellipse(24, 21, 16, 13) + "M-19-32L40-44V21H31V-22L-10-14V31H-19Z", tone)


def flag(tone=CREAM):
    return (
        inked("M-30-38C-6-52 14-24 42-38V10C14 24-6-4-30 10Z", tone)
        + shade("M6-38Q22-30 42-38V10Q22 18 6 10Z", 0.12)
        + tube("M-32-42V44", WOOD.light, 7)
    )


def qr_code():
    finders = "".join(
        line(rect(x, y, 22, 22, 3), INK, 6) + fill(rect(x + 7, y + 7, 8, 8), INK)
        for x, y in ((-31, -31), (9, -31), (-31, 9))
    )
    dots = "".join(rect(6 + 9 * x, 6 + 9 * y, 9, 9) for x, y in ((0, 0), (2, 0), (1, 1), (0, 2), (2, 2)))
    return inked(rect(-45, -45, 90, 90, 12), SNOW) + finders + fill(dots, INK)


def camera():
    return (
        merged(rect(-44, -24, 88, 62, 12) + rect(-18, -37, 36, 20, 7), STEEL)
        + inked(circle(0, 7, 21), BLUE)
        + shine(-6, 0, 7, 4)
        + fill(circle(31, -11, 5), RED)
    )


def globe():
    return disc(BLUE) + line(ellipse(0, 0, 20, 45) + "M-42-16H42M-42 16H42", INK, 4.5)


def copy():
    return (
        inked(rect(-39, -45, 56, 68, 9), STEEL)
        + inked(rect(-17, -23, 56, 68, 9), CREAM)
        + line("M-3-4H25M-3 11H25M-3 26H13", INK, 5, 0.45)
    )


def clock():
    ticks = around(line("M0-27v3", INK, 4, 0.5), 4)
    return disc(BLUE) + inked(circle(0, 0, 34), CREAM, 4) + ticks + line("M0-19V0L15 10", INK, 7)


def door():
    return (
        inked(rect(-42, -44, 54, 88, 8), WOOD)
        + shade(rect(-31, -33, 32, 66, 4), 0.35)
        + place(arrow(CREAM, 90), 18, 0, 0.66)
    )


def hand():
    """Points up; the fingertip is at (-12, -48)."""
    fingers = (
        rect(-22, -46, 19, 62, 9.5) + rect(-4, -14, 17, 36, 8) + rect(11, -10, 16, 34, 8) + rect(25, -3, 14, 30, 7)
    )
    palm = "M-22 14V4H39V18Q39 34 28 40H-12Q-24 34-42 10Q-44-4-31 1Z"
    return (
        merged(fingers + palm, SNOW)
        + line("M-3-8V8M12-4V9M26 1V11", INK, 3.5)
        + inked(rect(-17, 36, 50, 14, 6), GOLD, 5)
    )


def pencil():
    body = inked("M-13-36H13V26L0 52L-13 26Z", GOLD) + inked("M-13 26H13L0 52Z", CREAM, 5) + fill("M-5 41H5L0 52Z", INK)
    return place(body + inked(rect(-13, -52, 26, 18, 6), RED), turn=45)


def bin_():
    return (
        inked("M-30-20H30L25 45H-25Z", STEEL)
        + line("M-12-5L-10 31M12-5L10 31", INK, 5, 0.5)
        + merged(rect(-37, -34, 74, 11, 5) + rect(-12, -44, 24, 14, 5), STEEL)
    )


def magnifier():
    return tube("M14 14L39 39", WOOD, 14) + inked(circle(-11, -11, 34), STEEL) + place(disc(BLUE), -11, -11, 0.52)


def funnel():
    return inked("M-43-38H43L11 4V32L-11 44V4Z", CREAM)


def bust(tone=CREAM):
    """A creature's head and shoulders."""
    return (
        inked("M-36 46Q-36 10 0 10Q36 10 36 46Z", tone)
        + pair(inked(circle(23, -34, 12), tone))
        + inked(ellipse(0, -9, 32, 29), tone)
        + pair(fill(ellipse(12, -11, 4, 6), INK))
        + line("M-6 3Q0 9 6 3")
    )


def empty_box():
    return (
        inked("M-34-6L-24-24H24L34-6Z", SLATE.dark)
        + inked(rect(-34, -6, 68, 48, 4), SLATE)
        + pair(inked("M34-6L49-22L38-38L24-24Z", SLATE, 5))
        + line("M-10 12H10", INK, 6)
    )
