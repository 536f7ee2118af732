// All that happens before the first turn.
#include <algorithm>
#include <stdexcept>

#include "base/log.h"
#include "base/numbers.h"
#include "battle/rules/battle.h"
#include "battle/rules/state/battle_state.h"

namespace wendle {
namespace {

// Far above any real boss. The count comes from the server, and must not be able to exhaust the memory.
constexpr int MAX_TURNS_PER_ROUND = 100;

void SetUpSide(PlayerState& side, int playerIndex, const SideSetup& setup) {
  side.playerIndex = playerIndex;
  side.playerName = setup.playerName;
  side.AddZibos(setup.zibos);
  if (side.Creatures().empty()) {
    throw std::invalid_argument("Player " + std::to_string(playerIndex) + " has no creature that can fight.");
  }
  side.SetPrimalCores(setup.primalCores);
  side.SetManaCores(setup.manaCores);
  side.SetMetas(setup.metas);
  side.SetConfigs(setup.configs);
  if (setup.skills) side.SetSkills(*setup.skills);
}

// The faster creature first, then the lower id. An id that is no number counts as 1.
bool MovesBefore(const ZiboState* a, const ZiboState* b) {
  if (a->finalSpeed != b->finalSpeed) return a->finalSpeed > b->finalSpeed;
  return ParseInt(a->zibo->id).value_or(1) < ParseInt(b->zibo->id).value_or(1);
}

int SumStartShield(const PlayerState& side) {
  int shield = 0;
  for (const ZiboState& creature : side.Creatures()) shield = SaturatingAdd(shield, creature.CalculateShieldEffect());
  return shield;
}

}  // namespace

BattleState::BattleState(Battle& battle, const BattleSetup& setup)
    : battleType(setup.battleType),
      gameModes(setup.gameModes),
      board(battle, setup.board),
      player1(&battle),
      player2(&battle),
      battle_(battle),
      raid_(setup.raid) {
  SetUpSide(player1, 1, setup.player1);
  SetUpSide(player2, 2, setup.player2);
}

void BattleState::InitializeBattle() {
  player1.InitializeZibos(player2.GetPassiveEnemyDebuffModifiers());
  player2.InitializeZibos(player1.GetPassiveEnemyDebuffModifiers());
  ApplyBossRaidRuntimeHealth();
  board.SetupBoardModifiers();
  InitializeTurnSequence();
  battle_.presenter.InitializeTurnDisplay(turnSequence);

  InitializeShield();
  InitializeGameModes();
  for (PlayerState* side : Sides()) side->ApplyManaCoreStartEffects();
  // Again, because the shared health holds over whatever the start effects did.
  ApplyBossRaidRuntimeHealth();
  RefuseSideWithoutHealth();

  battle_.presenter.SyncDamageModifier();
  battle_.presenter.InitializeBossDamageCounter();
}

BoardModifier BattleState::GetPassiveBoardModifiers() const {
  BoardModifier sum = player1.GetPassiveBoardModifiers();
  sum.MergeModifier(player2.GetPassiveBoardModifiers());
  return sum;
}

void BattleState::ApplyBossRaidRuntimeHealth() {
  if (battleType != BattleType::BossRaid) return;
  if (raid_.maxHp <= 0) {
    Log::Error("Boss Raid battle cannot initialize without valid shared raid HP.");
    return;
  }
  bossRaidStartingHealth = std::clamp(raid_.remainingHp, 0, raid_.maxHp);
  player2.SetHealthPool(raid_.maxHp, bossRaidStartingHealth);
}

// A side whose creatures add up to no health, such as monsters of a level below 0, would be beaten before a move.
// The battle stops as after any failed event, and nothing is reported.
void BattleState::RefuseSideWithoutHealth() {
  for (const PlayerState* side : Sides()) {
    if (side->maxHealth <= 0 || side->currentHealth <= 0)
      throw std::invalid_argument(side->playerName + " starts the battle without health.");
  }
}

void BattleState::InitializeTurnSequence() {
  turnSequence.clear();
  for (PlayerState* side : Sides()) {
    for (ZiboState& creature : side->Creatures()) AddConfiguredTurns(creature);
  }
  std::ranges::stable_sort(turnSequence, MovesBefore);
}

void BattleState::AddConfiguredTurns(ZiboState& creature) {
  turnSequence.insert(turnSequence.end(), std::clamp(creature.zibo->turns, 1, MAX_TURNS_PER_ROUND), &creature);
}

void BattleState::InitializeShield() {
  const int shield1 = SumStartShield(player1);
  const int shield2 = SumStartShield(player2);
  if (shield1 > 0) player1.GainShield(shield1);
  if (shield2 > 0) player2.GainShield(shield2);
}

void BattleState::InitializeGameModes() {
  if (const auto factor = ModeHelper::GetModeFactor(gameModes, ModeType::Headstrong)) {
    const int gain = TruncateToInt(*factor);
    for (PlayerState* side : Sides()) side->GainResources({gain, gain, gain, 0}, false);
  }
  if (const auto factor = ModeHelper::GetModeFactor(gameModes, ModeType::Weakstart)) {
    for (PlayerState* side : Sides()) side->SetCurrentHealth(*factor);
  }
}

}  // namespace wendle
