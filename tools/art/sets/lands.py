"""The lands to explore: each is a floating island, and a motif for its icon."""

from geometry import ellipse
from motifs import gems, nature, things
from palette import (
    BLUE,
    FOREST,
    GOLD,
    GREEN,
    ICE,
    INK,
    NIGHT,
    ORANGE,
    PAPER,
    RED,
    SLATE,
    SNOW,
    STAR,
    TEAL,
    WOOD,
    deepen,
    lighten,
)
from svg import icon, icons, inked, light, line, place, shade

ISLAND_SIZE = 320

_VOLCANO = (
    inked("M-48 42L-14-22H14L48 42Z", deepen(SLATE, 0.3))
    + inked("M-14-22H14L24-3L12-8L6 12L-4-6L-14 4L-20-10Z", ORANGE, 4)
    + place(nature.flame(), 0, -38, 0.36)
)

# name -> (ground, rock, landmark, what grows beside it, icon)
LANDS = {
    "Meadow": (GREEN, WOOD, nature.mushroom(), nature.flower(), nature.flower()),
    "Forest": (FOREST, deepen(WOOD), nature.pine(), nature.pine(GREEN), nature.pine()),
    "Shore": (PAPER, BLUE, things.chest(), nature.fish(TEAL), nature.fish()),
    "Tundra": (SNOW, ICE, nature.mountain(BLUE), nature.pine(ICE), nature.snowflake()),
    "Volcano": (deepen(RED), deepen(SLATE), _VOLCANO, gems.cluster(ORANGE), nature.flame()),
    "Lunar": (lighten(STAR), NIGHT, gems.moon(GOLD), gems.cluster(STAR), things.lantern()),
}


def island(ground, rock, landmark, growth):
    underside = (
        inked("M-48 10L-38 30L-24 33L-14 46L-2 42L6 52L20 36L36 31L48 10Z", rock, 3)
        + shade("M6 52L20 36L36 31L48 10H14Z", 0.2)
        + line("M-24 33L-22 24M-2 42L0 30", INK, 2, 0.4)
    )
    top = inked(ellipse(0, 9, 49, 17), ground, 3) + light(ellipse(0, 8, 38, 11), 0.2)
    return underside + top + place(landmark, 0, -17, 0.58) + place(growth, -32, 0, 0.28) + place(growth, 30, 5, 0.24)


def pictures():
    return {f"Lands/{name}": icon(island(*land[:4]), ISLAND_SIZE) for name, land in LANDS.items()} | icons(
        "LandIcons", {name: land[4] for name, land in LANDS.items()}
    )
