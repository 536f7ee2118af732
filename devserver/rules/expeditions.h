// Scouting for lands and walking their maps: what the exploration endpoints share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ref.h"
#include "data/records/explore/scout_session.h"
#include "devserver/core/account.h"
#include "devserver/core/realm.h"

namespace wendle::devserver {

inline constexpr std::int64_t SCOUTING_MS = 30 * 60 * 1000;
inline constexpr int SCOUT_ENERGY = 1;
inline constexpr int EXPLORE_ENERGY = 5;
inline constexpr int BASE_SCOUTING_SLOTS = 3;
inline constexpr int ZXP_PER_CHIMERA = 50;
inline constexpr int BOSS_REQUIRED_HEALTH = 5;
inline constexpr int CHIMERA_DAMAGE = 1;
inline constexpr int TRAP_DAMAGE = 1;
inline constexpr int BOSS_DAMAGE = 5;
inline constexpr int SHRINE_RECOVERY = 2;

struct ExploreStats {
  int energy = EXPLORE_ENERGY;
  int stamina = 0;
  int health = 0;
};

int ScoutingSlots(const Account& account);
int EnergyLeft(const Account& account);
// With the accessories that the creature wore when it set out.
ExploreStats StatsOf(const World& world, const Zibo& zibo, const std::vector<std::string>& accessories);

// A land that scouting can find, by weight; boss-reward lands and lands of weight 0 are never found.
std::string PickLand(Realm& realm);
Ref<ExploreMapObj> MakeMap(Realm& realm, const LandBaseObj& land, const ExploreStats& stats);

// What the client may see: the land once the scouting is over, and no content under a hidden cell.
Ref<ScoutSessionObj> ViewOf(const Realm& realm, const Scouting& scouting);
Ref<ExploreSessionObj> ViewOf(const ExploreSessionObj& exploration);

// The walker's step onto a cell. Refuses a move that the map does not allow; otherwise answers the changed cells as
// the client is to see them.
std::vector<Ref<ExploreMapNodeObj>> Move(const World& world, ExploreMapObj& map, int x, int y);
// Whether resting may be bought now.
bool MayCamp(const ExploreMapObj& map);

}  // namespace wendle::devserver
