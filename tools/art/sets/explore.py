"""The cells of the exploration map: ground in its states, and what a revealed cell can hold."""

from geometry import circle, ellipse, rect, spikes
from motifs import buildings, gems, nature, signs, things
from palette import GOLD, GREEN, INK, NIGHT, ORANGE, PAPER, RED, SLATE, STAR, STEEL, deepen, lighten
from svg import centred, fill, icon, inked, light, line, place, shade, shine

TILE = 160
CELL_ICON = 160


def tile(tone, extra=""):
    """A rounded square of ground, lit from the top left."""
    return centred(
        TILE,
        TILE,
        fill(rect(-70, -64, 140, 140, 24), INK, 0.45)
        + inked(rect(-70, -72, 140, 140, 24), tone)
        + light(rect(-58, -62, 116, 20, 10), 0.22)
        + shine(-44, -50, 12, 5, -30)
        + extra,
    )


def _grass(paint):
    tufts = [(-36, 26), (30, 34), (-6, -12), (38, -24), (-40, -30)]
    return "".join(line(f"M{x - 6} {y}L{x - 2} {y - 10}M{x} {y}V{y - 13}M{x + 6} {y}L{x + 2} {y - 10}", paint, 3, 0.55)
                   for x, y in tufts)


def _fog(locked=True):
    """Ground not yet seen: open to a step, or shut behind a padlock."""
    clouds = (place(nature.cloud(lighten(SLATE, 0.5)), -16, 8, 0.55)
              + place(nature.cloud(lighten(SLATE, 0.3)), 20, -6, 0.5))
    return clouds + place(signs.padlock(GOLD), 0, 14, 0.42) if locked else clouds


def _hatched():
    stripes = "".join(line(f"M{x} 66L{x + 60} -66", INK, 9, 0.22) for x in range(-110, 80, 34))
    return stripes + place(signs.forbidden(), 0, 0, 0.5)


def _pebbles():
    return (
        fill(ellipse(-34, 30, 9, 5), deepen(PAPER, 0.35).dark, 0.6)
        + fill(ellipse(28, -30, 7, 4), deepen(PAPER, 0.35).dark, 0.6)
        + fill(ellipse(40, 38, 5, 3), deepen(PAPER, 0.35).dark, 0.6)
    )


def _boss_border():
    return place(fill(spikes(14, 76, 62), deepen(RED, 0.45).dark, 0.55), 0, 0, 1)


def trap(tone=STEEL, broken=False):
    """Jaws that snap shut on whoever steps on them; a sprung one lies open and bent."""
    teeth = fill(spikes(10, 34, 20), deepen(tone, 0.2).dark)
    jaws = inked(circle(0, 0, 36), tone, 5) + fill(circle(0, 0, 22), INK, 0.8) + teeth
    plate = inked(circle(0, 0, 10), GOLD, 4)
    if broken:
        return place(jaws + plate, 0, 6, 0.9) + line("M-40 -36L40 40M38 -38L-30 30", RED.dark, 7, 0.85)
    return place(shade(ellipse(0, 40, 40, 9), 0.3) + jaws + plate, 0, 0, 1)


def used_shrine():
    return buildings.shrine() + fill(rect(-40, -44, 80, 92, 10), NIGHT.dark, 0.45) + place(signs.check(), 22, 24, 0.42)


def meta_chest():
    return things.chest(STAR, STEEL, gems.diamond(STAR))


def pictures():
    return {
        # Unseen ground that the walker may step on is still fog: only what has been seen is drawn as ground.
        "Explore/Tile": tile(lighten(SLATE, 0.15), _fog(locked=False)),
        "Explore/TileLocked": tile(deepen(SLATE, 0.35), _fog()),
        "Explore/TileBlocked": tile(deepen(NIGHT, 0.2), _hatched()),
        "Explore/TileOpen": tile(PAPER, _pebbles()),
        "Explore/TileDanger": tile(ORANGE, _grass(deepen(ORANGE, 0.5).dark)),
        "Explore/TileBoss": tile(deepen(RED, 0.1), _boss_border()),
        "Explore/Trap": icon(trap(), CELL_ICON),
        "Explore/TrapUsed": icon(trap(SLATE, broken=True), CELL_ICON),
        "Explore/Shrine": icon(buildings.shrine(), CELL_ICON),
        "Explore/ShrineUsed": icon(used_shrine(), CELL_ICON),
        "Item/MetaChest": icon(meta_chest(), CELL_ICON),
    }
