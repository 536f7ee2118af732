/*
 * Picks the list of weekly gifts from the two places where a reply may carry it, and searches that
 * list for one still to be claimed.
 */
#include "data/records/progression/freebies.h"

#include <algorithm>

namespace wendle {

std::vector<WeeklyFreebieObj> WeeklyFreebieEligibilityResponse::GetFreebies() const {
  // A null `data` is read as an empty record, so the result is then an empty list.
  return freebies ? *freebies : data.OrEmpty().freebies;
}

bool WeeklyFreebieEligibilityResponse::HasClaimableFreebie() const {
  return std::ranges::any_of(GetFreebies(), &WeeklyFreebieObj::IsClaimable);
}

}  // namespace wendle
