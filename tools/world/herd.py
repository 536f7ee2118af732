"""The veteran's herd: the many creatures of a long-played account, beyond those it fights with.

The herd draws from its own generator, so that adding to it leaves the other accounts as they are. It carries no morph:
a morphed part holds a scroll, and the account's scrolls are counted elsewhere.
"""

import random

from classes import CLASSES, SLOTS
from creatures import creature, NAMES

HERD_SIZE = 90
FIRST_NUMBER = 300


def herd():
    chance = random.Random("wendle veteran herd")
    for offset in range(HERD_SIZE):
        number = FIRST_NUMBER + offset
        level = chance.randint(1, 36)
        stages = {slot: 2 for slot in chance.sample(SLOTS, min(level // 8, len(SLOTS)))}
        # Every tenth is fully evolved in two slots.
        if offset % 10 == 0:
            stages |= {slot: 3 for slot in chance.sample(SLOTS, 2)}
        yield creature(number, NAMES[number % len(NAMES)], chance.choice(CLASSES).name, level=level,
                       part_level=1 + level // 6, spirit=min(level // 10, 6), stages=stages,
                       shade=chance.randrange(3))
