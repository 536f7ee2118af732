"""The nine creature classes and the names of their body parts."""

from collections import namedtuple

STATS = ("Health", "Speed", "Skill", "Morale")
# The order of a creature's parts.
SLOTS = ("Eyes", "Ears", "Back", "Mouth", "Horn", "Tail")

# `stats` and `per_part` follow STATS; `gene` and `shape` are the class's code and silhouette in the genes.
Class = namedtuple("Class", "name affinity crystal colour gene shape stats per_part parts")

CLASSES = (
    Class("Plant", "Moon", "Cresence", "#7ccf4e", 3, 3, (40, 28, 30, 32), (3, 0, 0, 1),
          ("Dewdrop", "Clover", "Pumpkin Pack", "Nibbler", "Bamboo Shoot", "Carrot")),
    Class("Reptile", "Moon", "Cresence", "#b57ae6", 5, 5, (37, 32, 31, 30), (2, 1, 1, 0),
          ("Gecko Gaze", "Frill", "Pebble Shell", "Snapper", "Flint Spike", "Whiplash")),
    Class("Dusk", "Moon", "Cresence", "#3f9c9c", 18, 8, (36, 35, 31, 28), (2, 2, 0, 0),
          ("Nightlight", "Bat Wing", "Shadow Cloak", "Midnight Snack", "Crescent", "Smoke Curl")),
    Class("Beast", "Sun", "Fiery", "#ffab3d", 0, 0, (30, 31, 33, 36), (0, 1, 1, 2),
          ("Puppy Eyes", "Fuzzy Tufts", "Winter Coat", "Buck Teeth", "Little Antler", "Pom Pom")),
    Class("Bug", "Sun", "Fiery", "#f2594b", 1, 1, (33, 28, 34, 35), (1, 0, 1, 2),
          ("Bookworm", "Feelers", "Ladybird", "Pincers", "Stag Prong", "Stinger")),
    Class("Mech", "Sun", "Fiery", "#a9b4c9", 16, 6, (31, 33, 38, 28), (1, 1, 2, 0),
          ("Goggles", "Antennae", "Wind-up Key", "Nutcracker", "Drill Bit", "Power Plug")),
    Class("Aquatic", "Star", "Glacier", "#45b8f0", 4, 4, (35, 36, 32, 27), (1, 2, 1, 0),
          ("Bubble Blink", "Little Gills", "Hermit House", "Pufferpout", "Coral Branch", "Goldfish Fan")),
    Class("Bird", "Star", "Glacier", "#ff8fc2", 2, 2, (28, 38, 34, 30), (0, 2, 1, 1),
          ("Owlet", "Downy Fluff", "Tiny Wings", "Peck", "Cockatoo", "Swallowtail")),
    Class("Dawn", "Star", "Glacier", "#c9c4ff", 17, 7, (33, 32, 34, 31), (1, 1, 1, 1),
          ("Daydream", "Cloud Puffs", "Sunrise Cape", "Morning Song", "Halo", "Comet")),
)
CLASS_BY_NAME = {kind.name: kind for kind in CLASSES}


def class_records():
    for kind in CLASSES:
        record = {"id": kind.name.lower(), "ziboClass": kind.name, "baseAffinity": kind.affinity}
        for stat, own, per_part in zip(STATS, kind.stats, kind.per_part):
            record["base" + stat] = own
            record["add" + stat] = per_part
            record["evo" + stat] = min(per_part, 2)
            record["spiritBase" + stat] = 2
            record["spiritAdd" + stat] = int(per_part >= 2)
        health, speed = kind.stats[:2]
        yield record | {"baseStamina": speed // 2, "baseHeart": health // 4}
