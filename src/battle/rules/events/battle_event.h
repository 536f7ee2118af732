// One small thing that happens in a battle. The battle's queue gives the event at its head one step in each tick.
#pragma once

#include <optional>
#include <string_view>

#include "battle/rules/record/turn_log.h"

namespace wendle {

class Battle;
class PlayerState;

enum class BattleEventStatus { Pending, Progressing, Completed };

class BattleEvent {
 public:
  BattleEvent(const BattleEvent&) = delete;
  BattleEvent& operator=(const BattleEvent&) = delete;
  virtual ~BattleEvent() = default;

  // The first step and every later one. When a step answers true, EndEvent follows at once.
  virtual bool StartEvent() = 0;
  virtual bool ProgressEvent() { return Complete(); }
  virtual void EndEvent() {}
  // Asked when the event leaves the queue.
  virtual std::optional<EventStateLog> ConvertToEventStateLog() const { return std::nullopt; }

  BattleEventStatus Status() const { return status_; }
  std::string_view Name() const { return name_; }

 protected:
  // The name is a literal.
  BattleEvent(Battle& battle, std::string_view name) : battle_(battle), name_(name) {}

  // How a step ends.
  bool Complete() {
    status_ = BattleEventStatus::Completed;
    return true;
  }
  bool Wait() {
    status_ = BattleEventStatus::Progressing;
    return false;
  }
  bool WaitFor(float delay);
  // The countdown runs, and the battle has not ended.
  bool IsWaiting() const;

  static EventStateLog NewLog(BattleEventType type, const PlayerState& source);

  Battle& battle_;

 private:
  std::string_view name_;
  BattleEventStatus status_ = BattleEventStatus::Pending;
};

}  // namespace wendle
