"""Ways to make one icon out of several motifs."""

from palette import TEXT, WHITE
from svg import inked, line, place, tube

_LETTERS = {"X": "M-8-11L8 11M8-11L-8 11", "P": "M-7 11V-11H1C12-11 12 3 1 3H-7", "Z": "M-8-11H8L-8 11H8"}
_LETTER_STEP = 27


def badged(motif, sign):
    """The motif with a small sign in its lower right corner."""
    return place(motif, -5, -5, 0.9) + place(sign, 25, 25, 0.54)


def framed(outline, tone, motif):
    """The motif on a coloured plate."""
    return inked(outline, tone, 5) + place(line(outline, WHITE, 3, 0.35), scale=0.88) + place(motif, scale=0.7)


def tagged(motif, word):
    """The motif with a short word across it."""
    letters = (
        place(tube(_LETTERS[letter], TEXT, 7, 4.5), _LETTER_STEP * (i - (len(word) - 1) / 2), 2)
        for i, letter in enumerate(word)
    )
    return motif + "".join(letters)
