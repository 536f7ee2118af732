"""The game's colours. A tone is a light and a dark colour, painted as a gradient from top to bottom."""

from typing import NamedTuple


class Tone(NamedTuple):
    light: str
    dark: str


def mix(first, second, amount):
    """The colour that lies `amount` (0 to 1) of the way from `first` to `second`."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def deepen(tone, amount=0.3):
    return Tone(mix(tone.light, INK, amount), mix(tone.dark, INK, amount))


def lighten(tone, amount=0.4):
    return Tone(mix(tone.light, WHITE, amount), mix(tone.dark, WHITE, amount))


INK = "#221a3d"
PANEL = "#342a63"
WELL = "#261e4d"
EDGE = "#5c4ea3"
TEXT = "#fff8ec"
MUTED = "#b9aee6"
WHITE = "#ffffff"

GOLD = Tone("#ffd45e", "#f29a2e")
GREEN = Tone("#8be36a", "#3aa84a")
BLUE = Tone("#6fc3ff", "#3a7be0")
VIOLET = Tone("#7a69d1", "#52449e")
RED = Tone("#ff7d7d", "#d93a55")

MOON = Tone("#8fd0ff", "#3f6fe8")
STAR = Tone("#d6a2ff", "#8a3fe0")
SUN = Tone("#ffe36e", "#f59a1f")
POWER = Tone("#ff8f7a", "#dc2f45")

BRONZE = Tone("#f0b27a", "#b0642c")
CREAM = Tone("#fffdf5", "#eedcb8")
FOREST = Tone("#4fb672", "#23734f")
ICE = Tone("#e9fbff", "#86cdf5")
LIME = Tone("#dcf56a", "#8cbf2e")
NIGHT = Tone("#5a4bb0", "#2f2668")
ORANGE = Tone("#ffb057", "#ea6320")
PAPER = Tone("#fff0c8", "#e3c58a")
PINK = Tone("#ff9ee0", "#d63aa6")
SLATE = Tone("#8d94b8", "#545a80")
SNOW = Tone("#ffffff", "#d9d0f5")
STEEL = Tone("#e4e9fa", "#8590bd")
TEAL = Tone("#8ff5e3", "#20b2a6")
WOOD = Tone("#d9914f", "#96552a")

RAINBOW = ("#ff6b7a", "#ffb14a", "#ffe75e", "#6fe07a", "#5cc8ff", "#7d8bff", "#c77dff", "#ff8ad8")

# Item ranks, the commonest first.
RANKS = (Tone("#cfcbe0", "#8a86a8"), GREEN, BLUE, STAR, GOLD, RED, TEAL, PINK)
