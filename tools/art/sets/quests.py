"""A picture for every quest counter. Daily, weekly and season quests share motifs and differ in their plate."""

from geometry import circle, rect, regular, spikes
from motifs import buildings, gear, gems, nature, signs, things
from motifs.compose import badged, framed
from palette import BLUE, GOLD, GREEN, STAR, deepen
from sets.effects import CLASSES, COMBAT, GEMS
from sets.items import currencies, goods
from svg import icons, place

# prefix of the counter's name -> (outline, tone)
PLATES = {
    "Daily": (circle(0, 0, 50), GREEN),
    "Weekly": (rect(-48, -48, 96, 96, 24), BLUE),
    "Season": (regular(8, 53, 22.5), STAR),
    "": (spikes(14, 53, 47), GOLD),
}


def _won(motif):
    return badged(motif, signs.check(GOLD))


def _recurring(items):
    counters = {
        "WildHuntWon": _won(nature.paw(GOLD)),
        "WildHuntCount": nature.paw(GOLD),
        "BossRaidDefeated": _won(nature.fiend()),
        "BossSummonCount": items["SummonStone"],
        "BossRaidAttempts": nature.fiend(),
        "ChallengeWon": _won(buildings.pagoda()),
        "ChallengeCount": buildings.pagoda(),
        "ArenaWon": things.trophy(),
        "ArenaCount": gear.swords(),
        "EnergyCount": items["Energy"],
        "HonorPlateCount": items["AuthBadge"],
        "ComboStreak": nature.flame(),
        "UseSkill": gems.glint(),
        "SpendShard": items["Shard"],
        "SpendGem": items["Gem"],
        "BreakShield": COMBAT["BreakShield"],
        "Critical": gear.burst(),
        "Dodge": nature.wind(),
        "ScoutCount": things.compass(),
        "ExploreCount": things.chart(),
        "StaminaUsed": gear.boot(),
        "HeartUsed": nature.heart(),
        "TilesExplored": signs.flag(),
    }
    for name, effect in (("Damage", "Damage"), ("Heal", "Heal"), ("Shield", "Shield"), ("Lifesteal", "StealHealth")):
        counters |= {
            name: COMBAT[effect],
            f"Highest{name}": place(COMBAT[effect], 0, 10, 0.85) + place(gear.crown(), 0, -34, 0.5),
        }
    counters |= {f"Match{gem}": GEMS[gem] for gem in ("Moon", "Star", "Sun", "Power")}
    return counters | {f"{name.replace('Aquatic', 'Aqua')}Won": _won(motif) for name, (_, motif) in CLASSES.items()}


def _seasonal(items):
    return {f"{board}Points": items[f"{board}Point"] for board in ("Explore", "Arena", "Dojo", "Hunter")} | {
        "Point": items["SeasonPoint"],
        "Level": signs.arrow(GOLD),
        "Valor": items["Valor"],
        "GemBought": items["Gem"],
    }


def _lifetime(items, recurring):
    return {
        "DailyLoginStreak": things.calendar(),
        "BlessingStreak": things.candle(),
        "PrimalChestOpened": items["PrimalChest"],
        "ManaChestOpened": items["ManaChest"],
        "ArenaPointReached": items["ArenaPoint"],
        "DojoPointGained": items["DojoPoint"],
        "HunterPointGained": items["HunterPoint"],
        "ExplorePointGained": items["ExplorePoint"],
        "WildHuntStageCleared": signs.flag(),
        "WildHuntBattleWon": recurring["WildHuntWon"],
        "WildHuntCount": recurring["WildHuntCount"],
        "EnlistZiboCount": signs.bust(),
        "DojoChallengeWon": recurring["ChallengeWon"],
        "DojoChallengeCount": recurring["ChallengeCount"],
        "ArenaChallengeWon": recurring["ArenaWon"],
        "ArenaChallengeCount": recurring["ArenaCount"],
        "HonorPlateCount": recurring["HonorPlateCount"],
        "PremiumSeasonLevel": gear.crown(),
    }


def pictures():
    items = currencies() | goods()
    recurring = _recurring(items)
    counters = {
        "Daily": recurring,
        "Weekly": recurring,
        "Season": recurring | _seasonal(items),
        "": _lifetime(items, recurring),
    }
    return icons(
        "Quests",
        {
            prefix + name: framed(outline, deepen(tone, 0.15), motif)
            for prefix, (outline, tone) in PLATES.items()
            for name, motif in counters[prefix].items()
        },
    )
