"""Currencies, items and equipment. Each table row is a picture, named as the catalogue names it."""

from geometry import rect, spikes
from motifs import buildings, gear, gems, nature, signs, things
from motifs.compose import badged, tagged
from palette import (
    BLUE,
    BRONZE,
    CREAM,
    GOLD,
    GREEN,
    ICE,
    MOON,
    NIGHT,
    ORANGE,
    PINK,
    RED,
    SLATE,
    STAR,
    STEEL,
    SUN,
    TEAL,
    WOOD,
    deepen,
    lighten,
)
from sets.effects import COMBAT, GEM_ACTIONS, GEMS
from svg import glow, icons, inked, pair, place

# The colours of cores and runes: name -> (tone, gem).
COLOURS = {
    "Moon": (MOON, GEMS["Moon"]),
    "Star": (STAR, GEMS["Star"]),
    "Sun": (SUN, GEMS["Sun"]),
    "Prism": (PINK, GEMS["Rainbow"]),
}
ELEMENTS = {
    "Fiery": (ORANGE, nature.flame()),
    "Glacier": (MOON, nature.snowflake()),
    "Cresence": (STAR, gems.moon(lighten(STAR))),
}
CRYSTAL_GRADES = ("Chipped", "Rough", "Polished", "Gleaming", "Radiant", "Perfect")
SEASONS = (
    (ICE, nature.snowflake()),
    (WOOD, nature.horn()),
    (GOLD, nature.wing()),
    (RED, nature.flame()),
    (STAR, gems.star()),
    (GREEN, nature.leaf()),
)


def core(tone, emblem, metal=STEEL, claws=4):
    return gems.setting(metal, claws) + place(gems.orb(tone), scale=0.69) + place(emblem, scale=0.5)


def primal_cores():
    cores = {
        "Fang Core": core(RED, COMBAT["Damage"]),
        "Shell Core": core(BLUE, COMBAT["Shield"]),
        "Bloom Core": core(GREEN, nature.flower()),
        "Leech Core": core(NIGHT, nature.drop(RED)),
        "Hammer Core": core(ORANGE, gear.hammer()),
    }
    for colour, (tone, gem) in COLOURS.items():
        for kind, action, metal, claws in (
            ("Well", "Gain", GOLD, 6),
            ("Thief", "Steal", BRONZE, 3),
            ("Bane", "Destroy", STEEL, 8),
        ):
            cores[f"{colour} {kind} Core"] = core(deepen(tone, 0.5), gem, metal, claws) + place(
                GEM_ACTIONS[action], 30, 30, 0.44
            )
    return cores


def mana_runes():
    emblems = {"Might": gear.sword(), "Mercy": nature.heart(CREAM), "Ward": gear.shield(CREAM)}
    return {
        f"{colour} {kind} Rune": gems.tablet(tone) + place(emblem, -1, -2, 0.58) + place(gem, 30, 31, 0.42)
        for colour, (tone, gem) in COLOURS.items()
        for kind, emblem in emblems.items()
    }


def crystal(tone, grade):
    """Grows from a chip to a winged jewel."""
    shapes = (
        place(gems.shard(tone), 0, 4, 0.68, 24),
        gems.shard(tone),
        gems.cluster(tone),
        place(gems.cut_stone(tone, 5), 0, 3, 0.95),
        inked(spikes(8, 51, 36), GOLD, 5) + place(gems.cut_stone(tone, 8), scale=0.74),
        pair(place(nature.wing(GOLD), 24, -14, 0.6, -12))
        + place(gems.diamond(tone), 0, 12, 0.82)
        + place(gear.crown(), 0, -30, 0.42),
    )
    return shapes[grade]


def meta_crystals():
    return {
        f"{name} {element} Crystal": crystal(tone, grade) + place(emblem, 32, 32, 0.38)
        for element, (tone, emblem) in ELEMENTS.items()
        for grade, name in enumerate(CRYSTAL_GRADES)
    }


def essences():
    return {
        f"{element} Essence": things.potion(deepen(tone, 0.15), emblem) for element, (tone, emblem) in ELEMENTS.items()
    }


def currencies():
    return {
        "Gem": gems.diamond(),
        "Shard": gems.shard(),
        "Energy": gems.bolt(),
        "ZXP": tagged(gems.cut_stone(STAR), "ZXP"),
        "Exp": tagged(gems.cut_stone(GREEN), "XP"),
        "Token": gems.coin() + place(gems.glint(), scale=0.56),
        "Valor": things.medal(GOLD, STAR),
        "SeasonPoint": gems.coin(STAR) + place(gems.star(GOLD), scale=0.6),
        "HunterPoint": gems.coin(GREEN) + place(nature.paw(), scale=0.56),
        "ExplorePoint": things.compass(),
        "DojoPoint": gems.coin(ORANGE) + place(buildings.pagoda(), 0, -2, 0.58),
        "ArenaPoint": gems.coin(BLUE) + place(gear.swords(), scale=0.58),
    }


def goods():
    rising = signs.arrow(GREEN)
    return {
        "Icon": inked(rect(-44, -44, 88, 88, 14), GOLD)
        + inked(rect(-33, -33, 66, 66, 7), NIGHT, 4)
        + place(signs.bust(), 0, 1, 0.64),
        "AuthBadge": things.rosette(BLUE, gear.swords()),
        "HonorCore": core(RED, gear.crown(), GOLD, 8),
        "AuthCharm": things.pendant(core(BLUE, gems.glint(), GOLD)),
        "EnergyPack": things.potion(BLUE, gems.bolt()),
        "ZxpBooster": badged(tagged(things.flask(STAR), "ZXP"), rising),
        "ShardBooster": badged(things.potion(deepen(TEAL), gems.shard()), rising),
        "ExpBooster": badged(tagged(things.flask(GREEN), "XP"), rising),
        "TransCrystal": badged(gems.shard(RED), signs.cycle()),
        "PrimalChest": things.chest(WOOD, STEEL, gems.orb(RED)),
        "PrimalChest2": things.chest(RED, GOLD, gems.orb(SUN)),
        "ManaChest": things.chest(BLUE, STEEL, gems.tablet(STAR)),
        "PrimalCore": core(RED, ""),
        "ManaCore": gems.tablet(MOON) + place(nature.swirl(), scale=0.56),
        "MetaCrystal": gems.cluster(STAR),
        "PrimalDust": gems.dust(ORANGE),
        "ManaDust": things.pouch(BLUE, gems.glint()),
        "SpiritDust": gems.dust(TEAL),
        "MetaFragment": gems.splinters(),
        "SpiritStone": gems.tablet(deepen(TEAL, 0.4)) + place(nature.flame(TEAL), scale=0.62),
        "SpiritScroll": things.scroll(TEAL, nature.flame(TEAL)),
        "MorphScroll": things.scroll(PINK, nature.butterfly()),
        "PrimeCrystal": badged(gems.shard(PINK), gems.glint()),
        "PrimeCrystal2": badged(gems.cluster(PINK), gems.glint()),
        "PrimeCrystal3": inked(spikes(12, 51, 38), GOLD, 4)
        + place(badged(gems.cluster(PINK), gems.glint()), scale=0.9),
        "SummonStone": summon_stone(STAR),
        "BossThornberry": nature.berry(),
        "BossGhost": nature.ghost(),
        "SeasonPass4": things.ticket(GOLD, gear.crown(CREAM)),
        "SeasonPass4Off": things.ticket(SLATE, gear.crown(STEEL)),
        "GrowthPass0": things.ticket(GREEN, nature.leaf(CREAM)),
    }


def summon_stone(tone):
    return gems.tablet(deepen(SLATE, 0.2)) + glow(0, 0, 40, tone.light) + place(nature.fiend(tone), scale=0.6)


def series():
    return {f"MorphScroll{number}": things.scroll(tone, emblem) for number, (tone, emblem) in enumerate(SEASONS, 1)} | {
        f"SummonStone{number}": summon_stone(tone) for number, tone in enumerate((GREEN, BLUE, RED), 1)
    }


def accessories():
    slots = {
        "air": (glow(0, 0, 56, SUN.light) + place(nature.beetle(SUN), scale=0.85), things.balloon(), nature.cloud()),
        "cheek": (nature.heart(PINK), gems.star(GOLD), nature.claws(RED)),
        "ground": (nature.mushroom(), things.basket(), things.lantern()),
        "hip": (things.pouch(WOOD, gems.coin()), things.potion(BLUE), things.backpack()),
        "neck": (gear.scarf(), gear.bell(), things.pendant(gems.coin(STEEL) + place(gems.moon(), scale=0.6))),
    }
    return {f"{slot}1{letter}": motif for slot, motifs in slots.items() for letter, motif in zip("abc", motifs)}


def pictures():
    cores, runes, crystals = primal_cores(), mana_runes(), meta_crystals() | essences()
    # Equipment is also an item, whose picture is its name without spaces.
    equipment = {name.replace(" ", ""): motif for name, motif in (cores | runes | crystals).items()}
    return (
        icons("Item", currencies() | goods() | series() | equipment)
        | icons("Primal", cores)
        | icons("Mana", runes)
        | icons("Meta", crystals)
        | icons("Accessory", accessories())
    )
