"""Animations as sequences of poses. Creatures and monsters name their bones alike, so a move fits any of them."""

from typing import NamedTuple

from rigging.skeleton import to_skeleton_space

SMOOTH = {"curve": 0.4, "c2": 0, "c3": 0.6, "c4": 1}
SLOWING = {"curve": 0.1, "c2": 0.5, "c3": 0.5, "c4": 1}
QUICKENING = {"curve": 0.5, "c2": 0, "c3": 0.9, "c4": 0.5}
STEADY = {}


class Pose(NamedTuple):
    """How a figure differs from its rest at one time. Angles are degrees; `ease` shapes the way to the next pose."""

    time: float
    ease: dict = SMOOTH
    step: float = 0  # Forward.
    lift: float = 0  # Off the ground.
    spin: float = 0  # Forward, about the middle.
    lean: float = 0  # Forward, about the feet.
    stretch: float = 0  # A share of the height; below 0 it squashes.
    look: tuple = (0, 0)  # Where the face slides to.
    near_arm: float = 0  # Swung forward.
    far_arm: float = 0
    stride: float = 0  # The near foot forward and the far one back.
    ears: float = 0  # Drooping outward.
    sway: float = 0  # Ears and horn thrown forward.
    tail: float = 0  # Raised.
    wings: float = 0
    eyes: str = ""  # The names of variants.
    mouth: str = ""
    effect: str = ""
    flare: float = 1  # The size of the effect.


def _turn(clockwise):
    return {"angle": round(-clockwise, 1) + 0}


def _scale(across, down):
    return {"x": round(across, 3), "y": round(down, 3)}


def _foot(forward):
    return to_skeleton_space(forward, -max(forward, 0) * 0.6)


_BONE_TRACKS = {
    ("shadow", "translate"): lambda pose: to_skeleton_space(pose.step, 0),
    ("shadow", "scale"): lambda pose: _scale(1 - pose.lift / 220, 1 - pose.lift / 220),
    ("body-centre", "translate"): lambda pose: to_skeleton_space(pose.step, -pose.lift),
    ("body-centre", "rotate"): lambda pose: _turn(pose.spin),
    ("body", "rotate"): lambda pose: _turn(pose.lean),
    ("body", "scale"): lambda pose: _scale(1 - 0.7 * pose.stretch, 1 + pose.stretch),
    ("body-face", "translate"): lambda pose: to_skeleton_space(*pose.look),
    ("body-arm-near", "rotate"): lambda pose: _turn(-pose.near_arm),
    ("body-arm-far", "rotate"): lambda pose: _turn(-pose.far_arm),
    ("body-foot-near", "translate"): lambda pose: _foot(pose.stride),
    ("body-foot-far", "translate"): lambda pose: _foot(-pose.stride),
    ("body-effect", "scale"): lambda pose: _scale(pose.flare, pose.flare),
    ("ear-near", "rotate"): lambda pose: _turn(pose.sway - pose.ears),
    ("ear-far", "rotate"): lambda pose: _turn(pose.sway + pose.ears),
    ("horn", "rotate"): lambda pose: _turn(pose.sway / 2),
    ("tail", "rotate"): lambda pose: _turn(pose.tail),
    ("back", "rotate"): lambda pose: _turn(pose.wings),
}
_SLOT_TRACKS = {
    "eyes": lambda pose: {"name": pose.eyes or "eyes"},
    "mouth": lambda pose: {"name": pose.mouth or "mouth"},
    "body-effect": lambda pose: {"name": pose.effect} if pose.effect else {},
}


def _moves(track, poses):
    return any(track(pose) != track(Pose(0)) for pose in poses)


def _blended_keys(track, poses):
    """A key for each pose, less those in the middle of a hold."""
    values = [None, *map(track, poses), None]
    return [
        {"time": round(pose.time, 3)} | value | (pose.ease if after not in (None, value) else {})
        for pose, before, value, after in zip(poses, values, values[1:], values[2:])
        if not before == value == after
    ]


def _switched_keys(track, poses):
    values = [None, *map(track, poses)]
    changes = zip(poses, values, values[1:])
    return [{"time": round(pose.time, 3)} | value for pose, before, value in changes if value != before]


def animation(poses, pieces, blinks=()):
    """The animation of those pieces that the poses move. `blinks` are poses that time the eyes by themselves."""
    names = {piece.name for piece in pieces}
    bones, slots = {}, {}
    for (bone, kind), track in _BONE_TRACKS.items():
        if bone in names and _moves(track, poses):
            bones.setdefault(bone, {})[kind] = _blended_keys(track, poses)
    for slot, track in _SLOT_TRACKS.items():
        timing = blinks if blinks and slot == "eyes" else poses
        if slot in names and _moves(track, timing):
            slots[slot] = {"attachment": _switched_keys(track, timing)}
    return {"bones": bones, "slots": slots}


def repeated(poses, count):
    """A loop played several times over."""
    length = poses[-1].time
    laps = [pose._replace(time=pose.time + lap * length) for lap in range(count) for pose in poses[:-1]]
    return [*laps, poses[-1]._replace(time=count * length)]


def paced(poses, slowness):
    return [pose._replace(time=pose.time * slowness) for pose in poses]
