"""The kinds of equipment: primal cores and enchants, mana runes and meta crystals."""

from collections import namedtuple

from parts import COLOURS, PASSIVES
from wire import listed, slug

MAX_PRIMAL_GRADE = 15
MAX_MANA_GRADE = 5
NUMERALS = ("I", "II", "III")
# The word in a name for each gem colour; a prism stands for any of them.
COLOUR_WORDS = {colour: colour for colour in COLOURS} | {"Random": "Prism"}

# `effects` holds (kind, factor at grade 0); a factor counts once for every power gem matched.
PrimalCore = namedtuple("PrimalCore", "family tier effects")
ManaRune = namedtuple("ManaRune", "family tier colour effect")


def name_of(piece):
    return f"{piece.family} {NUMERALS[piece.tier - 1]}"


def primal_cores():
    plain = (("Fang", "Damage", 0.4), ("Shell", "Shield", 0.3), ("Bloom", "Heal", 0.22), ("Leech", "StealHealth", 0.25),
             ("Hammer", "BreakShield", 0.12))
    for word, kind, factor in plain:
        for tier in (1, 2, 3):
            yield PrimalCore(word + " Core", tier, [(kind, factor * (0.8 + 0.2 * tier))])
    for word, verb, factor in (("Well", "Gain", 0.7), ("Thief", "Steal", 0.4), ("Bane", "Destroy", 0.8)):
        for colour, colour_word in COLOUR_WORDS.items():
            yield PrimalCore(f"{colour_word} {word} Core", 2, [("Damage", 0.3), (verb + colour, factor)])


PRIMAL_CORES = {name_of(core): core for core in primal_cores()}
MANA_RUNES = {
    name_of(rune): rune
    for colour, colour_word in COLOUR_WORDS.items()
    for word, effect in (("Might", "Damage"), ("Mercy", "Heal"), ("Ward", "Shield"))
    for rune in [ManaRune(f"{colour_word} {word} Rune", 3 if colour == "Random" else 1, colour, effect)]
}


def effect_id(name, grade, position=0):
    return f"{slug(name)}.{grade}" + "+" * position


def primal_core_records():
    for name, core in PRIMAL_CORES.items():
        effects = [
            {"id": effect_id(name, grade, position), "grade": grade, "primalEffectType": kind,
             "factor": round(factor * (1 + 0.06 * grade), 2)}
            for position, (kind, factor) in enumerate(core.effects)
            for grade in range(MAX_PRIMAL_GRADE + 1)
        ]
        yield {"id": slug(name), "name": name, "salvageDustQuantity": 10 * core.tier,
               "salvageItemName": "Meta Fragment", "salvageItemQuantity": core.tier,
               "primalEffectBases": listed(effects)}


def mana_core_records():
    for name, rune in MANA_RUNES.items():
        any_colour = rune.colour == "Random"
        step = 20 if any_colour else 10
        effects = []
        for grade in range(MAX_MANA_GRADE + 1):
            boost = 0.05 * rune.tier + 0.03 * grade
            rows = ((rune.effect, step, boost), (rune.effect, 2 * step, 2 * boost),
                    ("Gain" + rune.colour, 0, 2 + grade))
            effects += [{"id": effect_id(name, grade, position), "grade": grade, "effectType": kind,
                         "threshold": threshold, "factor": factor}
                        for position, (kind, threshold, factor) in enumerate(rows)]
        yield {"id": slug(name), "name": name, "manaColor": "All" if any_colour else rune.colour,
               "salvageDustQuantity": 10 * rune.tier, "salvageItemName": "Meta Fragment",
               "salvageItemQuantity": rune.tier, "manaCoreEffectBases": listed(effects)}


def enchant_records():
    kinds = ["Break" + colour for colour in (*COLOURS, "Power", "Random")]
    for strength, crystal in enumerate(("PrimeCrystal", "PrimeCrystal2", "PrimeCrystal3"), 1):
        for sequence, (kind, rate) in enumerate(zip(kinds, (0.25, 0.25, 0.25, 0.1, 0.15)), 1):
            yield {"id": f"enchant-{kind.lower()}-{strength}", "key": crystal, "type": kind, "factor": strength,
                   "rate": rate, "rank": strength + 2, "sequence": sequence}


CRYSTAL_GRADES = ("Chipped", "Rough", "Polished", "Gleaming", "Radiant", "Perfect")
# Each type's affinity and special perks. The three share the passive effects out among them as their traits.
CRYSTAL_TYPES = {
    "Cresence": ("Moon", ("HealSurge", "Overheal", "ShieldBash")),
    "Fiery": ("Sun", ("MightSurge", "Berserker", "Piercer")),
    "Glacier": ("Star", ("ShieldSurge", "Assassin")),
}
PERK_FACTORS = {"HealSurge": 0.05, "ShieldSurge": 0.05, "MightSurge": 0.04, "Berserker": 0.02, "Overheal": 0.2,
                "ShieldBash": 0.08, "Piercer": 0.3, "Assassin": 0.1}
FIRST_GRADE_WITH_PERK = 3


def crystal_name(crystal_type, grade):
    return f"{CRYSTAL_GRADES[grade]} {crystal_type} Crystal"


def trait_range(category, kind, factor, grade):
    step = 1 if isinstance(factor, int) else 0.01
    lowest = factor + step * grade
    return {"category": category, "type": kind, "minFactor": lowest, "maxFactor": lowest + 3 * step,
            "deltaFactor": step}


def crystal_record(crystal_type, grade):
    affinity, perks = CRYSTAL_TYPES[crystal_type]
    own_passives = PASSIVES[list(CRYSTAL_TYPES).index(crystal_type)::len(CRYSTAL_TYPES)]
    traits = [trait_range("Traits", kind, factor, grade) for kind, factor in own_passives]
    has_perk = grade >= FIRST_GRADE_WITH_PERK
    if has_perk:
        traits += [trait_range("Specials", perk, PERK_FACTORS[perk], grade) for perk in perks]
    record = {"name": crystal_name(crystal_type, grade), "type": crystal_type, "affinity": affinity,
              "craftable": int(grade == 0), "essenceRequired": 3, "shardRequired": 5000, "grade": grade,
              "traitsNo": 1 + (grade + 1) // 2, "specialsNo": int(has_perk), "salvagable": 1,
              "salvageReturn": 1 + 2 * grade, "metaTraitBases": listed(traits)}
    if grade < len(CRYSTAL_GRADES) - 1:
        record |= {"upgradable": 1, "upgradeEssenceRequired": 3 * (grade + 1),
                   "upgradeShardRequired": 5000 * 2**grade, "upgradeRate": 0.9 - 0.15 * grade}
    return record


def meta_records():
    for crystal_type, (affinity, _) in CRYSTAL_TYPES.items():
        for grade in range(len(CRYSTAL_GRADES)):
            yield crystal_record(crystal_type, grade)
        yield {"name": crystal_type + " Essence", "type": "Essence", "affinity": affinity, "craftable": 1}
