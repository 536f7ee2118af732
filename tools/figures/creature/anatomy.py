"""Where a creature's limbs, parts and accessories sit, and which is drawn over which."""

from face import blush, eyes_piece, mouth_piece
from frame import feet, framed, trunk
from rigging.skeleton import Piece
from svg import flip, place

EAR_TILT = 30
BACK_AT = (-62, -116)
HORN_AT = (3, -177)
ACCESSORY_BONES = [
    Piece("@body-air", (118, -166), parent="root"),
    Piece("@body-cheek", (-33, -109), parent="body-face"),
    Piece("@body-ground", (112, 0), parent="root"),
    Piece("@body-hip", (-68, -46)),
    Piece("@body-neck", (0, -88)),
]


def back_piece(drawing):
    return Piece("back", BACK_AT, drawing)


def horn_piece(drawing):
    return Piece("horn", HORN_AT, drawing)


def hat_piece(drawing):
    """It belongs to the horn, but is drawn over the body."""
    return Piece("horn-hat", HORN_AT, drawing)


def hind_parts(parts, grown):
    """The parts that grow from behind the body."""
    ear = place(parts.ear(grown), turn=EAR_TILT)
    return [
        back_piece(parts.back(grown)),
        Piece("tail", (-66, -38), parts.tail(grown)),
        Piece("ear-far", (43, -161), ear),
        Piece("ear-near", (-43, -161), flip(ear)),
        horn_piece(parts.horn(grown)),
    ]


def face_parts(parts, grown):
    return [eyes_piece((13, -132), parts.eyes(grown)), mouth_piece((15, -109), parts.mouth(grown))]


def creature(body, hind=(), face=(), marks=()):
    return framed(
        [
            *hind,
            Piece("body-arm-far", (68, -83), place(body.arm, scale=1.1, turn=-48)),
            trunk(body.torso),
            Piece("body-blush", (12, -110), blush(42), parent="body-face"),
            *marks,
            *feet(body.foot, near=(-30, -10), far=(36, -10)),
            Piece("body-arm-near", (-51, -78), place(body.arm, scale=1.1, turn=-6)),
            *face,
            *ACCESSORY_BONES,
        ]
    )
