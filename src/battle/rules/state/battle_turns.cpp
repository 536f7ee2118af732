// Turns, rounds and skill casts.
#include <algorithm>

#include "battle/rules/battle.h"
#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/resource_events.h"
#include "battle/rules/state/battle_state.h"

namespace wendle {
namespace {

constexpr float BASE_DAMAGE_MODIFIER = 1;
constexpr float DAMAGE_MODIFIER_PER_ROUND = 0.25f;
// Power gems grow more common round by round, up to a point.
constexpr int POWER_WEIGHT_PER_ROUND = 5;
constexpr int LAST_POWER_WEIGHT_ROUND = 20;

BoardModifier StockOf(const PlayerState& side) {
  const auto [moon, star, sun] = side.resources;
  return {moon, star, sun, 0};
}

SideSummary SummaryOf(const PlayerState& side) {
  const auto [moon, star, sun] = side.resources;
  return {side.currentHealth, side.currentShield, moon, star, sun};
}

}  // namespace

void BattleState::NextZibo() {
  LogEndTurn();
  // Before the first turn currentPlayer is null, so the index stays at 0 and the first entry of
  // turnSequence is not skipped.
  if (currentPlayer) NextTurnIndex();
  battle_.presenter.SetCurrentTurnIndicator(turnSequenceIndex);
  battle_.presenter.SyncDamageModifier();

  currentZibo = turnSequence.at(turnSequenceIndex);
  currentPlayer = currentZibo->playerState;
  targetPlayer = &currentPlayer->Opponent();
  battle_.presenter.SetZiboTurnIndicator(*currentZibo);

  // Both sides are reset, not just the one whose turn begins, so neither carries cooldowns or cast
  // counts over from the last turn.
  for (PlayerState* side : Sides()) {
    side->ResetSkill();
    side->ResetSkillCastCount();
    side->RefreshSkillReady();
  }
  comboCounter = 0;
  // The start summary is taken after any round effects, while LogEndTurn ran before them. What a
  // new round does to health, shield and resources therefore shows up as a gap between two turn
  // logs.
  LogStartTurn();
  GiveInputToCurrentPlayer();
}

void BattleState::NextTurnIndex() {
  ++turnCount;
  // With four entries, index 3 becomes 4, wraps to 0 and starts a new round.
  if (++turnSequenceIndex < std::ssize(turnSequence)) return;
  turnSequenceIndex = 0;
  NextRound();
}

void BattleState::NextRound() {
  // Uses the round that just ended, as the count goes up only on the next line. Entered with
  // roundCount 1, it gives 1 + 0.25 * 1 = 1.25 for round 2.
  damageModifier = BASE_DAMAGE_MODIFIER + DAMAGE_MODIFIER_PER_ROUND * roundCount;
  ++roundCount;
  if (roundCount <= LAST_POWER_WEIGHT_ROUND) board.AddPowerBlockModifiers(POWER_WEIGHT_PER_ROUND);
  ExecuteNextRoundEffects();
}

void BattleState::ExecuteNextRoundEffects() {
  if (const auto factor = ModeHelper::GetModeFactor(gameModes, ModeType::Nullshield)) {
    for (PlayerState* side : Sides()) side->RemoveShield(*factor);
  }
  if (const auto factor = ModeHelper::GetModeFactor(gameModes, ModeType::Bloodmoon)) {
    // roundCount is already the new round here. A factor of 0.05 in round 3 gives 1 - 0.05 * 2 =
    // 0.9.
    for (PlayerState* side : Sides()) side->SetMaxHealthFactor(1 - *factor * (roundCount - 1));
  }
  if (const auto factor = ModeHelper::GetModeFactor(gameModes, ModeType::ManaVoid)) {
    for (PlayerState* side : Sides()) side->ManaVoid(*factor);
  }
  if (ModeHelper::HasMode(gameModes, ModeType::ManaSwap)) {
    // Both stocks are copied before either side changes. Read after the first swap, player 1's
    // stock would already be player 2's, and player 2 would get its own resources back.
    const BoardModifier stock1 = StockOf(player1);
    const BoardModifier stock2 = StockOf(player2);
    player1.ManaSwap(stock2, stock1);
    player2.ManaSwap(stock1, stock2);
  }
}

void BattleState::AddCombo(int count) {
  comboCounter += count;
  if (currentPlayer) currentPlayer->playerComboStreak = std::max(currentPlayer->playerComboStreak, comboCounter);
}

void BattleState::InitiateSkillCast(ZiboState& creature) {
  // Input goes off before the cost is checked, so the refusal below has to go through EndSkillCast
  // to hand it back.
  for (const PlayerState* side : Sides()) battle_.InputOf(*side).SetActive(false);
  if (!creature.VerifyResourceRequired(creature.playerState->resources)) {
    EndSkillCast();
    return;
  }
  // The payment is queued ahead of the action that the call below queues.
  BattleEventHelper::EnqueueEvent<ConsumeResourcesEvent>(battle_, *creature.playerState,
                                                         creature.realTimeSkillRequirement);
  creature.playerState->InitiateSkillCast(creature);
}

void BattleState::EndSkillCast() { GiveInputToCurrentPlayer(); }

void BattleState::GiveInputToCurrentPlayer() {
  // Before the first turn currentPlayer is null and matches neither side, so both inputs stay off.
  for (const PlayerState* side : Sides()) battle_.InputOf(*side).SetActive(side == currentPlayer);
}

void BattleState::LogStartTurn() {
  currentTurnState = TurnStateLog{.turnCount = turnCount,
                                  .roundCount = roundCount,
                                  .playerTurn = currentPlayer->playerIndex,
                                  .ziboTurn = turnSequenceIndex,
                                  .player1StartSummary = SummaryOf(player1),
                                  .player2StartSummary = SummaryOf(player2)};
}

void BattleState::LogEndTurn() {
  if (!currentTurnState) return;
  currentTurnState->player1EndSummary = SummaryOf(player1);
  currentTurnState->player2EndSummary = SummaryOf(player2);
  turnStateLogs.push_back(std::move(*currentTurnState));
  // A moved-from optional still holds a value. Without the reset, LogTurnEvent would go on adding
  // to a turn that is already stored.
  currentTurnState.reset();
}

void BattleState::LogTurnEvent(EventStateLog record) {
  if (currentTurnState) currentTurnState->events.push_back(std::move(record));
}

}  // namespace wendle
