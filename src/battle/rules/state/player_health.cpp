// How a side takes damage, heals, and gains and loses shield.
#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/random.h"
#include "battle/rules/actions/formula_helper.h"
#include "battle/rules/battle.h"
#include "battle/rules/state/player_state.h"

namespace wendle {
namespace {

constexpr float CRITICAL_DAMAGE_FACTOR = 2.25f;
// A miss carries a token amount, so that its event runs and shows it.
constexpr int MISSED_DAMAGE = 1;
constexpr float SHIELD_CAP_SHARE = 0.5f;
constexpr int MIN_SHRUNK_HEALTH = 2;

}  // namespace

// Only rolls and scales; the side itself is not changed. Defense is left out here and comes in
// through CalculateDefenseNegation and ReceiveCalculatedDamage.
BattleActionResult PlayerState::CalculateReceiveDamage(int damage, float sourceAccuracyFactor,
                                                       float sourceCriticalFactor, float damageModifier) const {
  const HitResult hit =
      FormulaHelper::CalculateHit(sourceAccuracyFactor, sourceCriticalFactor, totalDodgeFactor, Chance::Game());
  if (hit == HitResult::Miss) return {.attackDamage = MISSED_DAMAGE, .isDodged = true};
  const int scaled = RoundToInt(damage * damageModifier);
  if (hit == HitResult::Hit) return {.attackDamage = scaled};
  // The critical factor applies to the damage already scaled and rounded. 100 damage at a modifier
  // of 1.25 becomes 125, and a critical hit makes it 281.
  return {.attackDamage = RoundToInt(scaled * CRITICAL_DAMAGE_FACTOR), .isCritical = true};
}

int PlayerState::CalculateDefenseNegation(int damage, float defenseIgnored) const {
  // Ignored defense shrinks the factor, not the damage. For 100 damage, 0.25 ignored and a defense
  // factor of 0.4, the negation is 100 * 0.75 * 0.4 = 30.
  const int negation = RoundToInt(damage * ((1 - defenseIgnored) * totalDefenseFactor));
  // Without metal armor, defense works only through the shield.
  if (ModeHelper::HasMode(Modes(), ModeType::MetalArmor)) return negation;
  // With a shield of 20, a negation of 30 is cut to 20; with no shield left, nothing is negated.
  return std::max(std::min(negation, currentShield), 0);
}

int PlayerState::ReceiveCalculatedDamage(int finalDamage, HitResult hit, int defenseNegatedAmount, bool isLifeSteal) {
  if (hit == HitResult::Miss) {
    ++playerDodge;
    DisplayText("MISS!");
    AnimateCreatures(CreatureAnimation::Evade);
    return 0;
  }
  const bool isCritical = hit == HitResult::Critical;
  // A negative negation counts as 0, so it cannot add damage. A negation above the damage leaves
  // 0, not a heal.
  const int damage = std::max(SaturatingSubtract(finalDamage, std::max(defenseNegatedAmount, 0)), 0);
  PlayerState& attacker = Opponent();
  if (isLifeSteal) {
    attacker.CountLifesteal(damage);
  } else {
    // The attacker is credited with the full damage after defense, even past the health that is
    // left. A hit of 100 on a side with 30 health and no shield counts as 100, while `lost` is 30.
    attacker.CountDamage(damage, isCritical);
  }

  const int lost = TakeDamage(damage);
  if (GetBattle().battleState.battleType == BattleType::BossRaid) {
    // Only health lost counts for the raid; what the shield absorbed does not.
    attacker.bossRaidEffectiveDamage = SaturatingAdd(attacker.bossRaidEffectiveDamage, lost);
  }
  ShowDamage(damage, isCritical);
  if (currentHealth <= 0) GetBattle().InitiateEndGame(*this);
  return lost;
}

// The shield first, then health. Returns the health lost.
int PlayerState::TakeDamage(int damage) {
  // For 50 damage against a shield of 20 and health of 25, the shield absorbs 20, health loses 25
  // and the last 5 are dropped. Neither value falls below 0.
  const int absorbed = std::min(damage, currentShield);
  const int lost = std::min(damage - absorbed, currentHealth);
  currentShield -= absorbed;
  currentHealth -= lost;
  return lost;
}

void PlayerState::ReceiveHeal(int healAmount) {
  currentHealth = std::min(maxHealth, SaturatingAdd(currentHealth, healAmount));
  // The text shows the full amount, even when the maximum cut the heal short.
  ShowRecovery("Heal", "+" + FormatCount(healAmount) + " HP", SideTextStyle::Heal, SlotEffect::Heal);
}

void PlayerState::GainShield(int shieldAmount) {
  currentShield = std::min(maxShield, SaturatingAdd(currentShield, shieldAmount));
  ShowRecovery("Shield", "+(" + FormatCount(shieldAmount) + ") HP", SideTextStyle::Shield, SlotEffect::Shield);
}

void PlayerState::ReceiveShieldBreak(float shieldBreakFactor) { LoseShieldShare(shieldBreakFactor, "SHIELD BROKEN!"); }

void PlayerState::RemoveShield(float shieldFactor) { LoseShieldShare(shieldFactor, "SHIELD REMOVED!"); }

void PlayerState::LoseShieldShare(float share, std::string_view text) {
  // A share of 0.25 takes 10 from a shield of 40 and leaves 30. A share above 1 ends at 0.
  currentShield = std::max(SaturatingSubtract(currentShield, RoundToInt(currentShield * share)), 0);
  DisplayText(text);
}

// The factor applies to the original maximum but to the current health, so health shrinks faster round by round. The
// shield's cap lags one call behind.
void PlayerState::SetMaxHealthFactor(float maxHealthFactor) {
  maxShield = std::max(RoundToInt(maxHealth * SHIELD_CAP_SHARE), 1);
  // From an original 1000, factors of 0.9 and then 0.8 give maximums of 900 and 800, but take a
  // full current health to 900 and then 720. The lower bound keeps a factor of 0 or less from
  // bringing health to zero.
  maxHealth = std::max(RoundToInt(originalMaxHealth * maxHealthFactor), MIN_SHRUNK_HEALTH);
  currentHealth = std::max(RoundToInt(currentHealth * maxHealthFactor), MIN_SHRUNK_HEALTH);
  currentShield = std::min(currentShield, maxShield);
  DisplayText("MAX HEALTH REDUCED!");
}

void PlayerState::SetCurrentHealth(float healthPercentage) {
  // Rounds down, so half of 101 is 50, and a very small share can give 0.
  currentHealth = std::max(FloorToInt(maxHealth * healthPercentage), 0);
}

// Stores the current health as given, without checking it against the maximum, and leaves
// currentShield alone. The caller has to keep both in range.
void PlayerState::SetHealthPool(int maximum, int current) {
  originalMaxHealth = maxHealth = maximum;
  maxShield = RoundToInt(maximum * SHIELD_CAP_SHARE);
  currentHealth = current;
}

}  // namespace wendle
