"""Part skins. A costume fits any class: a hat in place of the horn, and something carried in place of the back."""

from typing import NamedTuple

from geometry import circle, ellipse, rect, spikes
from motifs import gear, gems, nature, things
from palette import (
    BLUE, CREAM, GOLD, GREEN, ICE, NIGHT, ORANGE, PAPER, PINK, RAINBOW, RED, SLATE, SNOW, STAR, STEEL, SUN, TEAL, WOOD,
)
from shapes import (
    FINE, HAIR, bead, blaze, blossom, crease, crystal, fan, gleam, gloss, leaf, plume, plump, puff, scattered, sparkle,
    thorn,
)
from svg import fill, glow, inked, line, pair, place, tube

# A mystic horn is the class's own, with these about it.
MYSTIC_SPARKLES = scattered(sparkle(0, 0, 13, GOLD), (-27, -52, 0.8), (29, -58), (24, -18, 0.65))

_DOME = "M-44 12C-44-40 44-40 44 12Q0 2-44 12Z"


class Costume(NamedTuple):
    hat: str
    back: str


def _carried(motif, turn=-20):
    return place(motif, -24, -2, 0.82, turn)


def _spread(drawing):
    """Three copies that stand out from the back."""
    return place(fan(drawing, -32, 32, 0), 4, 0, turn=-72)


def _icicles():
    return scattered(crystal(46, 20, ICE), (-20, 12, 0.8, -24), (20, 12, 0.8, 24), (0, 10, 1.3))


def _straw_hat():
    crown = inked("M-30 2C-32-42 32-42 30 2Q0 10-30 2Z", PAPER, FINE) + line("M-27-5Q0 3 27-5", RED.dark, 8)
    return inked(ellipse(0, 4, 62, 14), PAPER, FINE) + crown + blossom(22, -6, 12, PINK, SUN)


def _devil_horns():
    return pair(place(inked(thorn(46, 24, -9), RED, FINE), 19, 10, turn=20))


def _wreath():
    flowers = ((-38, 12, PINK), (38, 12, PINK), (-20, 2, CREAM), (20, 2, CREAM), (0, -3, PINK))
    leaves = scattered(leaf(30, 17, GREEN), (-14, 0, 1, -24), (14, 0, 1, 24))
    return leaves + "".join(blossom(x, y, 15, tone, SUN) for x, y, tone in flowers)


def _acorn_cap():
    scales = scattered(crease("M-6 0Q0 8 6 0"), (-24, -6), (-8, -4), (8, -4), (24, -6), (-14, -17), (0, -16), (14, -17))
    return tube("M0-24Q0-40 10-46", WOOD.dark, 6, FINE) + plump(_DOME, WOOD, scales, FINE)


def _bobble_hat():
    knit = plump(_DOME, BLUE, gleam("M-26-10L-16-18L-6-10L4-18L14-10L24-18", 0.9), FINE)
    return knit + tube("M-41 10Q0-2 41 10", SNOW.light, 12, FINE) + puff(SNOW, (0, -36, 11))


def _party_hat():
    dots = "".join(fill(circle(x, y, 4.5), RAINBOW[2]) for x, y in ((-11, -2), (10, -8), (-3, -21), (3, -35)))
    return inked("M-27 8L0-56L27 8Q0 18-27 8Z", PINK, FINE) + dots + inked(spikes(8, 11, 7, 0, -58), SUN, HAIR)


def _tiara():
    return tube("M-34 14Q0-4 34 14", STEEL.light, 6, FINE) + place(gems.diamond(TEAL), 0, -14, 0.52)


def _top_hat():
    tall = inked("M-24 4L-29-50Q0-58 29-50L24 4Q0 10-24 4Z", GOLD, FINE) + line("M-21-5Q0 1 21-5", RED.dark, 9)
    return inked(ellipse(0, 5, 44, 10), GOLD, FINE) + tall + gloss(-14, -32, 12, 4, 85)


def _headband():
    ends = scattered(inked(thorn(36, 15, 6), SLATE, 4), (-44, 18, 1, -60), (-44, 18, 0.85, -15))
    band = tube("M-46 20Q0 4 46 20", SLATE.dark, 12, FINE)
    return ends + band + inked(rect(-9, 3, 32, 17, 4), STEEL, HAIR) + bead(7, 11.5, 4, RED)


def _wizard_hat():
    cone = inked("M-30 4Q-18-40-26-66Q16-52 30 4Q0 12-30 4Z", NIGHT, FINE)
    stars = scattered(fill(spikes(5, 8, 3.6), SUN.light), (8, -12), (-12, -8, 0.6), (-6, -34, 0.8))
    return inked(ellipse(0, 6, 54, 12), NIGHT, FINE) + cone + stars


# In the order of a part's skin in the genes, after the normal and the mystic one.
COSTUMES = {
    "frosty": Costume(_icicles(), _carried(nature.snowflake())),
    "summer": Costume(_straw_hat(), _carried(gems.sun())),
    "nightmare": Costume(_devil_horns(), place(blaze(84, STAR, PINK), 6, 14, turn=-56)),
    "spring": Costume(_wreath(), _carried(nature.butterfly(PINK), -40)),
    "autumn": Costume(_acorn_cap(), _spread(leaf(68, 32, ORANGE))),
    "winter": Costume(_bobble_hat(), _carried(nature.pine(), -35)),
    "festive": Costume(_party_hat(), _carried(things.gift())),
    "royal": Costume(place(gear.crown(), 0, -14, 0.72), _carried(gear.shield(RED))),
    "crystal": Costume(_tiara(), _spread(crystal(66, 28, TEAL))),
    "golden": Costume(_top_hat(), _spread(plume(66, 28, GOLD))),
    "shadow": Costume(_headband(), place(gear.sword(SLATE, 145), -14, -18)),
    "starlit": Costume(_wizard_hat(), glow(-26, -2, 52, SUN.light, 0.6) + _carried(gems.star(SUN))),
}
