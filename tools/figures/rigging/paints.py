"""Stand-in paints, which the game replaces with a creature's own colours.

A palette page is four layers of the same shapes. One holds the fixed colours; the red and green of the others say how
much of each palette colour a pixel takes.
"""

import re

from palette import INK, Tone

MAIN = Tone("#f100a1", "#f100a2")
ACCENT = Tone("#f100b1", "#f100b2")

_BLACK, _RED, _GREEN = "#000000", "#ff0000", "#00ff00"
_COLOUR = re.compile(r"(?<=[#-])[0-9a-f]{6}")  # In an attribute or in a gradient's id.
_WEIGHTS = {
    "line": {INK: _RED},
    "splat0": {MAIN.light: _RED, MAIN.dark: _GREEN},
    "splat1": {ACCENT.light: _RED, ACCENT.dark: _GREEN},
}
LAYERS = ("color", *_WEIGHTS)


def _repainted(drawing, colours, others=None):
    return _COLOUR.sub(lambda found: colours.get("#" + found[0], others or "#" + found[0])[1:], drawing)


def on_layer(layer, drawing):
    """The drawing as one layer holds it: nothing, if it would be all black there."""
    if layer == "color":
        return _repainted(drawing, dict.fromkeys((INK, *MAIN, *ACCENT), _BLACK))
    weights = _WEIGHTS[layer]
    return _repainted(drawing, weights, _BLACK) if any(colour[1:] in drawing for colour in weights) else ""


def coloured(drawing, main, accent):
    return _repainted(drawing, dict(zip((*MAIN, *ACCENT), (*main, *accent))))
