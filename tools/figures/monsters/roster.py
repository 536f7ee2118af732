"""Every monster by the name that the catalogue knows it by, and the files that the game loads one from."""

import idles
import moves
from monsters import (
    bramblehorn, bumblet, capsnooze, cinderpup, emberwing, flitterpuff, gloomoth, mossling, pebblit, puddlop, tidemaw,
    tinkertot, wispling,
)
from plain import figure_files
from rigging.motion import animation, paced


def _by_name(*modules):
    return {module.__name__.removeprefix("monsters.").title(): module.monster() for module in modules}


BOSSES = _by_name(bramblehorn, emberwing, tidemaw)
_WALKERS = _by_name(capsnooze, cinderpup, mossling, pebblit, puddlop, tinkertot)
_FLIERS = _by_name(bumblet, flitterpuff, gloomoth, wispling)
MONSTERS = _WALKERS | _FLIERS | BOSSES
_ANIMATION_NAMES = {
    "defaultAnimation": "idle",
    "gainAnimation": "gain",
    "evadeAnimation": "evade",
    "receiveDamageAnimation": "hit",
    "victoryAnimation": "victory",
    "attackAnimation": "attack",
    "skillAnimation": "skill",
}


def _animations(monster):
    def animate(poses, blinks=()):
        return animation(paced(poses, monster.slowness), monster.pieces, blinks)

    return {
        "idle": animate(monster.idle, idles.BLINKS),
        "gain": animate(moves.GAIN),
        "evade": animate(moves.EVADE),
        "hit": animate(moves.RECOIL),
        "victory": animate(monster.victory),
        "attack": animate(monster.attack),
        "skill": animate(monster.skill),
        **{name: animate(poses) for name, poses in idles.RANDOM.items()},
    }


def files():
    for name, monster in MONSTERS.items():
        stem = f"Chimeras/{name}/{name}"
        assets = {"skeletonDataAsset": f"{stem}_SkeletonData", "material": f"{stem}_Material"}
        yield f"Chimeras/{name}.json", {"monsterId": name, **assets, "scale": 100, **_ANIMATION_NAMES}
        yield from figure_files("Chimeras", name, monster.pieces, _animations(monster))
