"""What the veteran keeps for the forges: more crystals than a favourites list holds, one of them listed."""

CRYSTAL_TYPES = ("Cresence", "Fiery", "Glacier")


def stock_forges(account, chance):
    for index in range(18):
        account.crystal(CRYSTAL_TYPES[index % 3], chance.choice((0, 0, 1, 2, 3, 4)))
    account.crystal("Fiery", 1)
    account.wallet["accountItems"][-1]["quantityOnSale"] = 1
