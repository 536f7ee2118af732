"""The bodies. All have the same crown, shoulders and hips, so that any part and accessory fits any of them."""

from typing import NamedTuple

from geometry import circle, ellipse, rect, spikes, twinkle
from palette import CREAM, GOLD, GREEN, ICE, INK, NIGHT, ORANGE, PINK, RED, SLATE, SNOW, STEEL, SUN, TEAL, WHITE
from rigging.paints import ACCENT, MAIN
from shapes import (
    FINE, HAIR, bead, blossom, crease, crystal, discs, fan, gleam, gloss, leaf, petal, plump, ruffled, scattered,
)
from svg import around, fill, inked, light, line, merged, place, shade, tube

_CROWN = "M-68-126C-66-162-42-184 0-184C42-184 66-162 68-126"
_HIPS = "C80-22 52-10 0-10C-52-10-80-22-80-56"
_PEAR = f"{_CROWN}C69-104 80-84 80-56{_HIPS}C-80-84-69-104-68-126Z"
_EGG = "M0-185C48-185 80-128 80-76C80-30 50-10 0-10C-50-10-80-30-80-76C-80-128-48-185 0-185Z"
_ROUND = "M0-184C52-184 81-146 81-94C81-40 56-10 0-10C-56-10-81-40-81-94C-81-146-52-184 0-184Z"
_BELLY = ellipse(14, -50, 44, 33)


def _limb(outline, details=""):
    """An arm fades out at its shoulder, so that it grows out of the body."""
    fading = (MAIN.dark + "00", *[MAIN.dark] * 3)
    return fill(outline, fading) + details + line(outline, INK, 5)


_PAW_OUTLINE = "M-11-2C-15 14-9 33 3 33C15 33 15 14 11 0"
_PAW = _limb(_PAW_OUTLINE)
_WING = _limb("M-13-3C-20 14-14 32-6 40Q-1 37-1 32Q4 37 8 35Q10 31 8 26Q13 28 15 25Q16 10 12-1")
_FLIPPER = _limb("M-11-2C-18 14-14 32-4 41C12 34 17 16 11 0", details=crease("M-5 18L-5 30M4 16L2 28", 0.22))
_PISTON = (
    tube("M0 0V20", SLATE.light, 9, 4)
    + bead(0, 0, 9, STEEL)
    + inked("M-11 36C-17 14 17 14 11 36L4 30H-4Z", ACCENT, 4)
)

_SOLE = "M-23 4C-25-16 22-18 27 2Q28 10 18 10H-15Q-22 10-23 4Z"
_FOOT = inked(_SOLE, MAIN, 5.5) + line("M8 9V3M18 9V2", INK, HAIR)
_TALONS = merged(ellipse(-11, 3, 10, 6) + ellipse(19, 2, 11, 6) + ellipse(4, 3, 11, 7) + ellipse(0, -4, 8, 8), ORANGE)
_WEBBED = inked("M-20 8C-22-14 8-16 32 4Q28 11 20 8Q13 13 6 9Q-8 13-20 8Z", ACCENT, 5)
_CLAWED = inked(_SOLE, MAIN, 5.5) + scattered(inked("M-5 4Q-3-7 3-4L8 5Z", CREAM, 2.5), (3, 5), (14, 5), (25, 4))
_BOOT = inked(_SOLE, ACCENT, 5.5) + gloss(10, -4, 7, 3, 15)
_TREAD = inked(rect(-25, -10, 52, 20, 10), SLATE, 5) + fill(discs((-13, 0, 4), (1, 0, 4), (15, 0, 4)), STEEL.light)


class Body(NamedTuple):
    torso: str
    arm: str = _PAW
    foot: str = _FOOT


def _torso(outline, markings, over=""):
    return plump(outline, MAIN, markings + gloss(-26, -163, 17, 8)) + over


def _beast():
    outline = (
        f"{_CROWN}Q72-116 83-110L75-105L83-95L74-92Q80-74 80-56{_HIPS}"
        "Q-80-74-74-92L-85-95L-76-105L-85-110Q-72-116-68-126Z"
    )
    bib = "M-26-62L-18-80L-6-73L4-84L14-75L26-84L34-73L46-79L54-62C66-32 44-17 14-17C-16-17-38-32-26-62Z"
    stripes = fill("M-2-182L6-160L13-182ZM-18-180L-9-165L-6-182ZM18-181L21-165L29-177Z", ACCENT.dark, 0.55)
    return Body(_torso(outline, fill(bib, CREAM, 0.85) + stripes))


def _bug():
    bands = "M-79-74Q0-50 79-74L75-56Q0-32-75-56ZM-69-43Q0-20 69-43L57-27Q0-8-57-27Z"
    return Body(_torso(_ROUND, fill(bands, ACCENT) + crease("M-79-76Q0-52 79-76", 0.35)), foot=_BOOT)


def _bird():
    down = scattered(line("M-6 0Q0 8 6 0", MAIN.dark, HAIR), (2, -62), (26, -62), (14, -48), (-8, -42), (36, -44))
    return Body(_torso(_EGG, light(ruffled(11, 41, 30, 14, -51), 0.7) + down), _WING, _TALONS)


def _plant():
    bulb = (
        "M0-186C34-184 60-166 68-130C72-110 86-92 85-62C84-26 52-10 0-10"
        "C-52-10-84-26-85-62C-86-92-72-110-68-130C-60-166-34-184 0-186Z"
    )
    sepals = scattered(leaf(40, 26, GREEN), (-46, -13, 0.9, -34), (56, -13, 1, 44))
    sprout = place(fill(petal(24, 20), MAIN.dark), 14, -48, turn=48)
    sprout += place(fill(petal(20, 17), MAIN.dark), 14, -48, turn=-48)
    sprout += line("M14-48V-34", MAIN.dark, 4)
    freckles = shade(discs((-48, -140, 3.5), (-55, -128, 2.5), (-44, -129, 2)), 0.18)
    return Body(_torso(bulb, light(_BELLY, 0.5) + sprout + freckles, sepals))


def _aquatic():
    drop = (
        "M0-185C44-185 70-156 74-116C78-90 84-78 82-56C79-22 50-10 0-10"
        "C-50-10-79-22-82-56C-84-78-78-90-74-116C-70-156-44-185 0-185Z"
    )
    underside = "M-52-22C-44-70-8-84 20-84C50-84 72-70 78-48C72-20 46-11 0-11Q-34-11-52-22Z"
    scales = scattered(gleam("M-6 0Q0 8 6 0", 0.55), (-60, -116), (-56, -102), (-66, -92), (-60, -36))
    return Body(_torso(drop, light(underside, 0.62) + scales), _FLIPPER, _WEBBED)


def _reptile():
    jowled = (
        "M-68-134C-62-168-38-183 0-183C42-183 64-166 72-134"
        f"C82-116 78-100 73-92Q80-76 80-56{_HIPS}C-80-84-72-104-68-134Z"
    )
    plates = fill("M-26-16C-36-56-18-84 16-84C50-84 64-56 52-20Q14-6-26-16Z", ACCENT)
    seams = crease("M-21-66Q16-56 51-66M-28-48Q16-37 57-48M-28-30Q16-20 55-31", 0.25)
    spots = shade(discs((-50, -146, 6), (-56, -128, 4), (-41, -133, 3), (-66, -62, 5), (-60, -44, 6.5)), 0.18)
    return Body(_torso(jowled, plates + seams + spots), foot=_CLAWED)


def _mech():
    shell = "M-16-181H16C50-181 70-164 72-130L77-46Q78-11 42-11H-42Q-78-11-77-46L-72-130C-70-164-50-181-16-181Z"
    hatch = inked(rect(-16, -72, 66, 44, 10), NIGHT, 4) + line("M-7-50H3L8-61L17-39L23-50H41", TEAL.light, HAIR)
    rivets = shade(discs((-60, -98, 3), (-56, -146, 3), (-62, -34, 3), (63, -72, 3), (63, -34, 3)), 0.4)
    return Body(_torso(shell, crease("M-74-88Q0-78 74-88", 0.5) + hatch + rivets), _PISTON, _TREAD)


def _dawn():
    billows = (
        "C69-106 74-94 75-82A20 20 0 0 1 80-48A22 22 0 0 1 52-19"
        "Q30-6 0-11Q-30-6-52-19A22 22 0 0 1-80-48A20 20 0 0 1-75-82"
    )
    sun = fill(spikes(10, 24, 16, 14, -52), ACCENT) + light(circle(14, -52, 12), 0.7)
    curls = crease("M80-48Q70-44 66-52M-80-48Q-70-44-66-52M52-19Q46-24 48-30M-52-19Q-46-24-48-30", 0.3)
    return Body(_torso(f"{_CROWN}{billows}C-74-94-69-106-68-126Z", light(_BELLY, 0.5) + sun + curls))


def _dusk():
    hem = (
        "C70-96 76-62 88-24Q70-26 62-14Q46-24 32-10Q16-20 0-10"
        "Q-16-20-32-10Q-46-24-62-14Q-70-26-90-24C-76-62-70-96-68-126Z"
    )
    moon = fill("M20-74A22 22 0 1 0 36-42A19 19 0 0 1 20-74Z", SUN.light)
    stars = light(twinkle(38, -62, 7) + twinkle(-56, -42, 5) + twinkle(58, -40, 4) + twinkle(-50, -138, 5), 0.8)
    return Body(_torso(_CROWN + hem, shade(ellipse(14, -53, 42, 30), 0.25) + moon + stars), foot=_BOOT)


def _mystic():
    robe = f"M-74-90Q8-66 74-90Q80-72 80-56{_HIPS}Q-80-72-74-90Z"
    sash = inked("M-34-49H68L64-38L68-26H-34L-30-38Z", CREAM, HAIR)
    trim = tube("M-73-89Q8-66 73-89", GOLD.light, 6, HAIR)
    stars = fill(twinkle(-62, -42, 7) + twinkle(-46, -26, 4) + twinkle(60, -64, 6), GOLD.light)
    brow = inked("M14-172L21-161L14-150L7-161Z", GOLD, 2.5) + fill(discs((-1, -161, 2.5), (29, -161, 2.5)), GOLD.dark)
    sleeve = _PAW + inked("M-11-4Q0-10 11-3L16 18Q0 24-15 19Z", NIGHT, 4)
    cuff = line("M13 15Q0 21-12 16", GOLD.light, HAIR)
    return Body(_torso(_PEAR, brow, plump(robe, NIGHT, stars) + trim + sash), sleeve + cuff, inked(_SOLE, GOLD, 5.5))


def _frosty():
    cap = "M-64-148C-58-176-34-189 0-189C34-189 58-176 64-150Q56-146 52-156Q44-150 36-162Q22-154 12-164Q0-154-12-163"
    cap += "Q-22-150-32-158Q-36-138-44-140Q-50-142-50-150Q-58-140-64-148Z"
    flake = place(around(line("M0 0V-22M-6-18L0-12L6-18", ACCENT.dark, 3.5), 6), 14, -51)
    icicles = place(fan(crystal(40, 20, ICE), -55, -18), -62, -18) + place(fan(crystal(34, 18, ICE), 55, 18), 66, -18)
    mitten = _limb(_PAW_OUTLINE, details=fill("M-12 16C-10 38 16 38 13 15Z", ACCENT) + line("M-10 15L11 14", WHITE, 5))
    return Body(_torso(_PEAR, light(_BELLY, 0.7) + flake, inked(cap, SNOW, FINE) + icicles), mitten, _BOOT)


def _summer():
    trunks = f"M-80-54Q0-36 80-54L80-56{_HIPS}Z"
    stripes = gleam("M-56-45L-52-22M-28-42L-26-16M2-41V-14M32-42L30-16M58-46L54-24", 0.75, 7)
    garland = ((-68, -88), (-47, -79), (69, -88), (50, -79), (-24, -74), (26, -74), (1, -72))
    lei = "".join(blossom(x, y, 12, (PINK, CREAM, RED)[i // 2 % 3], SUN) for i, (x, y) in enumerate(garland))
    sandal = fill(_SOLE, MAIN) + line("M-20 6H25M0-8L7 5L17-5", RED.dark, 4) + line(_SOLE, INK, 5.5)
    return Body(_torso(_PEAR, light(_BELLY, 0.35), inked(trunks, ACCENT, 5) + stripes + lei), foot=sandal)


def _nightmare():
    ragged = (
        f"{_CROWN}L82-122L72-104L88-92L77-80L90-60L79-52C78-22 52-10 0-10"
        "C-52-10-78-22-79-52L-92-60L-77-80L-90-92L-72-104L-84-122Z"
    )
    maw = inked("M-24-64Q14-52 54-66C54-14-22-14-24-64Z", ACCENT, 4)
    teeth = inked("M-22-63L-12-47L-4-59L5-44L14-58L23-44L32-60L42-48L52-65Q14-52-22-63Z", CREAM, 2.5)
    stitches = crease("M-52-156L-38-128M-54-146L-43-152M-49-136L-38-142", 0.7)
    return Body(_torso(ragged, maw + teeth + stitches), foot=_CLAWED)


# In the order of the genes' body value.
CLASS_BODIES = {
    "beast": _beast(),
    "bug": _bug(),
    "bird": _bird(),
    "plant": _plant(),
    "aquatic": _aquatic(),
    "reptile": _reptile(),
    "mech": _mech(),
    "dawn": _dawn(),
    "dusk": _dusk(),
}
# In the order of the genes' body skin.
SKIN_BODIES = {
    "normal": Body(_torso(_PEAR, light(_BELLY, 0.5))),
    "frosty": _frosty(),
    "summer": _summer(),
    "nightmare": _nightmare(),
}
MYSTIC_BODY = _mystic()
