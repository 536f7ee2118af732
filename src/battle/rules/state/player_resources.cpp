// A side's resources, and the skills that they pay for.
#include <algorithm>
#include <string>
#include <utility>

#include "base/format.h"
#include "base/numbers.h"
#include "battle/rules/battle.h"
#include "battle/rules/events/action_events.h"
#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/resource_events.h"
#include "battle/rules/state/player_state.h"

namespace wendle {

void PlayerState::GainResources(const BoardModifier& boardModifier, bool shouldMultiply) {
  // Without the Resourceful mode, or when the caller does not want scaling, the factor is 1 and
  // the gain stays as it is.
  const float factor = shouldMultiply ? ModeHelper::GetModeFactor(Modes(), ModeType::Resourceful).value_or(1) : 1;
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    const int gain = RoundToInt(factor * boardModifier.gemModifiers[color]);
    // Zero and negative entries are skipped, so a gain never takes resources away; that is left to
    // ReduceResources.
    if (gain <= 0) continue;
    resources[color] = SaturatingAdd(resources[color], gain);
    GetBattle().presenter.DisplayResourceText("+" + FormatCount(gain), *this, color);
  }
  // A gain leaves the skill costs as they are, so only readiness is checked again.
  for (ZiboState& creature : Creatures()) creature.CheckSkillReady(resources);
}

void PlayerState::ReduceResources(const BoardModifier& boardModifier) {
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    const int loss = boardModifier.gemModifiers[color];
    if (loss <= 0) continue;
    // A loss larger than the stock empties it and does not go into debt. The text below still
    // shows the full loss.
    resources[color] = std::max(resources[color] - loss, 0);
    GetBattle().presenter.DisplayResourceText("-" + FormatCount(loss), *this, color);
  }
  RefreshSkillReady();
}

void PlayerState::ManaVoid(float voidFactor) {
  BoardModifier loss;
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    // Each color loses its own share: at a factor of 0.3, a stock of 10 loses 3.
    loss.gemModifiers[color] = RoundToInt(resources[color] * voidFactor);
  }
  ReduceResources(loss);
  DisplayText("MANA VOID");
}

void PlayerState::ManaSwap(const BoardModifier& gainBoardModifier, const BoardModifier& reduceBoardModifier) {
  // The caller passes this side's whole stock as the reduction, so each color drops to 0 before
  // the other side's stock comes in. With 5 against 8, this side goes 5, 0, 8. The `false` keeps
  // the Resourceful mode from scaling what is only exchanged.
  ReduceResources(reduceBoardModifier);
  GainResources(gainBoardModifier, false);
  DisplayText("MANA SWAP");
}

void PlayerState::ApplyManaCoreStartEffects() {
  // The flag is set on the first call even when no core grants anything, so a second call does
  // nothing until SetManaCores clears it.
  if (std::exchange(manaCoreStartEffectsApplied_, true)) return;
  BattleActionResult result{.sourcePlayer = this, .targetPlayer = &Opponent(), .shouldTrigger = false};
  for (const ZiboState& creature : Creatures()) {
    if (const auto& core = creature.zibo->manaCore) result.gainResources.MergeModifier(core->GetStartResourceGain());
  }
  // With no start gain from any core, no event is queued.
  if (!result.gainResources.HasValues()) return;
  BattleEventHelper::EnqueueImmediateEvent<GainResourcesEvent>(GetBattle(), MakeRef<BattleActionResult>(result), false);
}

void PlayerState::SetCooldowns(bool onCooldown) {
  for (const ZiboState& creature : Creatures()) {
    for (const Ref<Part>& part : creature.zibo->parts) {
      // A part may have no skill, and such a part is skipped.
      if (part->ziboSkill) part->ziboSkill->onCooldown = onCooldown;
    }
  }
}

void PlayerState::ResetSkillCastCount() {
  for (ZiboState& creature : Creatures()) creature.skillCastCount = 0;
}

void PlayerState::RefreshSkillReady() {
  for (ZiboState& creature : Creatures()) {
    // The cost is worked out anew before the check, so that readiness does not rest on an outdated
    // one.
    creature.RecalculateSkillRequirement();
    creature.CheckSkillReady(resources);
  }
}

void PlayerState::InitiateSkillCast(ZiboState& ziboState) {
  Battle& battle = GetBattle();
  battle.presenter.ShowEffect(ziboState, SlotEffect::SkillCast);
  battle.presenter.PlaySound("Magic");
  battle.presenter.Animate(ziboState, CreatureAnimation::Skill);

  // The result is worked out now, with the damage modifier of this moment, and not when the queued
  // event runs.
  const auto result =
      MakeRef<BattleActionResult>(ziboState.CalculateSkillCastResult(Opponent(), battle.battleState.damageModifier));
  result->enableInputOnEnd = true;
  // Raised after the calculation, which therefore still sees the count without this cast.
  ++ziboState.skillCastCount;
  BattleEventHelper::EnqueueEvent<BattleActionEvent>(battle, result);
}

}  // namespace wendle
