"""A small additive synthesiser. A sound is a list of samples between -1 and 1."""

import math
from functools import cache
from random import Random

RATE = 32000
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_FADE_SECONDS = 0.02

# An instrument's partials: (multiple of the pitch, loudness, how much faster than the note it dies away).
MARIMBA = ((1, 1, 1), (4, 0.2, 4), (9.2, 0.04, 9))
BELL = ((1, 1, 1), (2, 0.3, 1.6), (3, 0.1, 2.5), (5.4, 0.04, 5))
HARP = ((1, 1, 1), (2, 0.4, 1.8), (3, 0.17, 2.8), (4, 0.07, 4))
BASS = ((1, 1, 1), (2, 0.45, 1.5), (3, 0.16, 2.5))
FLUTE = ((1, 1, 1), (2, 0.2, 1), (3, 0.08, 1))
HORN = ((1, 1, 1), (2, 0.55, 1), (3, 0.32, 1.5), (4, 0.16, 2), (5, 0.07, 3))


def frequency(note):
    """The pitch of a note written like "A4", "F#3" or "Bb2"."""
    semitone = _SEMITONES[note[0]] + note.count("#") - note[1:].count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((semitone - _SEMITONES["A"]) / 12)


def _times(seconds):
    return [index / RATE for index in range(round(seconds * RATE))]


def _shaped(samples, attack, release=_FADE_SECONDS):
    """Fades both ends, since a sound that starts or stops abruptly clicks."""
    last = len(samples) - 1
    return [
        sample * min(1, index / (attack * RATE), (last - index) / (release * RATE))
        for index, sample in enumerate(samples)
    ]


def _partials(instrument, note, seconds, decay, vibrato=0):
    times = _times(seconds)
    phases = [math.tau * frequency(note) * (t + vibrato * min(1, 2 * t) * math.sin(math.tau * 5 * t)) for t in times]
    layers = (
        [loudness * math.exp(-decay * faster * t) * math.sin(multiple * phase) for t, phase in zip(times, phases)]
        for multiple, loudness, faster in instrument
        if multiple * frequency(note) < RATE / 2
    )
    return [sum(samples) for samples in zip(*layers)]


@cache
def struck(instrument, note, seconds):
    """A note that rings and has died away after `seconds`."""
    return _shaped(_partials(instrument, note, seconds, 5 / seconds), 0.003)


@cache
def held(instrument, note, seconds, attack=0.04):
    """A note that swells, wavers a little and is let go."""
    return _shaped(_partials(instrument, note, seconds, 0.6, vibrato=0.00012), attack, seconds * 0.35)


@cache
def glide(start, end, seconds, decay=4):
    """A pure tone that slides between two frequencies: a blip, a bubble or a drum."""
    samples, phase = [], 0
    for t in _times(seconds):
        phase += math.tau * start * (end / start) ** (t / seconds) / RATE
        samples.append(math.sin(phase) * math.exp(-decay * t / seconds))
    return _shaped(samples, 0.002)


@cache
def breath(start, end, seconds, attack=0.003):
    """Noise in a band that slides between two frequencies: a swish, a brush or a thud."""
    chance = Random(0)
    samples, low, band = [], 0, 0
    for t in _times(seconds):
        step = 2 * math.sin(math.pi * start * (end / start) ** (t / seconds) / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - 0.7 * band)
        samples.append(band * (1 - t / seconds) ** 2)
    return normalised(_shaped(samples, attack), 1)


def mixed(*parts):
    """Sums parts, each given as (start in seconds, gain, sound)."""
    total = [0.0] * max(round(start * RATE) + len(sound) for start, _, sound in parts)
    for start, gain, sound in parts:
        span = slice(round(start * RATE), round(start * RATE) + len(sound))
        total[span] = [before + gain * sample for before, sample in zip(total[span], sound)]
    return total


def run(instrument, notes, step, seconds):
    """The notes struck one after another."""
    return mixed(*((index * step, 1, struck(instrument, note, seconds)) for index, note in enumerate(notes.split())))


def echoed(sound, delay, gain=0.25):
    return mixed(*((repeat * delay, gain**repeat, sound) for repeat in range(3)))


def looped(sound, seconds):
    """Cuts the sound to length and lays what rang on over its start, so that it repeats without a seam."""
    length = round(seconds * RATE)
    return mixed((0, 1, [0.0] * length), (0, 1, sound[:length]), (0, 1, sound[length:]))


def normalised(sound, peak):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]
