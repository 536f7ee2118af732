"""Battle modes, the kinds of dojo, and the dojos themselves."""

from equipment import effect_id

MODES = (
    ("Headstrong", "Headstrong", 10, "Both sides start with 10 of each mana."),
    ("Weakstart", "Weak Start", 0.5, "Both sides start at half health."),
    ("Nullshield", "Null Shield", 1, "Shields vanish at the start of every round."),
    ("Bloodmoon", "Blood Moon", 0.05, "Maximum health shrinks by 5% every round."),
    ("Bomber", "Bomber", 1, "A move also bursts the blocks around it."),
    ("Slasher", "Slasher", 1, "A move also clears its whole row or column."),
    ("TriggerOverload", "Trigger Overload", 2, "Trigger effects are twice as strong."),
    ("Resourceful", "Resourceful", 2, "All mana gains are doubled."),
    ("MetalArmor", "Metal Armor", 1, "Defense works even without a shield."),
    ("CrossSlasher", "Cross Slasher", 1, "A move also clears its diagonals."),
    ("Thunderstrike", "Thunderstrike", 2, "A move also strikes 2 power blocks."),
    ("ManaVoid", "Mana Void", 0.5, "Half of all mana is lost every round."),
    ("ManaSwap", "Mana Swap", 1, "The sides trade their mana every round."),
)

# By level: the picture, the caps on creature level, part level, spirit grade and core grade, and the dojos' names.
KINDS = (
    ("Bamboo", (10, 3, 0, 5), ("Rustling Reeds", "Teacup Terrace", "Firefly Hall", "Panda Porch")),
    ("Waterfall", (25, 6, 3, 10), ("Misty Steps", "Otter's Rest", "Rainbow Basin", "Koi Corner")),
    ("Summit", (40, 10, 6, 15), ("Cloudtop Court", "Eagle's Perch", "Echo Ledge", "The Last Lantern")),
)


def mode_records():
    for kind, name, factor, desc in MODES:
        yield {"name": name, "type": kind, "desc": desc, "factor": factor, "weight": 10}


def gym_base_records():
    for level, (picture, (base, part, spirit, primal), _) in enumerate(KINDS, 1):
        cost = 500 * 4 ** (level - 1)
        yield {"id": f"dojo-level-{level}", "level": level, "name": picture + " Dojo", "shardCost": cost,
               "expReward": 2 * cost, "shardEarnRate": 120 * level**2, "dojoPointRate": 10 * level,
               "honorCoreRate": level // 3, "challengeCost": level,
               "challengeLock": 10, "occupyLock": 30, "repeatLock": 60,
               "maxBaseLevel": base, "maxPartLevel": part, "maxSpiritGrade": spirit, "maxPrimalGrade": primal,
               "allowPrimalEnchant": level > 1}


def gym_records():
    """At each level the first two dojos are plain, and the others are fought under a mode."""
    modes = iter(("Bomber", "Headstrong", "Resourceful", "Slasher", "Thunderstrike", "MetalArmor"))
    for level, (picture, _, names) in enumerate(KINDS, 1):
        for position, name in enumerate(names, 1):
            last = position == len(names)
            yield {"id": f"dojo-{level}-{position}", "name": name, "level": level, "image": picture,
                   "defaultModeBase": next(modes) if position > 2 else "",
                   "defaultTrainerManaCoreEffectBaseId": effect_id("Prism Might Rune III", level) if last else ""}
