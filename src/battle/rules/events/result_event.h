// The bases of the events that apply a piece of an action's result.
#pragma once

#include <vector>

#include "base/ref.h"
#include "battle/rules/actions/battle_action_result.h"
#include "battle/rules/events/battle_event.h"
#include "data/records/enums/effect_enums.h"

namespace wendle {

// All events of one action share its result.
using SharedResult = Ref<BattleActionResult>;

class ResultEvent : public BattleEvent {
 protected:
  ResultEvent(Battle& battle, std::string_view name, SharedResult actionResult)
      : BattleEvent(battle, name), actionResult_(std::move(actionResult)) {}

  BattleActionResult& Result() const { return *actionResult_; }
  PlayerState& Source() const { return *Result().sourcePlayer; }
  PlayerState& Target() const { return *Result().targetPlayer; }

  SharedResult actionResult_;
};

// Applies its effect at once, lets the player see it for a moment, and then wakes the trigger skills.
class EffectEvent : public ResultEvent {
 public:
  bool StartEvent() final;
  bool ProgressEvent() final;
  std::optional<EventStateLog> ConvertToEventStateLog() const final;

 protected:
  enum class Pause { Short, Medium };

  struct Kind {
    std::string_view name;
    BattleEventType type;
    std::string_view actionText;
    Pause pause = Pause::Medium;
  };

  EffectEvent(Battle& battle, const Kind& kind, SharedResult actionResult);

  // Whether the result holds anything for this kind of event.
  virtual bool HasEffect() const = 0;
  virtual void ApplyEffect() = 0;
  virtual void RaiseTriggers() {}
  virtual void FillLog(EventStateLog& log) const = 0;

  // The trigger raised last runs first.
  void Raise(TriggerEventType type, PlayerState& scannedSide);

 private:
  Kind kind_;
  float delay_;
};

// A modifier's four counts, as the log holds them.
std::vector<int> LoggedCounts(const BoardModifier& modifier);

}  // namespace wendle
