#!/usr/bin/env python3
"""Draws the game's interface, icons and backdrops into assets/."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

from sets import backdrops, battle, brand, controls, effects, interface, items, lands, profiles, quests, stage_map

ROOT = Path(__file__).resolve().parents[2]
SETS = (backdrops, battle, brand, controls, effects, interface, items, lands, profiles, quests, stage_map)


def main():
    for picture_set in SETS:
        for name, picture in picture_set.pictures().items():
            file = ROOT / "assets" / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(picture.markup())


if __name__ == "__main__":
    main()
