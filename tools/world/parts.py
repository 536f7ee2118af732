"""Body parts and their skills. Between them they use every kind of active, passive and trigger effect."""

from collections import namedtuple

from classes import CLASSES, SLOTS
from wire import listed, slug

MAX_SKILL_LEVEL = 10
GROWTH_PER_LEVEL = 0.1
STAGE_SUFFIXES = ("", " Plus", " Prime")

COLOURS = ("Moon", "Star", "Sun")
STAT_NAMES = ("Health", "Speed", "Skill", "Morale")
RESOURCE_EFFECTS = [verb + colour for verb in ("Gain", "Steal", "Destroy") for colour in (*COLOURS, "Random")]
UTILITY_EFFECTS = (
    RESOURCE_EFFECTS
    + [f"Convert{source}To{target}" for source in COLOURS for target in COLOURS if source != target]
    + ["Break" + colour for colour in (*COLOURS, "Power", "Random")]
)
# The passive effects with their strength at level 1.
PASSIVES = (
    [("Inc" + stat, 2) for stat in STAT_NAMES]
    + [("Inc" + name, 0.05) for name in ("MaxHealth", "Damage", "HealPower", "ShieldPower", "SkillAffinity")]
    + [(f"Inc{name}Rate", 0.03) for name in ("Dodge", "Accuracy", "Critical", "Defense")]
    + [("Inc" + colour, 2) for colour in (*COLOURS, "Power")]
    + [("Dec" + stat, 1) for stat in STAT_NAMES]
    + [(f"Swap{source}To{target}", 3) for source in STAT_NAMES for target in STAT_NAMES if source != target]
)
# What sets a trigger off, what it then does and how strongly.
TRIGGERS = (
    ("BreakMoon", "Heal", 0.1), ("ReceiveDamage", "Shield", 0.15), ("EndTurn", "GainMoon", 1),
    ("DealCritical", "GainSun", 2), ("BreakSun", "Damage", 0.15), ("BreakPower", "Shield", 0.25),
    ("BreakStar", "Shield", 0.15), ("Dodge", "Damage", 0.5), ("ReceiveHeal", "GainStar", 2),
    ("ReceiveShield", "Heal", 0.15), ("ReceiveShieldBreak", "Damage", 0.6), ("LifeSteal", "StealRandom", 2),
    ("Attack", "StealHealth", 0.1), ("BreakShield", "Damage", 0.4), ("EnemyShield", "BreakShield", 0.15),
    ("ReceiveLifeSteal", "Heal", 0.3), ("EnemyHeal", "DestroyRandom", 3),
)

# Parts that only a morph scroll gives: the scroll, the slot, and a part for each of these classes.
MORPH_CLASSES = ("Plant", "Reptile", "Beast", "Bug", "Aquatic", "Bird")
SCROLLS = (
    ("Morph Scroll", "Horn", "Daisy Crown, Dragon Nub, Lucky Horseshoe, Glow Bulb, Narwhal Tusk, Paper Crane"),
    ("Winter Morph Scroll", "Horn", "Icy Thorn, Glacier Helm, Frost Fanghorn, Frozen Maw, Frosty Fin, Snow Feather"),
    ("Elder Morph Scroll", "Tail", "Vine Spike, Ironhide, Feral Lash, Chitin Snap, Spiral Hook, Skyplume"),
    ("Divine Morph Scroll", "Ears", "Blessed Sprout, Golden Frill, Lion Ear, Radiant Feeler, Pearly Gill, Shiny Wing"),
    ("Infernal Morph Scroll", "Eyes",
     "Cinderoot Gaze, Magma Eyes, Rage Glare, Ember Ocelli, Seafire Pearl, Phoenix Vision"),
    ("Aether Morph Scroll", "Mouth", "Moonpetal, Shedfang, Sunhowl, Sunsting, Starleech, Starwhistle"),
    ("Verdant Morph Scroll", "Back", "Grovewarden, Mosshide, Sunbriar, Pollenspire, Lotuswake, Seedglider"),
)

# `variant` picks from the effect tables: it differs for each class and evolution, and for each morph.
Part = namedtuple("Part", "part_id name kind slot stage variant scroll")
Skill = namedtuple("Skill", "cost active passive trigger", defaults=(0, (), (), ()))


def part_id(slot, name, stage=1):
    return f"{slot.lower()}-{slug(name)}" + (f"-{stage}" if stage > 1 else "")


def stage_count(slot):
    return 3 if slot == "Horn" else 2


def all_parts():
    for index, kind in enumerate(CLASSES):
        for slot, name in zip(SLOTS, kind.parts):
            for stage in range(1, stage_count(slot) + 1):
                variant = index + len(CLASSES) * (stage - 1)
                yield Part(part_id(slot, name, stage), name + STAGE_SUFFIXES[stage - 1], kind, slot, stage, variant, "")
    for scroll, slot, names in SCROLLS:
        for variant, (name, class_name) in enumerate(zip(names.split(", "), MORPH_CLASSES)):
            kind = next(kind for kind in CLASSES if kind.name == class_name)
            yield Part(part_id(slot, name), name, kind, slot, 3, variant, scroll)


PARTS = {part.part_id: part for part in all_parts()}

# Worn only by monsters of the chimera kind, so that lists of the players' parts leave it out.
CHIMERA_PART = Part("mouth-chimera-maw", "Chimera Maw", next(kind for kind in CLASSES if kind.name == "Beast"), "Mouth",
                    1, 5, "")


def pick(table, index):
    return table[index % len(table)]


def first_level_skill(part):
    """Eyes and ears work by themselves and cost nothing; the other four parts make up the creature's attack."""
    variant, power = part.variant, 1 + 0.2 * (part.stage - 1)
    if part.slot == "Eyes":
        return Skill(passive=[pick(PASSIVES, variant)])
    if part.slot == "Ears":
        return Skill(passive=[pick(PASSIVES, 2 * len(CLASSES) + variant)], trigger=[pick(TRIGGERS, variant)])
    if part.slot == "Back":
        return Skill(4, [pick([("Shield", 0.6 * power), ("Shield", 0.7 * power), ("Heal", 0.45 * power)], variant)])
    if part.slot == "Horn":
        breaks = [("BreakShield", 0.2)] if variant % 3 == 1 else []
        return Skill(5, [("Damage", (1.7 if breaks else 2.0) * power)] + breaks)
    if part.slot == "Mouth":
        bite = ("StealHealth", 0.8 * power) if variant % 3 == 2 else ("Damage", 1.4 * power)
        return Skill(4, [bite] + ([(pick(UTILITY_EFFECTS, len(CLASSES) + variant), 2)] if part.stage > 1 else []))
    return Skill(4, [("Damage", 0.9 * power), (pick(UTILITY_EFFECTS, variant), 2)])


def at_level(factor, level):
    """Whole factors count gems or stat points, and stay whole."""
    if isinstance(factor, int):
        return factor + (level - 1) // 3
    return round(factor * (1 + GROWTH_PER_LEVEL * (level - 1)), 2)


def part_lists():
    """The five lists of the download that describe parts and skills."""
    parts, skills, actives, passives, triggers = [], [], [], [], []
    for number, part in enumerate([*PARTS.values(), CHIMERA_PART], 1):
        special = "Chimera" if part is CHIMERA_PART else "Morph" if part.scroll else ""
        parts.append({"id": f"p{number}", "zibobaseID": part.kind.name.lower(), "partId": part.part_id,
                      "partName": part.name, "specialType": special, "partType": part.slot})
        skill = first_level_skill(part)
        for level in range(1, MAX_SKILL_LEVEL + 1):
            owner = f"s{len(skills) + 1}"
            cost = skill.cost + (level - 1) // 4 if skill.cost else 0
            skills.append({"id": owner, "partbaseID": f"p{number}", "level": level,
                           part.kind.affinity.lower() + "Req": cost})
            for kind, factor in skill.active:
                actives.append({"skillbaseID": owner, "activeEffectType": kind, "factor": at_level(factor, level)})
            for kind, factor in skill.passive:
                passives.append({"skillbaseID": owner, "passiveEffectType": kind, "factor": at_level(factor, level)})
            for event, kind, factor in skill.trigger:
                triggers.append({"skillbaseID": owner, "triggerEventType": event, "triggerEffectType": kind,
                                 "factor": at_level(factor, level)})
    return {
        "listPartBases": listed(parts),
        "listSkillBases": listed(skills),
        "listActiveSkillEffectBases": listed(actives),
        "listPassiveSkillEffectBases": listed(passives),
        "listTriggerSkillEffectBases": listed(triggers),
    }


def scroll_records():
    for part in PARTS.values():
        if part.scroll:
            yield {"id": "scroll-" + part.part_id, "name": part.scroll, "partId": part.part_id,
                   "rate": 25 - 3 * part.variant}
