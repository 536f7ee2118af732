/*
 * Grades a training pairing and does the arithmetic of part exp: adding a reward to a level,
 * rebuilding a result without its bonus, and measuring the exp between two states. Exp is held
 * within the current level, not as a running total.
 */
#include "data/rules/training_helper.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "data/catalogue/progress_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/creature/zibo.h"
#include "data/records/replies/dojo_replies.h"
#include "data/rules/skill_desc_helper.h"

namespace wendle {
namespace {

// A level whose requirement is already met is passed for free, but only while some of the reward is left.
void AddPartExp(ZiboPartExtDataObj& part, int expReward, int maxLevel) {
  // With 30 exp at level 1, 100 required and a reward of 90, 70 goes into level 2 and 20 is
  // carried on.
  while (expReward > 0 && part.level < maxLevel) {
    // The requirement table is indexed from 0, so level 1 reads entry 0.
    const int required = std::max(ZiboDatabaseHelper::GetPartExpRequired(part.level - 1), 0);
    const int need = std::max(required - part.exp, 0);
    if (expReward < need) {
      part.exp += expReward;
      return;
    }
    expReward -= need;
    ++part.level;
    part.exp = 0;
  }
}

}  // namespace

int TrainingHelper::GetTrainingGrade(const Zibo& zibo, const Part& targetPart, const Zibo& trainerZibo) {
  int grade = 1;
  if (zibo.ziboBase && trainerZibo.ziboBase && zibo.ziboBase->baseAffinity == trainerZibo.ziboBase->baseAffinity)
    ++grade;

  const auto trainerPart = GetPartByType(targetPart.type, trainerZibo);
  if (!trainerPart) return grade;
  if (trainerPart->level > targetPart.level) ++grade;
  // Both ids are reduced to their first evolution, so "horn-2" matches "horn-3".
  if (SkillDescHelper::GetPartId(trainerPart->id, 1) == SkillDescHelper::GetPartId(targetPart.id, 1)) ++grade;
  return grade;
}

Ref<Part> TrainingHelper::GetPartByType(const std::string& type, const Zibo& zibo) {
  for (const auto& part : zibo.parts) {
    if (part && part->type == type) return part;
  }
  return nullptr;
}

void TrainingHelper::RemoveBonusExpFromTrainingResult(const Ref<InitiateTrainingResponseData>& trainingData) {
  if (!trainingData || !trainingData->trainingSession) return;
  // The new state is recomputed from the old one with the plain reward alone, which removes the
  // levels the bonus had bought.
  trainingData->newZiboPartExtData = BuildPartExtDataWithExpReward(
      trainingData->oldZiboPartExtData, trainingData->newZiboPartExtData, trainingData->trainingSession->expReward);
  trainingData->trainingSession->bonusExpReward = 0;
}

Ref<ZiboPartExtDataObj> TrainingHelper::BuildPartExtDataWithExpReward(
    const Ref<const ZiboPartExtDataObj>& oldPartExtData, const Ref<const ZiboPartExtDataObj>& fallbackPartExtData,
    int expReward) {
  // The fallback supplies the remaining fields; level and exp are overwritten below. Once the old
  // data is known to exist, the copy cannot be null.
  const auto result = CopyPartExtData(fallbackPartExtData ? fallbackPartExtData : oldPartExtData);
  if (!oldPartExtData) return result;

  const int maxLevel = ZiboDatabaseHelper::GetMaxPartLevel();
  result->level = std::clamp(oldPartExtData->level, 1, maxLevel);
  result->exp = std::max(oldPartExtData->exp, 0);
  AddPartExp(*result, expReward, maxLevel);
  if (result->level == maxLevel) result->exp = 0;
  return result;
}

int TrainingHelper::ExpBetween(const ZiboPartExtDataObj& before, const ZiboPartExtDataObj& after) {
  const int maxLevel = ZiboDatabaseHelper::GetMaxPartLevel();
  std::int64_t exp = 0;
  int level = std::clamp(before.level, 1, maxLevel);
  int held = std::max(before.exp, 0);
  // Held exp shortens only the first level. From level 1 with 30 to level 3 with 10, at 100 and
  // 200 required, the sum is 70 + 200 + 10 = 280.
  for (; level < std::min(after.level, maxLevel); ++level, held = 0) {
    exp += std::max(ZiboDatabaseHelper::GetPartExpRequired(level - 1) - held, 0);
  }
  // Exp at the top level does not count.
  if (level < maxLevel) exp += after.exp - held;
  return SaturateToInt(std::max<std::int64_t>(exp, 0));
}

Ref<ZiboPartExtDataObj> TrainingHelper::CopyPartExtData(const Ref<const ZiboPartExtDataObj>& source) {
  return source ? MakeRef<ZiboPartExtDataObj>(*source) : nullptr;
}

}  // namespace wendle
