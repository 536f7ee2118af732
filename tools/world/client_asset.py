"""The catalogue asset that ships with the client: what it knows before, and besides, any download."""

import itertools
import re

from campaign import MONSTERS
from classes import CLASSES, SLOTS
from creatures import STARTERS, creature, random_creature
from equipment import CRYSTAL_GRADES, CRYSTAL_TYPES, MAX_PRIMAL_GRADE, NUMERALS, PERK_FACTORS
from items import SHOP_CATEGORIES
from lands import ACCESSORIES, ACCESSORY_RARITIES
from parts import PASSIVES, RESOURCE_EFFECTS, TRIGGERS, UTILITY_EFFECTS
from quests import MAX_SEASON_LEVEL, QUEST_CATEGORIES
from wire import compact, slots, trimmed

MAX_LEVEL = 40
RANKS = ("Basic", "Common", "Rare", "Epic", "Legendary", "Mystic", "Divine", "Eternal")
TOURNAMENT_TEAMS = ("Acorn Army", "Bubble Brigade", "Cinder Club", "Dewdrop Dynamos", "Echo Elders", "Fluff Force",
                    "Gear Grinders", "Honey Hooligans", "Ivy Irregulars", "Jelly Jesters", "Kelp Kickers",
                    "Lantern League", "Moss Mob", "Night Nappers", "Orchard Outlaws", "Pebble Pals")
TOURNAMENT_LEVEL = 16


def tables():
    dust = [10 + 5 * grade * (grade + 1) for grade in range(MAX_PRIMAL_GRADE + 1)]
    return {
        "levelExpRequiredMap": [round(50 * level**1.5 + 2 * level**3, -1) for level in range(1, MAX_LEVEL + 1)],
        "partLevelExpRequiredMap": [2000 * 3**step for step in range(6)] + [972_000, 1_944_000, 3_888_000],
        "seasonExpRequiredMap": [100 + 10 * (level // 5) for level in range(MAX_SEASON_LEVEL + 1)],
        "spiritGradeShardRequired": [10_000 * 2**grade for grade in range(7)],
        "spiritGradeStoneRequiredTierNormal": [1, 2, 3, 5, 8, 12, 18],
        "spiritGradeStoneRequiredTierMedium": [2, 3, 5, 8, 12, 18, 26],
        "spiritGradeStoneRequiredTierHigh": [3, 5, 8, 12, 18, 26, 36],
        "essenceRequiredBySpiritGrade": [1, 2, 3, 4, 5, 6, 8],
        "morphCountByTierAndSpiritGrade": [min(6, grade * (tier + 5) // 15 + (grade > 0))
                                           for tier in range(1, 11) for grade in range(7)],
        "primalGradeDustRequiredMap": dust,
        # A reset returns four fifths of what the grades cost.
        "primalGradeDustObtainedMap": [spent * 4 // 5 for spent in itertools.accumulate([0] + dust[:-1])],
    }


def label(member):
    """An enumeration member as a player would read it."""
    known = {"StealHealth": "Lifesteal", "BreakShield": "Shieldbreak", "LifeSteal": "Lifesteal"}
    words = known.get(member) or re.sub(r"(?<=[a-z])(?=[A-Z])", " ", member)
    prefixes = {"Inc ": "+", "Dec ": "Enemy -", "Swap ": "", "Convert ": "", "Break ": "Crush "}
    for prefix, replacement in prefixes.items():
        words = re.sub("^" + prefix, replacement, words)
    return words.replace(" To ", " to ")


def filters():
    combat = ["Damage", "Shield", "Heal", "StealHealth", "BreakShield"]
    passives = [kind for kind, _ in PASSIVES]
    by_member = {
        "partClass": ("All Classes", [kind.name for kind in CLASSES]),
        "partType": ("All Parts", SLOTS),
        "active": ("All Actives", combat + UTILITY_EFFECTS),
        "passive": ("All Passives", passives),
        "triggerEvent": ("All Triggers", [event for event, *_ in TRIGGERS]),
        "triggerEffect": ("All Effects", list(dict.fromkeys(effect for _, effect, _ in TRIGGERS))),
        "primalEffect": ("All Effects", combat + RESOURCE_EFFECTS),
        "metaEffect": ("All Effects", passives + list(PERK_FACTORS)),
    }
    # The first label, the value that goes with it, the form of the other labels, and their values.
    by_value = {
        "partStage": ("All Stages", 0, "Stage {}", (1, 2)),
        "primalTier": ("All Tiers", "", "Tier {}", NUMERALS),
        "primalGrade": ("All Grades", -1, "+{}", range(MAX_PRIMAL_GRADE + 1)),
        "metaType": ("All Types", "", "{}", CRYSTAL_TYPES),
        "metaGrade": ("All", -1, "{}", range(len(CRYSTAL_GRADES))),
    }
    result = {
        "classFilter": ["All", *(kind.name for kind in CLASSES)],
        "accessoryRarityFilter": ["All", *ACCESSORY_RARITIES],
        "accessoryTypeFilter": ["All", *(slot.title() for slot in ACCESSORIES)],
        "levelFilter": ["All", *map(str, range(1, MAX_LEVEL + 1))],
    }
    for name, (first, members) in by_member.items():
        result[name + "FilterText"] = [first, *map(label, members)]
        result[name + "FilterValue"] = ["None", *members]
    for name, (first, first_value, form, values) in by_value.items():
        result[name + "FilterText"] = [first, *map(form.format, values)]
        result[name + "FilterValue"] = [first_value, *values]
    return result


def tournament_teams(chance):
    for number, name in enumerate(TOURNAMENT_TEAMS, 1):
        zibos = [random_creature(chance, 5000 + 3 * number + i, TOURNAMENT_LEVEL) for i in range(3)]
        yield {"accountWalletId": f"entrant-{number}", "ziboIds": slots(zibo["id"] for zibo in zibos),
               "accountWalletObj": {"id": f"entrant-{number}", "nickname": name}, "zibos": zibos,
               "profileZibo": zibos[0]}


def canned_list(zibos):
    return compact(trimmed({"data": {"zibos": {"total": len(zibos), "results": zibos}}}))


def client_asset(chance):
    class_names = [kind.name for kind in CLASSES]
    monsters = [creature(9000 + i, name, class_name) | {"image": name, "isMonster": True, "newGenes": ""}
                for i, (name, class_name) in enumerate(MONSTERS[:3])]
    return {
        "limits": {"maxLevel": MAX_LEVEL, "maxSeasonLevel": MAX_SEASON_LEVEL, "maxPartEvoLevel": 2,
                   "maxPrimalGrade": MAX_PRIMAL_GRADE},
        "tables": tables(),
        "filters": filters(),
        "computerPlayer": {"blockAITypeList": ["Never", "Low", "Normal", "High"],
                           "blockAITypeMultiplierList": [0, 1, 2, 4],
                           "skillAITypeList": ["Never", "Immediate", "Random"]},
        "listableItemTypeList": ["None", "PrimalCore", "ManaCore", "MetaCrystal", "MorphScroll", "SummonStone"],
        "shopCategoryList": list(SHOP_CATEGORIES),
        "itemCategoryList": ["All", "Consumable", "Artifact", "Chest", "PrimalCore", "Material", "ManaCore"],
        "questCategoryList": list(QUEST_CATEGORIES),
        "itemRankList": list(RANKS),
        "itemRankSpriteList": [f"UI/Rank{rank}" for rank in range(1, len(RANKS) + 1)],
        "partGemClasses": class_names + ["None"],
        "partGemSprites": ["PartGems/" + name for name in class_names + ["None"]],
        "ziboBaseList": [{"ziboClass": kind.name, "classSprite": "Classes/" + kind.name, "baseColor": kind.colour}
                         for kind in CLASSES],
        "teamList": list(tournament_teams(chance)),
        "getZiboBriefListResponse": canned_list([zibo for stage, zibo in STARTERS if stage == 0]),
        "getMonsterBriefListResponse": canned_list(monsters),
    }
