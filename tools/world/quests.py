"""Quests: the daily and weekly rounds, the season's goals, lifetime feats, the login streak, the season tracks and the
Gem Quests campaign."""

from wire import bundle, compact

MAX_SEASON_LEVEL = 150
QUEST_CATEGORIES = ("Daily", "Weekly", "Season", "Achievement")

# The counter, the title, the description and what it takes. A kind of quest comes on one day of the week, or in one
# week of the month, only: its claims start again each day or week, and of a kind's quests of one turn the client
# counts the first alone.
BY_WEEKDAY = (
    (("DailyMatchMoon", "Moonstruck", "Match {} moon blocks", 60),
     ("DailyWildHuntCount", "Out and About", "Go on {} wild hunts", 5)),
    (("DailyMatchStar", "Stargazer", "Match {} star blocks", 60),
     ("DailyChallengeCount", "Door to Door", "Challenge {} dojos", 2)),
    (("DailyUseSkill", "Show-off", "Use {} skills", 10),
     ("DailyWildHuntWon", "Morning Stroll", "Win {} wild hunts", 3)),
    (("DailyMatchSun", "Sunbather", "Match {} sun blocks", 60),
     ("DailyCritical", "Lucky Paw", "Land {} critical hits", 10)),
    (("DailyMatchPower", "Power Hungry", "Match {} power blocks", 40),
     ("DailyComboStreak", "On a Roll", "Make a combo of {}", 4)),
    (("DailyArenaCount", "Crowd Pleaser", "Fight {} arena battles", 2),
     ("DailyHeal", "First Aid", "Heal {} health", 2000)),
    (("DailyEnergyCount", "Busy Paws", "Spend {} energy", 10),
     ("DailyShield", "Hold the Line", "Raise {} shield", 2000)),
)
BY_WEEK = (
    (("WeeklyWildHuntWon", "Trailblazer", "Win {} wild hunts", 25),
     ("WeeklyChallengeCount", "Knock Knock", "Challenge {} dojos", 5),
     ("WeeklyCritical", "Right on the Nose", "Land {} critical hits", 40)),
    (("WeeklyWildHuntCount", "Wanderer", "Go on {} wild hunts", 30),
     ("WeeklyArenaWon", "Crowd Favourite", "Win {} arena battles", 5),
     ("WeeklyUseSkill", "Bag of Tricks", "Use {} skills", 60)),
    (("WeeklyEnergyCount", "Tireless", "Spend {} energy", 80),
     ("WeeklyChallengeWon", "Black Belt", "Win {} dojo challenges", 3),
     ("WeeklyMatchMoon", "Night Owl", "Match {} moon blocks", 300)),
    (("WeeklyArenaCount", "Regular", "Fight {} arena battles", 10),
     ("WeeklyBossRaidAttempts", "Giant Hunter", "Attack {} raid bosses", 3),
     ("WeeklyMatchSun", "Sun Worshipper", "Match {} sun blocks", 300)),
    (("WeeklyDamage", "Heavy Hitter", "Deal {} damage", 50000),
     ("WeeklyComboStreak", "Chain Reaction", "Make a combo of {}", 6),
     ("WeeklyMatchStar", "Star Catcher", "Match {} star blocks", 300)),
)
# These come in three steps.
SEASONAL = (
    ("SeasonWildHuntWon", "Seasoned Hunter", "Win {} wild hunts this season", (20, 100, 300)),
    ("SeasonArenaWon", "Arena Darling", "Win {} arena battles this season", (5, 25, 80)),
    ("SeasonBossRaidAttempts", "Giant Botherer", "Attack {} raid bosses this season", (3, 10, 25)),
    ("SeasonSpendShard", "Patron of the Forges", "Spend {} shards on forging and training this season",
     (5000, 50000, 250000)),
)
LIFETIME = (
    ("WildHuntStageCleared", "The Long Road", "Clear stage {}", (5, 50, 500)),
    ("BlessingStreak", "Count Your Blessings", "Receive {} blessings", (3, 14, 60)),
    ("PrimalChestOpened", "What's in the Box?", "Open {} primal chests", (2, 20, 100)),
    ("DojoChallengeWon", "New Sensei", "Win {} dojo challenges", (2, 15, 60)),
    ("ArenaPointReached", "Rising Star", "Reach {} arena points", (1100, 1500, 2000)),
)
LOGIN_REWARDS = (("Shard", 1000), ("Energy Pack", 2), ("Primal Chest", 1), ("Shard", 5000), ("Honor Plate", 5),
                 ("Authority Charm", 1), ("Gilded Primal Chest", 1))
FREE_TRACK = (("Shard", 2000), ("Primal Dust", 20), ("Energy Pack", 1), ("Meta Fragment", 10), ("Primal Chest", 1))
PREMIUM_TRACK = (("Gem", 10), ("Mana Chest", 1), ("Valor", 25), ("Prime Crystal", 1), ("Spirit Stone", 1))


def reward(what, quantity):
    if what in ("Shard", "Gem", "Valor"):
        return {"reward" + what: quantity}
    return {"rewardItemName": what, "rewardItemQuantity": quantity}


def task(category, row, index=0, sequence=1, required=None, **rewards):
    kind, title, description, usual = row
    required = required or usual
    return {"id": f"{kind}-{index}-{sequence}", "sequence": sequence, "index": index, "type": kind, "title": title,
            "description": description.format(required), "category": category, "required": required} | rewards


def step(kind, number, prize):
    return {"id": f"{kind}-{number}", "sequence": number, "type": kind, "required": number} | prize


def quest_records():
    # A daily quest's index is its weekday; a weekly one's is its week of the month, 0 for one that spans two months.
    for weekday, (first, second) in enumerate(BY_WEEKDAY, 1):
        yield task("Daily", second, weekday, rewardShard=500, rewardSeasonPoint=50)
        yield task("Daily", first, weekday, rewardGem=2, rewardSeasonPoint=50)
    for week, rows in enumerate(BY_WEEK):
        for row in rows:
            yield task("Weekly", row, week, rewardSeasonPoint=200, **reward("Primal Chest", 1))
    for row in SEASONAL:
        for sequence, required in enumerate(row[-1], 1):
            yield task("Season", row, 0, sequence, required, rewardValor=20 * sequence,
                       rewardSeasonPoint=300 * sequence)
    for row in LIFETIME:
        for sequence, required in enumerate(row[-1], 1):
            icon = "Trophy" if row is LIFETIME[0] and sequence == 3 else None
            yield task("Achievement", row, 0, sequence, required, rewardGem=10 * sequence, rewardProfileIconId=icon)
    for day, prize in enumerate(LOGIN_REWARDS, 1):
        yield step("DailyLoginStreak", day, reward(*prize))
    for kind, track in (("SeasonLevel", FREE_TRACK), ("PremiumSeasonLevel", PREMIUM_TRACK)):
        for level in range(1, MAX_SEASON_LEVEL + 1):
            crowning = track is PREMIUM_TRACK and level == MAX_SEASON_LEVEL
            prize = {"rewardProfileIconId": "Crown"} if crowning else reward(*track[(level - 1) % len(track)])
            yield step(kind, level, prize)


CAMPAIGN_ID = "S13_PROGRESS_7D"
CAMPAIGN_DAYS = 7
# By day: where the quest's button leads, the counter that it watches, how far, its title and its description.
# A quest leads only to what the lobby has opened by then: the stages that the quests before it asked for open it.
GEM_QUESTS = (
    (("wild_hunt", "wildHuntWon", 1, "First Steps", "Win a wild hunt"),
     ("wild_hunt", "latestStageCleared", 2, "Second Wind", "Clear stage 2"),
     ("ismere_blessing", "blessingCount", 1, "A Kind Word", "Receive a blessing"),
     ("edit_team", "highestZiboLevel", 5, "Growing Up", "Raise a creature to level 5")),
    (("wild_hunt", "latestStageCleared", 7, "On the Road", "Clear stage 7"),
     ("inventory_chest", "primalChestOpened", 1, "Crack It Open", "Open a primal chest"),
     ("edit_team_equip_primal", "equipPrimalCount", 1, "Core Values", "Equip a primal core"),
     ("train_skill", "highestPartLevel", 3, "Practice Makes Perfect", "Train a part to level 3")),
    (("wild_hunt", "latestStageCleared", 10, "Far Afield", "Clear stage 10"),
     ("primal_forge", "highestPrimalGrade", 1, "Hot Metal", "Upgrade a primal core"),
     ("primal_forge_upgrade", "highestPrimalGrade", 3, "Hotter Metal", "Bring a primal core to grade 3"),
     ("primal_forge_salvage", "salvagePrimalCount", 1, "Waste Not", "Salvage a primal core")),
    (("meta_forge", "metaCraftCount", 1, "Crystal Clear", "Craft a meta crystal"),
     ("meta_forge_craft", "metaCraftCount", 3, "Crystal Collector", "Craft three meta crystals"),
     ("edit_team_equip_meta", "equipMetaCount", 1, "Shiny Things", "Equip a meta crystal")),
    (("explore_scout", "scoutCount", 1, "Over the Hill", "Send a creature scouting"),
     ("explore_speedup", "speedUpCount", 1, "No Time to Lose", "Speed up a scouting trip"),
     ("explore", "explorePoints", 50, "Trailblazer", "Earn 50 exploration points")),
    (("explore_harvest", "harvestCount", 1, "Bring It Home", "Harvest an exploration"),
     ("laboratory", "enlistZiboCount", 1, "New Friend", "Enlist a creature in the lab"),
     ("laboratory_autobattle", "autoBattleEnabled", 1, "Hands Free", "Unlock auto battle")),
    (("dojo", "challengeCount", 1, "Knock Knock", "Challenge a dojo"),
     ("arena", "arenaCount", 1, "Into the Ring", "Fight an arena battle"),
     ("none", "dailyLoginStreak", 7, "Faithful", "Come back seven days in a row")),
)
GEM_QUEST_ITEMS = ("Primal Chest", "Meta Fragment", "Primal Dust", "Energy Pack", "Honor Plate", "Authority Charm",
                   "Mana Chest")


def gem_quest_records():
    for day, row in enumerate(GEM_QUESTS, 1):
        for index, (target, field, value, title, description) in enumerate(row, 1):
            rewards = [("RainbowGem", 5 * day), ("Shard", 1000 * index)]
            rewards += [(GEM_QUEST_ITEMS[(day + index + n) % len(GEM_QUEST_ITEMS)], n + 1) for n in range(index - 1)]
            requirement = {"field": field, "operator": ">=", "value": value, "completionSource": "account"}
            yield {"id": f"gem-quest-{day}-{index}", "campaignId": CAMPAIGN_ID, "day": day, "index": index,
                   "title": title, "description": description, "requirements": compact([requirement]),
                   "rewardBundle": bundle(*rewards), "ctaTarget": target, "isEnabled": 1}
