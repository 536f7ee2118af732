/*
 * Answers questions about scouting sessions without changing them, and fills a ZiboState with
 * exploration stats. The idle test builds on SessionUsesKnownZibo, so both share one idea of which
 * sessions occupy a creature. The two state functions turn sessions or a map into text that can be
 * compared before and after a request.
 */
#include "screens/explore/sessions/land_explore_session_utility.h"

#include <algorithm>

#include "base/named_enum.h"
#include "base/text.h"
#include "battle/rules/state/zibo_state.h"
#include "data/catalogue/zibo_database_helper.h"

namespace wendle::LandExploreSessionUtility {

int CountActiveSessions(const Sessions* sessions) {
  if (!sessions) return 0;
  return static_cast<int>(std::ranges::count_if(*sessions, [](const auto& session) { return session != nullptr; }));
}

bool SessionUsesKnownZibo(const Ref<ScoutSessionObj>& session, const KnownZibos& known) {
  // An empty id matches no creature, even when the known list is absent and everything else would
  // pass.
  if (!session || session->scoutZiboId.empty()) return false;
  if (!known) return true;
  return std::ranges::any_of(*known, [&](const auto& zibo) { return zibo && zibo->id == session->scoutZiboId; });
}

std::string SessionsState(const Sessions& sessions) {
  std::vector<std::string> lines;
  for (const Ref<ScoutSessionObj>& session : sessions) {
    if (!session) continue;
    lines.push_back(session->id + " back at " + std::to_string(session->completeDate) +
                    (session->exploreSession ? ", exploring " + session->exploreSession->id : ""));
  }
  // Sorted so that the same sessions in another order give the same text.
  std::ranges::sort(lines);
  return Join(lines, "\n");
}

std::string MapState(const ExploreMapObj& map) {
  std::string state = std::to_string(map.turn) + " " + std::to_string(map.stamina) + "/" + std::to_string(map.health);
  // A missing cell still writes a dash and so keeps its place. Turn 3 with stamina 12, health 5
  // and cells of status 1, missing and 0 gives "3 12/5 1 - 0".
  for (const Ref<ExploreMapNodeObj>& cell : map.mapData) state += " " + (cell ? std::to_string(cell->status) : "-");
  return state;
}

// No session list means nobody is out. A session whose creature is not in the known list does not
// make that creature busy.
bool IsZiboIdleForScouting(const std::string& ziboId, const Sessions* sessions, const KnownZibos& known) {
  if (ziboId.empty()) return false;
  if (!sessions) return true;
  return std::ranges::none_of(*sessions, [&](const auto& session) {
    return SessionUsesKnownZibo(session, known) && session->scoutZiboId == ziboId;
  });
}

bool HasResolvedLandKey(const ScoutSessionObj& session) {
  return !IsWhiteSpace(session.landKeys) && !EqualsIgnoreCase(session.landKeys, "null");
}

}  // namespace wendle::LandExploreSessionUtility

namespace wendle {

void ComputeExploreStats(ZiboState& holder, const Ref<Zibo>& zibo, int energyRequired,
                         const std::vector<std::string>* accessories) {
  holder.zibo = zibo;
  if (!zibo) {
    holder.initialExploreEnergyRequired = holder.initialExploreStamina = holder.initialExploreHealth = 0;
    holder.deltaExploreEnergyReduction = holder.deltaExploreStamina = holder.deltaExploreHealth = 0;
    holder.finalExploreEnergyRequired = holder.finalExploreStamina = holder.finalExploreHealth = 0;
    return;
  }
  // A type that does not parse, or that the catalogue lacks, counts as base stamina and health of
  // 0; the calculation still runs, so the holder is filled either way.
  const auto ziboClass = TryParseEnum<ZiboClass>(zibo->type);
  const auto kind = ziboClass ? ZiboDatabaseHelper::GetZiboBase(*ziboClass) : nullptr;
  const int stamina = kind ? kind->baseStamina : 0;
  const int health = kind ? kind->baseHeart : 0;
  if (accessories) {
    holder.CalculateExploreStats(energyRequired, stamina, health, *accessories);
  } else {
    holder.CalculateExploreStats(energyRequired, stamina, health);
  }
}

}  // namespace wendle
