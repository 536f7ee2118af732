"""The illustrated guides that the development server hands out for the info buttons."""

import textwrap

from geometry import circle, rect
from motifs import gear, gems, nature, signs, things
from motifs.compose import badged
from palette import GOLD, INK, MUTED, ORANGE, PANEL, TEXT, WELL
from raster import Caption
from sets import effects, items
from svg import Picture, fill, inked, place

WIDTH, HEIGHT = 1200, 640
CARD_WIDTH, CARD_STEP = 340, 390
LINE_LETTERS = 24


def _guides():
    """name -> (title, three steps of (motif, heading, text))."""
    goods, cores, runes = items.goods(), items.primal_cores(), items.mana_runes()
    rising = signs.arrow(GOLD)

    def merging(title, scroll):
        return title, (
            (goods["SpiritDust"], "Gather", "Collect the materials that the scroll asks for."),
            (scroll, "Merge", "The forge picks one of the listed parts by chance."),
            (nature.butterfly(), "Morph", "Use the scroll to teach that part's skill to a creature."),
        )

    return {
        "MetaCrystals": (
            "Meta Crystals",
            (
                (goods["MetaFragment"], "Gather", "Meta fragments and shards make essences."),
                (items.essences()["Fiery Essence"], "Craft", "Essences and shards make a crystal with random traits."),
                (items.crystal(ORANGE, 5), "Upgrade", "Try for the next grade, or salvage the crystal for essences."),
            ),
        ),
        "MetaTraits": (
            "Meta Traits",
            (
                (gear.die(), "Traits", "Each trait is rolled between a least and a greatest value."),
                (gems.glint(GOLD), "Specials", "Some crystals carry special traits that change a battle."),
                (
                    badged(gems.cluster(ORANGE), gems.sun()),
                    "Affinity",
                    "A crystal fits only creatures that share its gem.",
                ),
            ),
        ),
        "PrimalCores": (
            "Primal Cores",
            (
                (cores["Fang Core"], "Equip", "A core decides what its wearer's power gems do."),
                (badged(goods["PrimalDust"], rising), "Upgrade", "Spend primal dust to raise the core's grade."),
                (signs.retry(), "Reset", "Take a core back to grade 0 for a refund of dust."),
            ),
        ),
        "PrimalEnchant": (
            "Primal Enchants",
            (
                (goods["PrimeCrystal2"], "Offer", "Each enchant takes three prime crystals of one kind."),
                (
                    badged(cores["Shell Core"], gems.glint()),
                    "Enchant",
                    "The core gains a random enchant in place of its old one.",
                ),
                (
                    badged(gems.moon(), effects.GEM_ACTIONS["Break"]),
                    "Break",
                    "In battle the enchant breaks extra gems.",
                ),
            ),
        ),
        "ManaCores": (
            "Mana Runes",
            (
                (runes["Moon Might Rune"], "Equip", "Every rune has a colour: moon, star, sun or all three."),
                (badged(gems.star(), gems.bolt()), "Charge", "Its effects wake as its charge reaches each tier."),
                (badged(goods["ManaDust"], rising), "Upgrade", "Spend mana dust to raise the rune's grade."),
            ),
        ),
        "MorphExtract": (
            "Morph Extraction",
            (
                (badged(nature.horn(), nature.butterfly()), "Choose", "Pick a part that carries a morph."),
                (badged(goods["SpiritScroll"], gems.shard()), "Pay", "It costs one spirit scroll and 200,000 shards."),
                (goods["MorphScroll"], "Extract", "The morph leaves the part and returns as a scroll."),
            ),
        ),
        "Season": (
            "Seasons",
            (
                (items.currencies()["SeasonPoint"], "Earn", "Daily, weekly and season quests pay season points."),
                (badged(goods["PrimalChest"], rising), "Climb", "Each season level holds a reward to claim."),
                (goods["SeasonPass4"], "Double", "The season pass opens a second track of rewards."),
            ),
        ),
        "MergeScrolls": merging("Morph Scrolls", goods["MorphScroll"]),
    } | {
        f"MorphScroll{number}": merging("Season Scrolls", things.scroll(*season))
        for number, season in enumerate(items.SEASONS, 1)
    }


def _page(title, steps):
    drawing = fill(rect(0, 0, WIDTH, HEIGHT, 28), WELL)
    captions = [Caption(title, WIDTH // 2, 26, 54, TEXT)]
    for index, (motif, heading, text) in enumerate(steps):
        x = WIDTH // 2 + CARD_STEP * (index - 1)
        drawing += (
            inked(rect(x - CARD_WIDTH / 2, 120, CARD_WIDTH, 480, 26), PANEL, 5)
            + fill(circle(x, 262, 116), INK, 0.4)
            + place(motif, x, 262, 1.7)
        )
        if index:
            drawing += place(signs.chevron(), x - CARD_STEP / 2, 262, 0.5)
        captions.append(Caption(heading, x, 396, 38, GOLD.light))
        captions += [
            Caption(row, x, 458 + 36 * i, 26, MUTED) for i, row in enumerate(textwrap.wrap(text, LINE_LETTERS))
        ]
    return Picture(WIDTH, HEIGHT, drawing), captions


def pages():
    """Each guide's picture and captions, by name."""
    return {name: _page(*guide) for name, guide in _guides().items()}
