"""The icons of gems, classes, statistics, effects, enchants and battle modes, named as the game's enumerations are."""

from geometry import circle, rect, regular
from motifs import gear, gems, nature, signs, things
from motifs.compose import badged, framed, tagged
from palette import (
    BLUE,
    BRONZE,
    CREAM,
    GOLD,
    GREEN,
    LIME,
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
    Tone,
    deepen,
)
from svg import icons, inked, place

COLOUR_GEMS = {"Moon": gems.moon(), "Star": gems.star(), "Sun": gems.sun()}
GEMS = COLOUR_GEMS | {"Power": gems.power(), "Rainbow": gems.rainbow(), "Random": gems.rainbow()}

CLASSES = {
    "Plant": (GREEN, nature.leaf(CREAM)),
    "Reptile": (STAR, nature.serpent(CREAM)),
    "Dusk": (deepen(TEAL), nature.bat(CREAM)),
    "Beast": (GOLD, nature.paw()),
    "Bug": (RED, nature.beetle(CREAM)),
    "Mech": (SLATE, signs.gear(CREAM)),
    "Aquatic": (BLUE, nature.fish(CREAM)),
    "Bird": (PINK, nature.feather()),
    "Dawn": (Tone("#d4d0ff", "#8d86f0"), nature.sunrise(CREAM)),
}

# What is done to a gem, as the small sign in its corner.
GEM_ACTIONS = {"Gain": signs.plus(GREEN), "Steal": gear.magnet(), "Destroy": signs.cross(RED), "Break": gear.hammer()}

COMBAT = {
    "Damage": gear.sword(),
    "Shield": gear.shield(),
    "Heal": badged(nature.heart(GREEN), signs.plus()),
    "StealHealth": badged(nature.heart(), GEM_ACTIONS["Steal"]),
    "BreakShield": gear.broken_shield(),
}


def _effects():
    effects = COMBAT | {"None": signs.forbidden(), "BreakPower": badged(GEMS["Power"], GEM_ACTIONS["Break"])}
    for action, sign in GEM_ACTIONS.items():
        effects |= {action + gem: badged(GEMS[gem], sign) for gem in (*COLOUR_GEMS, "Random")}
    for source, before in COLOUR_GEMS.items():
        effects |= {
            f"Convert{source}To{target}": place(before, -22, -22, 0.56)
            + place(after, 17, 17, 0.68)
            + place(signs.arrow(turn=135), -6, -6, 0.34)
            for target, after in COLOUR_GEMS.items()
            if target != source
        }
    return effects


def _stats():
    return (
        COMBAT
        | {
            "Health": nature.heart(),
            "Speed": nature.wing(),
            "Skill": gems.glint(STAR),
            "Morale": nature.flame(),
            "Accuracy": gear.target(),
            "Dodge": nature.wind(),
            "Affinity": gems.rainbow(),
            "Critical": gear.burst(),
            "Defense": gear.helmet(),
            "Stamina": gear.boot(),
            "Heart": nature.heart(),
            "AddHealth": badged(nature.heart(), signs.plus(GREEN)),
            "AddStamina": badged(gear.boot(), signs.plus(GREEN)),
            "EnergyReduction": badged(gems.bolt(), signs.arrow(GREEN, 180)),
            "Dice": gear.die(),
            "Duration": things.hourglass(),
            "ZXP": tagged(gems.cut_stone(STAR), "ZXP"),
            "Experience": tagged(gems.cut_stone(GREEN), "XP"),
            "Shard": gems.shard(),
            "Energy": gems.bolt(),
            "Battle": gear.swords(),
            "Level": signs.arrow(GREEN),
            "Parts": nature.horn(),
            "Feature": things.rosette(BLUE, gems.star(GOLD)),
            "Enlist": badged(signs.bust(), signs.plus(GREEN)),
            "Grade": gems.star(GOLD),
            "Scout": things.compass(),
            "MapSize": things.chart(),
        }
        | {f"Gain{gem}": badged(GEMS[gem], GEM_ACTIONS["Gain"]) for gem in (*COLOUR_GEMS, "Random")}
    )


def _modes():
    rising, falling = signs.arrow(GREEN), signs.arrow(RED, 180)
    return {
        "Headstrong": (ORANGE, gear.helmet()),
        "Weakstart": (SLATE, badged(nature.heart(), falling)),
        "Nullshield": (SLATE, place(gear.shield(), scale=0.8) + signs.forbidden()),
        "Bloodmoon": (NIGHT, badged(gems.moon(RED), nature.drop(RED))),
        "Bomber": (ORANGE, gear.bomb()),
        "Slasher": (RED, nature.claws()),
        "TriggerOverload": (STAR, badged(signs.gear(), gems.bolt())),
        "Overheal": (GREEN, badged(nature.heart(), gear.shield())),
        "Piercer": (TEAL, gear.spear()),
        "ShieldBash": (BLUE, badged(gear.shield(), gear.burst())),
        "MightSurge": (RED, badged(gear.sword(), rising)),
        "HealSurge": (GREEN, badged(nature.heart(), rising)),
        "ShieldSurge": (BLUE, badged(gear.shield(), rising)),
        "Resourceful": (GOLD, things.pouch(BRONZE, gems.star())),
        "Berserker": (RED, gear.axe()),
        "MetalArmor": (BRONZE, gear.shield(STEEL)),
        "CrossSlasher": (PINK, gear.swords()),
        "Thunderstrike": (NIGHT, place(gems.bolt(), 0, 16, 0.72) + place(nature.cloud(), 0, -20, 0.9)),
        "ManaVoid": (NIGHT, nature.swirl(STAR.light)),
        "ManaSwap": (LIME, signs.swap(SUN, MOON)),
    }


def _enchant(gem):
    return inked(regular(4, 51), deepen(PINK, 0.35)) + place(gem, scale=0.62) + place(gems.glint(), 28, -28, 0.4)


def pictures():
    return (
        icons("Gems", GEMS)
        | icons("Classes", {name: framed(circle(0, 0, 48), tone, motif) for name, (tone, motif) in CLASSES.items()})
        | icons(
            "PartGems",
            {name: gems.cut_stone(tone) for name, (tone, _) in CLASSES.items()}
            | {"None": inked(regular(6, 47), deepen(NIGHT, 0.5))},
        )
        | icons("Effect", _effects())
        | icons("Stats", _stats())
        | icons("Enchant", {f"Break{gem}": _enchant(GEMS[gem]) for gem in (*COLOUR_GEMS, "Power", "Random")})
        | icons(
            "Modes", {name: framed(rect(-48, -48, 96, 96, 24), tone, motif) for name, (tone, motif) in _modes().items()}
        )
    )
