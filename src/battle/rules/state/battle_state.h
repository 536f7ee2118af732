// The referee of a battle: the two sides, the board, whose turn it is, the rounds and the log of every turn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/rules/battle_setup.h"
#include "battle/rules/board/board_state.h"
#include "battle/rules/record/turn_log.h"
#include "battle/rules/state/player_state.h"

namespace wendle {

class Battle;
struct BattleStateHeader;

enum class BattleStatus { NotStarted, Started, End };

class BattleState {
 public:
  BattleState(Battle& battle, const BattleSetup& setup);

  // Works out both sides, the turn order and all that happens before the first board.
  void InitializeBattle();
  BoardModifier GetPassiveBoardModifiers() const;

  // Closes the running turn, if there is one, and begins the next.
  void NextZibo();
  void AddCombo(int count);

  // Takes the input away and queues the payment and the action. A cost that is not met gives the input back at once.
  void InitiateSkillCast(ZiboState& creature);
  void EndSkillCast();

  // Dropped outside a turn.
  void LogTurnEvent(EventStateLog record);
  // The turn in progress is not part of it.
  BattleStateHeader ConvertToStateData() const;

  const BattleType battleType;
  const GameModes gameModes;
  BattleStatus status = BattleStatus::NotStarted;
  BoardState board;
  // Player 1 is the local player.
  PlayerState player1;
  PlayerState player2;

  // All three are null before the first turn.
  PlayerState* currentPlayer = nullptr;
  PlayerState* targetPlayer = nullptr;
  ZiboState* currentZibo = nullptr;

  // The turns of one round; a creature may have several.
  std::vector<ZiboState*> turnSequence;
  int turnSequenceIndex = 0;
  int turnCount = 0;
  int roundCount = 0;
  // Multiplies all damage, and grows with the rounds.
  float damageModifier = 1;
  // The gems exploded so far in this turn.
  int comboCounter = 0;
  int bossRaidStartingHealth = 0;

  std::optional<TurnStateLog> currentTurnState;
  std::vector<TurnStateLog> turnStateLogs;

 private:
  std::array<PlayerState*, 2> Sides() { return {&player1, &player2}; }

  void ApplyBossRaidRuntimeHealth();
  void RefuseSideWithoutHealth();
  void InitializeTurnSequence();
  void AddConfiguredTurns(ZiboState& creature);
  void InitializeShield();
  void InitializeGameModes();

  void NextTurnIndex();
  void NextRound();
  void ExecuteNextRoundEffects();
  void GiveInputToCurrentPlayer();
  void LogStartTurn();
  void LogEndTurn();
  std::vector<std::string> ConvertTurnSequenceToZiboIds() const;

  Battle& battle_;
  RaidHealth raid_;
};

}  // namespace wendle
