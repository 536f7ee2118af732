// What a creature's skill holds and what it costs.
#include "base/numbers.h"
#include "battle/rules/state/zibo_state.h"

namespace wendle {
namespace {

// What a class saves on top of its affinity in its own colour.
constexpr float CLASS_AFFINITY_BONUS = 0.1f;
constexpr float COST_GROWTH_PER_CAST = 0.5f;

}  // namespace

// Reads skillAffinity, so CalculateBattlePower has to run first. The discount is taken from a
// copy, which leaves the full cost in initialSkillRequirement, and the closing call brings the
// cost of the next cast into line.
void ZiboState::CalculateSkillRequirement() {
  initialSkillRequirement = zibo->GetSkillRequirement();
  finalSkillRequirement = initialSkillRequirement;
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    const bool isOwnColor = zibo->ziboBase.OrEmpty().baseAffinity == GemColor::TypeOf(color);
    const float affinity = isOwnColor ? skillAffinity + CLASS_AFFINITY_BONUS : skillAffinity;
    int& cost = finalSkillRequirement.gemModifiers[color];
    // The saving is rounded down: a cost of 7 at affinity 0.35 saves 2 and leaves 5, while the own
    // colour's 0.45 saves 3 and leaves 4.
    cost = SaturatingSubtract(cost, FloorToInt(affinity * cost));
  }
  RecalculateSkillRequirement();
}

// Scales finalSkillRequirement and not its own last result, so repeated calls do not compound.
// After two casts the growth is 2, and a cost of 5 becomes 10.
void ZiboState::RecalculateSkillRequirement() {
  const float growth = 1 + COST_GROWTH_PER_CAST * skillCastCount;
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    realTimeSkillRequirement.gemModifiers[color] = RoundToInt(growth * finalSkillRequirement.gemModifiers[color]);
  }
}

// A surplus in one colour does not make up for a lack in another; an exact match is enough.
bool ZiboState::VerifyResourceRequired(const Resources& resources) const {
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    if (resources[color] < realTimeSkillRequirement.gemModifiers[color]) return false;
  }
  return true;
}

std::vector<ActiveSkillEffectBase> ZiboState::GetActiveSkillEffects() const {
  std::vector<ActiveSkillEffectBase> effects;
  for (const Ref<Part>& part : zibo->parts) {
    const auto skill = part->GetZiboSkillBase(zibo->isMonster);
    if (skill) effects.insert(effects.end(), skill->activeEffects.begin(), skill->activeEffects.end());
  }
  return effects;
}

}  // namespace wendle
