/*
 * Splits the comma-joined accessory text of a scout session into separate keys, with an empty list
 * for an empty text.
 */
#include "data/records/explore/scout_session.h"

#include "base/text.h"

namespace wendle {

std::vector<std::string> ScoutSessionObj::GetAccessoryList() const {
  if (scoutAccessories.empty()) return {};
  return Split(scoutAccessories, ',');
}

}  // namespace wendle
