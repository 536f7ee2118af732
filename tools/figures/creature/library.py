"""The texts and the atlas from which the game mixes every creature."""

from functools import partial

import idles
import moves
from creature import colours
from creature.anatomy import back_piece, creature, face_parts, hat_piece, hind_parts, horn_piece
from creature.bodies import CLASS_BODIES, MYSTIC_BODY, SKIN_BODIES
from creature.colours import ANY
from creature.costumes import COSTUMES, MYSTIC_SPARKLES
from creature.marks import mystic_marks
from creature.parts import PARTS
from rigging.atlas import Atlas
from rigging.motion import animation
from rigging.paints import LAYERS, on_layer
from rigging.skeleton import bones, skeleton, skins, slots

NAME = "zibo-2d-v3-stuff"
PART_TYPES = ("eyes", "mouth", "ears", "horn", "back", "tail")
MYSTIC = "body-mystic-normal"
MOVES = {
    **idles.RANDOM,
    "action/mix/normal-ear-animation": idles.EAR_TWITCHES,
    "action/move-forward": moves.LEAP,
    "action/run": moves.RUN,
    "activity/sleep": idles.SLEEP,
    "activity/victory-pose-back-flip": moves.BACK_FLIP,
    "attack/melee/tail-roll": moves.ROLLING_CHARGE,
    "attack/ranged/cast-fly": moves.CAST,
    "attack/ranged/cast-low": moves.LUNGE,
    "attack/ranged/tail-roll": moves.ROLLING_THROW,
    "battle/get-buff": moves.GAIN,
    "defense/evade": moves.EVADE,
    "defense/hit-with-shield": moves.RECOIL,
}
# The mixer refuses a sample without a constraint.
_NO_IK = {"ik": [{"name": "body-ik", "bones": [], "target": "root"}]}


def _parts_name(kind, grown):
    return f"{kind}-lv2" if grown else kind


def _class_parts(kind, grown):
    return hind_parts(PARTS[kind], grown), face_parts(PARTS[kind], grown)


def _with_parts(hind, face):
    return creature(SKIN_BODIES["normal"], hind, face)


def _part_skins(kind, part, grown):
    """The part's samples by skin, with no name for a skin that leaves it out."""
    own = _parts_name(kind, grown)
    costumes = [f"costume-{name}" for name in COSTUMES]
    return {"horn": [own, f"{own}-mystic", *costumes], "back": [own, "", *costumes]}.get(part, [own])


def _part_row(kind, part):
    lists = {"skins": _part_skins(kind, part, False), "skinsLv2": _part_skins(kind, part, True)}
    return {"class": kind, "partType": part, "partValue": 0} | lists


def _body_row(name, skin=0, value=ANY, mystic=ANY):
    return {"skin": skin, "bodyValue": value, "mysticValue": mystic, "bodyName": name}


def _genes():
    bodies = [
        _body_row(MYSTIC, mystic=1),
        *(_body_row(f"body-{kind}", value=value) for value, kind in enumerate(CLASS_BODIES)),
        *(_body_row(f"body-{name}", skin) for skin, name in enumerate(SKIN_BODIES)),
    ]
    parts = [_part_row(kind, part) for kind in PARTS for part in PART_TYPES]
    return {"version": 3, "items": {"colors": list(colours.gene_rows()), "bodies": bodies, "parts": parts}}


def _body_samples(atlas):
    for name, body in (SKIN_BODIES | CLASS_BODIES).items():
        yield f"body-{name}", skeleton(creature(body), atlas, name)
    yield MYSTIC, skeleton(creature(MYSTIC_BODY, marks=mystic_marks()), atlas, "mystic")


def _part_sets():
    """The pieces behind the body and those over it, by sample. A class's sample holds all six of its parts."""
    for kind, parts in PARTS.items():
        for grown in (False, True):
            name = _parts_name(kind, grown)
            yield name, *_class_parts(kind, grown)
            yield f"{name}-mystic", [horn_piece(parts.horn(grown))], [hat_piece(MYSTIC_SPARKLES)]
    for name, costume in COSTUMES.items():
        yield f"costume-{name}", [back_piece(costume.back)], [hat_piece(costume.hat)]


def _part_samples(atlas):
    """A sample lists the body's slots too, to place its own among them."""
    for name, hind, face in _part_sets():
        whole = _with_parts(hind, face)
        yield name, {"bones": bones(whole), "slots": slots(whole), "skins": skins(hind + face, atlas, name)}


def _samples(atlas):
    items = {name: {"name": name} | sample | _NO_IK for name, sample in (*_body_samples(atlas), *_part_samples(atlas))}
    hind, face = _class_parts("beast", False)
    order = [piece.name for piece in hind + face]
    return {"version": 1, "items": items, "sortingRules": {later: [first] for first, later in zip(order, order[1:])}}


def _animations():
    pieces = _with_parts(*_class_parts("beast", False))
    animations = {"action/idle/normal": animation(idles.BREATHE, pieces, idles.BLINKS)}
    animations |= {name: animation(poses, pieces) for name, poses in MOVES.items()}
    header = [{"name": name, "defaultKey": name} for name in animations]
    return {"version": 1, "items": {"header": header, "animations": animations}}


def _combo(index, shade=0, grown=False, mixing=0, body=""):
    """`mixing` is how many classes lie between those of two neighbouring parts."""
    kinds = list(PARTS)
    kind = kinds[index]
    combo = {"body": body or f"body-{kind}", "body-class": kind, "colorVariant": str(colours.row_index(kind, shade))}
    for step, part in enumerate(PART_TYPES, 1):
        combo[part] = _parts_name(kinds[(index + step * mixing) % len(kinds)], grown)
    return combo | {"ear": combo["ears"]} | ({"body-id": str(7 ** (index % 6 + 2))} if body == MYSTIC else {})


def _demo_combos():
    indexes = range(len(PARTS))
    special = (MYSTIC, *(f"body-{name}" for name in SKIN_BODIES))
    tags = {
        "Classes": [_combo(i, shade, grown) for grown in (False, True) for shade in range(3) for i in indexes],
        "Mixed": [_combo(i, mixing % 3, mixing > 4, mixing) for mixing in (1, 2, 4, 5, 7, 8) for i in indexes],
        "Bodies": [_combo(i, body=body) for body in special for i in indexes],
    }
    return {"items": tags}


def files():
    atlas = Atlas(NAME)
    yield f"{NAME}/{NAME}-genes.json", _genes()
    yield f"{NAME}/{NAME}-samples.json", _samples(atlas)
    yield f"{NAME}/{NAME}-animations.json", _animations()
    yield f"{NAME}/zibo-2d-v3-swap-tex.svg", colours.swap_texture()
    yield f"{NAME}/demo-combos.json", _demo_combos()
    yield f"{NAME}/atlas-single/{NAME}.txt", atlas.text()
    for layer in LAYERS:
        yield f"{NAME}/atlas-single/{NAME}_{layer}.svg", atlas.page(partial(on_layer, layer))
