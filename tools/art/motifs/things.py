"""Belongings, papers and prizes."""

from geometry import circle, ellipse, rect, spikes
from motifs import gems, nature
from palette import BLUE, BRONZE, CREAM, GOLD, GREEN, ICE, INK, PAPER, RED, SLATE, STEEL, TEXT, WHITE, WOOD, deepen
from svg import fill, inked, light, line, merged, pair, place, shade, shine, tube


def envelope():
    return (
        inked(rect(-46, -33, 92, 66, 9), CREAM)
        + line("M-42 29L-12 2M42 29L12 2", INK, 3, 0.3)
        + line("M-43-29L0 8L43-29", INK, 5)
        + inked(circle(0, 7, 11), RED, 4)
    )


def scroll(tone=WOOD, emblem=None):
    writing = place(emblem, scale=0.46) if emblem else line("M-17-14H17M-17 0H17M-17 14H5", INK, 5, 0.45)
    rollers = "".join(
        inked(rect(-41, y, 82, 17, 8), tone, 5.5) + light(rect(-32, y + 4, 50, 3.5, 1.7), 0.5) for y in (-47, 30)
    )
    return inked(rect(-32, -36, 64, 72), PAPER) + writing + rollers


def book(tone=BLUE):
    return (
        inked(rect(-37, -30, 74, 76, 10), CREAM)
        + inked("M-37 36V-36Q-37-46-27-46H37V28H-27Q-37 28-37 36Z", tone)
        + line("M-23-44V26", INK, 4, 0.4)
        + place(gems.star(GOLD), 7, -10, 0.42)
        + inked("M8 29H22V50L15 44L8 50Z", RED, 4)
    )


def calendar():
    return (
        inked(rect(-42, -36, 84, 80, 11), CREAM)
        + inked("M-42-12V-25Q-42-36-31-36H31Q42-36 42-25V-12Z", RED)
        + pair(tube("M20-44V-30", STEEL.light, 6, 4))
        + tube("M-17 15L-5 28L19 3", GREEN, 9, 4)
    )


def chart():
    sheet = "M-46-30L-16-40L16-30L46-40V30L16 40L-16 30L-46 40Z"
    return (
        inked(sheet, PAPER)
        + shade("M-16-40L16-30V40L-16 30Z", 0.12)
        + line("M-35 20Q-26-12-10 4T12 2", INK, 4, 0.55)
        + line("M18-20L35-3M35-20L18-3", RED.dark, 7)
    )


def compass():
    needle = inked("M0-30L10 0H-10Z", RED, 3.5) + inked("M0 30L10 0H-10Z", STEEL, 3.5)
    return inked(circle(0, 0, 46), GOLD) + inked(circle(0, 0, 34), CREAM, 4) + place(needle, turn=40)


def ticket(tone, emblem):
    outline = "M-47-30H47V-10A10 10 0 0 0 47 10V30H-47V10A10 10 0 0 0-47-10Z"
    return place(
        inked(outline, tone) + line(rect(-31, -21, 62, 42, 5), WHITE, 3, 0.55) + place(emblem, scale=0.46), turn=-14
    )


def price_tag(tone=GREEN):
    return place(
        inked("M0-50L27-24V44H-27V-24Z", tone) + fill(circle(0, -24, 6), INK) + place(gems.shard(), 0, 13, 0.45),
        turn=40,
        scale=0.95,
    )


def chest(tone=WOOD, metal=GOLD, emblem=None):
    lock = place(emblem, 0, 2, 0.42) if emblem else inked(rect(-10, -11, 20, 26, 6), metal, 5) + line("M0-1V6", INK, 5)
    return (
        inked(rect(-44, -2, 88, 42, 6), deepen(tone, 0.15))
        + inked("M-44-2V-14Q-44-38-20-38H20Q44-38 44-14V-2Z", tone)
        + light(rect(-18, -31, 36, 6, 3))
        + pair(inked("M23-38Q34-36 35-30V40H23Z", metal, 4))
        + line("M-44-2H44", INK, 5)
        + lock
    )


def gift(tone=RED, ribbon=GOLD):
    return (
        pair(inked("M0-24C10-56 46-44 26-24Z", ribbon, 5))
        + inked(rect(-35, -8, 70, 53, 6), tone)
        + inked(rect(-42, -24, 84, 22, 6), tone)
        + inked(rect(-9, -24, 18, 69), ribbon, 4.5)
    )


def backpack():
    return (
        tube("M-12-34Q0-54 12-34", WOOD.dark, 5, 4)
        + pair(inked(rect(26, 4, 20, 34, 7), deepen(WOOD), 5))
        + inked(rect(-35, -36, 70, 82, 19), WOOD)
        + inked("M-35-16Q-35-36-16-36H16Q35-36 35-16Q35 4 0 4Q-35 4-35-16Z", BRONZE, 5)
        + line(rect(-19, 19, 38, 17, 5), INK, 4, 0.5)
        + inked(rect(-8, -6, 16, 18, 4), GOLD, 4)
    )


def pouch(tone, emblem):
    return (
        inked("M-12-22L-24-44Q0-36 24-44L12-22Z", tone)
        + inked("M-12-24H12C52 2 52 46 0 46C-52 46-52 2-12-24Z", tone)
        + tube("M-14-23H14", GOLD.light, 5, 4)
        + place(emblem, 0, 14, 0.46)
    )


def wallet():
    return (
        place(inked(rect(-30, -38, 58, 34, 5), GREEN, 5), turn=-10)
        + inked(rect(-44, -24, 86, 64, 11), WOOD)
        + inked(rect(14, -4, 34, 24, 10), BRONZE, 5)
        + fill(circle(27, 8, 4.5), INK)
    )


def flask(tone=GREEN):
    glass = "M-12-40V-12L-40 32Q-44 45-30 45H30Q44 45 40 32L12-12V-40Z"
    return (
        fill(glass, ICE)
        + fill("M-25 8Q-10 2 0 8T25 8L40 32Q44 45 30 45H-30Q-44 45-40 32Z", tone)
        + light(circle(-10, 28, 5) + circle(10, 21, 3.5), 0.7)
        + line(glass, INK, 6)
        + inked(rect(-19, -47, 38, 12, 6), ICE, 5)
    )


def potion(tone, emblem=""):
    return (
        inked(rect(-10, -49, 20, 16, 4), WOOD, 5)
        + merged(circle(0, 12, 34) + rect(-11, -34, 22, 20, 3), ICE)
        + fill("M-30 0Q-14-7 0 0T30 0A32 32 0 1 1-30 0Z", tone)
        + shine(-17, -8, 8, 3.5, -45)
        + place(emblem, 0, 19, 0.42)
    )


def hourglass():
    glass = "M-26-38Q-28-12-6 0Q-28 12-26 38H26Q28 12 6 0Q28-12 26-38Z"
    return (
        inked(glass, ICE, 5)
        + fill("M-17-20H17Q12-10 0-4Q-12-10-17-20ZM-22 36Q0 4 22 36Z", GOLD)
        + inked(rect(-35, -47, 70, 13, 6) + rect(-35, 34, 70, 13, 6), WOOD, 5)
    )


def candle(lit=True):
    tip = place(nature.flame(), 0, -27, 0.48) if lit else line("M0-6V-16M0-25Q8-32 0-38T0-48", SLATE.light, 5)
    return (
        inked(rect(-17, -4, 34, 42, 6), CREAM if lit else STEEL)
        + line("M-7-2V12M5-2V6", INK, 4, 0.2)
        + inked("M-38 30H38Q34 47 16 47H-16Q-34 47-38 30Z", GOLD if lit else SLATE)
        + tip
    )


def lantern(tone=RED):
    return (
        tube("M0 34V47", GOLD.light, 7, 4)
        + inked(rect(-17, -44, 34, 80, 5), GOLD, 5)
        + inked(ellipse(0, -4, 42, 31), tone)
        + light(ellipse(0, -4, 17, 27), 0.3)
        + line(ellipse(0, -4, 22, 30), INK, 3.5, 0.4)
    )


def megaphone():
    return place(
        inked(rect(-24, 8, 17, 34, 6), SLATE, 5)
        + inked("M-30-14L32-38V38L-30 14Z", CREAM)
        + inked(rect(-46, -17, 22, 34, 8), RED)
        + inked(ellipse(33, 0, 11, 39), RED),
        turn=-14,
        scale=0.96,
    )


def trophy(tone=GOLD):
    return (
        pair(tube("M26-32H41Q43-2 18 2", tone.dark, 6, 4.5))
        + inked(rect(-7, 8, 14, 26), tone, 5)
        + inked("M-29-44H29V-16C29 24-29 24-29-16Z", tone)
        + inked(rect(-26, 31, 52, 15, 5), WOOD, 5)
        + fill(spikes(5, 14, 6.5, 0, -17), TEXT)
    )


def medal(tone=GOLD, ribbon=RED, emblem=None):
    face = emblem or fill(spikes(5, 46, 22), TEXT)
    return pair(inked("M8-47H34L14 0H-12Z", ribbon, 5)) + place(gems.coin(tone) + place(face, scale=0.6), 0, 14, 0.74)


def rosette(tone, emblem):
    return pair(inked("M2 14L24 6L38 42L23 38L15 50Z", deepen(tone, 0.15), 5)) + place(
        inked(spikes(12, 41, 35), tone, 5) + shade(circle(0, 0, 27), 0.3) + place(emblem, scale=0.5), 0, -8
    )


def gavel():
    return inked(rect(-46, 32, 52, 14, 5), deepen(WOOD, 0.15), 5) + place(
        tube("M0-10V52", WOOD.light, 9)
        + inked(rect(-28, -38, 56, 30, 5), WOOD)
        + pair(inked(rect(20, -42, 13, 38, 5), GOLD, 5)),
        2,
        -2,
        turn=-45,
    )


def balloon(tone=RED):
    return (
        line("M0 24Q-10 34 0 40T-4 52", TEXT, 4)
        + inked("M-7 28L0 16L7 28Z", tone, 4)
        + inked(ellipse(0, -14, 30, 34), tone)
        + shine(-12, -28, 10, 5, -50)
    )


def basket():
    return (
        tube("M-28 0C-28-56 28-56 28 0", WOOD.light, 7, 4)
        + inked("M-42-2H42L33 43H-33Z", WOOD)
        + line("M-38 14H38M-35 29H35M-14 0L-11 42M14 0L11 42", INK, 3, 0.35)
        + inked("M-44-6H14L-16 24Z", RED, 5)
    )


def pendant(charm):
    return tube("M-12-12C-52-56 52-56 12-12", RED.light, 5, 4) + place(charm, 0, 14, 0.72)
