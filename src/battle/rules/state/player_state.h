// One side of a battle: three creature slots that share one health, one shield and one stock of resources.
// Without a battle a side can still be set up and pooled, to show a team's numbers.
#pragma once

#include <array>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/actions/formula_helper.h"
#include "battle/rules/battle_presenter.h"
#include "battle/rules/state/mode_helper.h"
#include "battle/rules/state/player_statistics.h"
#include "battle/rules/state/zibo_state.h"

namespace wendle {

class Battle;
struct PlayerStateHeader;

class PlayerState : public PlayerStatistics {
 public:
  static constexpr int SLOT_COUNT = 3;

  explicit PlayerState(Battle* battle = nullptr);
  PlayerState(const PlayerState&) = delete;
  PlayerState& operator=(const PlayerState&) = delete;

  // The slots that hold a creature.
  auto Creatures() { return zibos | std::views::filter(&ZiboState::hasZibo); }
  auto Creatures() const { return zibos | std::views::filter(&ZiboState::hasZibo); }

  // Set-up: the creatures first, InitializeZibos last. A creature without an id or a class entry leaves its slot
  // empty. The creatures keep their primal cores and crystals for as long as this side exists.
  void AddZibos(const std::vector<Ref<Zibo>>& ziboList);
  void RemoveZibos();
  void SetPrimalCores(const std::vector<Ref<PrimalCoreObj>>& primalCoreList);
  void SetManaCores(const std::vector<Ref<ManaCoreObj>>& manaCoreList);
  void SetMetas(const std::vector<Ref<MetaObj>>& metaList);
  // Both take one text for each slot, joined by ",". No skills text means the default selection for all.
  void SetConfigs(const std::string& configString);
  void SetSkills(const std::string& skillsString);
  // Works out every creature and the pool.
  void InitializeZibos(const StatModifier& enemyDebuffModifiers = {});

  StatModifier GetPassiveBuffModifiers() const;
  StatModifier GetPassiveEnemyDebuffModifiers() const;
  BoardModifier GetPassiveBoardModifiers() const;

  PlayerStateHeader ConvertToStateData() const;

  // All that follows needs a battle.
  PlayerState& Opponent() const;
  const GameModes& Modes() const;
  void DisplayAction(std::string_view text) const;

  // Resources. `shouldMultiply` lets the Resourceful mode scale the gain.
  void GainResources(const BoardModifier& boardModifier, bool shouldMultiply);
  void ReduceResources(const BoardModifier& boardModifier);
  void ManaVoid(float voidFactor);
  void ManaSwap(const BoardModifier& gainBoardModifier, const BoardModifier& reduceBoardModifier);
  void ResetResources() { resources = {}; }
  void ApplyManaCoreStartEffects();

  // Skills. A part on cooldown fires no trigger.
  void ResetSkill() { SetCooldowns(false); }
  void CooldownSkill() { SetCooldowns(true); }
  void ResetSkillCastCount();
  void RefreshSkillReady();
  // Queues what the creature's skill does. Its cost has been checked, and the payment queued.
  void InitiateSkillCast(ZiboState& ziboState);

  // An attack on this side is rolled when it is made, and meets the defense when it lands.
  BattleActionResult CalculateReceiveDamage(int damage, float sourceAccuracyFactor, float sourceCriticalFactor,
                                            float damageModifier) const;
  int CalculateDefenseNegation(int damage, float defenseIgnored) const;
  // Returns the health lost.
  int ReceiveCalculatedDamage(int finalDamage, HitResult hit, int defenseNegatedAmount, bool isLifeSteal);
  void ReceiveHeal(int healAmount);
  void GainShield(int shieldAmount);
  void ReceiveShieldBreak(float shieldBreakFactor);

  // What game modes and raids do to the pool.
  void RemoveShield(float shieldFactor);
  void SetMaxHealthFactor(float maxHealthFactor);
  void SetCurrentHealth(float healthPercentage);
  // The shield's cap follows from the new maximum.
  void SetHealthPool(int maximum, int current);

  std::array<ZiboState, SLOT_COUNT> zibos;
  // 1 or 2 in a battle.
  int playerIndex = 0;
  std::string playerName;

  int originalMaxHealth = 1;
  int maxHealth = 1;
  int totalDamagePower = 1;
  int maxShield = 1;
  int currentHealth = 1;
  int currentShield = 1;
  // Averages over the creatures.
  float totalDodgeFactor = 0;
  float totalAccuracyFactor = 0;
  float totalCriticalFactor = 0;
  float totalDefenseFactor = 1;
  Resources resources{};
  // In a boss raid, the health that this side has taken from the other.
  int bossRaidEffectiveDamage = 0;

 private:
  Battle& GetBattle() const;
  void CountZiboClass(const Zibo& zibo);
  void SetCooldowns(bool onCooldown);
  int TakeDamage(int damage);
  void LoseShieldShare(float share, std::string_view text);
  void DisplayText(std::string_view text, SideTextStyle style = SideTextStyle::Notice) const;
  void AnimateCreatures(CreatureAnimation animation) const;
  void ShowDamage(int damage, bool isCritical) const;
  void ShowRecovery(std::string_view sound, std::string_view text, SideTextStyle style, SlotEffect effect) const;

  Battle* battle_;
  std::array<PrimalCore, SLOT_COUNT> primalCores_;
  std::array<std::unique_ptr<Meta>, SLOT_COUNT> metas_;
  bool manaCoreStartEffectsApplied_ = false;
};

}  // namespace wendle
