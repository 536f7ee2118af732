// When a shop offer is on sale and whether it shows a countdown, with now in Unix milliseconds.
#pragma once

#include <cstdint>

namespace wendle {

struct OfferBaseObj;

namespace OfferHelper {

// Not before its start; up to and including its end.
bool IsValidOffer(const OfferBaseObj& offer, std::int64_t now);
// An end that has not passed yet.
bool HasExpiry(const OfferBaseObj& offer, std::int64_t now);

}  // namespace OfferHelper
}  // namespace wendle
