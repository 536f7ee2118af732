// The texts that describe skill effects and primal enchants, and the evolution suffix of part ids.
#pragma once

#include <string>

#include "data/records/enums/effect_enums.h"

namespace wendle {

struct SkillDescHelper {
  static std::string GetActiveSkillDesc(ActiveSkillEffectType activeEffectType, float factor);
  static std::string GetPassiveSkillDesc(PassiveSkillEffectType passiveEffectType, float factor);
  static std::string GetTriggerSkillDesc(TriggerEventType triggerEventType);

  static std::string GetEnchantTypeName(PrimalEnchantType primalEnchantType);
  static std::string GetEnchantTypeTrigger(PrimalEnchantType primalEnchantType, float factor);
  static std::string GetEnchantTypeDesc(PrimalEnchantType primalEnchantType, float factor);

  // The id of the same part at another evolution: no suffix for the first, then "-2" and "-3".
  static std::string GetPartId(std::string partId, int evoLevel);
  static int GetEvoLevel(const std::string& partId);
};

}  // namespace wendle
