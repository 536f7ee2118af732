// What the battle record says about each turn.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/named_enum.h"
#include "base/record.h"

namespace wendle {

NAMED_ENUM(BattleEventType, Damage, Heal, Shield, GainResources, DestroyResources, StealResources, ConvertResources,
           StealHealth, BreakShield, BreakBoardGems, ConsumeResources);

// Amounts as they were asked for, which may be more than could be given or taken.
struct EventStateLog {
  std::string eventType;  // a `BattleEventType` name
  int sourcePlayerIndex = 0;
  int targetPlayerIndex = 0;
  std::vector<int> resultPositiveSource;
  std::vector<int> resultNegativeSource;
  std::vector<int> resultPositiveTarget;
  std::vector<int> resultNegativeTarget;
  RECORD_FIELDS(eventType, sourcePlayerIndex, targetPlayerIndex, resultPositiveSource, resultNegativeSource,
                resultPositiveTarget, resultNegativeTarget)
};

// Health, shield, moon, star, sun.
using SideSummary = std::array<int, 5>;

struct TurnStateLog {
  int turnCount = 0;
  int roundCount = 0;
  // The moving side's index, and the turn's position in the round.
  int playerTurn = 0;
  int ziboTurn = 0;
  SideSummary player1StartSummary{};
  SideSummary player2StartSummary{};
  SideSummary player1EndSummary{};
  SideSummary player2EndSummary{};
  // In the order in which they left the queue, so a trigger comes before what woke it.
  std::vector<EventStateLog> events;
  RECORD_FIELDS(turnCount, roundCount, playerTurn, ziboTurn, player1StartSummary, player2StartSummary,
                player1EndSummary, player2EndSummary, events)
};

}  // namespace wendle
