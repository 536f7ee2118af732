"""The board, its gems, the effects of a fight and the emblems of its end."""

from geometry import circle, ellipse, polar, rect, regular, spikes, twinkle
from motifs import gear, gems, nature, signs, things
from palette import (
    BLUE,
    EDGE,
    GOLD,
    GREEN,
    ICE,
    INK,
    MOON,
    ORANGE,
    RED,
    SLATE,
    STAR,
    STEEL,
    SUN,
    TEXT,
    WELL,
    WHITE,
    Tone,
)
from sets.interface import box, plate, selection
from svg import (
    Picture,
    around,
    centred,
    fill,
    glow,
    icon,
    icons,
    inked,
    light,
    line,
    pair,
    place,
    radial,
    stretch,
    tube,
)


def board_frame():
    studs = "".join(inked(circle(x, y, 7), GOLD, 3) for x in (19, 173) for y in (19, 173))
    return Picture(
        192,
        192,
        fill(box(192, 192, 38), INK)
        + fill(box(192, 192, 38, 6), EDGE)
        + fill(box(192, 192, 38, 13), INK)
        + fill(box(192, 192, 38, 16), WELL)
        + studs,
    )


def cursor():
    """Thin white corners, so that the cell under the pointer never reads as the gold selection moving."""
    return icon(around(tube("M-46-24V-34Q-46-46-34-46H-24", WHITE, 4, 2), 4))


def turn_frame(tone):
    """The notch in one corner shows which way a mirrored frame faces."""
    frame = plate(96, 96, 22, tone, thickness=5)
    return Picture(96, 96, frame.drawing + glow(48, 50, 42, WHITE, 0.4) + fill("M91 62V74Q91 91 74 91H62Z", INK, 0.4))


def _marks():
    """Laid over a gem to show what else it will break."""
    row = pair(inked("M34-15L52 0L34 15Z", TEXT, 4))
    return {
        "MarkRow": row,
        "MarkColumn": place(row, turn=90),
        "MarkCross": around(row, 2, 90) + row,
        "MarkDiagonal": place(row, turn=45) + place(row, turn=-45),
        "MarkBomb": place(gear.bomb(), 26, 26, 0.52),
        "MarkBolt": place(gems.bolt(), 28, 24, 0.56),
    }


def _tintable_effects():
    streaks = around(fill("M0-124L7-84L0-66L-7-84Z", WHITE), 10) + around(fill(circle(0, -104, 5), WHITE), 10, 18)
    beam = fill(ellipse(0, 0, 256, 48), ("#ffffff00", "#ffffffc0", "#ffffff00")) + fill(ellipse(0, 0, 256, 11), WHITE)
    clear = "#ffffff00"
    return {
        "Spark": centred(64, 64, glow(0, 0, 28, WHITE, 0.6) + fill(twinkle(0, 0, 31), WHITE)),
        "Splinter": centred(48, 48, fill("M-4-22L18-4L6 22L-17 6Z", (WHITE, "#c8c8c8"))),
        "Beam": centred(512, 96, beam),
        "Ring": centred(
            256,
            256,
            fill(circle(0, 0, 120), radial(clear, clear, "#ffffff20", "#ffffffb0")) + line(circle(0, 0, 120), WHITE, 8),
        ),
        "Burst": centred(256, 256, glow(0, 0, 110, WHITE) + fill(spikes(8, 72, 30), WHITE) + streaks),
        "Orb": centred(96, 96, glow(0, 0, 48, WHITE) + fill(circle(0, 0, 19), WHITE)),
        "Puff": centred(
            128,
            128,
            fill(
                circle(0, 0, 36) + "".join(circle(*polar(34, 60 * i), 24 + 3 * (i % 2)) for i in range(6)),
                (WHITE, "#d8d8d8"),
            ),
        ),
        "Confetti": Picture(24, 14, fill(rect(0, 0, 24, 14, 3), WHITE)),
    }


def _coloured_effects():
    pluses = "".join(
        place(signs.plus(GREEN), x, y, scale)
        for x, y, scale in ((-8, 14, 0.95), (66, -46, 0.55), (-66, -56, 0.45), (62, 66, 0.36))
    )
    bubble = (
        fill(circle(0, 0, 118), radial("#6fc3ff10", "#6fc3ff20", "#6fc3ff40", "#b8ecffd0"))
        + line(circle(0, 0, 118), ICE.light, 6)
        + line("M-88-44A98 98 0 0 1-34-92", WHITE, 11, 0.8)
        + line(regular(6, 62), ICE.light, 4, 0.35)
    )
    sigil = (
        glow(0, 0, 128, STAR.light, 0.6)
        + line(circle(0, 0, 116) + circle(0, 0, 92), "#f0dcff", 5)
        + line(regular(4, 92) + regular(4, 92, 45), "#f0dcff", 4)
        + around(fill(twinkle(0, -104, 13), GOLD.light), 8, 22.5)
    )
    slash = "M96-100Q60 50-100 96Q20 20 96-100Z"
    lightning = "M14-250L-26-130L22-112L-28 10L20 26L-18 140L10 150L-4 250"
    return {
        "Hit": centred(
            256,
            256,
            glow(0, 0, 128, ORANGE.light, 0.8)
            + inked(spikes(9, 112, 52), ORANGE)
            + fill(spikes(9, 76, 36), SUN.light)
            + fill(spikes(9, 42, 22), WHITE),
        ),
        "Slash": centred(256, 256, line(slash, RED.light, 20, 0.4) + fill(slash, WHITE)),
        "Heal": centred(256, 256, glow(0, 0, 128, GREEN.light, 0.7) + pluses),
        "Shield": centred(256, 256, bubble),
        "Cast": centred(256, 256, sigil),
        "Lightning": centred(
            128, 528, line(lightning, MOON.light, 28, 0.35) + line(lightning, SUN.light, 14) + line(lightning, WHITE, 6)
        ),
    }


def victory():
    feathers = "".join(
        place(inked("M0 0Q70-44 176-14Q110 34 0 0Z", Tone(WHITE, "#d9c8f5")), 44, 34, scale, turn)
        for scale, turn in ((0.72, 16), (0.88, -6), (1.05, -28))
    )
    stars = pair(place(gems.star(GOLD), 92, -106, 0.56, 18))
    return centred(
        512, 336, pair(feathers) + stars + place(things.trophy(), 0, 36, 2.4) + place(gems.star(GOLD), 0, -122, 0.8)
    )


def defeat():
    rain = line("M-170-40l-10 30M-130-20l-10 30M150-30l-10 30M190-50l-10 30", MOON.light, 8, 0.7)
    clouds = place(nature.cloud(SLATE), -140, -92, 1.3) + place(nature.cloud(SLATE), 156, -100, 1.15)
    return centred(
        512,
        336,
        rain + clouds + pair(place(gear.sword(turn=160), 150, 76, 1.25)) + place(gear.broken_shield(STEEL), 0, 26, 2.2),
    )


def pictures():
    pieces = (
        {
            "BoardFrame": board_frame(),
            "Cell": Picture(112, 112, light(box(112, 112, 18, 2), 0.075)),
            "CellDark": Picture(112, 112, light(box(112, 112, 18, 2), 0.025)),
            "Cursor": cursor(),
            "Selection": selection(GOLD.light),
            "TurnFramePlayer1": turn_frame(BLUE),
            "TurnFramePlayer2": turn_frame(RED),
            "TurnFrameActive": turn_frame(GOLD),
            "TurnMarker": centred(64, 64, inked("M-22-18H22L0 22Z", GOLD)),
            "TurnRing": centred(
                256, 80, stretch(glow(0, 0, 128, GOLD.light, 0.7), 1, 0.3) + line(ellipse(0, 0, 112, 30), GOLD.light, 6)
            ),
            "Victory": victory(),
            "Defeat": defeat(),
        }
        | _tintable_effects()
        | _coloured_effects()
    )
    return {f"Battle/{name}": picture for name, picture in pieces.items()} | icons("Battle", _marks())
