"""The pieces that windows and controls are built from. Most are stretched as nine-slices."""

from geometry import arc, circle, rect, wedge
from palette import (
    BLUE,
    EDGE,
    GOLD,
    GREEN,
    INK,
    MOON,
    MUTED,
    PANEL,
    RANKS,
    RED,
    SLATE,
    SNOW,
    STAR,
    SUN,
    TEXT,
    VIOLET,
    WELL,
    WHITE,
    Tone,
    deepen,
    mix,
)
from svg import Picture, centred, fill, glow, inked, light, line, pair, radial, shade, shine, stretch

BUTTON_TONES = {"Main": GOLD, "Confirm": GREEN, "Other": BLUE, "Quiet": VIOLET, "Danger": RED}
BAR_TONES = {
    "Green": GREEN,
    "Red": RED,
    "Gold": GOLD,
    "Blue": BLUE,
    "Moon": MOON,
    "Star": STAR,
    "Sun": SUN,
    "White": SNOW,
}
ROW = "#3d3274"
SUNKEN = "#1b1536"


def box(width, height, radius, inset=0):
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, radius - inset)


def plate(width, height, radius, paint, edge=INK, thickness=4):
    return Picture(
        width, height, fill(box(width, height, radius), edge) + fill(box(width, height, radius, thickness), paint)
    )


def window():
    return Picture(
        160, 160, fill(box(160, 160, 44), INK) + fill(box(160, 160, 44, 7), EDGE) + fill(box(160, 160, 44, 11), PANEL)
    )


def key_cap(width, height, radius, tone, gloss=0.28):
    """A raised face on a dark lip."""
    face = height - 17
    return Picture(
        width,
        height,
        fill(box(width, height, radius), INK)
        + fill(rect(5, 12, width - 10, face, radius - 5), deepen(tone, 0.35).dark)
        + fill(rect(5, 5, width - 10, face - 1, radius - 5), tone)
        + light(rect(13, 10, width - 26, 20, 10), gloss),
    )


def bar_fill(tone):
    return Picture(64, 32, fill(box(64, 32, 16), tone) + light(rect(9, 4, 46, 7, 3.5), 0.35))


def rank_frame(tone):
    return Picture(
        144,
        144,
        fill(box(144, 144, 24), INK)
        + fill(box(144, 144, 24, 3), tone)
        + fill(box(144, 144, 24, 10), Tone(mix(tone.dark, INK, 0.55), mix(tone.dark, INK, 0.25)))
        + glow(72, 72, 62, tone.light, 0.5),
    )


def selection(colour):
    outline = box(96, 96, 30, 7)
    return Picture(96, 96, line(outline, colour, 14, 0.25) + line(outline, colour, 7))


def toggle(on):
    knob = 88 if on else 32
    return Picture(
        120,
        64,
        inked(box(120, 64, 32, 3), GREEN if on else SUNKEN, 5) + inked(circle(knob, 32, 23), SNOW if on else SLATE, 4),
    )


def spinner():
    trail = "".join(line(arc(46, 12 * i, 12 * i + 12), mix(EDGE, GOLD.light, i / 21), 14) for i in range(22))
    return centred(128, 128, line(circle(0, 0, 46), INK, 24) + line(circle(0, 0, 46), EDGE, 14) + trail)


def ribbon(tone):
    tail = inked("M190-28H274L250 12L274 52H190Z", deepen(tone, 0.22)) + inked(
        "M190 34H228L190 52Z", deepen(tone, 0.55), 5
    )
    return centred(
        560, 120, pair(tail) + inked(rect(-228, -54, 456, 88, 10), tone) + light(rect(-214, -45, 428, 14, 7), 0.28)
    )


def rays():
    beams = "".join(wedge(256, angle - 7, angle + 7) for angle in range(0, 360, 30))
    return centred(512, 512, fill(beams, radial("#ffffffe0", "#ffffff70", "#ffffff00")) + glow(0, 0, 150, WHITE, 0.7))


def avatar_ring():
    band = circle(0, 0, 55)
    return centred(128, 128, line(band, INK, 17) + line(band, GOLD, 8))


def soft_shadow():
    layers = "".join(shade(box(160, 160, 72, inset), 0.055) for inset in range(0, 36, 3))
    return Picture(160, 160, layers)


def pictures():
    pieces = {
        "Window": window(),
        "Well": plate(96, 96, 26, WELL),
        "Card": plate(96, 96, 24, PANEL, thickness=5),
        "Row": Picture(96, 64, fill(box(96, 64, 18), ROW)),
        "RowHighlight": plate(96, 64, 18, EDGE, GOLD.light, 3),
        "Pill": plate(96, 56, 28, WELL),
        "TextField": plate(96, 64, 18, SUNKEN, EDGE, 3),
        "TextFieldFocus": plate(96, 64, 18, SUNKEN, GOLD.light, 3),
        "TabOn": plate(96, 64, 20, GOLD),
        "TabOff": plate(96, 64, 20, WELL),
        "Tile": key_cap(120, 128, 32, VIOLET, 0.12),
        "Bubble": plate(96, 96, 26, TEXT, thickness=5),
        "BarTrack": plate(64, 40, 20, SUNKEN),
        "Badge": plate(48, 44, 22, RED),
        "Selection": selection(TEXT),
        "SelectionGold": selection(GOLD.light),
        "CellEmpty": plate(144, 144, 24, SUNKEN, ROW),
        "RoundedRect": Picture(64, 64, fill(box(64, 64, 18), WHITE)),
        "RoundedOutline": Picture(64, 64, line(box(64, 64, 18, 2), WHITE, 4)),
        "Circle": centred(128, 128, fill(circle(0, 0, 63), WHITE)),
        "Ring": centred(128, 128, line(circle(0, 0, 58), WHITE, 10)),
        "Glow": centred(256, 256, glow(0, 0, 128, WHITE)),
        "Fade": Picture(16, 256, fill(rect(0, 0, 16, 256), ("#ffffff00", "#ffffffff"))),
        "ToggleOn": toggle(True),
        "ToggleOff": toggle(False),
        "SliderKnob": centred(56, 56, inked(circle(0, 0, 24), GOLD, 5) + shine(-7, -9, 8, 4)),
        "ScrollThumb": Picture(12, 48, fill(box(12, 48, 6), MUTED, 0.7)),
        "Spinner": spinner(),
        "Ribbon": ribbon(RED),
        "RibbonGold": ribbon(GOLD),
        "RibbonQuiet": ribbon(VIOLET),
        "Rays": rays(),
        "AvatarRing": avatar_ring(),
        "Shadow": centred(
            256, 64, stretch(fill(circle(0, 0, 128), radial(INK + "80", INK + "78", INK + "58", INK + "00")), 1, 0.25)
        ),
        "WindowShadow": soft_shadow(),
        "ButtonOff": key_cap(128, 88, 26, SLATE, 0.15),
    }
    pieces |= {f"Button{name}": key_cap(128, 88, 26, tone) for name, tone in BUTTON_TONES.items()}
    pieces |= {f"BarFill{name}": bar_fill(tone) for name, tone in BAR_TONES.items()}
    pieces |= {f"Rank{rank}": rank_frame(tone) for rank, tone in enumerate(RANKS, 1)}
    return {f"UI/{name}": picture for name, picture in pieces.items()}
