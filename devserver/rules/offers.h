// The shop's offers: when one is on sale, how many an account may still buy today, and what a purchase hands over.
#pragma once

#include <cstdint>
#include <string>

#include "base/ref.h"
#include "data/catalogue/item_records.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"

namespace wendle::devserver {

// The most units of one offer in one purchase.
inline constexpr int MAX_UNITS_PER_PURCHASE = 100;

// An offer with a start ahead or an end behind is off sale; the end moment itself still sells.
bool IsOnSale(const OfferBaseObj& offer, std::int64_t now);
// Units of the offer that the account bought on the realm's current day.
int UnitsBoughtToday(const Realm& realm, const Account& account, const OfferBaseObj& offer);
// An icon the account has, or an artifact it holds or, without a daily limit, has bought before.
bool IsOwned(const Realm& realm, const Account& account, const OfferBaseObj& offer);

// Checks, charges and delivers one purchase; refused with a message that the player can read.
GenericItemResponseData Purchase(Realm& realm, Account& account, const std::string& offerId, int units);

}  // namespace wendle::devserver
