/*
 * Draws a gem kind in two stages: a chance for a rainbow first, then a weighted draw among the
 * four colours. The draw reads the running sums, so every change of a weight must rebuild them.
 */
#include "battle/rules/board/gem_spawner.h"

#include <numeric>

#include "base/numbers.h"
#include "base/random.h"

namespace wendle {

GemSpawner::GemSpawner(const BoardRules& rules)
    : specialGemChance_(rules.specialGemChance), weights_(rules.spawnWeights) {
  CalculateGemSpawnCaps();
}

void GemSpawner::AddWeight(int color, int amount) {
  weights_.at(color) = SaturatingAdd(weights_.at(color), amount);
  CalculateGemSpawnCaps();
}

ZiboGemType GemSpawner::RandomizeGemTemplate(Random& random) const {
  if (random.Float01() <= specialGemChance_) return ZiboGemType::Rainbow;
  // Weights of 2, 3, 1 and 4 give caps of 2, 5, 6 and 10, so a draw of 5 falls to the third
  // colour, sun.
  const int draw = random.Int(0, caps_.back());
  for (int color = 0; color < GemColor::POWER; ++color) {
    if (draw < caps_[color]) return GemColor::TypeOf(color);
  }
  return ZiboGemType::Power;
}

void GemSpawner::CalculateGemSpawnCaps() {
  std::partial_sum(weights_.begin(), weights_.end(), caps_.begin(), SaturatingAdd);
}

}  // namespace wendle
