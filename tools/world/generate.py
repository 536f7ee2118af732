#!/usr/bin/env python3
"""Writes the development server's world (devserver/world) and the client's catalogue asset (assets/Catalogue)."""

import calendar
import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import accounts
import campaign
import classes
import creatures
import dojos
import equipment
import items
import lands
import parts
import quests
from client_asset import client_asset
from wire import listed, write

ROOT = Path(__file__).resolve().parents[2]
WORLD = ROOT / "devserver" / "world"

# The text, when it was written and where it leads.
NEWS = (
    ("A new season has begun! Hunt, train and duel to light up all 150 levels of rewards.", "This week",
     "https://wendle.example/season"),
    ("Emberwing has been seen circling Mount Kettle. Raiders, bring friends and something cold to drink.", "Last week", ""),
    ("A reminder from the mayor: the Puddlops in the fountain are not for skipping stones on.", "Last month", ""),
)
SEASON_NAMES = ("Mitten", "Snowdrop", "Puddle", "Blossom", "Maypole", "Firefly", "Seashell", "Sunflower", "Acorn",
                "Pumpkin", "Bonfire", "Lantern")
SEASON_YEARS = range(2025, 2031)


def seeded(purpose):
    """A generator for each purpose, so that changing one file leaves the others as they are."""
    return random.Random("wendle " + purpose)


def season_records():
    """One for every month. The last never ends, so that some season is always running."""
    months = [(year, month) for year in SEASON_YEARS for month in range(1, 13)]
    starts = [1000 * calendar.timegm((year, month, 1, 0, 0, 0)) for year, month in [*months, (2100, 1)]]
    for (year, month), start, end in zip(months, starts, starts[1:]):
        yield {"id": f"{year}-{month}", "seasonName": SEASON_NAMES[month - 1] + " Season", "startDate": start,
               "endDate": end, "infoImageUrl": "Season.png", "type": items.SEASON_PASS}


def catalogue():
    news = ({"id": f"news-{number}", "newsDesc": text, "date": date, "type": "News", "linkUrl": link,
             "sequence": number} for number, (text, date, link) in enumerate(NEWS, 1))
    return {
        "listZiboBases": listed(classes.class_records()),
        **parts.part_lists(),
        **campaign.campaign_lists(seeded("stages")),
        "listGymBases": listed(dojos.gym_base_records()),
        "listItemBases": listed(items.ITEMS.values()),
        "listOfferBases": listed(items.offer_records()),
        "listPrimalCoreBases": listed(equipment.primal_core_records()),
        "listManaCoreBases": listed(equipment.mana_core_records()),
        "listQuestBases": listed(quests.quest_records()),
        "listStarterZibos": listed(creatures.starter_records()),
        "newsEntriesByTypeAndSequence": listed(news),
        "listSeasonEntries": listed(season_records()),
        "listProfileIconBases": listed(items.icon_records()),
        "listMetaBases": listed(equipment.meta_records()),
        "listLandBases": listed(lands.land_records()),
        "listAccessoryBases": listed(lands.accessory_records()),
        "listPrimalEnchantBases": listed(equipment.enchant_records()),
        "listScrollBases": listed(parts.scroll_records()),
        "listBossRaidBases": listed(campaign.boss_records()),
    }


def players():
    return {
        "accounts": [accounts.newcomer(), accounts.adventurer(seeded("adventurer")),
                     accounts.veteran(seeded("veteran"))],
        "rivals": list(accounts.rivals(seeded("rivals"))),
        "bystanders": list(accounts.bystanders(seeded("bystanders"))),
        "modes": list(dojos.mode_records()),
        "gyms": list(dojos.gym_records()),
        "gemQuests": list(quests.gem_quest_records()),
    }


def main():
    write(WORLD / "catalogue.json", {"resultCode": "0", "resultMessage": "Success", "data": catalogue()}, depth=4)
    write(WORLD / "players.json", players(), depth=2)
    write(ROOT / "assets" / "Catalogue" / "database.json", client_asset(seeded("tournament")), depth=2)


if __name__ == "__main__":
    main()
