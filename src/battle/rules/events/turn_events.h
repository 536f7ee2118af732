// The events that take a battle from its start, through its turns, to its end.
#pragma once

#include "battle/rules/events/battle_event.h"

namespace wendle {

class ZiboState;

class InitializeBattleEvent : public BattleEvent {
 public:
  explicit InitializeBattleEvent(Battle& battle) : BattleEvent(battle, "InitializeBattleEvent") {}
  bool StartEvent() override;
};

// Ends every cascade, also that of the first board, which so begins the first turn.
class EndTurnEvent : public BattleEvent {
 public:
  explicit EndTurnEvent(Battle& battle) : BattleEvent(battle, "EndTurnEvent") {}
  bool StartEvent() override;
};

class NextPlayerEvent : public BattleEvent {
 public:
  explicit NextPlayerEvent(Battle& battle) : BattleEvent(battle, "NextPlayerEvent") {}
  bool StartEvent() override;
};

class SkillCastEvent : public BattleEvent {
 public:
  SkillCastEvent(Battle& battle, ZiboState& ziboState) : BattleEvent(battle, "SkillCastEvent"), ziboState_(ziboState) {}
  bool StartEvent() override;

 private:
  ZiboState& ziboState_;
};

class AddComboEvent : public BattleEvent {
 public:
  AddComboEvent(Battle& battle, int count) : BattleEvent(battle, "AddComboEvent"), count_(count) {}
  bool StartEvent() override;

 private:
  int count_;
};

class BattleEndGameEvent : public BattleEvent {
 public:
  explicit BattleEndGameEvent(Battle& battle) : BattleEvent(battle, "BattleEndGameEvent") {}
  bool StartEvent() override;
};

}  // namespace wendle
