"""Eyes and mouths, and the expressions that every face can make."""

from typing import NamedTuple

from geometry import circle, ellipse, path
from palette import INK, WHITE
from rigging.skeleton import Piece
from shapes import FINE, HAIR
from svg import fill, flip, inked, light, line, place

EYE_SPREAD = 26
THROAT = "#7a2247"
TONGUE = "#ff7f96"
BLUSH = "#ff5f86"

_LIDS = {"shut": "M-12 1Q0 11 12 1", "happy": "M-12 5Q0-13 12 5", "hurt": "M10-9L-9 0L10 9"}


class Eyes(NamedTuple):
    """Both open eyes, and what stays under and over them whatever they do."""

    open: str
    under: str = ""
    over: str = ""
    spread: float = EYE_SPREAD
    lids: str = INK

    def showing(self, eyes):
        return self.under + eyes + self.over


class Mouth(NamedTuple):
    """`open` and `wince` replace the usual ones; `over` stays whatever the mouth does."""

    closed: str
    open: str = ""
    wince: str = ""
    over: str = ""


def both(drawing, spread=EYE_SPREAD):
    return place(drawing, -spread) + place(drawing, spread)


def mirrored(drawing, spread=EYE_SPREAD):
    """The drawing on the right and its mirror image on the left."""
    return place(flip(drawing), -spread) + place(drawing, spread)


def eye(iris, rx=13, ry=16, glint=None):
    """A dark, glossy eye with colour pooling at the bottom. `glint` is the outline of its main highlight."""
    colour = fill(ellipse(0, 0.14 * ry, 0.78 * rx, 0.7 * ry), iris)
    pupil = fill(ellipse(0.04 * rx, -0.1 * ry, 0.8 * rx, 0.64 * ry), INK)
    glints = (glint or circle(0.26 * rx, -0.34 * ry, 0.36 * rx)) + circle(-0.36 * rx, 0.24 * ry, 0.15 * rx)
    return fill(ellipse(0, 0, rx, ry), INK) + colour + pupil + light(glints, 1)


def ringed_eye(paint, radius, pupil):
    """A pale eye with a pupil `pupil` = (rx, ry) in it."""
    glint = light(circle(2 + 0.5 * pupil[0], -0.45 * pupil[1], 0.23 * radius), 1)
    return inked(circle(0, 0, radius), paint, 4) + fill(ellipse(2, 0, *pupil), INK) + glint


def blush(spread, size=10):
    return both(fill(ellipse(0, 0, size, 0.65 * size), BLUSH, 0.45), spread)


def smile(half=11, depth=10):
    return line(path("M", -half, "0Q0", depth, half, 0), INK, FINE)


def grin(half=13, depth=18):
    """An open mouth with its tongue."""
    outline = path("M", -half, "-2Q0 2", half, "-2C", half, 1.25 * depth, -half, 1.25 * depth, -half, "-2Z")
    tongue = fill(ellipse(0, 0.68 * depth, 0.56 * half, 0.26 * depth), TONGUE)
    return fill(outline, THROAT) + tongue + line(outline, INK, 4)


def fang(x, y, length=9, width=8):
    return inked(path("M", x - width / 2, y, "l", width / 2, length, width / 2, -length, "Z"), WHITE, HAIR - 0.5)


_WINCE = inked("M-12 10C-12-5 12-5 12 10Q0 6-12 10Z", THROAT, 4)


def eyes_piece(at, eyes):
    variants = {name: eyes.showing(mirrored(line(lid, eyes.lids, 5), eyes.spread)) for name, lid in _LIDS.items()}
    return Piece("eyes", at, eyes.showing(eyes.open), variants, "body-face")


def mouth_piece(at, mouth):
    variants = {"open": (mouth.open or grin(15, 22)) + mouth.over, "wince": (mouth.wince or _WINCE) + mouth.over}
    return Piece("mouth", at, mouth.closed + mouth.over, variants, "body-face")
