/*
 * Collects the effects of one action and turns them into a BattleActionResult. Damage, shield,
 * heal and lifesteal factors are only summed at first, while gem amounts go straight into the
 * result, with random colours drawn at that moment. The Resolve methods read the sums, so every
 * factor must be added before them, and Finish comes last and hands the result over.
 */
#include "battle/rules/actions/action_builder.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/random.h"
#include "battle/rules/actions/formula_helper.h"
#include "battle/rules/state/player_state.h"

namespace wendle {
namespace {

BoardModifier InColor(int color, int amount) {
  if (color == ActionBuilder::RANDOM_COLOR) color = Chance::Game().Int(0, GemColor::RESOURCE_COUNT);
  BoardModifier modifier;
  modifier.gemModifiers.at(color) = amount;
  return modifier;
}

}  // namespace

// A piercer turns into damage whatever part of the break finds no shield.
void ActionBuilder::AddBreakShield(float factor) {
  if (const auto piercer = actor_.GetPerkFactor(MetaTraitType::Piercer)) {
    // With a shield standing, only what exceeds a full break counts: a factor of 1.5 leaves 0.5 to
    // multiply by the perk's. This is worked out per call, not on the sum.
    const float unused = target_.currentShield <= 0 ? factor : std::max(factor - 1, 0.0f);
    damageFactor_ += unused * *piercer;
    ShowPerk("PIERCER {0:0%}", damageFactor_);
  }
  breakShieldFactor_ += factor;
}

void ActionBuilder::AddGain(int color, int amount) { result_.gainResources.MergeModifier(InColor(color, amount)); }

void ActionBuilder::AddDestroy(int color, int amount) {
  result_.destroyResources.MergeModifier(InColor(color, amount));
}

void ActionBuilder::AddSteal(int color, int amount) {
  // One draw serves both sides, so a random theft gives the thief the colour that the victim
  // loses.
  const BoardModifier loot = InColor(color, amount);
  result_.stealResources.push_back({loot, loot});
}

void ActionBuilder::AddConvert(int fromColor, int toColor, int amount) {
  result_.convertResources.push_back({InColor(fromColor, amount), InColor(toColor, amount)});
}

void ActionBuilder::AddBreakGems(int color, int amount) {
  result_.breakBoardGems.MergeModifier(InColor(color, amount));
}

void ActionBuilder::ResolveDamage() {
  if (damageFactor_ <= 0) return;
  const int damage = BuffedDamage(damageFactor_);
  const BattleActionResult attack = target_.CalculateReceiveDamage(
      SaturatingAdd(damage, ShieldBashBonus(damage)), actor_.accuracyFactor, actor_.criticalFactor, damageModifier_);
  // Only these three fields are copied, which keeps what the Add methods have already stored in
  // the result.
  result_.attackDamage = attack.attackDamage;
  result_.isCritical = attack.isCritical;
  result_.isDodged = attack.isDodged;
}

void ActionBuilder::ResolveStealHealth() {
  if (stealHealthFactor_ <= 0) return;
  // A factor of 1 gives the bare buffed powers; the lifesteal's own factor and the damage modifier
  // apply once, to their mean.
  const int damagePower = BuffedDamage(1);
  const int power = FormulaHelper::GetStealHealthPower(damagePower, BuffedHeal(1));
  result_.stealHealthDamage = result_.stealHealthHeal = RoundToInt(stealHealthFactor_ * power * damageModifier_);
}

void ActionBuilder::ResolveHeal() {
  if (healFactor_ <= 0) return;
  result_.healAmount = BuffedHeal(healFactor_);

  const auto overheal = actor_.GetPerkFactor(MetaTraitType::Overheal);
  const PlayerState& side = *actor_.playerState;
  // With 80 healed, 50 health missing and a perk factor of 0.5, the excess is 30 and 15 shield is
  // added. The heal amount itself stays 80.
  const int excess = SaturatingSubtract(result_.healAmount, side.maxHealth - side.currentHealth);
  if (!overheal || excess <= 0) return;
  result_.shieldAmount = SaturatingAdd(result_.shieldAmount, RoundToInt(*overheal * excess));
  ShowPerk("OVERHEAL {0}", result_.shieldAmount);
}

void ActionBuilder::ResolveShield() {
  if (shieldFactor_ <= 0) return;
  const int shield =
      FormulaHelper::CalculateBuffedAmount(actor_.shieldingPower, actor_.GetShieldIncrease(), shieldFactor_);
  result_.shieldAmount = SaturatingAdd(result_.shieldAmount, shield);
}

BattleActionResult ActionBuilder::Finish() {
  result_.breakShieldFactor = std::clamp(breakShieldFactor_, 0.0f, 1.0f);
  const auto assassin = actor_.GetPerkFactor(MetaTraitType::Assassin);
  if (assassin && (damageFactor_ > 0 || stealHealthFactor_ > 0)) {
    result_.ignoreDefense = *assassin;
    ShowPerk("ASSASSIN {0:0%}", *assassin);
  }
  // Moves the result out, so the builder is spent after this call.
  return std::move(result_);
}

int ActionBuilder::BuffedDamage(float factor) const {
  return FormulaHelper::CalculateBuffedAmount(actor_.damagePower, actor_.GetDamageIncrease(), factor);
}

int ActionBuilder::BuffedHeal(float factor) const {
  return FormulaHelper::CalculateBuffedAmount(actor_.healingPower, actor_.GetHealIncrease(), factor);
}

// A share of the side's own shield, which at most doubles the damage.
int ActionBuilder::ShieldBashBonus(int damage) const {
  const auto shieldBash = actor_.GetPerkFactor(MetaTraitType::ShieldBash);
  const int shield = actor_.playerState->currentShield;
  if (!shieldBash || shield < 1) return 0;
  // A half share of 300 shield is 150, but against 100 damage the bonus stops at 100. The outer
  // max keeps it from going negative.
  const int bonus = std::max(std::min(RoundToInt(*shieldBash * shield), damage), 0);
  ShowPerk("SHIELDBASH {0}", bonus);
  return bonus;
}

void ActionBuilder::ShowPerk(std::string_view text, FormatValue value) const {
  if (perkTexts_ == PerkTexts::Shown) actor_.playerState->DisplayAction(FormatValues(text, {value}));
}

}  // namespace wendle
