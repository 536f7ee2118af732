// A skill's effects in words, a line for each.
#include "base/text.h"
#include "data/catalogue/bases.h"
#include "data/rules/skill_desc_helper.h"

namespace wendle {
namespace {

template <class Effect, class Describe>
std::string Lines(const std::vector<Effect>& effects, Describe describe) {
  if (effects.empty()) return "None";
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
    return SkillDescHelper::GetTriggerSkillDesc(effect.triggerEventType) + " " +
           SkillDescHelper::GetActiveSkillDesc(effect.triggerEffectType, effect.factor);
  });
}

}  // namespace wendle
