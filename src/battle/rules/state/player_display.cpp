// What the presenter is told about a side.

#include "base/format.h"
#include "battle/rules/battle.h"
#include "battle/rules/state/player_state.h"

namespace wendle {

void PlayerState::DisplayAction(std::string_view text) const { GetBattle().presenter.DisplayAction(text, *this); }

void PlayerState::DisplayText(std::string_view text, SideTextStyle style) const {
  GetBattle().presenter.DisplaySideText(text, *this, style);
}

void PlayerState::AnimateCreatures(CreatureAnimation animation) const {
  // Creatures() skips the empty slots, so only slots that hold a creature are animated.
  for (const ZiboState& creature : Creatures()) GetBattle().presenter.Animate(creature, animation);
}

// The damage shown is what remains after defense, before the shield takes its part, so the number
// can be higher than the health lost.
void PlayerState::ShowDamage(int damage, bool isCritical) const {
  BattlePresenter& presenter = GetBattle().presenter;
  presenter.PlaySound("Attack");
  AnimateCreatures(CreatureAnimation::ReceiveDamage);
  if (isCritical) DisplayText("CRIT!", SideTextStyle::Critical);
  DisplayText("-" + FormatCount(damage) + " HP", SideTextStyle::Damage);
  for (const ZiboState& creature : Creatures()) presenter.ShowEffect(creature, SlotEffect::Hit);
}

// The shared display for heals and shield gains. The caller has already changed the pool and
// formats the text itself.
void PlayerState::ShowRecovery(std::string_view sound, std::string_view text, SideTextStyle style,
                               SlotEffect effect) const {
  BattlePresenter& presenter = GetBattle().presenter;
  presenter.PlaySound(sound);
  AnimateCreatures(CreatureAnimation::Gain);
  DisplayText(text, style);
  // Goes through all three slots, empty ones too, while the animation above reaches only the
  // creatures.
  for (const ZiboState& slot : zibos) presenter.ShowEffect(slot, effect);
}

}  // namespace wendle
