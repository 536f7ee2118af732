// Chooses the kinds of new gems, by weights that change during a battle.
#pragma once

#include "battle/rules/board/board_rules.h"

namespace wendle {

class Random;

class GemSpawner {
 public:
  explicit GemSpawner(const BoardRules& rules);

  const GemCounts& Weights() const { return weights_; }
  void AddWeight(int color, int amount);

  ZiboGemType RandomizeGemTemplate(Random& random) const;

 private:
  void CalculateGemSpawnCaps();

  float specialGemChance_;
  GemCounts weights_;
  // The running sums of the weights.
  GemCounts caps_{};
};

}  // namespace wendle
