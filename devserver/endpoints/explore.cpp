// Scouting sessions, and the exploration of the lands they find.
#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "data/records/replies/explore_replies.h"
#include "data/records/requests/explore_requests.h"
#include "data/rules/setting_list.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/expeditions.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {
namespace {

using Sessions = std::vector<Ref<ScoutSessionObj>>;

// Hands back a Ref by value, so the caller's copy stays valid even after the entry leaves
// account.scoutings. The search covers this account's list alone, so another player's id is
// refused just like an unknown one.
Ref<Scouting> NamedScouting(const Account& account, const std::string& id) {
  return Required(FindById(account.scoutings, id), "That scouting session is gone.");
}

// Move, camp and harvest requests carry the id of the exploration, not of the scouting around it,
// so the search looks inside each scouting. One that has not been explored yet has a null
// exploreSession and is passed over.
Ref<Scouting> ExploringWith(const Account& account, const std::string& exploreSessionId) {
  const auto found = std::ranges::find_if(account.scoutings, [&](const auto& scouting) {
    return scouting->exploreSession && scouting->exploreSession->id == exploreSessionId;
  });
  // Callers dereference exploreSession and cachedData without a check of their own, so both must
  // be proved here. The end test has to come first, because found cannot be dereferenced there.
  Require(found != account.scoutings.end() && (*found)->exploreSession->cachedData, "That exploration is over.");
  return *found;
}

// A scouting is out, then back with a land, then explored. Once explored is 1, both this test and
// HasFoundLand are false, which closes the speed-up, the rescouting and a second exploration.
bool IsScouting(const Realm& realm, const Scouting& scouting) {
  return scouting.explored == 0 && realm.Now() < scouting.completeDate;
}

// The comparison is strict: completeDate must already lie in the past. The speed-ups therefore
// store Now() - 1, so that the land counts as found at once.
bool HasFoundLand(const Realm& realm, const Scouting& scouting) {
  return scouting.explored == 0 && realm.Now() > scouting.completeDate;
}

int SpeedScoutCost(const Realm& realm) { return realm.settings.Factor(FormulaFactorConstants::SPEED_SCOUT_GEM_COST); }
int CampCost(const Realm& realm) { return realm.settings.Factor(FormulaFactorConstants::CAMP_EXPLORE_GEM_COST); }

// Starts a first trip or a repeated one. The land is picked at departure, not on return, so a
// speed-up changes when it is reached but not which one it is. The flag explored is left alone;
// repeated trips are let in only while it is 0.
void SetOut(Realm& realm, Scouting& scouting) {
  scouting.timestamp = realm.Now();
  scouting.completeDate = realm.Now() + SCOUTING_MS;
  scouting.landKeys.clear();
  scouting.foundLand = PickLand(realm);
}

// Takes the number of sessions so that a mass request is paid in one step, all or nothing. Energy
// is spent by raising the EnergyCount tally; no balance is lowered here.
void PayScouting(Account& account, int sessions) {
  Require(EnergyLeft(account) >= sessions * SCOUT_ENERGY, "You do not have enough energy.");
  Tally(account, "EnergyCount", sessions * SCOUT_ENERGY);
  Tally(account, "ScoutCount", sessions);
  Increase(account.AccountStat->scoutCount, sessions);
}

// Charges gems for the whole batch at once: with a price of 5, three sessions need 15 gems, and 14
// buy none of them.
void PaySpeedUp(Realm& realm, Account& account, int sessions) {
  const int cost = sessions * SpeedScoutCost(realm);
  Require(account.gemAmount >= cost, "You do not have enough Rainbow Gems.");
  SpendGems(account, cost);
  Increase(account.AccountStat->speedUpCount, sessions);
}

// Turns the ids of a mass request into sessions, in the order given. An empty list is refused, as
// it would otherwise succeed at no cost.
std::vector<Ref<Scouting>> NamedScoutings(const Account& account, const std::vector<std::string>& ids) {
  Require(!ids.empty(), "Choose the sessions first.");
  std::vector<Ref<Scouting>> named;
  for (const std::string& id : ids) {
    const auto scouting = NamedScouting(account, id);
    // The price is worked out from the size of this list, so a session named twice would be paid
    // for twice but sent out or sped up once.
    Require(std::ranges::count(named, scouting) == 0, MALFORMED);
    named.push_back(scouting);
  }
  return named;
}

// Lists sessions in every state, whether out, back or being explored, and sends views of them
// instead of the stored records.
Response GetExploreSessions(Call& call) {
  const Account& account = call.CallerIn("accountWalletId");
  Sessions sessions;
  for (const auto& scouting : account.scoutings) sessions.push_back(ViewOf(call.Realm(), *scouting));
  return Success(Json::Object({{"data", Wire(sessions)}}));
}

// Everything that can be refused is tested before PayScouting, so a refused request leaves no
// half-made session behind.
Response InitiateScouting(Call& call) {
  const auto request = call.Data<InitiateScoutingRequestData>("ziboId");
  Account& account = call.Caller(request.accountWalletId);
  const auto zibo = Required(account.FindZibo(request.ziboId), "You do not own that Zibo.");
  // A session stays in the list until it is cancelled or harvested, so a Zibo counts as busy while
  // its land is being explored too.
  const bool busy = std::ranges::any_of(account.scoutings, [&](const auto& s) { return s->scoutZiboId == zibo->id; });
  Require(!busy, "That Zibo is out scouting already.");
  Require(std::ssize(account.scoutings) < ScoutingSlots(account), "Every scouting slot is in use.");
  PayScouting(account, 1);
  auto& scouting = *account.scoutings.emplace_back(MakeRef<Scouting>());
  scouting.id = call.Realm().NewId("scout");
  scouting.accountWalletID = account.id;
  scouting.scoutZiboId = zibo->id;
  // The accessories are noted by alias at departure. The exploration later reads this list, so
  // changing the Zibo's equipment meanwhile has no effect on it.
  std::vector<std::string> worn;
  for (const EquipmentInstance& accessory : zibo->equipmentInstances) worn.push_back(accessory.alias);
  scouting.scoutAccessories = Join(worn, ",");
  SetOut(call.Realm(), scouting);
  return SuccessWith(*ViewOf(call.Realm(), scouting));
}

// Works in any state, also in the middle of an exploration, whose map and loot go with the
// session. No energy is given back.
Response CancelSession(Call& call) {
  const auto request = call.Data<GenericScoutingRequestData>("scoutSessionId");
  Account& account = call.Caller(request.accountWalletId);
  std::erase(account.scoutings, NamedScouting(account, request.scoutSessionId));
  return Success();
}

Response InitiateSpeedScout(Call& call) {
  const auto request = call.Data<GenericScoutingRequestData>("scoutSessionId");
  Account& account = call.Caller(request.accountWalletId);
  const auto scouting = NamedScouting(account, request.scoutSessionId);
  Require(IsScouting(call.Realm(), *scouting), "That scout is back already.");
  PaySpeedUp(call.Realm(), account, 1);
  // One millisecond in the past satisfies the strict test in HasFoundLand, so the very next
  // request can explore.
  scouting->completeDate = call.Realm().Now() - 1;
  return SuccessWith(*ViewOf(call.Realm(), *scouting));
}

// Trades the land just found for a new trip at the full energy price. The session keeps its id,
// Zibo and accessories, so no slot has to be free.
Response InitiateRescouting(Call& call) {
  const auto request = call.Data<GenericScoutingRequestData>("scoutSessionId");
  Account& account = call.Caller(request.accountWalletId);
  const auto scouting = NamedScouting(account, request.scoutSessionId);
  Require(HasFoundLand(call.Realm(), *scouting), "That scout has found no land yet.");
  PayScouting(account, 1);
  SetOut(call.Realm(), *scouting);
  return SuccessWith(*ViewOf(call.Realm(), *scouting));
}

Response InitiateMassSpeedScout(Call& call) {
  const auto request = call.Data<GenericMassScoutingRequestData>("scoutSessionIds");
  Account& account = call.Caller(request.accountWalletId);
  const auto named = NamedScoutings(account, request.scoutSessionIds);
  // All sessions are checked before anything is paid. One that is back already refuses the whole
  // batch, with no gems spent.
  for (const auto& scouting : named) Require(IsScouting(call.Realm(), *scouting), "A scout is back already.");
  PaySpeedUp(call.Realm(), account, static_cast<int>(named.size()));
  for (const auto& scouting : named) scouting->completeDate = call.Realm().Now() - 1;
  return Success();
}

Response InitiateMassRescouting(Call& call) {
  const auto request = call.Data<GenericMassScoutingRequestData>("scoutSessionIds");
  Account& account = call.Caller(request.accountWalletId);
  const auto named = NamedScoutings(account, request.scoutSessionIds);
  // As in the mass speed-up, one unfit session stops the request before energy is taken or any
  // land is replaced.
  for (const auto& scouting : named) Require(HasFoundLand(call.Realm(), *scouting), "A scout has found no land yet.");
  PayScouting(account, static_cast<int>(named.size()));
  for (const auto& scouting : named) SetOut(call.Realm(), *scouting);
  return Success();
}

// The same number is charged in either currency: an exploration priced at 12 costs 12 energy or 12
// honor plates. Plates are real items and leave the inventory, while energy is only tallied.
void PayExploration(Account& account, int energy, bool withHonorPlates, const World& world) {
  if (!withHonorPlates) {
    Require(EnergyLeft(account) >= energy, "You do not have enough energy.");
    return Tally(account, "EnergyCount", energy);
  }
  const auto plates = Required(world.ItemOfType("AuthBadge"), "Honor plates are not sold here.");
  Require(AvailableQuantity(account, *plates) >= energy, "You do not have enough honor plates.");
  TakeItems(account, *plates, energy);
  Tally(account, "HonorPlateCount", energy);
  Increase(account.AccountStat->honorPlateCount, energy);
}

// Turns a found land into a map to walk on. The Zibo, the land and the stats are all settled
// before payment, as each lookup may still refuse.
Response InitiateExplore(Call& call) {
  const auto request = call.Data<InitiateExploreRequestData>("scoutSessionId");
  Account& account = call.Caller(request.accountWalletId);
  const auto scouting = NamedScouting(account, request.scoutSessionId);
  Require(HasFoundLand(call.Realm(), *scouting), "That scout has found no land yet.");
  Require(account.AccountStat->dailyExploreCount < account.enlistLimit, "You cannot explore any more today.");
  // The Zibo may have left the account since the scout set out, so ownership is tested again.
  const auto zibo = Required(account.FindZibo(scouting->scoutZiboId), "You no longer own that Zibo.");
  const auto land =
      Required(FindBy(call.world.lands, &LandBaseObj::key, scouting->foundLand), "That land cannot be explored.");
  // The price comes out of these stats, and MakeMap uses the same ones, so they must be computed
  // before both.
  const ExploreStats stats = StatsOf(call.world, *zibo, scouting->GetAccessoryList());
  PayExploration(account, stats.energy, request.useHonorPlates != 0, call.world);
  Tally(account, "ExploreCount");

  const auto exploration = MakeRef<ExploreSessionObj>();
  exploration->id = call.Realm().NewId("explore");
  exploration->accountWalletID = account.id;
  exploration->scoutSessionID = scouting->id;
  exploration->timestamp = call.Realm().Now();
  exploration->landKey = land->key;
  exploration->scoutAccessories = scouting->scoutAccessories;
  exploration->cachedData = MakeMap(call.Realm(), *land, stats);
  // SetOut left landKeys empty; it is filled only now that the land is being explored.
  scouting->landKeys = land->key;
  scouting->explored = 1;
  scouting->exploreSession = exploration;
  return SuccessWith(InitiateExploreResponseData{ViewOf(call.Realm(), *scouting)});
}

// Move changes the map in place, so stamina and health are copied beforehand and the tallies are
// taken from the difference.
Response MoveExplore(Call& call) {
  const auto request = call.Data<MoveExploreRequestData>("exploreSessionId");
  Account& account = call.Caller(request.accountWalletId);
  const auto scouting = ExploringWith(account, request.exploreSessionId);
  ExploreMapObj& map = *scouting->exploreSession->cachedData;
  const int staminaBefore = map.stamina;
  const int healthBefore = map.health;
  const auto changed = Move(call.world, map, request.xPos, request.yPos);
  // A move may also raise these values, and max keeps such a gain from being tallied as negative
  // use.
  Tally(account, "StaminaUsed", std::max(0, staminaBefore - map.stamina));
  Tally(account, "HeartUsed", std::max(0, healthBefore - map.health));
  // Spent stamina is the sign that a tile was entered. Going from 10 to 7 tallies 3 stamina and
  // one tile; an unchanged or higher value tallies no tile.
  const int entered = staminaBefore > map.stamina ? 1 : 0;
  Tally(account, "TilesExplored", entered);
  return SuccessWith(MoveExploreResponseData{ViewOf(*scouting->exploreSession), changed});
}

// MayCamp is asked before the gems are checked, so an explorer who needs no rest costs nothing.
// Stamina and health are both refilled to their totals, whichever was low.
Response CampExplore(Call& call) {
  const auto request = call.Data<GenericExploreRequestData>("exploreSessionId");
  Account& account = call.Caller(request.accountWalletId);
  const auto scouting = ExploringWith(account, request.exploreSessionId);
  ExploreMapObj& map = *scouting->exploreSession->cachedData;
  Require(MayCamp(map), "Your explorer does not need a rest.");
  Require(account.gemAmount >= CampCost(call.Realm()), "You do not have enough Rainbow Gems.");
  SpendGems(account, CampCost(call.Realm()));
  map.stamina = map.totalStamina;
  map.health = map.totalHealth;
  return SuccessWith(*ViewOf(*scouting->exploreSession));
}

// Sorts one piece of loot by name. Shards, gems and items go through the grant and so into the
// receipt; experience and explore points are written straight to their records.
void Collect(Account& account, Zibo* explorer, Grant& grant, const ExploreLootObj& loot) {
  if (loot.quantity <= 0) return;
  if (loot.itemName == "Shard") return grant.Shards(loot.quantity);
  if (loot.itemName == "Gem") return grant.Gems(loot.quantity);
  if (loot.itemName == "ZXP") {
    // The explorer is null when the Zibo has left the account; its experience is then dropped and
    // the harvest goes on.
    if (explorer) explorer->exp = SaturatingAdd(explorer->exp, loot.quantity);
    return;
  }
  if (loot.itemName == "ExplorePoint") {
    // The same points are kept in three counters, which have to be raised together.
    Increase(account.AccountStat->explorePoints, loot.quantity);
    Increase(account.AccountStat->seasonExplorePoints, loot.quantity);
    Increase(account.ArenaProfile->explorePoints, loot.quantity);
    return;
  }
  // Any name not handled above is taken for the name of an item.
  grant.ItemNamed(loot.itemName, loot.quantity);
}

// Ends the exploration and hands out what the map has gathered so far. It does not ask whether the
// map is finished, so a player may leave early.
Response HarvestExplore(Call& call) {
  const auto request = call.Data<HarvestExploreRequestData>("exploreSessionId");
  Account& account = call.Caller(request.accountWalletId);
  const auto scouting = ExploringWith(account, request.exploreSessionId);
  const auto explorer = account.FindZibo(scouting->scoutZiboId);
  Grant grant(call.Realm(), account);
  for (const auto& loot : scouting->exploreSession->cachedData->lootData) {
    Collect(account, explorer.Get(), grant, *loot);
  }
  Increase(account.AccountStat->harvestCount);
  // Removing the session frees the slot and the Zibo. It also makes a repeated harvest fail in
  // ExploringWith, so the loot is paid once.
  std::erase(account.scoutings, scouting);
  return SuccessWith(grant.Receipt());
}

}  // namespace

Routes ExploreRoutes() {
  return {
      {Method::Get, "get-explore-sessions", GetExploreSessions},
      {Method::Post, "initiate-scouting", InitiateScouting},
      {Method::Post, "cancel-session", CancelSession},
      {Method::Post, "initiate-speed-scout", InitiateSpeedScout},
      {Method::Post, "initiate-rescouting", InitiateRescouting},
      {Method::Post, "initiate-mass-speed-scout", InitiateMassSpeedScout},
      {Method::Post, "initiate-mass-rescouting", InitiateMassRescouting},
      {Method::Post, "initiate-explore", InitiateExplore},
      {Method::Post, "move-explore", MoveExplore},
      {Method::Post, "camp-explore", CampExplore},
      {Method::Post, "harvest-explore", HarvestExplore},
  };
}

}  // namespace wendle::devserver
