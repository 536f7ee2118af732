// What skills, triggers and primal cores have in common: factors are summed first, and then turned into amounts by the
// creature's powers and perks.
#pragma once

#include <string_view>

#include "base/format.h"
#include "battle/rules/actions/battle_action_result.h"

namespace wendle {

class ZiboState;

enum class PerkTexts { Shown, Hidden };

class ActionBuilder {
 public:
  // Stands for one of moon, star and sun, drawn when it is used.
  static constexpr int RANDOM_COLOR = -1;

  ActionBuilder(const ZiboState& actor, const PlayerState& target, float damageModifier, PerkTexts perkTexts)
      : actor_(actor), target_(target), damageModifier_(damageModifier), perkTexts_(perkTexts) {}

  void AddDamage(float factor) { damageFactor_ += factor; }
  void AddShield(float factor) { shieldFactor_ += factor; }
  void AddHeal(float factor) { healFactor_ += factor; }
  void AddStealHealth(float factor) { stealHealthFactor_ += factor; }
  void AddBreakShield(float factor);

  void AddGain(int color, int amount);
  void AddDestroy(int color, int amount);
  void AddSteal(int color, int amount);
  void AddConvert(int fromColor, int toColor, int amount);
  void AddBreakGems(int color, int amount);

  // Each does nothing unless its factor is above 0. The order of the calls is that of the draws and the texts.
  void ResolveDamage();
  void ResolveStealHealth();
  void ResolveHeal();
  void ResolveShield();

  BattleActionResult Finish();

 private:
  int BuffedDamage(float factor) const;
  int BuffedHeal(float factor) const;
  int ShieldBashBonus(int damage) const;
  void ShowPerk(std::string_view text, FormatValue value) const;

  const ZiboState& actor_;
  const PlayerState& target_;
  float damageModifier_;
  PerkTexts perkTexts_;

  float damageFactor_ = 0;
  float shieldFactor_ = 0;
  float healFactor_ = 0;
  float stealHealthFactor_ = 0;
  float breakShieldFactor_ = 0;
  BattleActionResult result_;
};

}  // namespace wendle
