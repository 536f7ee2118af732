"""Creatures as players own them, with genes that show the same class and parts as their record."""

from classes import CLASS_BY_NAME, CLASSES, SLOTS
from parts import PARTS, part_id, stage_count

GENE_SLOTS = ("Eyes", "Mouth", "Ears", "Horn", "Back", "Tail")
SKINS = {"normal": 0, "frosty": 1, "summer": 2, "nightmare": 3}
SHADES = 3
ZXP_CAP = 1000

NAMES = """
Biscuit Pickle Mochi Waffles Juniper Pip Noodle Tansy Marble Doodle Fig Sprocket Nutmeg Bramble Poppy Tuck Dumpling
Fennel Gumdrop Hazel Inkling Jellybean Kiwi Lentil Muffin Nettle Olive Pudding Quince Radish Saffron Toffee Umber
Velvet Wicket Yuzu Ziggy Acorn Button Crumpet Dandy Ember Flapjack Ginger Hiccup Iggy Jinx Kettle Lolly Mittens Nibs
Oats Parsnip Quill Rhubarb Scone Thimble Tumble Whisk Yarrow
""".split()


def genes(kind, parts, shade, skin):
    """The 512-bit value: class, skin, silhouette and shade, then a block for each part."""
    value = kind.gene << 507 | SKINS.get(skin, 0) << 447 | kind.shape << 438 | shade << 414
    for index, slot in enumerate(GENE_SLOTS):
        part = parts[SLOTS.index(slot)]
        mystic = skin == "mystic" and slot == "Horn"
        gene = part.kind.gene
        block = (part.stage > 1) << 49 | mystic << 39 | gene << 34 | gene << 21 | gene << 8
        value |= block << (320 - 64 * index)
    return f"0x{value:0128x}"


def part_of(kind, slot, stage=1):
    return PARTS[part_id(slot, kind.parts[SLOTS.index(slot)], min(stage, stage_count(slot)))]


def creature(number, name, class_name, *, level=1, part_level=1, spirit=0, stages=None, borrowed=None, morphs=None,
             shade=0, skin="normal", accessories=()):
    """`stages`, `borrowed` and `morphs` give, by slot, an evolution, another class's part and a morph's part id."""
    kind = CLASS_BY_NAME[class_name]
    stages, borrowed, morphs = stages or {}, borrowed or {}, morphs or {}
    parts = [part_of(CLASS_BY_NAME[borrowed.get(slot, class_name)], slot, stages.get(slot, 1)) for slot in SLOTS]
    return {
        "id": str(number), "type": class_name, "name": name, "newGenes": genes(kind, parts, shade, skin),
        "level": level, "mastery": level * part_level, "spiritGrade": spirit,
        "tier": 1 + sum(part.stage > 1 for part in parts) + (0 if skin == "normal" else 3),
        "remainZxp": ZXP_CAP, "zxpCap": ZXP_CAP,
        "parts": [{"id": part.part_id, "name": part.name, "level": part_level, "evoLevel": part.stage,
                   "type": part.slot, "morphPartId": morphs.get(part.slot)} for part in parts],
        "equipmentInstances": [{"slot": alias[:-2], "alias": alias} for alias in accessories] or None,
    }


def random_creature(chance, number, level, class_name=None):
    """A creature as trained as its level suggests, with a part or two from other classes."""
    return creature(
        number, NAMES[number % len(NAMES)], class_name or chance.choice(CLASSES).name,
        level=level, part_level=1 + level // 6, spirit=level // 10, shade=chance.randrange(SHADES),
        stages={slot: 2 for slot in chance.sample(SLOTS, level // 8)},
        borrowed={slot: chance.choice(CLASSES).name for slot in chance.sample(SLOTS, chance.randint(1, 2))},
    )


# The stage whose clearing gives the starter; 0 for those that every account begins with.
STARTERS = (
    (0, creature(1, "Sprig", "Plant")),
    (0, creature(2, "Kindle", "Beast")),
    (0, creature(3, "Ripple", "Aquatic")),
    (3, creature(4, "Tweedle", "Bird")),
    (6, creature(5, "Dottie", "Bug")),
)


def starter_records():
    for stage, zibo in STARTERS:
        yield {"id": "starter-" + zibo["id"], "starterZiboZiboCacheId": zibo["id"], "stageUnlock": stage, "zibo": zibo}
