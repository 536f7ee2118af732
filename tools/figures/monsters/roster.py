"""Every monster by the name that the catalogue knows it by, and the files that the game loads one from."""

import moves
from monsters import bosses, fliers, walkers
from plain import figure_files
from rigging.motion import animation, paced

BOSSES = {"Bramblehorn": bosses.bramblehorn(), "Tidemaw": bosses.tidemaw(), "Emberwing": bosses.emberwing()}
MONSTERS = {
    "Puddlop": walkers.puddlop(),
    "Mossling": walkers.mossling(),
    "Capsnooze": walkers.capsnooze(),
    "Cinderpup": walkers.cinderpup(),
    "Pebblit": walkers.pebblit(),
    "Tinkertot": walkers.tinkertot(),
    "Bumblet": fliers.bumblet(),
    "Flitterpuff": fliers.flitterpuff(),
    "Gloomoth": fliers.gloomoth(),
    "Wispling": fliers.wispling(),
    **BOSSES,
}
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
        "idle": animate(monster.idle, moves.IDLE_BLINKS),
        "gain": animate(moves.GAIN),
        "evade": animate(moves.EVADE),
        "hit": animate(moves.RECOIL),
        "victory": animate(monster.victory),
        "attack": animate(monster.attack),
        "skill": animate(monster.skill),
    }


def files():
    for name, monster in MONSTERS.items():
        stem = f"Chimeras/{name}/{name}"
        assets = {"skeletonDataAsset": f"{stem}_SkeletonData", "material": f"{stem}_Material"}
        yield f"Chimeras/{name}.json", {"monsterId": name, **assets, "scale": 100, **_ANIMATION_NAMES}
        yield from figure_files("Chimeras", name, monster.pieces, _animations(monster))
