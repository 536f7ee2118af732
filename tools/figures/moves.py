"""What figures do when something happens. A move that plays once begins and ends at rest."""

from rigging.motion import QUICKENING, SLOWING, STEADY, Pose

RUN = [
    Pose(0, SLOWING, lean=8, stretch=-0.06, sway=-4, tail=12),
    Pose(0.13, QUICKENING, lean=10, lift=14, stretch=0.04, stride=24, near_arm=-55, far_arm=30, sway=-16, wings=-8),
    Pose(0.26, SLOWING, lean=8, stretch=-0.06, sway=-4, tail=12),
    Pose(0.39, QUICKENING, lean=10, lift=14, stretch=0.04, stride=-20, near_arm=55, far_arm=-40, sway=-16, wings=-8),
    Pose(0.52, lean=8, stretch=-0.06, sway=-4, tail=12),
]

_CHEERING = Pose(0, near_arm=-130, far_arm=60, eyes="happy", mouth="open")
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
    Pose(
        0.46, lift=48, lean=-12, stretch=0.1, near_arm=-140, far_arm=65, wings=20, tail=-16, eyes="shut", effect="aura"
    ),
    Pose(0.56, QUICKENING, step=-6, lift=52, lean=-17, near_arm=-150, far_arm=70, wings=-6, effect="aura", flare=1.08),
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

POUNCE = [
    Pose(0),
    Pose(0.2, SLOWING, step=-12, lean=-8, stretch=-0.26, ears=14, tail=20, eyes="shut"),
    Pose(0.38, QUICKENING, step=30, lift=58, lean=10, stretch=0.18, near_arm=-110, far_arm=50, sway=-22, mouth="open"),
    Pose(0.5, SLOWING, step=62, lean=6, stretch=-0.28, sway=20, tail=22, mouth="open", effect="swipe"),
    Pose(0.66, step=40, lift=12, stretch=0.06, sway=-8),
    Pose(0.85),
]

ROAR = [
    Pose(0),
    Pose(0.25, stretch=-0.12, lean=5, ears=14, wings=-14, eyes="shut", effect="aura", flare=0.6),
    Pose(
        0.5, lift=10, lean=-14, stretch=0.09, near_arm=-70, far_arm=60, wings=20, tail=16, mouth="open", effect="aura"
    ),
    *(
        Pose(0.58 + 0.07 * beat, step=shake, lift=10, lean=-13, stretch=0.09, near_arm=-70, far_arm=60, sway=2 * shake,
             wings=16, mouth="open", effect="aura", flare=1.15)
        for beat, shake in enumerate((4, -4, 4, -4))
    ),
    Pose(0.95, SLOWING, step=18, lean=8, stretch=-0.14, sway=14, mouth="open", flare=1.15),
    Pose(1.25),
]
