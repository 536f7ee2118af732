"""Daydream, Cloud Puffs, Sunrise Cape, Morning Song, Halo and Comet."""

from face import Eyes, Mouth, both, eye, grin, mirrored
from geometry import arc, ellipse, spikes, twinkle
from palette import BLUE, CREAM, GOLD, ICE, INK, ORANGE, PINK, RAINBOW, SNOW, STAR, SUN, WHITE
from shapes import FINE, crease, fan, gleam, plume, puff, sparkle, thorn
from svg import fill, glow, inked, light, line, pair, place, tube


def eyes(grown):
    starry = eye(PINK if grown else STAR, 13.5, 16.5, glint=twinkle(2, -4, 8.5))
    lashes = mirrored(line("M9-11L17-16M12-5L20-7", INK, 3.2))
    stardust = both(fill(twinkle(0, -25, 4), WHITE), 14) + sparkle(0, -27, 10, SUN) if grown else ""
    return Eyes(lashes + both(starry), over=stardust)


def ear(grown):
    cloud = puff(SNOW, (-8, -14, 14), (4, -27, 15), (19, -14, 13), (8, -4, 14))
    cloud += crease("M0-16q4-8 11-3q2 6-4 7", 0.2, 2.5)
    bands = "".join(
        line(arc(radius, -70, 110, 8, -28), RAINBOW[index], 5.5) for radius, index in ((30, 0), (25, 2), (20, 4))
    )
    return (line(arc(25, -70, 110, 8, -28), INK, 23) + bands if grown else "") + cloud


def back(grown):
    cape = "M10-30C-14-30-30-2-66-14C-66 4-60 14-52 14C-52 28-44 34-36 30C-32 46-20 48-12 42Q14 30 10-30Z"
    cloth = inked(cape, (SUN.light, ORANGE.light, PINK.dark), 5) + crease("M-12-8Q-28 8-48 14M-10 8Q-18 22-32 28", 0.2)
    sun = fan(inked(thorn(48, 22), GOLD, 4), -88, -58, -28, 2) + inked(ellipse(0, 0, 28, 28), SUN, FINE)
    return place(sun, -20, -20) + place(cloth, scale=1.12) if grown else cloth


def mouth(grown):
    note = "M0 0V-15Q6-13 7-8"
    quaver = line(note, INK, 2.8) + inked(ellipse(-3.5, 0, 4, 3.2), GOLD, 2.2)
    notes = place(quaver, 27, 17, turn=10) + (place(quaver, -22, 20, 0.9, -14) if grown else "")
    return Mouth(grin(11, 16) if grown else grin(8, 13), over=notes)


def horn(grown):
    halo = glow(0, -32, 42, SUN.light, 0.55) + tube(ellipse(0, -32, 27, 9), SUN.light, 6, 3.5)
    halo += gleam("M-14-25Q0-22 12-24", 0.9, 2)
    if not grown:
        return place(halo, turn=-6)
    wings = pair(place(fan(plume(22, 10, SNOW), 80, 45), 28, -34))
    return wings + halo + sparkle(0, -56, 15, CREAM)


def tail(grown):
    trail = "M6 12C-24 26-56 12-60-18L-34-24C-30-6-14-4 6-8Z"
    streak = inked(trail, (PINK.light, STAR.light, BLUE.light) if grown else ICE, FINE)
    streak += gleam("M-14 8Q-36 8-44-8", 0.8)
    star = place(
        inked(spikes(5, 23, 12.5), SUN, FINE) + light(spikes(5, 11, 6), 0.7), -47, -24, 1.25 if grown else 1, -14
    )
    return streak + star + (sparkle(-72, 12, 9, ICE) + sparkle(-40, 28, 7, SUN) if grown else "")
