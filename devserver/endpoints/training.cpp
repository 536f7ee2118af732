// Part training: shards buy experience, and gems buy the shards that are missing.
#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "data/catalogue/progress_records.h"
#include "data/records/replies/dojo_replies.h"
#include "data/records/requests/battle_requests.h"
#include "data/rules/setting_list.h"
#include "data/rules/skill_desc_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "devserver/endpoints/routes.h"
#include "devserver/rules/counters.h"
#include "devserver/rules/inventory.h"

namespace wendle::devserver {
namespace {

// One request finds the part and its level cap, settles how many shards to spend and how much
// experience they bring, then moves the gems and shards and raises the part. The checks stand
// before the first payment, so a refusal costs nothing. A part's exp counts from the start of its
// current level, not from level 1, and ExpToReach and Train both depend on that. ProgressOf is
// called before and after the training, so the reply shows both states.
constexpr int EXP_PER_SHARD = 2;
constexpr int SHARDS_PER_GEM = 1000;

// Both ids go through GetPartId with 1 first, so they need only agree after that call, not letter
// for letter.
Ref<Part> PartOf(const Zibo& zibo, const std::string& partId) {
  for (const auto& part : zibo.parts) {
    if (SkillDescHelper::GetPartId(part->id, 1) == SkillDescHelper::GetPartId(partId, 1)) return part;
  }
  throw Refusal("That Zibo has no such part.");
}

// The table is keyed from 0: leaving level 1 is entry 0. A level without an entry throws from
// at().
int ExpToLeave(const World& world, int level) { return world.tables.partLevelExpRequiredMap.at(level - 1); }

// From level 3 with 40 exp to level 5, at 100 and 150 for the two steps, this is 100 + 150 - 40 =
// 210. It does not go below 0.
int ExpToReach(const World& world, const Part& part, int targetLevel) {
  int experience = -part.exp;
  for (int level = part.level; level < targetLevel; ++level) experience += ExpToLeave(world, level);
  return std::max(0, experience);
}

// A request with gems does not name its target. It is the lowest level that needs just that many gems, so that the
// player is never charged for more than was asked.
int SpendWithTopUp(const World& world, const Part& part, int levelCap, int shards, int gems) {
  for (int target = part.level + 1; target <= levelCap; ++target) {
    // Rounded up, so an odd need is still covered: 211 experience costs 106 shards.
    const int spend = (ExpToReach(world, part, target) + EXP_PER_SHARD - 1) / EXP_PER_SHARD;
    // With 500 shards and 2 gems, the first target that costs 1501 to 2500 shards fits. Targets
    // that the shards alone can pay for are passed over.
    if (spend > shards && (spend - shards + SHARDS_PER_GEM - 1) / SHARDS_PER_GEM == gems) return spend;
  }
  throw Refusal("Those gems do not pay for a level.");
}

void Train(const World& world, Part& part, int experience, int levelCap) {
  part.exp += experience;
  // What is left over carries into the next level: 250 exp at level 3 pays 100, then 150, and ends
  // at level 5 with 0. At the cap the loop stops and the rest stays.
  while (part.level < levelCap && part.exp >= ExpToLeave(world, part.level))
    part.exp -= ExpToLeave(world, part.level++);
}

// Builds a new record on each call, so the one taken before Train does not change with the part.
Ref<ZiboPartExtDataObj> ProgressOf(const Account& account, const Zibo& zibo, const Part& part) {
  return MakeRef<ZiboPartExtDataObj>(ZiboPartExtDataObj{.id = zibo.id + "-" + part.id,
                                                        .ziboId = zibo.id,
                                                        .partId = part.id,
                                                        .morphPartId = part.morphPartId,
                                                        .level = part.level,
                                                        .exp = part.exp,
                                                        .ziboPartExtDataAccountWalletId = account.id});
}

Response InitiateTraining(Call& call) {
  const auto request = call.Data<InitiateTrainingRequestData>();
  Realm& realm = call.Realm();
  const int gems = request.gemAmount;
  Account& account = call.Caller(request.accountWalletId);
  const Zibo& zibo = *Required(account.FindZibo(request.ziboId), "That is not your Zibo.");
  Part& part = *PartOf(zibo, request.partId);
  // The lower of the realm's setting and the limit for the creature's spirit grade applies.
  const int levelCap = std::min(realm.settings.Factor(FormulaFactorConstants::MAX_SKILL_LEVEL),
                                ZiboFormulaHelper::GetMaxSkillLevelForSpiritGrade(zibo.spiritGrade));
  Require(part.level < levelCap, "That part cannot be trained any further.");
  Require(request.shardAmount >= 0 && gems >= 0 && (request.shardAmount > 0 || gems > 0), MALFORMED);
  Require(request.shardAmount <= account.shardAmount, "Not enough Shards.");
  Require(gems <= account.gemAmount, "Not enough Rainbow Gems.");
  // Shards beyond what the highest level needs are not taken.
  const int toCap = ExpToReach(realm.world, part, levelCap);
  const int spend = gems > 0 ? SpendWithTopUp(realm.world, part, levelCap, request.shardAmount, gems)
                             : std::min(request.shardAmount, (toCap + EXP_PER_SHARD - 1) / EXP_PER_SHARD);
  // Two experience per shard can overshoot by one after rounding: a need of 211 takes 106 shards,
  // which would bring 212, and is cut to 211.
  const int experience = std::min(SaturatingMultiply(spend, EXP_PER_SHARD), toCap);

  SpendGems(account, gems);
  // Gems become shards before the spending, since the account may not hold enough without them.
  // With 2 gems and a spend of 2300, 2000 are added first and the account ends 300 shards lower.
  Increase(account.shardAmount, gems * SHARDS_PER_GEM);
  SpendShards(account, spend);
  const auto before = ProgressOf(account, zibo, part);
  Train(realm.world, part, experience, levelCap);
  account.AccountStat->highestPartLevel = std::max(account.AccountStat->highestPartLevel, part.level);

  const TrainingSessionObj session{.id = realm.NewId("training"),
                                   .ziboId = zibo.id,
                                   .partId = part.id,
                                   .expReward = experience,
                                   .shardCost = spend,
                                   .trainingSessionAccountWalletId = account.id};
  return SuccessWith(
      InitiateTrainingResponseData{MakeRef<TrainingSessionObj>(session), before, ProgressOf(account, zibo, part)});
}

}  // namespace

Routes TrainingRoutes() { return {{Method::Post, "initiate-training", InitiateTraining}}; }

}  // namespace wendle::devserver
