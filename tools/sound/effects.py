"""The game's sound effects. The pitched ones keep to the notes of the music's keys."""

from synth import BELL, FLUTE, HARP, HORN, MARIMBA, breath, echoed, glide, held, mixed, normalised, run, struck


def _gain(notes):
    return mixed((0, 0.5, glide(400, 900, 0.06)), (0.01, 1, run(BELL, notes, 0.055, 0.4)))


def _victory():
    call = [(0.13 * index, 0.6, held(HORN, note, 0.15, 0.015)) for index, note in enumerate(("G4", "C5", "E5"))]
    answer = [(0.39, 0.6, held(HORN, "G5", 0.28, 0.015)), (0.68, 0.6, held(HORN, "E5", 0.14, 0.015))]
    chord = [(0.82, 0.3, held(HORN, note, 1.2, 0.02)) for note in ("C3", "C4", "E4", "C5", "G5")]
    return echoed(mixed(*call, *answer, *chord, (0.82, 0.25, run(BELL, "C6 E6 G6 C7", 0.08, 0.9))), 0.14, 0.2)


def _defeat():
    sigh = [(0.3 * index, 0.7, held(FLUTE, note, 0.36)) for index, note in enumerate(("E5", "D5", "B4"))]
    chord = [(0.9, 0.35, held(FLUTE, note, 1.2)) for note in ("A2", "E4", "C4", "A4")]
    return echoed(mixed(*sigh, *chord), 0.18, 0.2)


def sounds():
    """Every effect by name. The more often one is heard, the lower its peak."""
    effects = {
        "ButtonClick": (0.3, mixed((0, 1, glide(520, 780, 0.07)), (0, 0.4, struck(MARIMBA, "G5", 0.09)))),
        "GainResource1": (0.34, _gain("C5 G5")),
        "GainResource2": (0.34, _gain("D5 A5")),
        "GainResource3": (0.36, _gain("E5 G5 C6")),
        "GainResource4": (0.38, _gain("G5 C6 D6 E6")),
        "Magic": (
            0.42,
            echoed(
                mixed((0, 0.5, breath(500, 3600, 0.5, 0.2)), (0.04, 0.6, run(BELL, "A4 D5 E5 A5 D6 E6", 0.045, 0.45))),
                0.11,
            ),
        ),
        "Attack": (
            0.55,
            mixed(
                (0, 0.5, breath(2600, 700, 0.12, 0.04)),
                (0.06, 1, glide(240, 55, 0.22)),
                (0.06, 0.7, breath(1100, 250, 0.14)),
            ),
        ),
        "Heal": (
            0.38,
            echoed(mixed((0, 1, run(HARP, "C5 E5 G5 C6", 0.075, 0.6)), (0.1, 0.3, held(FLUTE, "E5", 0.6, 0.2))), 0.13),
        ),
        "Shield": (
            0.42,
            mixed(
                (0, 0.8, glide(160, 392, 0.16, 1.5)),
                (0.09, 0.7, struck(BELL, "G4", 0.7)),
                (0.09, 0.5, struck(BELL, "D5", 0.7)),
            ),
        ),
        "Victory": (0.55, _victory()),
        "Defeat": (0.42, _defeat()),
        "Swap": (0.22, mixed((0, 1, breath(700, 2200, 0.15, 0.05)), (0.02, 0.4, glide(380, 620, 0.11)))),
        "SwapRefused": (0.32, run(MARIMBA, "E4 C4", 0.1, 0.22)),
        "Burst": (
            0.36,
            mixed(
                (0, 1, glide(300, 1000, 0.08)),
                (0.01, 0.35, breath(3200, 1200, 0.16)),
                (0.04, 0.25, struck(BELL, "E6", 0.2)),
            ),
        ),
        "Reward": (
            0.45,
            echoed(
                mixed((0, 1, run(BELL, "G5 C6 E6 G6", 0.07, 0.7)), (0, 0.6, run(HARP, "C4 G4 E5", 0.07, 0.9))), 0.12
            ),
        ),
        "Positive": (0.4, mixed((0, 1, run(MARIMBA, "C5 E5 G5", 0.06, 0.3)), (0.1, 0.5, struck(BELL, "C6", 0.25)))),
    }
    return {name: normalised(sound, peak) for name, (peak, sound) in effects.items()}
