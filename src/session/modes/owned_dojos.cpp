/*
 * Keeps the list of dojo holdings and merges newer, possibly partial, records into it. An upsert
 * finds the holding by id and lets the incoming record win field by field, while the cached one
 * fills the gaps, down through the gym and its trainer. The incoming object itself is completed
 * and takes the cached one's place, so the caller's record changes too. The list holds no null,
 * which the upsert loop relies on.
 */
#include "session/modes/owned_dojos.h"

#include <type_traits>
#include <utility>

#include "base/lists.h"

namespace wendle {
namespace {

// A number is a gap when it is zero or negative, and a false bool counts as one too. A merge
// therefore cannot reset a filled field to zero: a cached level of 7 with an incoming 0 gives 7.
template <class Value>
bool IsGap(const Value& value) {
  if constexpr (std::is_arithmetic_v<Value>) {
    return value <= 0;
  } else if constexpr (requires { value.empty(); }) {
    return value.empty();
  } else {
    return !value;
  }
}

template <class Record, class... Fields>
void FillGaps(Record& incoming, const Record& cached, Fields... fields) {
  const auto fill = [&](auto field) {
    if (IsGap(incoming.*field)) incoming.*field = cached.*field;
  };
  (fill(fields), ...);
}

}  // namespace

void OwnedDojos::SetGymOwnerSessionList(std::vector<Ref<GymOwnerSessionObj>> gymOwnerSessionList) {
  std::erase(gymOwnerSessionList, nullptr);
  Instance().gymOwnerSessionList_ = std::move(gymOwnerSessionList);
}

void OwnedDojos::UpsertGymOwnerSession(const Ref<GymOwnerSessionObj>& gymOwnerSession) {
  if (!gymOwnerSession) return;
  auto& sessions = Instance().gymOwnerSessionList_;
  for (auto& cached : sessions) {
    // A holding without an id matches nothing, so two such records are not taken for one.
    if (cached->id.empty() || cached->id != gymOwnerSession->id) continue;
    cached = MergeGymOwnerSessionForCache(cached, gymOwnerSession);
    return;
  }
  if (ShouldAddGymOwnerSessionToCache(gymOwnerSession)) sessions.push_back(gymOwnerSession);
}

void OwnedDojos::RemoveGymOwnerSession(std::string gymOwnerSessionId) {
  if (!gymOwnerSessionId.empty()) EraseById(Instance().gymOwnerSessionList_, std::move(gymOwnerSessionId));
}

bool OwnedDojos::ShouldAddGymOwnerSessionToCache(const Ref<GymOwnerSessionObj>& gymOwnerSession) {
  if (!gymOwnerSession || !gymOwnerSession->Gym || !gymOwnerSession->Gym->trainer) return false;
  const GymObj& gym = *gymOwnerSession->Gym;
  // A new holding needs a trainer and at least one mark to tell it by: a gym id, a trainer id or
  // genes.
  return !gym.id.empty() || !gym.trainer->id.empty() || !gym.trainer->newGenes.empty();
}

Ref<GymOwnerSessionObj> OwnedDojos::MergeGymOwnerSessionForCache(const Ref<GymOwnerSessionObj>& cached,
                                                                 const Ref<GymOwnerSessionObj>& incoming) {
  if (!cached || !incoming) return incoming ? incoming : cached;
  using Holding = GymOwnerSessionObj;
  // The pending amounts are not among the filled fields: a zero after a collection has to stand,
  // or the collected sum would reappear.
  FillGaps(*incoming, *cached, &Holding::status, &Holding::startDate, &Holding::lastCollectionDate,
           &Holding::AccountWallet);
  // A cached end date of zero or less is not carried over: with -1 cached and 0 incoming, 0 stays.
  if (cached->endDate > 0) FillGaps(*incoming, *cached, &Holding::endDate);
  incoming->Gym = MergeGymForCache(cached->Gym, incoming->Gym);
  return incoming;
}

Ref<GymObj> OwnedDojos::MergeGymForCache(const Ref<GymObj>& cached, const Ref<GymObj>& incoming) {
  if (!cached || !incoming) return incoming ? incoming : cached;
  FillGaps(*incoming, *cached, &GymObj::id, &GymObj::name, &GymObj::level, &GymObj::image, &GymObj::gymBaseObj,
           &GymObj::defaultModeBase, &GymObj::mode);
  FillGaps(*incoming, *cached, &GymObj::gymOwnerSessionId, &GymObj::ownerAccount, &GymObj::lastChallengedByAccountId,
           &GymObj::lastOccupiedDate, &GymObj::lastChallengedDate, &GymObj::nextChallengeDate, &GymObj::nextRepeatDate);
  FillGaps(*incoming, *cached, &GymObj::gymTrainerPrimalEffectId, &GymObj::trainerPrimalEnchantKey,
           &GymObj::trainerMetaId, &GymObj::trainerMetaAccountItem, &GymObj::trainerConfig, &GymObj::trainerSkill);
  incoming->trainer = MergeZiboForCache(cached->trainer, incoming->trainer);
  return incoming;
}

Ref<Zibo> OwnedDojos::MergeZiboForCache(const Ref<Zibo>& cached, const Ref<Zibo>& incoming) {
  if (!cached || !incoming) return incoming ? incoming : cached;
  // Fields are filled whole: a nested record or list present in the incoming creature replaces the
  // cached one, without a merge of its contents.
  FillGaps(*incoming, *cached, &Zibo::id, &Zibo::type, &Zibo::name, &Zibo::image, &Zibo::newGenes, &Zibo::imageSprite,
           &Zibo::ziboBase, &Zibo::parts, &Zibo::isMonster, &Zibo::isBoss, &Zibo::bossModifier);
  FillGaps(*incoming, *cached, &Zibo::level, &Zibo::exp, &Zibo::mastery, &Zibo::spiritGrade, &Zibo::tier,
           &Zibo::gainedZxp, &Zibo::remainZxp, &Zibo::zxpCap);
  FillGaps(*incoming, *cached, &Zibo::equipmentInstances, &Zibo::primalEffectId, &Zibo::primalEnchantKey,
           &Zibo::primalCore, &Zibo::manaCoreEffectBaseId, &Zibo::manaCoreAccountItem, &Zibo::manaCore,
           &Zibo::metaAccountItem, &Zibo::meta);
  return incoming;
}

}  // namespace wendle
