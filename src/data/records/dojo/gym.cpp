/*
 * Overwrites a dojo with another's data under its own id; null changes nothing.
 */
#include "data/records/dojo/gym.h"

#include <utility>

namespace wendle {

void GymObj::mergeWith(const Ref<GymObj>& other) {
  if (!other) return;
  // Saved first, because the assignment replaces `id` too.
  std::string ownId = id;
  *this = *other;
  id = std::move(ownId);
}

}  // namespace wendle
