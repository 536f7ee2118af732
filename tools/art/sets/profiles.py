"""Profile icons: round portraits that fit inside the avatar ring."""

from geometry import circle
from motifs import buildings, faces, gear, gems, nature, things
from palette import (
    BLUE,
    BRONZE,
    FOREST,
    GOLD,
    GREEN,
    LIME,
    MOON,
    NIGHT,
    ORANGE,
    PAPER,
    PINK,
    RED,
    SLATE,
    SNOW,
    STAR,
    SUN,
    TEAL,
    deepen,
    lighten,
)
from svg import fill, glow, icons, place

# name -> (ground, fur, ears, what it wears)
PORTRAITS = {
    "Sprout": (FOREST, LIME, faces.pointed_ears, nature.leaf()),
    "Droplet": (BLUE, TEAL, faces.fins, nature.drop()),
    "Ember": (RED, lighten(ORANGE, 0.2), faces.pointed_ears, nature.flame()),
    "Moon": (NIGHT, lighten(MOON), faces.long_ears, gems.moon(SUN)),
    "Star": (STAR, lighten(STAR), faces.round_ears, gems.star(GOLD)),
    "Sun": (ORANGE, SUN, faces.round_ears, gems.sun()),
    "Crown": (deepen(RED), PAPER, faces.round_ears, gear.crown()),
    "Trophy": (deepen(BLUE), BRONZE, faces.pointed_ears, things.trophy()),
    "Feather": (TEAL, lighten(PINK), faces.fins, nature.feather()),
    "Rainbow": (PINK, SNOW, faces.long_ears, gems.rainbow()),
    "Frost": (MOON, SNOW, faces.round_ears, nature.snowflake()),
    "Wizard": (GOLD, lighten(SLATE), faces.pointed_ears, gear.hat()),
}


def _on_disc(ground, motif):
    return fill(circle(0, 0, 56), deepen(ground, 0.2)) + glow(0, 0, 56, ground.light) + place(motif, scale=0.86)


def pictures():
    portraits = {
        name: _on_disc(ground, faces.face(fur, ears, place(worn, 0, -33, 0.42)))
        for name, (ground, fur, ears, worn) in PORTRAITS.items()
    }
    opponents = {
        "WildHuntIcon": _on_disc(GREEN, place(nature.paw(GOLD), scale=0.85)),
        "DojoIcon": _on_disc(ORANGE, place(buildings.pagoda(), 0, -3, 0.85)),
    }
    return icons("ProfileIcon", portraits) | icons("Battle", opponents)
