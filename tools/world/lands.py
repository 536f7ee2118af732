"""The lands that can be explored, and the accessories that help explorers."""

from wire import listed, slug

# Key, name, how often it is scouted, the columns and rows of its map, and what is found only there.
LANDS = (
    ("Meadow", "Buttercup Meadow", 35, (7, 7), "Primal Dust"),
    ("Forest", "Whisperwood", 25, (7, 7), "Cresence Essence"),
    ("Shore", "Seaglass Shore", 18, (8, 6), "Mana Dust"),
    ("Tundra", "Mitten Tundra", 12, (7, 7), "Glacier Essence"),
    ("Volcano", "Mount Kettle", 7, (9, 7), "Fiery Essence"),
    ("Lunar", "The Moon's Garden", 3, (10, 8), "Spirit Stone"),
)
# Lands that no scout finds: each stands for the reward of its boss.
BOSS_LANDS = (("BossChimera", "Chimera's Den"), ("BossThornberry", "Thornberry Hollow"), ("BossGhost", "Ghostly Mire"))

ACCESSORY_RARITIES = ("Common", "Rare", "Epic")
# By slot: what it improves, and a name for each rarity.
ACCESSORIES = {
    "air": ("addStamina", ("Firefly Friend", "Drifting Balloon", "Pocket Cloud")),
    "cheek": ("addHealth", ("Rosy Sticker", "Star Sticker", "Hero's Paint")),
    "ground": ("addStamina", ("Lucky Toadstool", "Picnic Basket", "Tiny Lantern")),
    "hip": ("reduceEnergy", ("Snack Pouch", "Water Flask", "Explorer's Satchel")),
    "neck": ("addHealth", ("Cosy Scarf", "Little Bell", "Moon Locket")),
}


def land_records():
    bosses = ("BossChimera", "BossThornberry", "BossGhost")
    for rank, (key, name, rate, (columns, rows), treasure) in enumerate(LANDS, 1):
        drops = (("None", 30, "", 0), ("Chimera", 15, "", 0), (bosses[rank % 3], rank, "", 0), ("Trap", 8, "", 0),
                 ("Shrine", 6, "", 0), ("Gem", 2, "Gem", rank), ("Item", 20, "Shard", 200 * rank),
                 ("Item", 10, "Meta Fragment", rank), ("Item", 6, treasure, 1), ("Item", 3, "ExplorePoint", 5 * rank))
        yield {"id": slug(key), "key": key, "name": name, "rank": rank, "rate": rate, "xCount": columns,
               "yCount": rows,
               "imageUrl": key, "iconUrl": key, "premium": key == "Lunar",
               "landDropRates": listed({"rate": weight, "dropType": kind, "itemQuantity": quantity, "itemName": item}
                                       for kind, weight, item, quantity in drops)}
    for rank, (key, name) in enumerate(BOSS_LANDS, len(LANDS) + 1):
        yield {"id": slug(key), "key": key, "name": name, "rank": rank, "rate": 0, "xCount": 0, "yCount": 0,
               "imageUrl": "Volcano", "iconUrl": "Volcano", "premium": False,
               "landDropRates": listed([{"rate": 1, "dropType": "Item", "itemQuantity": 5, "itemName": "Meta Fragment"}])}


def accessory_records():
    for slot, (effect, names) in ACCESSORIES.items():
        for strength, (letter, name, rarity) in enumerate(zip("abc", names, ACCESSORY_RARITIES), 1):
            key = f"{slot}1{letter}"
            yield {"id": key, "key": key, "name": name, "type": slot.title(), "slot": slot, "rarity": rarity,
                   "rank": strength + 1, effect: strength}
