"""What a creature can wear: eight things for each of five places, each with a small loop of its own."""

from face import both, smile
from geometry import circle, ellipse
from motifs import gear, gems, nature, things
from palette import BLUE, CREAM, GOLD, GREEN, ICE, INK, NIGHT, PINK, RED, SLATE, SNOW, STEEL, SUN, TEAL, VIOLET, WOOD
from plain import figure_files
from rigging.motion import Pose, animation
from rigging.skeleton import ROOT, Piece
from shapes import FINE, bead, crease, fan, gleam, gloss, lobe, plump, puff, scattered
from svg import fill, glow, inked, line, place, tube

FLOAT = [Pose(0, lean=-5), Pose(1.3, lift=10, step=3, lean=5), Pose(2.6, lean=-5)]
SWING = [Pose(0, lean=-7), Pose(1.1, lean=7), Pose(2.2, lean=-7)]
PULSE = [Pose(0), Pose(1.1, stretch=0.06), Pose(2.2)]

_COLLAR = "M-74-1Q12 26 74-1"


def _firefly():
    wings = place(fan(inked(lobe(24, 13), ICE, 3), -40, 0), 0, -5)
    head = inked(circle(10, -1, 10), VIOLET, 3.5) + fill(circle(13, -3, 3), SNOW.light)
    head += line("M12-11Q14-19 20-19", INK, 2.5)
    return glow(-7, 4, 36, SUN.light) + wings + bead(-7, 4, 12, SUN) + head


def _balloon():
    knot = inked("M0 2L5 11H-5Z", RED, 3)
    return (
        line("M0 8C-8 30 4 62-18 92", INK, 2.5)
        + knot
        + plump(ellipse(0, -22, 22, 26), RED, gloss(-8, -33, 7, 4), FINE)
    )


def _cloud():
    face = place(both(fill(ellipse(0, 0, 2.2, 3), INK), 8) + place(smile(7, 8), 0, 3, 0.55), 2, -2)
    rain = scattered(inked(lobe(10, 6), BLUE, 2), *((x, y, 1, 180) for x, y in ((-13, 19), (1, 25), (14, 19))))
    return puff(SNOW, (-17, 2, 10), (-4, -8, 14), (10, -2, 12), (20, 3, 9), (0, 2, 11)) + face + rain


def _war_paint():
    return scattered(fill("M3-12Q5 2-4 13Q-4-2 3-12Z", RED.dark), (-9, 0), (-1, 2), (7, 4))


def _scarf():
    band = inked("M-76-9Q12 16 76-9Q82 0 77 9Q12 36-77 9Q-82 0-76-9Z", RED, FINE) + crease("M-60 5Q-20 15 20 13", 0.22)
    end = inked("M-10 0L-14 42H12L9 0Z", RED, FINE) + gleam("M-10 27H8M-10 34H9", 0.9)
    end += inked(ellipse(0, 2, 12, 10), RED, 4)
    return _worn(band, (44, 12), end, SWING)


def _worn(fixed, at, loose, poses):
    """The pieces and the loop of an accessory. Its `loose` drawing moves about the point `at`."""
    pieces = [
        ROOT,
        Piece("strap", drawing=fixed, parent="root"),
        Piece("body-centre", at, parent="root"),
        Piece("body", at, loose, parent="body-centre"),
    ]
    return pieces, {"idle": animation(poses, pieces)}


def _loose(drawing, poses):
    return _worn("", (0, 0), drawing, poses)


def _standing(motif):
    return _loose(place(motif, 0, -27, 0.6), PULSE)


def _at_hip(motif):
    return _worn(bead(0, -8, 4, GOLD), (0, -8), place(motif, 0, 21, 0.48), SWING)


def _on_collar(cord, width, charm):
    return _worn(tube(_COLLAR, cord, width, 2.5), (14, 12), charm, SWING)


def _floating(motif):
    return _loose(place(motif, scale=0.5), FLOAT)


def _on_cheek(motif, scale=0.3):
    return _loose(place(motif, scale=scale, turn=-14), PULSE)


def _hanging(cord, motif):
    return _on_collar(cord, 4, place(motif, 0, 16, 0.38))


def _air():
    drawn = (_loose(drawing, FLOAT) for drawing in (_firefly(), _balloon(), _cloud()))
    return [*drawn, *map(_floating, (nature.butterfly(), nature.ghost(), nature.fish(), nature.bat(), gems.sun()))]


def _cheek():
    stickers = (nature.flower(), gems.moon(), nature.drop(), gems.bolt(), nature.leaf())
    heart, star = _on_cheek(nature.heart(RED), 0.27), _on_cheek(gems.star(GOLD))
    return [heart, star, _loose(_war_paint(), PULSE), *map(_on_cheek, stickers)]


def _ground():
    lantern = glow(0, 0, 75, SUN.light, 0.7) + things.lantern()
    treasures = (things.gift(), things.chest(), things.candle(), gems.cluster(), things.trophy())
    return map(_standing, (nature.mushroom(), things.basket(), lantern, *treasures))


def _hip():
    bags = (things.pouch(WOOD, gems.coin()), things.flask(BLUE), things.backpack())
    return map(_at_hip, (*bags, things.book(), things.compass(), gear.bomb(), things.scroll(), gear.shield()))


def _neck():
    locket = inked(circle(0, 16, 15), STEEL, 4) + fill(circle(0, 16, 10.5), SLATE.dark) + place(gems.moon(), 0, 16, 0.2)
    return [
        _scarf(),
        _on_collar(RED.dark, 7, place(gear.bell(), 0, 16, 0.38)),
        _on_collar(STEEL.light, 2.5, locket),
        _hanging(GREEN.dark, nature.flower(CREAM)),
        _hanging(GOLD.light, gems.diamond(TEAL)),
        _hanging(WOOD.dark, nature.feather()),
        _hanging(NIGHT.light, gems.star(SUN)),
        _hanging(PINK.light, nature.heart(PINK)),
    ]


def files():
    for slot, choices in {"air": _air, "cheek": _cheek, "ground": _ground, "hip": _hip, "neck": _neck}.items():
        for letter, (pieces, animations) in zip("abcdefgh", choices(), strict=True):
            yield from figure_files(f"accessory/{slot}", f"{slot}1{letter}", pieces, animations)
