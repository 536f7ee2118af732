"""Pictures of parts, monsters and bosses, made from the shapes of the figures."""

from creature.anatomy import EAR_TILT
from creature.colours import CLASS_PALETTES
from creature.parts import PARTS
from geometry import circle, ellipse, wedge
from monsters.roster import BOSSES, MONSTERS
from palette import FOREST, GOLD, ORANGE, TEAL, deepen
from rigging.bounds import fitted
from rigging.paints import MAIN, coloured
from rigging.skeleton import at_rest
from svg import ICON_SIZE, around, centred, fill, glow, inked, line, place, radial

PORTRAIT_SIZE = 256
BOSS_ART_SIZE = 640
BOSS_TONES = {"Bramblehorn": FOREST, "Tidemaw": TEAL, "Emberwing": ORANGE}


def _part_drawings(parts):
    """Eyes and mouths lie on a patch of face."""
    eyes, mouth = parts.eyes(False), parts.mouth(False)
    return {
        "Eyes": inked(ellipse(0, 0, 60, 48), MAIN, 5.5) + eyes.showing(eyes.open),
        "Ears": place(parts.ear(False), turn=EAR_TILT / 2),
        "Back": parts.back(False),
        "Mouth": inked(ellipse(2, 5, 33, 27), MAIN, 3.5) + mouth.closed + mouth.over,
        "Horn": parts.horn(False),
        "Tail": parts.tail(False),
    }


def _portrait(drawing, size):
    return centred(size, size, fitted(drawing, 0.94 * size))


def _boss_art(figure, tone):
    reach = BOSS_ART_SIZE / 2
    rays = around(fill(wedge(reach, -7, 7), (tone.light + "00", tone.light + "80")), 12)
    return centred(BOSS_ART_SIZE, BOSS_ART_SIZE, glow(0, 0, reach, tone.light) + rays + fitted(figure, 1.72 * reach))


def _boss_icon(figure, tone):
    medallion = inked(circle(0, 0, 58), radial(tone.light, deepen(tone).dark)) + line(circle(0, 0, 53), GOLD.light, 4)
    return centred(ICON_SIZE, ICON_SIZE, medallion + fitted(figure, 116))


def _pictures():
    for kind, parts in PARTS.items():
        for slot, drawing in _part_drawings(parts).items():
            yield f"Parts/{kind}-{slot}", _portrait(coloured(drawing, *CLASS_PALETTES[kind][0]), ICON_SIZE)
    for name, monster in MONSTERS.items():
        figure = at_rest(piece for piece in monster.pieces if piece.name != "shadow")
        yield f"Monsters/{name}", _portrait(figure, PORTRAIT_SIZE)
        if name in BOSSES:
            yield f"BossArts/{name}", _boss_art(figure, BOSS_TONES[name])
            yield f"BossIcons/{name}", _boss_icon(figure, BOSS_TONES[name])


def files():
    return ((f"{name}.svg", picture.markup()) for name, picture in _pictures())
