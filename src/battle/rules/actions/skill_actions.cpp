// What a creature's skill and its triggers do.
#include <algorithm>

#include "base/numbers.h"
#include "battle/rules/actions/action_builder.h"
#include "battle/rules/actions/formula_helper.h"
#include "battle/rules/state/player_state.h"

namespace wendle {
namespace {

// A mode's overload factor is held between 1 and 3, so a mode can strengthen triggers but not
// weaken them.
constexpr float MIN_TRIGGER_OVERLOAD = 1;
constexpr float MAX_TRIGGER_OVERLOAD = 3;
// Enough to take every gem of any board. Each is a draw, so an absurd factor would otherwise freeze the game.
constexpr int MAX_RANDOM_BREAKS = 1000;

// Hands one effect to the matching Add method. Damage, shield, heal, shield break and lifesteal
// keep their fraction, to be summed with others of their kind. Gem effects take the amount rounded
// for each effect by itself, so two gains of 0.4 add nothing.
void AddSkillEffect(ActionBuilder& action, ActiveSkillEffectType type, float factor) {
  using enum ActiveSkillEffectType;
  constexpr int MOON = GemColor::MOON, STAR = GemColor::STAR, SUN = GemColor::SUN, ANY = ActionBuilder::RANDOM_COLOR;
  const int amount = RoundToInt(factor);
  switch (type) {
    case None: return;
    case Damage: return action.AddDamage(factor);
    case Shield: return action.AddShield(factor);
    case Heal: return action.AddHeal(factor);
    case BreakShield: return action.AddBreakShield(factor);
    case StealHealth: return action.AddStealHealth(factor);
    case GainMoon: return action.AddGain(MOON, amount);
    case GainStar: return action.AddGain(STAR, amount);
    case GainSun: return action.AddGain(SUN, amount);
    case GainRandom: return action.AddGain(ANY, amount);
    case StealMoon: return action.AddSteal(MOON, amount);
    case StealStar: return action.AddSteal(STAR, amount);
    case StealSun: return action.AddSteal(SUN, amount);
    case StealRandom: return action.AddSteal(ANY, amount);
    case DestroyMoon: return action.AddDestroy(MOON, amount);
    case DestroyStar: return action.AddDestroy(STAR, amount);
    case DestroySun: return action.AddDestroy(SUN, amount);
    case DestroyRandom: return action.AddDestroy(ANY, amount);
    case ConvertMoonToStar: return action.AddConvert(MOON, STAR, amount);
    case ConvertMoonToSun: return action.AddConvert(MOON, SUN, amount);
    case ConvertStarToMoon: return action.AddConvert(STAR, MOON, amount);
    case ConvertStarToSun: return action.AddConvert(STAR, SUN, amount);
    case ConvertSunToMoon: return action.AddConvert(SUN, MOON, amount);
    case ConvertSunToStar: return action.AddConvert(SUN, STAR, amount);
    case BreakMoon: return action.AddBreakGems(MOON, amount);
    case BreakStar: return action.AddBreakGems(STAR, amount);
    case BreakSun: return action.AddBreakGems(SUN, amount);
    case BreakPower: return action.AddBreakGems(GemColor::POWER, amount);
    case BreakRandom:
      // One gem per draw spreads the breaks over moon, star and sun; a single call with the whole
      // amount would put them all on one colour.
      for (int gem = 0; gem < std::min(amount, MAX_RANDOM_BREAKS); ++gem) action.AddBreakGems(ANY, 1);
      return;
  }
}

// A trigger fires in the middle of other things, when the board is not its to change.
bool BreaksGems(ActiveSkillEffectType type) { return type >= ActiveSkillEffectType::BreakMoon; }

// Shared by skills and triggers once their effects are added. Heal comes before shield, so that
// the OVERHEAL text, which shows the shield total so far, holds the overheal alone. Finish empties
// the builder, so this runs once per action.
BattleActionResult CalculateBattleActionResult(ActionBuilder& action) {
  action.ResolveDamage();
  action.ResolveStealHealth();
  action.ResolveHeal();
  action.ResolveShield();
  return action.Finish();
}

}  // namespace

BattleActionResult ZiboState::CalculateSkillCastResult(const PlayerState& targetPlayer, float damageModifier) const {
  ActionBuilder action(*this, targetPlayer, damageModifier, PerkTexts::Shown);
  // Effects are added in list order, which is also the order of the colour draws and of the
  // piercer texts.
  for (const ActiveSkillEffectBase& effect : GetActiveSkillEffects()) {
    AddSkillEffect(action, effect.activeEffectType, effect.factor);
  }
  return CalculateBattleActionResult(action);
}

BattleActionResult ZiboState::CalculateTriggerEventResult(
    std::span<const TriggerSkillEffectBase> eligibleTriggerEffects, const PlayerState& targetPlayer,
    float damageModifier) const {
  // Without the mode the factor is 1 and triggers keep their plain strength. A factor of 5 counts
  // as 3.
  const float overload =
      std::clamp(ModeHelper::GetModeFactor(playerState->Modes(), ModeType::TriggerOverload).value_or(1),
                 MIN_TRIGGER_OVERLOAD, MAX_TRIGGER_OVERLOAD);
  ActionBuilder action(*this, targetPlayer, damageModifier, PerkTexts::Shown);
  for (const TriggerSkillEffectBase& effect : eligibleTriggerEffects) {
    // The test is an enum comparison, so it holds only while the gem-breaking effects stand last,
    // from BreakMoon on, with BreakShield before them.
    if (BreaksGems(effect.triggerEffectType)) continue;
    // Overload applies before the rounding: 1.5 times a gain of 2 moon gives 3.
    AddSkillEffect(action, effect.triggerEffectType, overload * effect.factor);
  }
  return CalculateBattleActionResult(action);
}

// Sums the shield effects and buffs them as ResolveShield does, but without a target, draws or
// texts. Shield from overheal is left out.
int ZiboState::CalculateShieldEffect() const {
  float factor = 0;
  for (const ActiveSkillEffectBase& effect : GetActiveSkillEffects()) {
    if (effect.activeEffectType == ActiveSkillEffectType::Shield) factor += effect.factor;
  }
  return factor > 0 ? FormulaHelper::CalculateBuffedAmount(shieldingPower, GetShieldIncrease(), factor) : 0;
}

}  // namespace wendle
