/*
 * Runs the effect events through their shared life: StartEvent shows the text, applies the effect
 * and starts the pause, and ProgressEvent waits it out before it raises the triggers. The derived
 * events fill in only the steps that differ.
 */
#include "battle/rules/events/result_event.h"

#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/trigger_events.h"

namespace wendle {

EffectEvent::EffectEvent(Battle& battle, const Kind& kind, SharedResult actionResult)
    : ResultEvent(battle, kind.name, std::move(actionResult)), kind_(kind) {
  const EventDurations durations = battle.host.GetEventDurations();
  delay_ = kind.pause == Pause::Short ? durations.shortEvent : durations.mediumEvent;
}

bool EffectEvent::StartEvent() {
  // An event without an effect takes no time, and ConvertToEventStateLog makes the same HasEffect
  // test, so it leaves no entry.
  if (battle_.IsEnded() || !HasEffect()) return Complete();
  Source().DisplayAction(kind_.actionText);
  ApplyEffect();
  return WaitFor(delay_);
}

bool EffectEvent::ProgressEvent() {
  if (IsWaiting()) return Wait();
  // Tested again, because the battle may have ended since StartEvent.
  if (Result().shouldTrigger && !battle_.IsEnded()) RaiseTriggers();
  return Complete();
}

std::optional<EventStateLog> EffectEvent::ConvertToEventStateLog() const {
  if (!HasEffect()) return std::nullopt;
  EventStateLog log = NewLog(kind_.type, Source());
  FillLog(log);
  return log;
}

void EffectEvent::Raise(TriggerEventType type, PlayerState& scannedSide) {
  BattleEventHelper::EnqueueImmediateEvent<TriggerEvent>(battle_, type, scannedSide);
}

std::vector<int> LoggedCounts(const BoardModifier& modifier) {
  return {modifier.gemModifiers.begin(), modifier.gemModifiers.end()};
}

}  // namespace wendle
