"""What every creature and monster is built on: its root, its shadow and the effects that its moves call up."""

from geometry import ellipse, polar, spikes
from palette import CREAM, GOLD, ICE, SUN, WHITE
from rigging.skeleton import ROOT, Piece
from shapes import HAIR, scattered, sparkle
from svg import fill, inked, shade, tube

_STAR = inked(spikes(5, 12, 6), SUN, HAIR)
_SNORE = tube("M-8-9H8L-8 9H8", ICE.light, 4.5, 2.5)
_MOTES = (sparkle(*polar(122, 40 * i + 20), 9 + 5 * (i % 2), (GOLD, ICE)[i % 2]) for i in range(9))
_EFFECTS = {
    "sparkles": scattered(sparkle(0, 0, 15, SUN), (-104, -70), (108, -52, 1.15), (-70, -122, 0.7), (84, -116, 0.75))
    + scattered(sparkle(0, 0, 9, CREAM), (118, 4), (-120, -18)),
    "stars": scattered(_STAR, (84, -92, 1.2, 15), (112, -48, 0.9, -20), (44, -124, 0.8, 40)),
    "snore": scattered(_SNORE, (86, -62, 0.7, 8), (104, -90, 0.95, 12), (122, -126, 1.25, 16)),
    "swipe": fill("M84-84C152-50 156 34 96 72C128 26 126-40 84-84Z", WHITE, 0.9)
    + fill("M128-62C164-30 166 16 142 46C152 10 150-28 128-62Z", WHITE, 0.55),
    "aura": "".join(_MOTES),
}


def framed(pieces, middle=92, shadow=82):
    """The whole figure. It spins about the height `middle`, and `shadow` is half the width of its shadow."""
    return [
        ROOT,
        Piece("shadow", drawing=shade(ellipse(0, -1, shadow, 12), 0.28), parent="root"),
        Piece("body-centre", (0, -middle), parent="root"),
        Piece("body-face"),
        *pieces,
        Piece("body-effect", (0, -middle), variants=_EFFECTS, parent="body-centre"),
    ]


def trunk(drawing):
    return Piece("body", drawing=drawing, parent="body-centre")


def feet(drawing, near, far):
    return [
        Piece("body-foot-far", far, drawing, parent="body-centre"),
        Piece("body-foot-near", near, drawing, parent="body-centre"),
    ]
