// The rules of part training: how good a trainer is, and what a training gives without its bonus.
#pragma once

#include <string>

#include "base/ref.h"

namespace wendle {

struct InitiateTrainingResponseData;
struct Part;
struct Zibo;
struct ZiboPartExtDataObj;

struct TrainingHelper {
  // From 1 to 4: a point more each for the same affinity, a higher part level and the same part.
  static int GetTrainingGrade(const Zibo& zibo, const Part& targetPart, const Zibo& trainerZibo);
  static Ref<Part> GetPartByType(const std::string& type, const Zibo& zibo);

  static void RemoveBonusExpFromTrainingResult(const Ref<InitiateTrainingResponseData>& trainingData);
  // A copy of the fallback (else of the old data) that holds the old level and experience advanced by the reward.
  static Ref<ZiboPartExtDataObj> BuildPartExtDataWithExpReward(const Ref<const ZiboPartExtDataObj>& oldPartExtData,
                                                               const Ref<const ZiboPartExtDataObj>& fallbackPartExtData,
                                                               int expReward);
  static Ref<ZiboPartExtDataObj> CopyPartExtData(const Ref<const ZiboPartExtDataObj>& source);
  // The experience that took a part from one level and experience to the other: what a training whose answer was
  // lost gave, as a reload shows it. Nothing for a part that did not advance.
  static int ExpBetween(const ZiboPartExtDataObj& before, const ZiboPartExtDataObj& after);
};

}  // namespace wendle
