/*
 * Tracks dojos through holdings, each linking an account, a gym and a trainer. A gym's
 * gymOwnerSessionId names its current holding, and an endDate of 0 marks a holding as running.
 * Occupy ends the old holding and opens a new one, while Collect pays out and removes a holding
 * that has ended. The views combine both records into new objects for replies and leave the stored
 * ones unchanged.
 */
#include "devserver/rules/dojos.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "devserver/rules/counters.h"
#include "devserver/rules/inventory.h"
#include "devserver/rules/views.h"

namespace wendle::devserver {
namespace {

constexpr std::int64_t MAX_EARNING_HOURS = 24;

// Whole hours, rounded down: 2 hours 59 minutes give 2. A holding that is over stops counting at
// its end, however late it is collected.
std::int64_t HoursSinceCollection(const Realm& realm, const Holding& holding) {
  const std::int64_t until = holding.endDate > 0 ? holding.endDate : realm.Now();
  return std::max<std::int64_t>(0, (until - holding.lastCollectionDate) / MS_PER_HOUR);
}

// The gym repeats many of the trainer's fields beside the trainer itself, so they are set together
// here to keep them in agreement.
void SetTrainer(GymObj& gym, const Ref<Zibo>& trainer, std::string skills) {
  gym.trainer = trainer;
  gym.trainerConfig = trainer->config;
  gym.trainerSkill = std::move(skills);
  gym.gymTrainerPrimalEffectId = trainer->primalEffectId;
  gym.trainerPrimalEnchantKey = trainer->primalEnchantKey;
  gym.trainerManaCoreEffectBaseId = trainer->manaCoreEffectBaseId;
  gym.trainerMetaAccountItem = trainer->metaAccountItem;
  gym.trainerMetaId = trainer->metaAccountItem.OrEmpty().id;
}

}  // namespace

std::vector<Ref<Holding>> HoldingsOf(const Realm& realm, const Account& account) {
  return Filtered(realm.state.holdings, [&](const auto& holding) { return holding->accountId == account.id; });
}

std::vector<Ref<Holding>> RunningHoldingsOf(const Realm& realm, const Account& account) {
  return Filtered(HoldingsOf(realm, account), [](const auto& holding) { return holding->endDate == 0; });
}

// Ended holdings do not count, so a creature is free again once its dojo is lost, even with
// earnings still uncollected.
bool IsTrainer(const Realm& realm, const Account& account, std::string_view ziboId) {
  return std::ranges::any_of(RunningHoldingsOf(realm, account),
                             [&](const auto& holding) { return holding->trainer->id == ziboId; });
}

Holding& Occupy(Realm& realm, GymObj& gym, const Account& account, const TeamSetupObj& team, size_t slot) {
  auto& holdings = realm.state.holdings;
  if (const auto previous = FindById(holdings, gym.gymOwnerSessionId)) {
    previous->endDate = realm.Now();
    // An ended holding stays just for a player who can still collect from it. A rival's is
    // dropped, and so is one with less than a full hour since its last collection.
    const bool leavesEarnings =
        !realm.FindAccount(previous->accountId)->isRival && HoursSinceCollection(realm, *previous) > 0;
    if (!leavesEarnings) std::erase(holdings, previous);
  }
  // A clone, so later changes to the creature or its equipment do not reach the dojo.
  SetTrainer(gym, SlotView(realm.world, account, team, slot)->Clone(), TeamSlots::Split(team.skills).at(slot));
  gym.gymOwnerSessionId = realm.NewId("holding");
  gym.lastOccupiedDate = realm.Now();
  // The gym and the holding share this one trainer object. The returned reference stays valid when
  // the list grows, because the list stores references to the holdings rather than the holdings
  // themselves.
  return *holdings.emplace_back(MakeRef<Holding>(Holding{.id = gym.gymOwnerSessionId,
                                                         .accountId = account.id,
                                                         .gymId = gym.id,
                                                         .trainer = gym.trainer,
                                                         .startDate = realm.Now(),
                                                         .lastCollectionDate = realm.Now()}));
}

void HandToRival(Realm& realm, GymObj& gym) {
  auto rivals = Filtered(realm.state.accounts, [](const auto& account) { return account->isRival; });
  std::ranges::stable_sort(rivals, {}, [](const auto& rival) { return rival->ArenaProfile->arenaPoints; });
  // Rivals, weakest first, are split into equal bands, one for each kind of gym. With 30 rivals
  // and 5 kinds a band is 6 wide, and level 2 draws between the bounds 6 and 12. There must be at
  // least as many rivals as kinds, and levels must run from 1 to the number of kinds.
  const int rivalsPerLevel = static_cast<int>(rivals.size() / realm.world.gymBases.size());
  const Account& rival = *rivals.at(realm.random.Int((gym.level - 1) * rivalsPerLevel, gym.level * rivalsPerLevel));
  Occupy(realm, gym, rival, *rival.DefaultTeam(), realm.random.Int(0, TeamSlots::COUNT));
}

Earnings PendingEarnings(const Realm& realm, const Holding& holding) {
  const GymBaseObj& kind = *realm.world.GymBaseOf(*FindById(realm.state.gyms, holding.gymId));
  // After 30 hours at a rate of 4, this pays 24 * 4 = 96.
  const int hours = static_cast<int>(std::min(HoursSinceCollection(realm, holding), MAX_EARNING_HOURS));
  return {hours * kind.shardEarnRate, hours * kind.dojoPointRate, hours * kind.honorCoreRate};
}

Earnings Collect(Realm& realm, Account& account, const Ref<Holding>& holding) {
  // Worked out before the collection date moves. That date then advances by all whole hours,
  // beyond the paid 24 too: after 30 hours 20 minutes, 24 are paid and 20 minutes remain.
  const Earnings earnings = PendingEarnings(realm, *holding);
  Grant grant(realm, account);
  grant.Shards(earnings.shards);
  grant.Item(realm.world.ItemOfType("HonorCore"), earnings.honorCores);
  AddDojoPoints(account, earnings.dojoPoints);
  // The hour that has begun is not lost.
  holding->lastCollectionDate += HoursSinceCollection(realm, *holding) * MS_PER_HOUR;
  if (holding->endDate > 0) EraseById(realm.state.holdings, holding->id);
  return earnings;
}

Ref<GymObj> GymView(const Realm& realm, const GymObj& gym) {
  const auto view = MakeRef<GymObj>(gym);
  // Needs a current holding with a known account, so a gym must have been occupied before it is
  // shown.
  view->ownerAccount = MiniView(*realm.FindAccount(FindById(realm.state.holdings, gym.gymOwnerSessionId)->accountId));
  for (const ModeBaseObj& mode : realm.world.modes) {
    if (mode.type == gym.defaultModeBase) view->mode = MakeRef<ModeBaseObj>(mode);
  }
  return view;
}

Ref<GymOwnerSessionObj> HoldingView(const Realm& realm, const Holding& holding) {
  const Earnings pending = PendingEarnings(realm, holding);
  const auto gym = GymView(realm, *FindById(realm.state.gyms, holding.gymId));
  // The gym may have passed to someone else since, so the trainer comes from the holding.
  gym->trainer = holding.trainer;
  return MakeRef<GymOwnerSessionObj>(GymOwnerSessionObj{.id = holding.id,
                                                        .status = "Pending",
                                                        .pendingEarning = pending.shards,
                                                        .pendingDojoPoint = pending.dojoPoints,
                                                        .pendingHonorCore = pending.honorCores,
                                                        .startDate = holding.startDate,
                                                        .endDate = holding.endDate,
                                                        .lastCollectionDate = holding.lastCollectionDate,
                                                        .Gym = gym});
}

}  // namespace wendle::devserver
