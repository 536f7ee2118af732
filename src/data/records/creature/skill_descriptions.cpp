// A skill's effects in words, a line for each.
#include <array>

#include "base/text.h"
#include "data/catalogue/bases.h"
#include "data/rules/skill_desc_helper.h"

namespace wendle {
namespace {

// Stands for an empty list and is also what `EffectTextOfKind` looks for, so both must use this
// one constant.
constexpr std::string_view NO_EFFECT = "None";

template <class Effect, class Describe>
std::string Lines(const std::vector<Effect>& effects, Describe describe) {
  if (effects.empty()) return std::string(NO_EFFECT);
  std::vector<std::string> lines;
  for (const Effect& effect : effects) lines.push_back(describe(effect));
  return Join(lines, "\n");
}

}  // namespace

std::string ZiboSkillBase::GetActiveSkillEffectDesc() const {
  return Lines(activeEffects, [](const ActiveSkillEffectBase& effect) {
    return SkillDescHelper::GetActiveSkillDesc(effect.activeEffectType, effect.factor);
  });
}

std::string ZiboSkillBase::GetPassiveSkillEffectDesc() const {
  return Lines(passiveEffects, [](const PassiveSkillEffectBase& effect) {
    return SkillDescHelper::GetPassiveSkillDesc(effect.passiveEffectType, effect.factor);
  });
}

std::string ZiboSkillBase::GetTriggerSkillEffectDesc() const {
  return Lines(triggerEffects, [](const TriggerSkillEffectBase& effect) {
    // Names the event first and then what it sets off, worded like an active effect.
    return SkillDescHelper::GetTriggerSkillDesc(effect.triggerEventType) + " " +
           SkillDescHelper::GetActiveSkillDesc(effect.triggerEffectType, effect.factor);
  });
}

std::string ZiboSkillBase::EffectTextOfKind(int kind) const {
  // Indexed by `shown`: 0 is active, 1 passive, 2 trigger. The order has to match the choice of
  // text below.
  constexpr std::array NO_EFFECTS{"No active effect", "No passive effect", "No trigger effect"};
  // A kind other than 1 or 2, such as -1 or 7, falls back to the active effects, which also keeps
  // the array index in range.
  const int shown = kind == 1 || kind == 2 ? kind : 0;
  const std::string text = shown == 1   ? GetPassiveSkillEffectDesc()
                           : shown == 2 ? GetTriggerSkillEffectDesc()
                                        : GetActiveSkillEffectDesc();
  // The test for empty text covers a lone effect whose description is itself empty.
  return text.empty() || text == NO_EFFECT ? NO_EFFECTS[static_cast<std::size_t>(shown)] : text;
}

}  // namespace wendle
