"""The two music loops. A bar is a chord and eight quavers of melody: "-" holds a note and "." rests."""

from synth import BASS, BELL, FLUTE, HARP, HORN, MARIMBA, breath, echoed, glide, held, looped, mixed, normalised, struck

PEAK = 0.4
QUAVERS = 8

# name -> the bass note, then the chord from the bottom up
CHORDS = {
    "C": ("C3", "G3", "C4", "E4", "G4"),
    "Dm": ("D3", "A3", "D4", "F4", "A4"),
    "E": ("E2", "G#3", "B3", "E4", "G#4"),
    "Em": ("E2", "G3", "B3", "E4", "G4"),
    "F": ("F2", "A3", "C4", "F4", "A4"),
    "G": ("G2", "G3", "B3", "D4", "G4"),
    "Am": ("A2", "A3", "C4", "E4", "A4"),
}

MEADOW = (
    ("C", "E5 - G5 - C5 - D5 E5"),
    ("G", "D5 - - - B4 - G4 ."),
    ("Am", "C5 - E5 - A5 - G5 E5"),
    ("Em", "G5 - - - - - . ."),
    ("F", "A5 - G5 F5 C5 - F5 -"),
    ("C", "E5 - D5 C5 G4 - C5 -"),
    ("Dm", "D5 - F5 - E5 - C5 -"),
    ("G", "D5 - - - - - . ."),
    ("F", "A4 - C5 - F5 - - E5"),
    ("G", "D5 - G5 - B4 - - ."),
    ("Em", "B4 - E5 - G5 - - F5"),
    ("Am", "E5 - A5 - C5 - - ."),
    ("Dm", "F5 - E5 D5 A4 - D5 -"),
    ("G", "G5 - F5 E5 D5 - B4 -"),
    ("C", "C5 - - - E5 - D5 -"),
    ("C", "C5 - - - - - . ."),
)

TOURNEY = (
    ("Am", "A4 - . A4 C5 - E5 -"),
    ("Am", "D5 C5 B4 C5 A4 - - ."),
    ("F", "A4 - . A4 C5 - F5 -"),
    ("G", "E5 D5 C5 D5 B4 - - ."),
    ("Am", "A4 - . C5 E5 - A5 -"),
    ("C", "G5 - E5 G5 C5 - - ."),
    ("Dm", "F5 - E5 D5 A4 - D5 -"),
    ("E", "E5 - - - G#4 - B4 -"),
    ("F", "C5 - - F5 - - A5 -"),
    ("G", "G5 - - D5 - - B4 -"),
    ("C", "C5 D5 E5 - G5 - E5 -"),
    ("Am", "A5 - - - E5 - - ."),
    ("Dm", "D5 - F5 - A5 - F5 -"),
    ("Am", "E5 - C5 - A4 - C5 -"),
    ("E", "B4 - E5 - D5 C5 B4 -"),
    ("Am", "A4 - - - - - . ."),
)


def _melody(bars):
    """The notes of the tune as [first quaver, note, length in quavers]."""
    notes = []
    for position, sign in enumerate(" ".join(line for _, line in bars).split()):
        if sign == "-":
            notes[-1][2] += 1
        elif sign != ".":
            notes.append([position, sign, 1])
    return notes


def _arrange(bars, tempo, accompany, voices):
    """Plays the tune once in each voice over its accompaniment. `accompany` gives a bar's (quaver, gain, sound)."""
    quaver = 30 / tempo
    length = len(bars) * QUAVERS
    parts = []
    for verse, voice in enumerate(voices):
        start = verse * length
        parts += [(start + position, *voice(note, count * quaver)) for position, note, count in _melody(bars)]
        for bar, (chord, _) in enumerate(bars):
            parts += [
                (start + bar * QUAVERS + position, *played) for position, *played in accompany(CHORDS[chord], quaver)
            ]
    dry = mixed(*((position * quaver, gain, sound) for position, gain, sound in parts))
    return normalised(looped(echoed(dry, 1.5 * quaver, 0.2), len(voices) * length * quaver), PEAK)


def _strolling(chord, quaver):
    bass, *notes = chord
    yield 0, 0.5, struck(BASS, bass, 8 * quaver)
    yield 4, 0.3, struck(BASS, bass, 5 * quaver)
    for position, index in enumerate((0, 1, 2, 3, 2, 1, 2, 1)):
        yield position, 0.15 if position % 2 else 0.2, struck(HARP, notes[index], 4 * quaver)
    for note in notes[:3]:
        yield 0, 0.06, held(FLUTE, note, 9 * quaver, 0.6)


def _marching(chord, quaver):
    bass, *notes = chord
    for position in (0, 3, 4, 6):
        yield position, 0.55, struck(BASS, bass, 3 * quaver)
    for position, index in enumerate((1, 3, 2, 3, 1, 3, 2, 0)):
        yield position, 0.22, struck(MARIMBA, notes[index], 2 * quaver)
        yield position, 0.07 if position % 2 else 0.04, breath(4200, 4200, 0.05)
    for position in (0, 4):
        yield position, 0.55, glide(140, 48, 0.18)
        yield position + 2, 0.22, breath(1800, 900, 0.13)


def _chiming(note, seconds):
    return 0.42, struck(BELL, note, 1 + seconds)


def _piping(note, seconds):
    return 0.3, held(FLUTE, note, seconds * 1.1)


def _calling(note, seconds):
    return 0.26, held(HORN, note, seconds, 0.02)


def tracks():
    return {
        "Normal": _arrange(MEADOW, 92, _strolling, (_chiming, _piping)),
        "Arena": _arrange(TOURNEY, 132, _marching, (_calling, _chiming)),
    }
