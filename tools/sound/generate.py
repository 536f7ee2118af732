#!/usr/bin/env python3
"""Synthesises the game's sound effects and music into assets/. The music is compressed with oggenc."""

import struct
import subprocess
import sys
import wave
from pathlib import Path

sys.dont_write_bytecode = True

import effects
import music
from synth import RATE

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def pcm(sound):
    return struct.pack(f"<{len(sound)}h", *(round(sample * 32767) for sample in sound))


def write_wav(file, sound):
    with wave.open(str(file), "wb") as output:
        output.setparams((1, 2, RATE, 0, "NONE", ""))
        output.writeframes(pcm(sound))


def write_ogg(file, sound):
    # The stream's serial number is random unless it is given.
    subprocess.run(
        [
            "oggenc",
            "--quiet",
            "--raw",
            "--raw-chan=1",
            f"--raw-rate={RATE}",
            "--quality=3",
            "--serial=1",
            f"--output={file}",
            "-",
        ],
        input=pcm(sound),
        check=True,
    )


def main():
    for folder in ("Sounds", "Music"):
        (ASSETS / folder).mkdir(parents=True, exist_ok=True)
    for name, sound in effects.sounds().items():
        write_wav(ASSETS / "Sounds" / f"{name}.wav", sound)
    for name, sound in music.tracks().items():
        write_ogg(ASSETS / "Music" / f"{name}.ogg", sound)


if __name__ == "__main__":
    main()
