// A dojo, a player's occupation of it, and a training held there.
#pragma once

#include <cstdint>
#include <string>

#include "base/record.h"
#include "base/ref.h"
#include "data/catalogue/battle_records.h"
#include "data/records/account/account_wallet.h"
#include "data/records/battle/mode_base.h"

namespace wendle {

// `mergeWith` copies the `Ref`s and not what they point to, so afterwards the trainer, mode and
// owner are shared with the other dojo.
struct GymObj {
  std::string id;
  std::string name;
  int level = 0;
  int exp = 0;
  std::string image;
  std::int64_t lastOccupiedDate = 0;
  std::int64_t lastChallengedDate = 0;
  std::int64_t nextChallengeDate = 0;
  std::int64_t nextRepeatDate = 0;
  // Only the id: `GymOwnerSessionObj` points to its dojo through `Gym`, and a `Ref` back would
  // close a circle.
  std::string gymOwnerSessionId;
  std::string lastChallengedByAccountId;
  std::string gymTrainerPrimalEffectId;
  std::string trainerPrimalEnchantKey;
  std::string defaultTrainerManaCoreEffectBaseId;
  std::string trainerManaCoreEffectBaseId;
  std::string trainerMetaId;
  Ref<AccountItemObj> trainerMetaAccountItem;
  std::string trainerConfig;
  std::string trainerSkill;
  std::string defaultModeBase;
  // May be absent. A merge copies that as well, so a dojo without a trainer clears the one held
  // here.
  Ref<Zibo> trainer;
  // Const, so the base record cannot be changed through a dojo. Unlike `partBase` in `Part`, this
  // link is in the field list.
  Ref<const GymBaseObj> gymBaseObj;
  Ref<AccountWalletMiniObj> ownerAccount;
  Ref<ModeBaseObj> mode;
  RECORD_FIELDS(id, name, level, exp, image, lastOccupiedDate, lastChallengedDate, nextChallengeDate, nextRepeatDate,
                gymOwnerSessionId, lastChallengedByAccountId, gymTrainerPrimalEffectId, trainerPrimalEnchantKey,
                defaultTrainerManaCoreEffectBaseId, trainerManaCoreEffectBaseId, trainerMetaId, trainerMetaAccountItem,
                trainerConfig, trainerSkill, defaultModeBase, trainer, gymBaseObj, ownerAccount, mode)

  // Takes over every field of `other` but the id, so that those who hold this dojo see the change.
  void mergeWith(const Ref<GymObj>& other);
};

// One player's hold on a dojo. It refers to both the dojo and the full account, so changes made
// through `Gym` show wherever that dojo is shared.
struct GymOwnerSessionObj {
  std::string id;
  std::string status;
  // The three pending amounts are separate counts, and this type neither adds them up nor credits
  // them to the account.
  int pendingEarning = 0;
  int pendingDojoPoint = 0;
  int pendingHonorCore = 0;
  std::int64_t startDate = 0;
  std::int64_t endDate = 0;
  std::int64_t lastCollectionDate = 0;
  Ref<GymObj> Gym;
  Ref<AccountWalletObj> AccountWallet;
  RECORD_FIELDS(id, status, pendingEarning, pendingDojoPoint, pendingHonorCore, startDate, endDate, lastCollectionDate,
                Gym, AccountWallet)
};

// One training, described by ids alone: unlike the occupation above, it holds no `Ref`s, so
// creature, part, trainer, account and dojo have to be looked up.
struct TrainingSessionObj {
  std::string id;
  std::string ziboId;
  std::string partId;
  std::string trainerZiboId;
  int expReward = 0;
  int bonusExpReward = 0;
  int shardCost = 0;
  std::string trainingSessionAccountWalletId;
  std::string trainingSessionGymId;
  RECORD_FIELDS(id, ziboId, partId, trainerZiboId, expReward, bonusExpReward, shardCost, trainingSessionAccountWalletId,
                trainingSessionGymId)
};

}  // namespace wendle
