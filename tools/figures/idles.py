"""What figures do while nothing happens: loops, and the fidgets that interrupt them."""

import math

from rigging.motion import QUICKENING, SLOWING, STEADY, Pose, repeated

_BREATH = [
    Pose(0),
    Pose(1.05, stretch=0.04, look=(0, -1.5), near_arm=-7, far_arm=9, tail=9, wings=5),
    Pose(2.2),
]
BREATHE = repeated(_BREATH, 3)


def _blinks(*times):
    return [Pose(0), *(pose for time in times for pose in (Pose(time, eyes="shut"), Pose(time + 0.12)))]


BLINKS = _blinks(1.6, 4.7, 5.0)

EAR_TWITCHES = [
    Pose(0),
    Pose(1.3, ears=5),
    Pose(2.6),
    Pose(2.7, ears=16),
    Pose(2.8, ears=-3),
    Pose(2.9, ears=12),
    Pose(3.1),
    Pose(5, ears=5),
    Pose(7),
    Pose(7.15, ears=-10),
    Pose(8.2, ears=-8),
    Pose(10, ears=5),
    Pose(12),
]

LOOK_AROUND = [
    Pose(0),
    Pose(0.3, look=(-22, -1), lean=-4, sway=5, tail=-6),
    Pose(0.8, look=(-24, -1), lean=-5, sway=-4, eyes="shut"),
    Pose(0.9, look=(-24, -1), lean=-5, sway=-4),
    Pose(1.25, look=(5, -4), lean=4, ears=-8, tail=12),
    Pose(1.7, look=(5, -4), lean=4, ears=-8, tail=8),
    Pose(2),
]

HOP = [
    Pose(0),
    Pose(0.16, SLOWING, stretch=-0.13, ears=8, eyes="happy"),
    Pose(0.36, QUICKENING, lift=26, stretch=0.07, near_arm=-60, far_arm=50, ears=16, tail=-14, eyes="happy"),
    Pose(0.54, SLOWING, stretch=-0.12, ears=-8, tail=14, eyes="happy", mouth="open"),
    Pose(0.72, QUICKENING, lift=18, stretch=0.05, near_arm=-50, far_arm=40, ears=14, eyes="happy", mouth="open"),
    Pose(0.88, stretch=-0.09, ears=-6, tail=12, eyes="happy"),
    Pose(1.15),
]

WAVE = [
    Pose(0),
    *(
        Pose(0.25 + 0.17 * beat, lean=-6, far_arm=arm, tail=arm / 4 - 8, sway=arm / 12 - 6, eyes="happy", mouth="open")
        for beat, arm in enumerate((68, 20, 68, 20, 68, 20))
    ),
    Pose(1.45),
]

YAWN = [
    Pose(0),
    Pose(0.25, stretch=-0.04, eyes="shut"),
    Pose(0.8, stretch=0.11, lean=-6, look=(0, -7), near_arm=-125, far_arm=55, ears=20, eyes="shut", mouth="open"),
    Pose(1.2, stretch=0.12, lean=-7, look=(0, -8), near_arm=-135, far_arm=65, ears=24, eyes="shut", mouth="open"),
    Pose(1.5, stretch=-0.07, lean=2, look=(0, 3), ears=6, eyes="shut"),
    Pose(1.9),
]

# The fidgets by the names that every figure, creature or monster, plays them under.
RANDOM = {
    "action/idle/random-01": LOOK_AROUND,
    "action/idle/random-02": HOP,
    "action/idle/random-03": WAVE,
    "action/idle/random-04": YAWN,
}

_ASLEEP = Pose(0, stretch=-0.13, lean=6, look=(0, 9), ears=26, tail=-12, eyes="shut", effect="snore", flare=0.85)
SLEEP = [
    _ASLEEP,
    _ASLEEP._replace(time=1.5, stretch=-0.06, lean=3, look=(0, 6), ears=20, tail=-6, flare=1.05),
    _ASLEEP._replace(time=3.2),
]

_WOBBLE = [
    Pose(0),
    Pose(0.45, stretch=-0.08, lean=3, sway=14, look=(2, 0)),
    Pose(1, stretch=0.07, lean=-3, sway=-14, look=(-2, 0)),
    Pose(1.5),
]
WOBBLE = repeated(_WOBBLE, 4)

DRIFT = repeated(
    [Pose(0), Pose(1.1, lift=13, lean=3, tail=14, ears=12, near_arm=-14, far_arm=16, sway=-5), Pose(2.2)], 3
)


def _wingbeat(beat, beats):
    height = 6 * (1 - math.cos(math.tau * beat / beats))
    return Pose(0.15 * beat, STEADY, lift=height, tail=height, ears=16 * (beat % 2), wings=-26 * (beat % 2))


FLUTTER = repeated([_wingbeat(beat, 12) for beat in range(13)], 3)

_TICK = [
    Pose(0),
    Pose(0.14, lean=-4, sway=24, near_arm=22, far_arm=-14),
    Pose(0.55, lean=-4, sway=18, near_arm=22, far_arm=-14),
    Pose(0.7, lean=4, sway=-24, near_arm=-18, far_arm=22),
    Pose(1.1, lean=4, sway=-18, near_arm=-18, far_arm=22),
    Pose(1.24),
]
TICK = repeated(_TICK, 5)
