// The events that drive the board: fill, settle, explode, refill, settle, and so on until nothing explodes.
#pragma once

#include "battle/rules/events/battle_event.h"

namespace wendle {

class SpawnGemsEvent : public BattleEvent {
 public:
  explicit SpawnGemsEvent(Battle& battle) : BattleEvent(battle, "SpawnGemsEvent") {}
  bool StartEvent() override;
};

// Follows every landing. It looks twice whether the whole board is at rest.
class CheckGemFlooredEvent : public BattleEvent {
 public:
  explicit CheckGemFlooredEvent(Battle& battle) : BattleEvent(battle, "CheckGemFlooredEvent") {}
  bool StartEvent() override;
  void EndEvent() override;
};

class ExplodeGemsEvent : public BattleEvent {
 public:
  explicit ExplodeGemsEvent(Battle& battle) : BattleEvent(battle, "ExplodeGemsEvent") {}
  bool StartEvent() override;
};

class RestoreGemsEvent : public BattleEvent {
 public:
  explicit RestoreGemsEvent(Battle& battle) : BattleEvent(battle, "RestoreGemsEvent") {}
  bool StartEvent() override;
};

}  // namespace wendle
