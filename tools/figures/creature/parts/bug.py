"""Bookworm, Feelers, Ladybird, Pincers, Stag Prong and Stinger."""

from face import Eyes, Mouth, both, eye, grin, mirrored, smile
from geometry import circle, ellipse, regular
from palette import BRONZE, CREAM, GOLD, GREEN, ICE, INK, RED, STAR, SUN, TEAL
from rigging.paints import ACCENT, MAIN
from shapes import FINE, bead, discs, fan, gleam, gloss, plume, plump, thorn
from svg import fill, inked, light, line, pair, place, tube


def eyes(grown):
    lens = regular(6, 22, 30) if grown else circle(0, 0, 20)
    frame = both(tube(lens, GOLD.light, 2.5, 2) if grown else line(lens, INK, 4))
    bridge = line("M-6-3Q0-8 6-3M-47-3L-66-8", INK, 4)
    return Eyes(both(eye(STAR if grown else GREEN, 10, 12.5)), both(light(lens, 0.6)), bridge + frame)


def ear(grown):
    if not grown:
        return tube("M0 4C-8-20-6-38 8-46", MAIN.dark, 3.5, 3) + bead(12, -48, 11, ACCENT)
    barbs = "".join(
        place(fan(plume(length, 11, ACCENT), -55, 60), 0, y) for y, length in ((-18, 26), (-31, 23), (-43, 18))
    )
    return barbs + line("M0 4V-56", INK, 5) + bead(0, -62, 9, SUN)


def back(grown):
    spots = fill(discs((-35, -10, 7), (-16, -26, 6), (-22, 12, 7.5), (-41, 12, 3.5), (14, -18, 7), (10, 16, 8)), INK)
    shell = plump(ellipse(-8, -2, 44, 42), RED, spots + gloss(-31, -27, 8, 3.5, -45), 5.5)
    wing = inked("M0 0C-22-24-22-66-2-72C20-66 18-24 0 0Z", ICE, 4)
    wing += line("M0-20V-60M0-38L-9-50M0-44L8-54", ICE.dark, 2.5)
    return (place(fan(wing, -72, -36), -8, -8) if grown else "") + shell


def mouth(grown):
    jaw = "M13-4C27-2 28 18 8 24L13 16L7 14L14 9Q15 3 10 2Z" if grown else "M12-2C24 0 23 16 7 19Q16 10 10 4Z"
    pincer = inked(jaw, GOLD if grown else CREAM, 3.2)
    return Mouth(smile(11, 9) + pair(pincer), grin(13, 20) + mirrored(place(pincer, turn=-22), 2))


def horn(grown):
    if not grown:
        prong = "M-11 4Q-5-16-7-28Q-22-36-18-56Q-10-42 1-42Q12-42 20-56Q24-36 9-28Q7-16 13 4Z"
        return inked(prong, BRONZE, 5) + gleam("M-1-12V-30")
    claw = inked("M2 4C4-10 16-18 17-30L7-33L16-41L8-47L14-51Q12-60 4-68C38-60 40-20 18 4Z", TEAL, FINE)
    return pair(claw + gleam("M23-48Q27-38 24-27", 0.45)) + inked(thorn(30, 16), GOLD, FINE)


def tail(grown):
    sting = place(inked(thorn(34 if grown else 22, 14, 5), STAR if grown else CREAM, 4), 0, -44)
    bands = fill("M-20-16Q0-22 20-16L21-25Q0-31-21-25ZM-19-34Q0-40 19-34L14-42Q0-47-14-42Z", INK)
    abdomen = plump(ellipse(0, -24, 22, 27), SUN, bands, 5)
    barbs = pair(place(inked(thorn(17, 11), STAR, 3.5), 15, -36, turn=50)) if grown else ""
    return place(barbs + sting + abdomen, 0, 4, 1.08 if grown else 1, -78)
