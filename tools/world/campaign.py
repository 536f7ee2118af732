"""Monsters, the stages that they guard, and the raid bosses."""

from classes import CLASS_BY_NAME, SLOTS
from creatures import part_of
from equipment import effect_id
from wire import bundle, listed

STAGE_COUNT = 520
MONSTERS = (
    ("Puddlop", "Aquatic"), ("Mossling", "Plant"), ("Cinderpup", "Beast"), ("Bumblet", "Bug"), ("Flitterpuff", "Bird"),
    ("Capsnooze", "Plant"), ("Pebblit", "Reptile"), ("Gloomoth", "Dusk"), ("Tinkertot", "Mech"), ("Wispling", "Dawn"),
)
# The monster levels of the first stages, while a new player has nothing but starters.
OPENING_LEVELS = (1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6)
STAGES_PER_LEVEL = 8
KINDS_PER_LEVEL = 4
# Every tenth stage is led by an elite, which takes two turns a round.
ELITE_EVERY = 10

# Key, class, monster level, shared health, and the mana rune that it carries.
BOSSES = (
    ("Bramblehorn", "Plant", 50, 2_000_000, "Moon Ward Rune I"),
    ("Tidemaw", "Aquatic", 65, 4_000_000, "Star Might Rune I"),
    ("Emberwing", "Beast", 80, 8_000_000, "Prism Might Rune III"),
)


def level_of(stage):
    if stage <= len(OPENING_LEVELS):
        return OPENING_LEVELS[stage - 1]
    return OPENING_LEVELS[-1] + 1 + (stage - len(OPENING_LEVELS) - 1) // STAGES_PER_LEVEL


def monster(monster_id, name, class_name, level, **extras):
    part_level, evolved = min(1 + level // 8, 10), SLOTS[:level // 10]
    parts = [part_of(CLASS_BY_NAME[class_name], slot, 2 if slot in evolved else 1).part_id for slot in SLOTS]
    entries = [part + (f"_{part_level}" if part_level > 1 else "") for part in parts]
    return {"id": monster_id, "name": name, "level": level, "parts": ",".join(entries), "type": class_name} | extras


def stage_monsters(chance, stage):
    """One monster at first, then two, then three different ones from the few that roam at this level."""
    level = level_of(stage)
    first = 3 * (level - 1)
    roaming = [MONSTERS[(first + offset) % len(MONSTERS)] for offset in range(KINDS_PER_LEVEL)]
    kinds = roaming[:1] if stage == 1 else chance.sample(roaming, 2 if stage <= 3 else 3)
    monsters = [monster(f"{name.lower()}-{level}", name, class_name, level) for name, class_name in kinds]
    if stage % ELITE_EVERY == 0:
        name, class_name = kinds[0]
        elite = monster(f"elite-{stage}", name, class_name, level, turns=2, config="2:2:2:3:1",
                        primalEffectBaseId=effect_id("Fang Core I", level // 5))
        monsters = [elite, monsters[1]] if stage < 100 else [elite, *monsters[1:]]
    return monsters


def campaign_lists(chance):
    monsters, stages = {}, []
    for stage in range(1, STAGE_COUNT + 1):
        guards = stage_monsters(chance, stage)
        monsters |= {guard["id"]: guard for guard in guards}
        stages.append({"id": f"stage-{stage}", "stageNo": stage, "totalExp": 60 + 15 * stage,
                       "shardReward": 200 + 20 * stage,
                       "StageMonsters": listed({"monsterID": guard["id"]} for guard in guards)})
    bosses = [monster("boss-" + key.lower(), key, class_name, level, turns=2) for key, class_name, level, *_ in BOSSES]
    return {"listStages": listed(stages), "listMonsters": listed([*monsters.values(), *bosses])}


def boss_records():
    for tier, (key, _, _, health, rune) in enumerate(BOSSES, 1):
        yield {
            "id": "raid-base-" + key.lower(), "bossKey": key, "name": key, "tier": tier, "sequence": tier, "enabled": 1,
            "monsterID": "boss-" + key.lower(), "summonStoneItemBaseType": "SummonStone",
            "summonStoneItemBaseID": key.lower() + "-stone", "shardCost": 10_000 * tier, "maxHp": health,
            "durationHours": 24 * tier, "attackTimeoutSeconds": 600, "maxParticipants": 10 * tier,
            "minDamage": health // 100,
            "ownerRewardBundle": bundle(("RainbowGem", 20 * tier), ("Mana Chest", tier), ("Shard", 20_000 * tier)),
            "contributorRewardBundle": bundle(("Mana Dust", 15 * tier), ("Shard", 8000 * tier)),
            "mvpRewardBundle": bundle(("Gilded Primal Chest", tier)),
            "manaCoreEffectBaseId": effect_id(rune, tier),
        }
