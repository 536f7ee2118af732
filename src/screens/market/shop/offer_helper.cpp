/*
 * Compares an offer's dates with the given time. An endDate of 0 or less means no end: valid, but
 * without an expiry.
 */
#include "screens/market/shop/offer_helper.h"

#include "data/catalogue/item_records.h"

namespace wendle::OfferHelper {

bool IsValidOffer(const OfferBaseObj& offer, std::int64_t now) {
  if (offer.startDate > 0 && now < offer.startDate) return false;
  return offer.endDate <= 0 || offer.endDate >= now;
}

bool HasExpiry(const OfferBaseObj& offer, std::int64_t now) { return offer.endDate > 0 && offer.endDate >= now; }

}  // namespace wendle::OfferHelper
