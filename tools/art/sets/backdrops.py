"""The scenes behind the game. What matters in each survives cropping to 4:3 and to 20:9.

In a battle the board hides the middle, and the teams stand left and right of it from y = 500 down.
"""

from random import Random

from geometry import ellipse, rect
from palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, STAR, TEAL, WHITE, Tone
from scenery import land, props
from scenery.land import HEIGHT, WIDTH, cloud, hill
from scenery.props import row, strew
from svg import Picture, fill, glow, line, place

DUSK_PINE = Tone("#2f7480", "#1f4c63")
NIGHT_LEAVES = Tone("#24605f", "#173a4a")
LEAVES = Tone("#6fcb6a", "#2c8a58")
CHERRY = Tone("#ffc2dc", "#e873a8")
STONE = Tone("#a9a4cf", "#6f6a9e")
FESTIVE = (RED, GOLD, BLUE, GREEN, PINK)


def meadow_growth(rng, top, grass):
    flowers = [props.blossom(colour) for colour in ("#fff8ec", "#ffb3d9", "#c9b8ff")]
    return strew(rng, [props.tuft(grass)], 46, top, HEIGHT) + strew(rng, flowers, 22, top, HEIGHT)


def foreground(tone):
    return row(props.bush(tone), (60, 1090, 2.2), (300, 1100, 1.3), (1860, 1090, 2.3), (1630, 1104, 1.3))


def title(rng):
    return (
        land.sky("#1f1a5e", "#43309a", "#a2559f", "#ffab84")
        + land.stars(rng, 150, 520)
        + land.moon(1560, 250, 84)
        + cloud(330, 330, 1.5, "#c98bd0", 0.5)
        + cloud(1640, 400, 1.2, "#f2a5c0", 0.5)
        + glow(960, 690, 520, "#ffd9a0", 0.8)
        + "".join(
            land.peak(x, top, 700, Tone("#6b4fb5", "#b073b8"), "#f3dcff")
            for x, top in ((520, 450), (1420, 470), (170, 330), (1790, 360))
        )
        + land.water(rng, 690, 900, Tone("#e79aa6", "#4b48a3"))
        + fill(ellipse(960, 740, 200, 26), "#ffe6b8", 0.3)
        + hill((650, 790, 900, 800, 640), Tone("#33748a", "#23506e"))
        + row(props.pine(DUSK_PINE), (330, 790, 1), (440, 830, 0.8), (1500, 830, 0.85), (1610, 790, 1.1))
        + hill((820, 880, 900, 880, 810), Tone("#3f9a6c", "#1f5a54"), rim="#62b97e")
        + meadow_growth(rng, 920, "#2a7359")
        + row(props.pine(NIGHT_LEAVES), (60, 930, 2.6), (220, 910, 1.6), (1860, 930, 2.7), (1710, 910, 1.5))
        + row(props.toadstool("#7fe8ff"), (380, 960, 1.2), (425, 972, 0.8), (1530, 965, 1.1))
        + foreground(NIGHT_LEAVES)
        + land.motes(rng, 26, 600, 1040, "#ffe98a")
    )


def lobby(rng):
    return (
        land.sky("#2f2884", "#5b44a8", "#c273a8", "#ffbc8c", horizon=660)
        + land.stars(rng)
        + land.moon(1390, 300, 100)
        + cloud(520, 250, 1.2, "#c9a0e8", 0.45)
        + cloud(1530, 390, 1.3, "#ffc9c9", 0.6)
        + cloud(960, 400, 0.8, "#ffc9c9", 0.5)
        + land.mountains(rng, 6, 290, 640, Tone("#6f58c0", "#b57fc0"), "#f0e0ff")
        + land.mist(500, 160, "#ffc7b0", 0.4)
        + hill((520, 560, 590, 540, 500), Tone("#4688a0", "#2f6a80"), 720)
        + place(props.pagoda(Tone("#4a4f9e", "#363a7a"), "#8c8cc4"), 1500, 560, 0.42)
        + strew(rng, [props.pine(Tone("#397c90", "#2a607a"))], 30, 570, 630, 0.42)
        + hill((640, 610, 600, 615, 640), Tone("#74c872", "#27735a"), rim="#9ade82")
        + land.clearing(960, 770, 600, 112, "#f3ffc4")
        + meadow_growth(rng, 650, "#3d9660")
        + row(props.pine(DUSK_PINE), (330, 650, 1.2), (1640, 655, 1.1), (70, 700, 2), (1850, 700, 2.1))
        + row(props.rock(STONE), (330, 790, 0.9), (1620, 800, 0.7))
        + row(props.toadstool("#ff8f9e"), (385, 800, 0.8), (1570, 812, 0.9))
        + foreground(Tone("#2a7a5c", "#1b4d4c"))
        + land.motes(rng, 18, 520, 900, "#fff0a0")
    )


def stage_map(rng):
    return (
        land.sky("#4f8fe8", "#9fd8ff", "#ffeccb", horizon=440)
        + land.sun(420, 170, 60, "#fff6cf")
        + cloud(760, 170, 1.1, WHITE)
        + cloud(1500, 130, 1.4, WHITE)
        + cloud(150, 260, 0.9, WHITE)
        + land.mountains(rng, 8, 170, 420, Tone("#7f8fdc", "#b4cdf0"), WHITE)
        + hill((340, 380, 350, 390, 340, 370), Tone("#62b795", "#469c82"), 500)
        + strew(rng, [props.pine(Tone("#3f9f80", "#2b7a6c"))], 36, 380, 430, 0.36)
        + hill((430, 410, 440, 415, 435), Tone("#96dc74", "#3f9f5e"), rim="#bdf08e")
        + meadow_growth(rng, 460, "#57ad5e")
        + row(props.tree(LEAVES), (130, 470, 0.8), (1130, 455, 0.55), (1780, 470, 0.85))
        + row(props.tree(CHERRY), (640, 450, 0.6))
        + hill((900, 950, 970, 930, 890), Tone("#48a862", "#26705a"), rim="#6cc46e")
        + foreground(Tone("#2f8a5c", "#1f5c50"))
    )


def wild_hunt(rng):
    far, near = Tone("#4f9fa8", "#3a7f94"), Tone("#3f9a70", "#226259")
    shafts = "".join(fill(f"M{x} 0h110l-260 640h-220Z", ("#fff6c8", "#fff6c800"), 0.22) for x in (520, 900, 1780))
    return (
        land.sky("#2c4f96", "#5fa9b8", "#e6f2b8", horizon=520)
        + land.mountains(rng, 6, 170, 480, Tone("#5a86b8", "#9cc9c0"))
        + strew(rng, [props.pine(far)], 44, 450, 490, 0.95)
        + land.mist(380, 160, "#d8f5d0", 0.4)
        + hill((470, 455, 480, 455, 470), Tone("#7ccc6c", "#23695a"), rim="#a5e482")
        + row(props.bush(near), (250, 480, 0.9), (560, 474, 0.7), (1400, 474, 0.8), (1690, 480, 0.9))
        + land.clearing(330, 610, 300, 100, "#f3ffc4")
        + land.clearing(1590, 610, 300, 100, "#f3ffc4")
        + meadow_growth(rng, 510, "#3d9660")
        + row(props.tree(near), (10, 540, 2), (1915, 540, 2.1))
        + row(props.toadstool("#ff8f7a"), (70, 580, 1), (1850, 590, 1.1))
        + shafts
        + foreground(NIGHT_LEAVES)
        + land.motes(rng, 16, 300, 700, "#f6ffb0")
    )


def boss_raid(rng):
    basalt = Tone("#53305e", "#2c1a40")
    cracks = "M0 760l170-24l90 40l200-18l130 50M1920 740l-190 20l-80-34l-170 46l-150-8"
    cracks += "M260 776l-50 110l120 90M1480 772l70 120l-60 110"
    volcano = (
        fill("M1180 480L1480 200H1600L1920 480Z", basalt)
        + glow(1540, 190, 230, "#ff9a3c", 0.8)
        + fill("M1480 200H1600L1626 226L1590 222L1604 320L1560 240L1530 290L1512 228L1456 224Z", ("#ffe36e", "#f0502e"))
    )
    return (
        land.sky("#1e1238", "#66204f", "#e0553c", horizon=500)
        + land.moon(380, 270, 96, "#ffb08a")
        + cloud(250, 350, 1.8, "#3a1a48", 0.6)
        + cloud(1600, 150, 2, "#3a1a48", 0.7)
        + land.mountains(rng, 7, 260, 490, Tone("#5c2656", "#a53c4a"))
        + volcano
        + fill(rect(0, 450, WIDTH, 70), ("#ffd45e", "#f0502e"))
        + land.mist(380, 140, "#ff9a3c", 0.5)
        + hill((480, 495, 475, 495, 478), Tone("#64406e", "#241838"), rim="#c9605a")
        + line(cracks, "#ff6a2e", 18, 0.25)
        + line(cracks, "#ffb04a", 5)
        + strew(rng, [props.rock(basalt)], 20, 520, HEIGHT)
        + land.crag(30, 170, 600, 260, basalt)
        + land.crag(1900, 220, 600, 240, basalt)
        + row(props.crystals(RED), (110, 610, 0.9), (1820, 615, 0.8))
        + land.motes(rng, 40, 100, 1000, "#ff9a3c")
    )


def stadium(rng, wall, opening, sand, spectators):
    fans = ("#8f7fd6", "#d68fb8", "#7fb8d6", "#d6b87f", "#7fc9a8")
    return (
        props.arcade(210, 130, wall, opening, 16)
        + (props.crowd(rng, 338, fans) if spectators else "")
        + props.arcade(345, 140, wall, opening, 10)
        + land.paving(480, sand, "#3a2858")
        + line(ellipse(960, 720, 880, 190), WHITE, 10, 0.2)
        + line(ellipse(960, 720, 800, 160), WHITE, 4, 0.2)
    )


def arena(rng):
    bunting = [props.pennant(FESTIVE[i % 5]) for i in range(13)]
    return (
        land.sky("#221a66", "#6a46a8", "#f08a8a", horizon=360)
        + land.stars(rng, 70, 220)
        + stadium(rng, Tone("#9a82c8", "#67529e"), ("#2a2058", "#46357e"), Tone("#e0a878", "#6a4068"), spectators=True)
        + row(props.banner(BLUE), (192, 345, 0.7), (576, 345, 0.7))
        + row(props.banner(RED), (1344, 345, 0.7), (1728, 345, 0.7))
        + props.garland(0, 960, 150, 50, bunting)
        + props.garland(960, 1920, 150, 50, bunting)
        + row(props.brazier(), (56, 600, 1.1), (1864, 600, 1.1))
        + land.motes(rng, 14, 200, 600, "#ffd98a")
    )


def spar_arena(rng):
    marble = Tone("#e9def5", "#a797cc")
    return (
        land.sky("#3f78d8", "#9ad4ff", horizon=360)
        + cloud(380, 170, 1.4, WHITE)
        + cloud(1540, 190, 1.2, WHITE)
        + stadium(rng, Tone("#e6c9a8", "#b08f88"), ("#5a6fb8", "#8fb4e0"), Tone("#ecc98e", "#8f6668"), spectators=False)
        + row(props.banner(TEAL), *((x, 345, 0.7) for x in (192, 576, 1344, 1728)))
        + row(props.column(marble, 380), (40, 600, 1), (1880, 600, 1))
        + row(props.bush(LEAVES), (40, 206, 0.7), (1880, 206, 0.7))
    )


def bamboo_dojo(rng):
    far, near = Tone("#5f9c98", "#47808c"), Tone("#7cc96a", "#2f7d58")
    lanterns = [props.lantern(RED if i % 2 else ORANGE) for i in range(6)]
    return (
        land.sky("#35307e", "#a8609f", "#ffc08a", horizon=500)
        + land.sun(1480, 330, 90, "#ffe9b8")
        + land.mountains(rng, 6, 220, 490, Tone("#74589f", "#c98fa8"))
        + strew(rng, [props.bamboo(far)], 26, 480, 500, 0.42)
        + row(props.pagoda(RED), (360, 480, 0.85), (960, 480, 1.1), (1640, 480, 0.6))
        + land.paving(480, Tone("#c98f5e", "#5a3550"), "#2e1a38")
        + props.fence(490, "#b8404f")
        + land.clearing(330, 620, 290, 90, "#ffe9b8")
        + land.clearing(1590, 620, 290, 90, "#ffe9b8")
        + row(props.bamboo(near), (20, 640, 1.1), (76, 590, 0.9), (1850, 590, 0.9), (1905, 640, 1.1))
        + props.garland(0, 960, 170, 40, lanterns)
        + props.garland(960, 1920, 170, 40, lanterns)
    )


def waterfall_dojo(rng):
    cliff = Tone("#6f86b4", "#44598c")
    petals = "".join(
        place(fill(ellipse(0, 0, 9, 5), CHERRY.light), x, y, turn=rng.uniform(0, 180))
        for x, y in land.scatter(rng, 50, 150, 1000)
    )
    return (
        land.sky("#4a8ae0", "#c4ecff", horizon=400)
        + cloud(960, 130, 1.5, WHITE)
        + hill((130, 166, 166, 290, 290, 166, 166, 120), cliff, 520, "#6fc48a")
        + "".join(land.crag(x, top, 470, 300, cliff) for x, top in ((120, 200), (660, 260), (1250, 270), (1790, 190)))
        + land.water(rng, 440, 520, Tone("#8fe0f0", "#3f9fd0"))
        + land.waterfall(330, 162, 450, 150)
        + land.waterfall(1440, 162, 450, 150)
        + place(props.pagoda(BLUE, storeys=2), 960, 490, 1.1)
        + land.paving(490, Tone("#b9c4d8", "#4d5686"), "#2a2c58")
        + props.fence(498, "#a86a48")
        + row(props.tree(CHERRY), (40, 580, 1.7), (1880, 580, 1.7))
        + petals
    )


def summit_dojo(rng):
    clouds = "".join(cloud(x, 640 + 30 * (i % 2), 2.2, "#fff0f5", 0.9) for i, x in enumerate(range(0, WIDTH + 1, 320)))
    return (
        land.sky("#3a3a9a", "#b08ad8", "#ffd9b8", horizon=750)
        + land.stars(rng, 50, 260)
        + land.sun(700, 260, 90, "#fff3d0")
        + land.mountains(rng, 5, 200, 750, Tone("#6f6ac4", "#c4aee0"), WHITE)
        + clouds
        + hill((740, 680, 660, 680, 740), Tone("#f4f0ff", "#8f8fd0"))
        + place(props.pagoda(STAR), 960, 720, 1.3)
        + row(
            props.pine(Tone("#e4f4ff", "#5a8ab0")), (150, 830, 1.8), (380, 760, 1.1), (1560, 760, 1.1), (1780, 830, 1.8)
        )
        + row(props.crystals(TEAL), (640, 790, 0.8), (1290, 790, 0.8))
    )


def lab(rng):
    """A grotto at night where crystals grow; its glow lights the floor in the middle."""
    rock_tone = Tone("#3d3a7a", "#221d4d")
    return (
        land.sky("#120e36", "#2a2470", "#3f3f8f", horizon=560)
        + land.stars(rng, 90, 420)
        + land.moon(1500, 210, 70, "#d8f4ff")
        + land.mountains(rng, 6, 250, 560, Tone("#3a3f8c", "#5c6bb0"))
        + land.mist(520, 120, "#7fe8ff", 0.3)
        + glow(960, 700, 560, "#7fe8ff", 0.45)
        + land.paving(600, Tone("#5f5ca8", "#2e2a66"), "#1c1846")
        + land.crag(80, 120, 640, 330, rock_tone)
        + land.crag(1840, 140, 640, 320, rock_tone)
        + row(props.crystals(TEAL), (260, 700, 1.6), (420, 760, 1.0), (1500, 760, 1.1), (1680, 700, 1.7))
        + row(props.crystals(PINK), (120, 820, 1.2), (1800, 830, 1.3), (720, 660, 0.6), (1230, 660, 0.6))
        + row(props.lantern(GOLD), (600, 250, 1.2), (1320, 250, 1.2))
        + row(props.toadstool("#7fe8ff"), (340, 900, 1.1), (1590, 905, 1.0))
        + land.motes(rng, 40, 300, 1000, "#b9f3ff")
    )


BACKDROPS = {
    "Title": title,
    "Lab": lab,
    "Lobby": lobby,
    "StageMap": stage_map,
    "WildHunt": wild_hunt,
    "BossRaid": boss_raid,
    "Arena": arena,
    "SparArena": spar_arena,
    "ChallengeDojo": bamboo_dojo,
    "SparDojo": waterfall_dojo,
}
DOJOS = {"Bamboo": bamboo_dojo, "Waterfall": waterfall_dojo, "Summit": summit_dojo}


def _picture(scene, scale):
    return Picture(round(WIDTH * scale), round(HEIGHT * scale), place(scene(Random(scene.__name__)), scale=scale))


def pictures():
    return {f"Backdrops/{name}": _picture(scene, 1) for name, scene in BACKDROPS.items()} | {
        f"Dojo/{name}": _picture(scene, 0.5) for name, scene in DOJOS.items()
    }
