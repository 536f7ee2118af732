// One creature's numbers: a slot of a side in battle, or a plain value that a screen fills to show a creature.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/rules/actions/battle_action_result.h"
#include "battle/rules/board/gem_colors.h"
#include "battle/rules/state/battle_power_values.h"
#include "data/catalogue/bases.h"
#include "data/records/creature/zibo.h"

namespace wendle {

class PlayerState;
struct ZiboStateHeader;

class ZiboState : public ZiboBattlePowerValues {
 public:
  // Stats. Each of the three steps needs the one before it; CalculateAll takes them in order. A part whose class the
  // catalogue lacks adds nothing.
  void CalculateAll(const StatModifier& enemyDebuffModifiers = {});
  void CalculateStats(const StatModifier& enemyDebuffModifiers = {});
  void CalculateBattlePower();
  void CalculateSkillRequirement();
  float GetLevelModifier() const;
  float GetHPModifier() const;
  ZiboBattlePowerValues CalculateBattlePowerValues(int health, int speed, int skill, int morale,
                                                   const StatModifier& passiveBuffModifiers) const;
  ZiboBattlePowerValues GetFinalBattlePowerValues() const { return *this; }
  // From the initial stats, without passive skills.
  ZiboBattlePowerValues GetBaseBattlePowerValues() const;

  // Exploration stats, with every accessory or with the listed ones only. An unknown accessory adds nothing.
  void CalculateExploreStats(int energyRequired, int stamina, int health);
  void CalculateExploreStats(int energyRequired, int stamina, int health,
                             const std::vector<std::string>& validAccessoryList);

  // The skill's cost, which grows with every cast of a turn.
  void RecalculateSkillRequirement();
  bool VerifyResourceRequired(const Resources& resources) const;
  void CheckSkillReady(const Resources& resources) { skillReady = VerifyResourceRequired(resources); }
  std::vector<ActiveSkillEffectBase> GetActiveSkillEffects() const;

  // Equipment.
  int GetManaCoreCharge() const;
  std::vector<Ref<const ManaCoreEffectBaseObj>> GetManaCoreActiveEffects() const;
  Ref<const ManaCoreEffectBaseObj> GetManaCoreActiveEffect(ManaCoreEffectType effectType) const;
  std::vector<Ref<const PrimalEffectBaseObj>> GetPrimalEffectBases() const;
  Ref<const PrimalEnchantBaseObj> GetPrimalEnchantBase() const;
  std::optional<float> GetPerkFactor(MetaTraitType perk) const;

  // Actions, in battle only. They roll for hits and show the texts of perks, but change neither side.
  BattleActionResult CalculateSkillCastResult(const PlayerState& targetPlayer, float damageModifier) const;
  BattleActionResult CalculateTriggerEventResult(std::span<const TriggerSkillEffectBase> eligibleTriggerEffects,
                                                 const PlayerState& targetPlayer, float damageModifier) const;
  // What exploded power gems do: the effects of the primal core, or a plain attack without one.
  BattleActionResult CalculatePowerGemResult(int gemCount, const PlayerState& targetPlayer, float damageModifier) const;
  BattleActionResult CalculatePrimalEffectResult(int blockMultiplier, const PlayerState& targetPlayer,
                                                 float damageModifier) const;
  // The shield that the skill would give.
  int CalculateShieldEffect() const;

  // The fractions that perks and the mana core add to a power right now. Each shows its texts.
  float GetDamageIncrease() const;
  float GetHealIncrease() const;
  float GetShieldIncrease() const;

  ZiboStateHeader ConvertToStateData() const;

  // Null outside a side.
  PlayerState* playerState = nullptr;
  Ref<Zibo> zibo;
  bool hasZibo = false;
  int ziboIndex = 0;
  // The computer player's settings for this creature.
  std::string config;

  // Before passive skills, debuffs and the level.
  int initialHealth = 0, initialSpeed = 0, initialSkill = 0, initialMorale = 0;
  int finalHealth = 0, finalSpeed = 0, finalSkill = 0, finalMorale = 0;
  StatModifier calculatedPassiveBuffModifier;

  // Before affinity, after it, and for the next cast.
  BoardModifier initialSkillRequirement;
  BoardModifier finalSkillRequirement;
  BoardModifier realTimeSkillRequirement;
  bool skillReady = false;
  int skillCastCount = 0;

  int initialExploreEnergyRequired = 0, initialExploreStamina = 0, initialExploreHealth = 0;
  int deltaExploreEnergyReduction = 0, deltaExploreStamina = 0, deltaExploreHealth = 0;
  int finalExploreEnergyRequired = 0, finalExploreStamina = 0, finalExploreHealth = 0;

 private:
  float GetSurgeIncrease(MetaTraitType perk, const char* text) const;
  float GetManaCoreIncrease(ManaCoreEffectType effectType) const;
};

}  // namespace wendle
