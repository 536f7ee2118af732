"""What the veteran keeps for the forges: more crystals and scrolls than a favourites list holds, one of each listed."""

CRYSTAL_TYPES = ("Cresence", "Fiery", "Glacier")
SCROLLS = (("Winter Morph Scroll", "horn-icy-thorn"), ("Divine Morph Scroll", "ears-golden-frill"),
           ("Aether Morph Scroll", "mouth-moonpetal"), ("Verdant Morph Scroll", "back-mosshide"),
           ("Elder Morph Scroll", "tail-ironhide"), ("Infernal Morph Scroll", "eyes-rage-glare"),
           ("Morph Scroll", "horn-daisy-crown"), ("Winter Morph Scroll", "tail-skyplume"))


def stock_forges(account, chance):
    for index in range(18):
        account.crystal(CRYSTAL_TYPES[index % 3], chance.choice((0, 0, 1, 2, 3, 4)))
    sold = account.crystal("Fiery", 1)
    account.wallet["accountItems"][-1]["quantityOnSale"] = 1
    for scroll, part in SCROLLS:
        account.piece(scroll, ("Part", part, 0))
    account.piece("Aether Morph Scroll", ("Part", "mouth-sunhowl", 0), on_sale=True)
    return sold
