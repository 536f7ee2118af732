// What a creature does with exploded power gems.
#include "base/numbers.h"
#include "battle/rules/actions/action_builder.h"
#include "battle/rules/actions/formula_helper.h"
#include "battle/rules/state/player_state.h"

namespace wendle {
namespace {

constexpr float DAMAGE_FACTOR_PER_GEM = 0.3f;

// Unlike a skill's, a core's gains and destructions are summed as fractions, and only the sums are cut to whole gems.
struct ResourceSums {
  float moon = 0;
  float star = 0;
  float sun = 0;
  float random = 0;

  // Calls the given ActionBuilder method once for each colour with a positive sum. Gains of 0.6
  // and 0.7 moon make 1.3 and so 1 gem, where rounding each would make 2. The random sum goes
  // whole to a single drawn colour.
  void AddTo(ActionBuilder& action, void (ActionBuilder::*add)(int color, int amount)) const {
    if (moon > 0) (action.*add)(GemColor::MOON, FloorToInt(moon));
    if (star > 0) (action.*add)(GemColor::STAR, FloorToInt(star));
    if (sun > 0) (action.*add)(GemColor::SUN, FloorToInt(sun));
    if (random > 0) (action.*add)(ActionBuilder::RANDOM_COLOR, FloorToInt(random));
  }
};

// Sorts a core's effects between the builder and the two fractional sums. All effects must be
// added before Resolve, which cuts the sums and empties the builder.
struct PrimalAction {
  ActionBuilder action;
  ResourceSums destroy;
  ResourceSums gain;

  void AddEffect(PrimalEffectType type, float factor) {
    using enum PrimalEffectType;
    switch (type) {
      case None: break;
      case Damage: action.AddDamage(factor); break;
      case Shield: action.AddShield(factor); break;
      case Heal: action.AddHeal(factor); break;
      case StealHealth: action.AddStealHealth(factor); break;
      case BreakShield: action.AddBreakShield(factor); break;
      case DestroyMoon: destroy.moon += factor; break;
      case DestroyStar: destroy.star += factor; break;
      case DestroySun: destroy.sun += factor; break;
      case DestroyRandom: destroy.random += factor; break;
      case GainMoon: gain.moon += factor; break;
      case GainStar: gain.star += factor; break;
      case GainSun: gain.sun += factor; break;
      case GainRandom: gain.random += factor; break;
      // Thefts are not summed: each is rounded by itself, and a random one draws its colour here,
      // before the damage is resolved.
      case StealMoon: action.AddSteal(GemColor::MOON, RoundToInt(factor)); break;
      case StealStar: action.AddSteal(GemColor::STAR, RoundToInt(factor)); break;
      case StealSun: action.AddSteal(GemColor::SUN, RoundToInt(factor)); break;
      case StealRandom: action.AddSteal(ActionBuilder::RANDOM_COLOR, RoundToInt(factor)); break;
    }
  }

  BattleActionResult Resolve() {
    action.ResolveDamage();
    action.ResolveHeal();
    action.ResolveShield();
    action.ResolveStealHealth();
    // The sums reach the builder only now, so random destructions and gains draw their colours
    // after the damage, destructions first. Finish must follow, as it moves the result out.
    destroy.AddTo(action, &ActionBuilder::AddDestroy);
    gain.AddTo(action, &ActionBuilder::AddGain);
    return action.Finish();
  }
};

}  // namespace

BattleActionResult ZiboState::CalculatePowerGemResult(int gemCount, const PlayerState& targetPlayer,
                                                      float damageModifier) const {
  if (zibo->GetPrimalCoreObj()) return CalculatePrimalEffectResult(gemCount, targetPlayer, damageModifier);
  const int damage =
      FormulaHelper::CalculateBuffedAmount(damagePower, GetDamageIncrease(), DAMAGE_FACTOR_PER_GEM * gemCount);
  // This path goes round ActionBuilder, so the perks that the builder applies, such as ShieldBash
  // and Assassin, are not added here.
  return targetPlayer.CalculateReceiveDamage(damage, accuracyFactor, criticalFactor, damageModifier);
}

BattleActionResult ZiboState::CalculatePrimalEffectResult(int blockMultiplier, const PlayerState& targetPlayer,
                                                          float damageModifier) const {
  // Perks still count, but their texts are hidden.
  PrimalAction primal{ActionBuilder(*this, targetPlayer, damageModifier, PerkTexts::Hidden)};
  for (const auto& effect : GetPrimalEffectBases()) {
    // The gem count scales each effect before any rounding, so a gain of 0.4 over four exploded
    // gems is 1.6, cut to 1.
    primal.AddEffect(effect->GetEffectType(), effect->factor * blockMultiplier);
  }
  return primal.Resolve();
}

}  // namespace wendle
