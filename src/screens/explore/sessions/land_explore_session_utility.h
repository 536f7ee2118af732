// The tests on scouting sessions that the scouting panel, its rows and its creature picker share.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "data/records/creature/zibo.h"
#include "data/records/explore/scout_session.h"

namespace wendle::LandExploreSessionUtility {

using Sessions = std::vector<Ref<ScoutSessionObj>>;
// Absent means that every creature counts as known.
using KnownZibos = std::optional<std::vector<Ref<Zibo>>>;

// Every session that is there counts, whatever its state.
int CountActiveSessions(const Sessions* sessions);
bool SessionUsesKnownZibo(const Ref<ScoutSessionObj>& session, const KnownZibos& known);
bool IsZiboIdleForScouting(const std::string& ziboId, const Sessions* sessions, const KnownZibos& known);
// Neither blank nor the word null in any case.
bool HasResolvedLandKey(const ScoutSessionObj& session);
// What a change can alter of the sessions, one line each in an order of their own, so that two lists can be compared:
// which are there, when each scout comes back, and which are being explored. The land found is left out: the server
// names it once the time is up, without a change.
std::string SessionsState(const Sessions& sessions);
// Likewise what a step or a camp can alter of a map: its turn, the walker's stamina and hearts, and which cells are
// found, blocked or still to be acted on. What the server and the screen write of a cell's contents is left out: the
// screen marks a beaten monster or a trap set off in its own way.
std::string MapState(const ExploreMapObj& map);

}  // namespace wendle::LandExploreSessionUtility

namespace wendle {

class ZiboState;

// Fills the holder with the creature's exploration stats: its kind's stamina and hearts, with every accessory it wears
// or, given a list, with those only. Without a creature the holder is emptied.
void ComputeExploreStats(ZiboState& holder, const Ref<Zibo>& zibo, int energyRequired,
                         const std::vector<std::string>* accessories = nullptr);

}  // namespace wendle
