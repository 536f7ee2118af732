"""Item kinds, profile icons and the shop's offers."""

import calendar

from campaign import BOSSES
from equipment import CRYSTAL_GRADES, CRYSTAL_TYPES, MANA_RUNES, PRIMAL_CORES, crystal_name
from parts import SCROLLS
from wire import listed, slug

SEASON_PASS = "SeasonPass4"
# Kinds of which every piece is an item of its own rather than part of a stack.
UNSTACKED_TYPES = ("PrimalCore", "ManaCore", "MetaCrystal", "MorphScroll")


def item(name, kind, category, rank, desc, *metadata, image=None, price=0):
    return {"id": slug(name), "rank": rank, "category": category, "name": name, "desc": desc, "type": kind,
            "imageUrl": image or kind, "listable": int(price > 0), "basePrice": price,
            "metadatas": listed(metadata) if metadata else None}


def stat(name, value, factor=0, image=None):
    return {"name": name, "value": value, "factor": factor, "imageUrl": image or name}


def hours(count):
    return stat("Duration", f"{count} Hours", count)


LABORATORY = stat("Feature", "Laboratory")


def supplies():
    for name, rank, energy in (("Energy Pack", 2, 10), ("Hearty Energy Pack", 3, 30)):
        yield item(name, "EnergyPack", "Consumable", rank, "A packed lunch for the road. Restores spent energy.",
                   stat("Energy", f"+{energy}", energy))
    for word, kind, metadata in (("ZXP", "ZxpBooster", "ZXP"), ("Shard", "ShardBooster", "Shard"),
                                 ("EXP", "ExpBooster", "Experience")):
        for size, rank, factor, duration in (("", 2, 0.5, 8), ("Grand ", 4, 1.0, 24)):
            yield item(f"{size}{word} Tonic", kind, "Material", rank, f"Uncork it in the lab to win more {word}.",
                       stat(metadata, f"+{factor:.0%}", factor), hours(duration), LABORATORY)
    yield item("Authority Charm", "AuthCharm", "Material", 3, "Your team fights on by itself while the charm lasts.",
               stat("Battle", "Auto Battle", 1), hours(24), LABORATORY)
    yield item("Honor Plate", "AuthBadge", "Material", 3, "Your ticket into the arena. Explorers accept it too.")
    yield item("Honor Core", "HonorCore", "Material", 5, "Earned by holding a dojo against all comers.")
    for name, rank, level in (("Transfusion Crystal", 3, 20), ("Flawless Transfusion Crystal", 5, 40)):
        yield item(name, "TransCrystal", "Material", rank, "Lets two creatures trade their training.",
                   stat("Level", f"Up to {level}", level), stat("Parts", "All", 6))
    yield item("Primal Chest", "PrimalChest", "Chest", 2, "Something hums inside. Holds one primal core.")
    yield item("Gilded Primal Chest", "PrimalChest2", "Chest", 4, "Holds one primal core of tier II or better.")
    yield item("Mana Chest", "ManaChest", "Chest", 3, "Cool to the touch. Holds one mana rune.")
    yield item("Season Pass", SEASON_PASS, "Artifact", 5, "Opens the premium reward track, auto battle and fast mode.")
    yield item("Wayfarer's Pass", "GrowthPass0", "Artifact", 4, "A keepsake for those who mean to walk the whole road.")


def materials():
    yield item("Primal Dust", "PrimalDust", "Material", 2, "Raises the grade of a primal core.")
    yield item("Mana Dust", "ManaDust", "Material", 2, "Raises the grade of a mana rune.")
    yield item("Meta Fragment", "MetaFragment", "Material", 2, "Ten of these melt into an essence.")
    for crystal_type in CRYSTAL_TYPES:
        yield item(crystal_type + " Essence", crystal_type + "Essence", "Material", 3,
                   f"Crafts and upgrades {crystal_type} crystals.", price=100)
    yield item("Spirit Stone", "SpiritStone", "Material", 4, "Raises a creature's spirit grade.", price=200)
    yield item("Spirit Scroll", "SpiritScroll", "Material", 4, "Waiting for a creature's likeness.", price=300)
    yield item("Spirit Dust", "SpiritDust", "Material", 3, "Enough of it settles into a morph scroll.")
    for rank, (name, kind) in enumerate((("Prime Crystal", "PrimeCrystal"), ("Bright Prime Crystal", "PrimeCrystal2"),
                                         ("Blazing Prime Crystal", "PrimeCrystal3")), 3):
        yield item(name, kind, "Material", rank, "Three of a kind enchant a primal core.", price=100 * rank)
    for tier, (key, *_) in enumerate(BOSSES, 1):
        yield item(key + " Stone", "SummonStone", "Material", 3 + tier, f"Summons {key} for a raid.",
                   stat("Feature", key), image=f"SummonStone{tier}", price=200 * tier)
    for number, (name, slot, _) in enumerate(SCROLLS):
        yield item(name, "MorphScroll", "Material", 6 if number else 4, "Teaches one body part a new skill.",
                   stat("Part", slot, image="Parts"), image=f"MorphScroll{number or ''}", price=1000 if number else 400)


def gear():
    for name, core in PRIMAL_CORES.items():
        effects = [stat("Primal", kind, round(factor, 2), image=kind) for kind, factor in core.effects]
        yield item(name, "PrimalCore", "PrimalCore", core.tier + len(core.effects), "Changes what power gems do.",
                   *effects, image=core.family.replace(" ", ""), price=100 * core.tier)
    for name, rune in MANA_RUNES.items():
        yield item(name, "ManaCore", "PrimalCore", rune.tier + 2, "Grows stronger as your mana builds up.",
                   image=rune.family.replace(" ", ""), price=200 * rune.tier)
    for crystal_type in CRYSTAL_TYPES:
        for grade in range(len(CRYSTAL_GRADES)):
            name = crystal_name(crystal_type, grade)
            yield item(name, "MetaCrystal", "MetaCrystal", grade + 1, "No two have the same traits.",
                       image=name.replace(" ", ""), price=100 * (grade + 1))


ITEMS = {record["name"]: record for record in (*supplies(), *materials(), *gear())}

FREE_ICONS = ("Sprout", "Droplet", "Ember", "Moon", "Star", "Sun")
EARNED_ICONS = ("Feather", "Trophy", "Rainbow", "Crown")


def icon_records():
    for number, name in enumerate(FREE_ICONS + EARNED_ICONS, 1):
        yield {"id": "icon-" + name.lower(), "createdAt": f"2026-01-{number:02}T12:00:00Z", "profileIconId": name,
               "imageUrl": name, "global": int(name in FREE_ICONS), "name": name,
               "rank": max(1, number - len(FREE_ICONS) + 2)}


SHOP_CATEGORIES = ("Supplies", "Materials", "Treasures")
# A festival in every month of these years, so that its sales count down days rather than decades.
FESTIVAL_YEARS = range(2025, 2031)
# By category: the item, how many, the price, its currency and the daily limit.
OFFERS = (
    (("Energy Pack", 1, 10, "Gem", 5), ("Hearty Energy Pack", 1, 25, "Gem", 3), ("Honor Plate", 5, 2500, "Shard", 2),
     ("Authority Charm", 1, 20, "Gem", 0), ("EXP Tonic", 1, 15, "Gem", 0), ("Shard Tonic", 1, 15, "Gem", 0),
     ("ZXP Tonic", 1, 15, "Gem", 0)),
    (("Primal Chest", 1, 2000, "Shard", 10), ("Gilded Primal Chest", 1, 60, "Gem", 0), ("Mana Chest", 1, 40, "Gem", 5),
     ("Primal Dust", 50, 4000, "Shard", 5), ("Spirit Stone", 1, 80, "Gem", 3), ("Spirit Scroll", 1, 120, "Gem", 1),
     ("Prime Crystal", 3, 90, "Gem", 0), ("Transfusion Crystal", 1, 150, "Gem", 0),
     ("Bramblehorn Stone", 1, 100, "Gem", 1)),
    (("Season Pass", 1, 500, "Gem", 0), ("Wayfarer's Pass", 1, 300, "Gem", 0)),
)


def offer_records():
    for category, offers in zip(SHOP_CATEGORIES, OFFERS):
        for name, quantity, price, currency, limit in offers:
            yield {"id": "offer-" + slug(name), "price": price, "quantity": quantity, "type": ITEMS[name]["type"],
                   "category": category, "priceType": currency, "dailyLimit": limit, "offerBaseItemBaseId": slug(name)}
    treasure = {"quantity": 1, "category": SHOP_CATEGORIES[-1], "priceType": "Gem"}
    for gems in (10, 100):
        yield {"id": f"offer-shards-{gems}", "price": gems, "type": "Shard", "shardQuantity": 1000 * gems} | treasure
    yield {"id": "offer-icon", "price": 200, "type": "Icon", "profileIconId": "Rainbow"} | treasure
    # Each month's festival: a sale that counts down to the month's end, and one that opens only on the 16th, so that
    # one is always still to come. An end moment still sells, so each ends a moment before the next month begins.
    festival = {"quantity": 1, "category": SHOP_CATEGORIES[0], "priceType": "Gem", "dailyLimit": 2}
    for year, month in ((year, month) for year in FESTIVAL_YEARS for month in range(1, 13)):
        first, middle = (1000 * calendar.timegm((year, month, day, 0, 0, 0)) for day in (1, 16))
        end = 1000 * calendar.timegm((year + month // 12, month % 12 + 1, 1, 0, 0, 0)) - 1
        for name, start in (("Grand ZXP Tonic", first), ("Grand Shard Tonic", middle)):
            yield {"id": f"offer-festival-{slug(name)}-{year}-{month:02}", "price": 40, "type": ITEMS[name]["type"],
                   "offerBaseItemBaseId": slug(name), "startDate": start, "endDate": end} | festival
