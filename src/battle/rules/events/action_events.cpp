/*
 * Unpacks one action result into a series of events that all share it. BattleActionEvent puts the
 * nine effect steps at the back of the queue, followed by the gem breaking and the end of the
 * action. TriggerActionEvent puts only the nine steps at the front, so a trigger neither breaks
 * gems nor ends a skill cast.
 */
#include "battle/rules/events/action_events.h"

#include <array>
#include <ranges>

#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/health_events.h"
#include "battle/rules/events/resource_events.h"
#include "battle/rules/events/transfer_events.h"

namespace wendle {
namespace {

template <class... Events>
std::array<std::unique_ptr<BattleEvent>, sizeof...(Events)> MakeEvents(Battle& battle, const SharedResult& result) {
  // A braced list is evaluated from left to right, so the events stand in the order of the
  // template arguments.
  return {std::make_unique<Events>(battle, result)...};
}

// The steps of every action, in the order in which they run.
auto MakeEffectEvents(Battle& battle, const SharedResult& result, PlayerState& source) {
  // Both sides are written into the shared result before the steps are made, replacing any that
  // were set earlier.
  result->sourcePlayer = &source;
  result->targetPlayer = &source.Opponent();
  return MakeEvents<BreakShieldEvent, DamageEvent, StealHealthEvent, HealEvent, ShieldEvent, GainResourcesEvent,
                    ConvertResourcesEvent, StealResourcesEvent, DestroyResourcesEvent>(battle, result);
}

}  // namespace

bool BattleActionEvent::StartEvent() {
  PlayerState* source = battle_.battleState.currentPlayer;
  // With no side on turn, nothing is queued at all, not even BattleActionEndEvent.
  if (battle_.IsEnded() || !source) return Complete();
  for (auto& step : MakeEffectEvents(battle_, actionResult_, *source)) battle_.EnqueueEvent(std::move(step));
  BattleEventHelper::EnqueueEvent<BreakBoardGemsEvent>(battle_, actionResult_);
  BattleEventHelper::EnqueueEvent<BattleActionEndEvent>(battle_, actionResult_);
  return Complete();
}

bool TriggerActionEvent::StartEvent() {
  if (battle_.IsEnded()) return Complete();
  auto steps = MakeEffectEvents(battle_, actionResult_, sourcePlayerState_);
  // Each immediate event goes ahead of the one before it, so they are added backwards:
  // BreakShieldEvent goes in last and runs first.
  for (auto& step : steps | std::views::reverse) battle_.EnqueueImmediateEvent(std::move(step));
  return Complete();
}

bool BreakBoardGemsEvent::StartEvent() {
  if (battle_.IsEnded() || !Result().breakBoardGems.HasValues()) return Complete();
  Source().DisplayAction("CRUSH GEMS");
  battle_.battleState.board.BreakGems(Result().breakBoardGems.gemModifiers);
  return Complete();
}

std::optional<EventStateLog> BreakBoardGemsEvent::ConvertToEventStateLog() const {
  // The log reports the counts that the result asks for, not how many gems the board broke.
  if (!Result().breakBoardGems.HasValues()) return std::nullopt;
  EventStateLog log = NewLog(BattleEventType::BreakBoardGems, Source());
  log.resultPositiveSource = LoggedCounts(Result().breakBoardGems);
  return log;
}

bool BattleActionEndEvent::StartEvent() {
  if (!battle_.IsEnded() && Result().enableInputOnEnd && !Result().breakBoardGems.HasValues()) {
    battle_.battleState.EndSkillCast();
  }
  return Complete();
}

}  // namespace wendle
