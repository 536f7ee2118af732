#!/usr/bin/env python3
"""Draws the game's interface, icons and backdrops into assets/, and the development server's guides."""

import sys
from pathlib import Path

sys.dont_write_bytecode = True

import guides
from raster import Rasteriser
from sets import (
    backdrops, battle, brand, controls, demos, effects, explore, interface, items, lands, profiles, quests, stage_map,
)

ROOT = Path(__file__).resolve().parents[2]
SETS = (
    backdrops, battle, brand, controls, demos, effects, explore, interface, items, lands, profiles, quests, stage_map,
)


def destination(path):
    file = ROOT / path
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def main():
    for picture_set in SETS:
        for name, picture in picture_set.pictures().items():
            destination(f"assets/{name}.svg").write_text(picture.markup())
    rasteriser = Rasteriser()
    for name, (picture, captions) in guides.pages().items():
        rasteriser.write_png(destination(f"devserver/world/resources/{name}.png"), picture, captions)


if __name__ == "__main__":
    main()
