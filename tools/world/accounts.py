"""The three accounts to play as, the rivals who fight them, and the bystanders who only fill the boards.

Nothing here depends on the clock: the server adds mail, dojo owners and raids when it first starts.
"""

import hashlib

from campaign import STAGE_COUNT
from classes import CLASSES, SLOTS
from creatures import STARTERS, creature, random_creature
from equipment import MANA_RUNES, PRIMAL_CORES, crystal_record
from forge_stock import stock_forges
from herd import herd
from items import FREE_ICONS, ITEMS, UNSTACKED_TYPES
from spirit import pupils
from wire import listed, slots, slug

DEFAULT_CONFIG = "2:2:2:2:1"
DEFAULT_SKILLS = "00:00:00:00:00:00"
STARTING_ARENA_POINTS = 1000

RIVAL_NAMES = ("Marigold", "Old Tom", "PuddleJumper", "Wrenna", "Sir Crumb", "MothQueen", "Barnaby", "Tealeaf",
               "LuckyNewt", "Odalys", "Captain Sock", "Fernando", "Kitsu", "Bright Ida", "Grumbleton", "Saoirse",
               "NightOwl", "Peregrine", "Auntie Mei", "Thornwick", "Zephyr", "Madame Plum", "Ironkettle", "Solveig")

# Enough players that every board fills to the longest list that the client asks for.
BYSTANDER_COUNT = 200
NAME_STARTS = ("Bram", "Clo", "Dun", "Elo", "Fen", "Gil", "Hob", "Isa", "Jun", "Kel", "Lor", "Mab", "Nim", "Oak",
               "Pip", "Quil", "Ros", "Sab", "Tam", "Ulf", "Vin", "Wyn", "Yar", "Zel")
NAME_ENDS = ("ble", "dy", "wick", "ette", "ford", "kin", "ly", "mo", "nor", "pot", "ric", "sy", "to", "via")


class Account:
    """Builds one wallet record."""

    def __init__(self, key, nickname, icon, stage, shards, gems):
        self.key = key
        self.stat = {"id": key + "-stat", "loginCount": 1 + stage // 4, "dailyLoginStreak": 1,
                     "latestStageCleared": stage, "wildHuntWon": stage * 3 // 2, "wildHuntCount": stage * 2}
        self.claims = {"id": key + "-claims"}
        self.arena = {"id": key + "-arena", "wildHuntStage": stage}
        self.wallet = {
            "id": "account-" + key, "userId": "user-" + key, "nickname": nickname, "username": key,
            "tavrinAddress": "0x" + hashlib.sha256(key.encode()).hexdigest()[:40], "shardAmount": shards,
            "gemAmount": gems, "profileIconId": icon, "enlistLimit": 20, "teamLimit": 6, "energyLimit": 60,
            "scoutingLimit": 3, "listLimit": 5, "AccountQuestClaim": self.claims, "AccountStat": self.stat,
            "AccountOffers": listed([]), "ArenaProfile": self.arena, "accountItems": [], "accountZibos": [],
            "accountTeams": [], "accountProfileIcons": [], "blessingStatus": {},
        }
        self.score(STARTING_ARENA_POINTS, 0)

    def score(self, arena_points, renown):
        """Points on every board; all but the arena's follow from one measure of how much has been played."""
        points = {"dojoPoints": 31 * renown, "hunterPoints": 17 * renown, "explorePoints": 23 * renown}
        self.stat |= points | {"season" + key[0].upper() + key[1:]: value // 4 for key, value in points.items()}
        self.stat |= {"arenaPoints": arena_points, "seasonValor": 3 * renown}
        self.arena |= points | {"arenaPoints": arena_points, "valorPoints": 3 * renown,
                                "tier": 1 + (arena_points - STARTING_ARENA_POINTS) // 250}

    def adopt(self, *creatures):
        self.wallet["accountZibos"] += creatures
        self.stat["highestZiboLevel"] = max(zibo["level"] for zibo in self.wallet["accountZibos"])
        return [zibo["id"] for zibo in creatures]

    def _item(self, item_id, name, quantity, **extras):
        self.wallet["accountItems"].append(
            {"id": item_id, "quantity": quantity, "accountItemItemBaseId": slug(name)} | extras)
        return item_id

    def stock(self, quantities, otherwise=0):
        """A stack of every stackable kind, even an empty one: the client adds some rewards only to existing stacks."""
        for name, kind in ITEMS.items():
            if kind["type"] not in UNSTACKED_TYPES:
                default = 0 if kind["category"] == "Artifact" else otherwise
                self._item(f"{self.key}-{kind['id']}", name, quantities.get(name, default))

    def piece(self, name, *metadata, on_sale=False):
        entries = [{"name": key, "value": str(value), "factor": factor} for key, value, factor in metadata]
        item_id = f"{self.key}-piece-{len(self.wallet['accountItems']) + 1}"
        return self._item(item_id, name, 1, quantityOnSale=int(on_sale), ItemMetadatas=listed(entries))

    def core(self, name, grade, enchant=None, on_sale=False):
        enchants = [("Enchant", *enchant)] if enchant else []
        return self.piece(name, ("Grade", grade, grade), *enchants, on_sale=on_sale)

    def crystal(self, crystal_type, grade):
        kind = crystal_record(crystal_type, grade)
        ranges = kind["metaTraitBases"]["items"]
        perks = [row for row in ranges if row["category"] == "Specials"]
        rolled = ranges[:kind["traitsNo"]] + perks[:kind["specialsNo"]]
        return self.piece(kind["name"], *[(row["category"], row["type"], row["maxFactor"]) for row in rolled])

    def team(self, name, creatures, cores=(), runes=(), crystals=()):
        """The first team is the default one, and defends in the arena."""
        number = len(self.wallet["accountTeams"]) + 1
        team_id = f"{self.key}-team-{number}"
        self.wallet["accountTeams"].append({
            "id": team_id, "teamName": name, "ziboIds": slots(creatures), "primalCoreIds": slots(cores),
            "metaIds": slots(crystals), "manaCoreIds": slots(runes),
            "configs": slots(DEFAULT_CONFIG for _ in creatures), "skills": slots(DEFAULT_SKILLS for _ in creatures),
            "active": number, "isValid": len(creatures) == 3})
        if number == 1:
            self.wallet["accountWalletDefaultTeamId"] = team_id
            self.arena |= {"arenaProfileOffTeamId": team_id, "arenaProfileDefTeamId": team_id}

    def reserve(self, owned, delegated=()):
        """Creatures that wait in the lab to be enlisted."""
        self.wallet["reserveZibos"] = [*owned, *delegated]
        self.wallet["delegatedZiboIds"] = [zibo["id"] for zibo in delegated]

    def earn_icons(self, *icons):
        self.wallet["accountProfileIcons"] += [
            {"id": f"{self.key}-icon-{icon.lower()}", "profileIconId": icon} for icon in icons]

    def blessed(self, streak):
        self.stat["blessingCount"] = streak
        self.wallet["blessingStatus"]["streak"] = streak


def starters(stage, level=1, part_level=1):
    return [zibo | {"level": level, "parts": [part | {"level": part_level} for part in zibo["parts"]]}
            for unlock, zibo in STARTERS if unlock <= stage]


def newcomer():
    account = Account("newcomer", "Newcomer", "Sprout", stage=0, shards=500, gems=20)
    account.stock({"Energy Pack": 1})
    account.team("First Friends", account.adopt(*starters(0)))
    return account.wallet


def adventurer(chance):
    account = Account("adventurer", "Adventurer", "Ember", stage=12, shards=25_000, gems=350)
    account.stock({"Honor Plate": 10, "Primal Dust": 120, "Mana Dust": 60, "Meta Fragment": 35}, otherwise=3)
    first_friends = account.adopt(*starters(12, level=7, part_level=2))
    new_classes = ("Reptile", "Mech", "Dawn")
    others = account.adopt(*(random_creature(chance, 100 + i, 8, name) for i, name in enumerate(new_classes)))
    account.reserve([random_creature(chance, 110 + i, 1) for i in range(2)])
    account.team("First Friends", first_friends[:3], [account.core("Fang Core I", 2), account.core("Shell Core I", 0)],
                 [account.core("Moon Might Rune I", 1)], [account.crystal("Cresence", 1)])
    account.team("New Faces", others)
    account.core("Star Well Core II", 0)
    account.core("Sun Ward Rune I", 0)
    account.crystal("Fiery", 0)
    account.piece("Morph Scroll", ("Part", "horn-daisy-crown", 0))
    account.score(1080, 6)
    account.stat |= {"dailyLoginStreak": 3, "seasonLevel": 3, "seasonPoint": 40, "arenaCount": 6, "arenaWon": 4}
    account.claims |= {"DailyLoginStreak": 2, "SeasonLevel": 1}
    account.blessed(2)
    account.earn_icons("Feather")
    return account.wallet


def champions():
    peak = {"level": 40, "part_level": 10, "spirit": 6, "stages": {slot: 3 for slot in SLOTS}}
    return (
        creature(201, "Old Oak", "Plant", morphs={"Back": "back-grovewarden"}, accessories=["neck1a"], **peak),
        creature(202, "Marmalade", "Beast", skin="mystic", accessories=["air1b", "cheek1b"], **peak),
        creature(203, "Snowmelt", "Aquatic", skin="frosty", morphs={"Horn": "horn-frosty-fin"}, **peak),
    )


def veteran(chance):
    account = Account("veteran", "Veteran", "Crown", stage=500, shards=8_500_000, gems=12_000)
    account.stock({"Season Pass": 1, "Honor Plate": 99, "Primal Dust": 5000, "Mana Dust": 2500, "Primal Chest": 600,
                   "Meta Fragment": 800, "Honor Core": 340}, otherwise=25)
    best = account.adopt(*champions())
    account.adopt(*starters(500, level=25, part_level=5))
    others = account.adopt(*(random_creature(chance, 210 + i, 20 + 2 * i, kind.name) for i, kind in enumerate(CLASSES)))
    account.adopt(*herd())
    account.adopt(*pupils())
    account.reserve([random_creature(chance, 230 + i, 1 + i) for i in range(6)],
                    delegated=[random_creature(chance, 240 + i, 10) for i in range(3)])
    account.team("Champions", best,
                 [account.core("Leech Core III", 15, ("BreakPower", 2)),
                  account.core("Fang Core III", 15, ("BreakSun", 3)), account.core("Star Thief Core II", 12)],
                 [account.core(name, 5) for name in ("Moon Ward Rune I", "Prism Might Rune III", "Star Might Rune I")],
                 [account.crystal(crystal_type, 5) for crystal_type in ("Cresence", "Fiery", "Glacier")])
    account.team("Second Wind", others[-3:], [account.core("Bloom Core II", 8)])
    account.team("Work in Progress", others[:2])
    for name in PRIMAL_CORES:
        account.core(name, chance.choice((0, 0, 3, 6)))
    for name in MANA_RUNES:
        account.core(name, chance.choice((0, 0, 2)))
    account.core("Hammer Core III", 9, on_sale=True)
    for crystal_type, grade in (("Cresence", 2), ("Fiery", 3), ("Glacier", 0), ("Glacier", 4)):
        account.crystal(crystal_type, grade)
    for scroll, part in (("Elder Morph Scroll", "tail-skyplume"), ("Infernal Morph Scroll", "eyes-magma-eyes")):
        account.piece(scroll, ("Part", part, 0))
    stock_forges(account, chance)
    account.score(2050, 420)
    account.stat |= {"dailyLoginStreak": 7, "seasonLevel": 42, "seasonPoint": 120, "arenaCount": 640, "arenaWon": 455,
                     "challengeCount": 210, "challengeWon": 150, "primalChestOpened": 380, "autoBattleEnabled": 1,
                     "seasonPassEnabled": 1, "autoBattlePremiumEnabled": 1}
    account.claims |= {"DailyLoginStreak": 6, "SeasonLevel": 40, "PremiumSeasonLevel": 38, "WildHuntStageCleared": 3}
    account.wallet["energyLimit"] = 120
    # A long-played account has raised its limit past all that it keeps enlisted, with room for the lab's few.
    account.wallet["enlistLimit"] = 120
    account.blessed(30)
    account.earn_icons("Feather", "Trophy", "Crown")
    return account.wallet


def rival_enchant(number, level, slot):
    """The stronger half enchant their cores, so that the dojos they guard show an enchant."""
    if number <= len(RIVAL_NAMES) // 2:
        return None
    return ("BreakMoon", "BreakSun", "BreakStar", "BreakPower")[number % 4], min(3, 1 + level // 15)


def rivals(chance):
    """From the weakest to the strongest."""
    for number, name in enumerate(RIVAL_NAMES, 1):
        progress = number / len(RIVAL_NAMES)
        level = round(2 + 38 * progress**1.3)
        account = Account(f"rival-{number}", name, FREE_ICONS[number % len(FREE_ICONS)],
                          stage=round(8 + (STAGE_COUNT - 10) * progress**2), shards=0, gems=0)
        team = account.adopt(*(random_creature(chance, 1000 + 3 * number + i, level) for i in range(3)))
        cores = [account.core(chance.choice(list(PRIMAL_CORES)), level // 3, rival_enchant(number, level, slot))
                 for slot in range(1 + level // 20)]
        account.team(name + "'s Team", team, cores)
        account.score(round(STARTING_ARENA_POINTS + 1200 * progress**1.5), chance.randint(number**2 // 2, number**2))
        yield account.wallet


def bystanders(chance):
    """Players seen only on the boards: no creatures, no team, and no way in. Scores are spread so that the seeded
    accounts stand among them, some inside the top fifty and some below it."""
    names = [start + end for start in NAME_STARTS for end in NAME_ENDS]
    chance.shuffle(names)
    for number, name in enumerate(names[:BYSTANDER_COUNT], 1):
        account = Account(f"bystander-{number}", name, FREE_ICONS[chance.randrange(len(FREE_ICONS))],
                          stage=chance.randint(1, STAGE_COUNT), shards=0, gems=0)
        account.score(STARTING_ARENA_POINTS + chance.randint(0, 1300), 1 + round(520 * chance.random()**2))
        yield account.wallet
