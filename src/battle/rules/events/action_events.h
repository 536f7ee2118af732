// The events that break an action's result into its visible steps.
#pragma once

#include "battle/rules/events/result_event.h"

namespace wendle {

// A skill or a power attack of the side whose turn it is. Its steps queue up behind whatever waits.
class BattleActionEvent : public ResultEvent {
 public:
  BattleActionEvent(Battle& battle, SharedResult actionResult)
      : ResultEvent(battle, "BattleActionEvent", std::move(actionResult)) {}
  bool StartEvent() override;
};

// The action of a trigger, by either side. Its steps run at once.
class TriggerActionEvent : public ResultEvent {
 public:
  TriggerActionEvent(Battle& battle, SharedResult actionResult, PlayerState& sourcePlayerState)
      : ResultEvent(battle, "TriggerActionEvent", std::move(actionResult)), sourcePlayerState_(sourcePlayerState) {}
  bool StartEvent() override;

 private:
  PlayerState& sourcePlayerState_;
};

class BreakBoardGemsEvent : public ResultEvent {
 public:
  BreakBoardGemsEvent(Battle& battle, SharedResult actionResult)
      : ResultEvent(battle, "BreakBoardGemsEvent", std::move(actionResult)) {}
  bool StartEvent() override;
  std::optional<EventStateLog> ConvertToEventStateLog() const override;
};

// Lets the turn go on after a skill, unless it crushed gems: their cascade ends the turn.
class BattleActionEndEvent : public ResultEvent {
 public:
  BattleActionEndEvent(Battle& battle, SharedResult actionResult)
      : ResultEvent(battle, "BattleActionEndEvent", std::move(actionResult)) {}
  bool StartEvent() override;
};

}  // namespace wendle
