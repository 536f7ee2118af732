"""What figures do. A move that plays once begins and ends at rest."""

import math

from rigging.motion import QUICKENING, SLOWING, STEADY, Pose, repeated

BREATH = [
    Pose(0),
    Pose(1.05, stretch=0.04, look=(0, -1.5), near_arm=-7, far_arm=9, tail=9, wings=5),
    Pose(2.2),
]
IDLE = repeated(BREATH, 3)


def blinks(*times):
    return [Pose(0), *(pose for time in times for pose in (Pose(time, eyes="shut"), Pose(time + 0.12)))]


IDLE_BLINKS = blinks(1.6, 4.7, 5.0)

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
        for beat, arm in enumerate((85, 35, 85, 35, 85, 35))
    ),
    Pose(1.45),
]

YAWN = [
    Pose(0),
    Pose(0.25, stretch=-0.04, eyes="shut"),
    Pose(0.8, stretch=0.11, lean=-6, look=(0, -7), near_arm=-125, far_arm=75, ears=20, eyes="shut", mouth="open"),
    Pose(1.2, stretch=0.12, lean=-7, look=(0, -8), near_arm=-135, far_arm=85, ears=24, eyes="shut", mouth="open"),
    Pose(1.5, stretch=-0.07, lean=2, look=(0, 3), ears=6, eyes="shut"),
    Pose(1.9),
]

RUN = [
    Pose(0, SLOWING, lean=8, stretch=-0.06, sway=-4, tail=12),
    Pose(0.13, QUICKENING, lean=10, lift=14, stretch=0.04, stride=24, near_arm=-55, far_arm=30, sway=-16, wings=-8),
    Pose(0.26, SLOWING, lean=8, stretch=-0.06, sway=-4, tail=12),
    Pose(0.39, QUICKENING, lean=10, lift=14, stretch=0.04, stride=-20, near_arm=55, far_arm=-40, sway=-16, wings=-8),
    Pose(0.52, lean=8, stretch=-0.06, sway=-4, tail=12),
]

_ASLEEP = Pose(0, stretch=-0.13, lean=6, look=(0, 9), ears=26, tail=-12, eyes="shut", effect="snore", flare=0.85)
SLEEP = [
    _ASLEEP,
    _ASLEEP._replace(time=1.5, stretch=-0.06, lean=3, look=(0, 6), ears=20, tail=-6, flare=1.05),
    _ASLEEP._replace(time=3.2),
]

_CHEERING = Pose(0, near_arm=-130, far_arm=80, eyes="happy", mouth="open")
BACK_FLIP = [
    Pose(0),
    Pose(0.2, QUICKENING, stretch=-0.22, lean=7, near_arm=-30, far_arm=-30, ears=14, eyes="shut"),
    _CHEERING._replace(time=0.3, ease=STEADY, lift=40, spin=-30, stretch=0.14, sway=14, tail=-20),
    _CHEERING._replace(time=0.44, ease=STEADY, lift=78, spin=-130, stretch=-0.08, sway=20, tail=-24),
    _CHEERING._replace(time=0.56, ease=STEADY, lift=78, spin=-230, stretch=-0.08, sway=20, tail=-24),
    _CHEERING._replace(time=0.7, ease=STEADY, lift=36, spin=-335, stretch=0.08, sway=10),
    Pose(0.78, SLOWING, spin=-360, stretch=-0.2, ears=24, tail=18, eyes="happy", effect="sparkles", flare=0.6),
    _CHEERING._replace(time=0.98, spin=-360, stretch=0.09, ears=-8, wings=14, effect="sparkles"),
    _CHEERING._replace(time=1.3, spin=-360, stretch=0.03, tail=16, flare=1.12),
    Pose(1.55, spin=-360),
]

GAIN = [
    Pose(0),
    Pose(0.13, SLOWING, stretch=-0.15, ears=14, eyes="shut", effect="sparkles", flare=0.6),
    _CHEERING._replace(time=0.36, ease=QUICKENING, lift=22, stretch=0.1, ears=-8, wings=16, effect="sparkles"),
    Pose(0.58, stretch=-0.08, ears=12, tail=14, eyes="happy", flare=1.15),
    Pose(0.78),
]

EVADE = [
    Pose(0, SLOWING),
    Pose(0.14, QUICKENING, step=-48, lift=22, lean=-15, stretch=0.06, sway=20, near_arm=60, far_arm=40, stride=10),
    Pose(0.28, step=-62, lean=-4, stretch=-0.14, sway=-12, tail=18, eyes="happy"),
    Pose(0.46, step=-26, lift=12, lean=7, sway=-8, eyes="happy"),
    Pose(0.62),
]

_HURT = Pose(0, eyes="hurt", mouth="wince")
RECOIL = [
    _HURT._replace(ease=SLOWING, effect="stars", flare=0.7),
    _HURT._replace(time=0.08, step=-26, lean=-17, stretch=-0.13, sway=26, near_arm=75, far_arm=60, effect="stars"),
    _HURT._replace(time=0.24, step=-30, lean=-8, stretch=0.06, sway=-16, ears=16, tail=22, effect="stars", flare=1.1),
    _HURT._replace(time=0.4, step=-14, lean=5, stretch=-0.05, sway=8, ears=12, flare=1.1),
    Pose(0.6),
]

LUNGE = [
    Pose(0),
    Pose(0.18, QUICKENING, step=-18, lean=-15, stretch=-0.12, near_arm=-80, far_arm=-30, sway=10, tail=20, flare=0.8),
    Pose(0.27, SLOWING, step=44, lift=10, lean=17, stretch=0.08, near_arm=105, far_arm=50, stride=-14, sway=-24,
         tail=-16, mouth="open", effect="swipe", flare=0.9),
    Pose(0.42, step=52, lean=11, stretch=-0.08, near_arm=80, far_arm=25, sway=14, tail=10, mouth="open", flare=1.05),
    Pose(0.68),
]

CAST = [
    Pose(0),
    Pose(0.18, SLOWING, stretch=-0.2, near_arm=40, far_arm=-30, ears=18, eyes="shut", effect="aura", flare=0.5),
    Pose(0.46, lift=48, lean=-12, stretch=0.1, near_arm=-140, far_arm=85, wings=20, tail=-16, eyes="shut", effect="aura"),
    Pose(0.56, QUICKENING, step=-6, lift=52, lean=-17, near_arm=-150, far_arm=90, wings=-6, effect="aura", flare=1.08),
    Pose(0.66, QUICKENING, step=26, lift=36, lean=19, stretch=0.06, near_arm=90, far_arm=20, sway=-22, wings=18,
         mouth="open", effect="swipe"),
    Pose(0.84, step=12, lean=5, stretch=-0.15, sway=12, ears=14, tail=16, mouth="open"),
    Pose(1.05),
]

LEAP = [
    Pose(0, SLOWING),
    Pose(0.14, lift=16, lean=12, stretch=0.12, near_arm=-90, far_arm=60, stride=-12, sway=-18, wings=-14, tail=-18),
    Pose(0.32, lift=10, lean=4, stretch=-0.05, near_arm=-30, sway=8, wings=16, tail=12),
    Pose(0.5),
]


def _roll(distance, height, effect):
    return [
        Pose(0),
        Pose(0.16, QUICKENING, step=-14, lean=-12, stretch=-0.16, tail=24),
        Pose(0.36, STEADY, step=distance * 0.6, lift=height, spin=170, stretch=-0.12, sway=-24, tail=-26, eyes="shut"),
        Pose(0.5, SLOWING, step=distance, lift=height / 2, spin=340, tail=-30, mouth="open", effect=effect),
        Pose(0.62, step=distance, spin=360, stretch=-0.15, sway=14, tail=20, mouth="open"),
        Pose(0.9, spin=360),
    ]


ROLLING_CHARGE = _roll(70, 30, "swipe")
ROLLING_THROW = _roll(0, 60, "aura")

_WOBBLE = [
    Pose(0),
    Pose(0.45, stretch=-0.08, lean=3, sway=14, look=(2, 0)),
    Pose(1, stretch=0.07, lean=-3, sway=-14, look=(-2, 0)),
    Pose(1.5),
]
WOBBLE = repeated(_WOBBLE, 4)

DRIFT = repeated([Pose(0), Pose(1.1, lift=13, lean=3, tail=14, ears=12, near_arm=-14, far_arm=16, sway=-5), Pose(2.2)], 3)


def _wingbeat(beat, beats):
    height = 6 * (1 - math.cos(math.tau * beat / beats))
    return Pose(0.15 * beat, STEADY, lift=height, tail=height, ears=16 * (beat % 2), wings=-26 * (beat % 2))


FLUTTER = repeated([_wingbeat(beat, 12) for beat in range(13)], 3)

POUNCE = [
    Pose(0),
    Pose(0.2, SLOWING, step=-12, lean=-8, stretch=-0.26, ears=14, tail=20, eyes="shut"),
    Pose(0.38, QUICKENING, step=30, lift=58, lean=10, stretch=0.18, near_arm=-110, far_arm=70, sway=-22, mouth="open"),
    Pose(0.5, SLOWING, step=62, lean=6, stretch=-0.28, sway=20, tail=22, mouth="open", effect="swipe"),
    Pose(0.66, step=40, lift=12, stretch=0.06, sway=-8),
    Pose(0.85),
]

ROAR = [
    Pose(0),
    Pose(0.25, stretch=-0.12, lean=5, ears=14, wings=-14, eyes="shut", effect="aura", flare=0.6),
    Pose(0.5, lift=10, lean=-14, stretch=0.09, near_arm=-70, far_arm=60, wings=20, tail=16, mouth="open", effect="aura"),
    *(
        Pose(0.58 + 0.07 * beat, step=shake, lift=10, lean=-13, stretch=0.09, near_arm=-70, far_arm=60, sway=2 * shake,
             wings=16, mouth="open", effect="aura", flare=1.15)
        for beat, shake in enumerate((4, -4, 4, -4))
    ),
    Pose(0.95, SLOWING, step=18, lean=8, stretch=-0.14, sway=14, mouth="open", flare=1.15),
    Pose(1.25),
]

_TICK = [
    Pose(0),
    Pose(0.14, lean=-4, sway=24, near_arm=22, far_arm=-14),
    Pose(0.55, lean=-4, sway=18, near_arm=22, far_arm=-14),
    Pose(0.7, lean=4, sway=-24, near_arm=-18, far_arm=22),
    Pose(1.1, lean=4, sway=-18, near_arm=-18, far_arm=22),
    Pose(1.24),
]
TICK = repeated(_TICK, 5)
