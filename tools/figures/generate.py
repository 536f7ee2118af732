#!/usr/bin/env python3
"""Draws the creatures, their accessories and the monsters into assets/, with their skeletons and animations."""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.append(str(ROOT / "tools" / "art"))

import accessories
import stills
from creature import library
from monsters import roster

SETS = (library, accessories, roster, stills)


def main():
    for file_set in SETS:
        for name, content in file_set.files():
            file = ROOT / "assets" / name
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(content if isinstance(content, str) else json.dumps(content, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    main()
