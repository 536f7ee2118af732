// The outcome of one action, worked out at once and then applied step by step by the events that share it.
#pragma once

#include <vector>

#include "data/records/creature/modifiers.h"

namespace wendle {

class PlayerState;

// One conversion or theft: what is given up, and what the acting side gets for it.
struct ResourceTransfer {
  BoardModifier reduce;
  BoardModifier gain;

  bool operator==(const ResourceTransfer&) const = default;
};

struct BattleActionResult {
  // Set by whatever applies the result.
  PlayerState* sourcePlayer = nullptr;
  PlayerState* targetPlayer = nullptr;

  int attackDamage = 0;
  bool isCritical = false;
  bool isDodged = false;
  // The share of the target's defense that the attack and the lifesteal pass by.
  float ignoreDefense = 0;
  // The share of the target's shield that breaks.
  float breakShieldFactor = 0;
  int stealHealthDamage = 0;
  // The most that the lifesteal heals.
  int stealHealthHeal = 0;
  int healAmount = 0;
  int shieldAmount = 0;

  BoardModifier gainResources;
  BoardModifier destroyResources;
  BoardModifier breakBoardGems;
  std::vector<ResourceTransfer> convertResources;
  std::vector<ResourceTransfer> stealResources;

  // Applying the result wakes trigger skills.
  bool shouldTrigger = true;
  // The turn goes on afterwards, as after a skill.
  bool enableInputOnEnd = false;
};

}  // namespace wendle
