/*
 * Converts the gem counts of one explosion into battle events for the side whose turn it is. Gains
 * and attacks join the back of the queue, while the match triggers and the combo go to its front,
 * so those run before the gain or attack they belong to. The helpers read the players from the
 * battle state when they are called, so ActivateGemEffects has to run while the turn still belongs
 * to the mover.
 */
#include "battle/rules/board/gem_effects.h"

#include <numeric>

#include "base/random.h"
#include "battle/rules/battle.h"
#include "battle/rules/events/action_events.h"
#include "battle/rules/events/battle_event_helper.h"
#include "battle/rules/events/resource_events.h"
#include "battle/rules/events/trigger_events.h"
#include "battle/rules/events/turn_events.h"

namespace wendle {
namespace {

constexpr int POST_SWAP_GAIN_FACTOR = 3;
constexpr std::array GAIN_SOUNDS{"GainResource1", "GainResource2", "GainResource3", "GainResource4"};

// Indexed by GemColor, as is BREAK_TRIGGERS, so both must keep the order moon, star, sun, power.
constexpr std::array MATCH_COUNTERS{&PlayerStatistics::playerMatchMoon, &PlayerStatistics::playerMatchStar,
                                    &PlayerStatistics::playerMatchSun, &PlayerStatistics::playerMatchPower};
constexpr std::array BREAK_TRIGGERS{TriggerEventType::BreakMoon, TriggerEventType::BreakStar,
                                    TriggerEventType::BreakSun, TriggerEventType::BreakPower};

void CreditMatch(Battle& battle, int color, int count) {
  BattleState& state = battle.battleState;
  state.currentPlayer->*MATCH_COUNTERS[color] += count;
  BattleEventHelper::EnqueueImmediateEvent<TriggerEvent>(battle, BREAK_TRIGGERS[color], *state.currentPlayer);
}

void QueueGain(Battle& battle, const BoardModifier& gain) {
  const auto result = MakeRef<BattleActionResult>();
  result->gainResources = gain;
  result->sourcePlayer = battle.battleState.currentPlayer;
  result->targetPlayer = battle.battleState.targetPlayer;
  BattleEventHelper::EnqueueEvent<GainResourcesEvent>(battle, result);
  battle.presenter.PlaySound(GAIN_SOUNDS[Chance::Effects().Int(0, GAIN_SOUNDS.size())]);
}

void QueueAttack(Battle& battle, int powerGems) {
  const BattleState& state = battle.battleState;
  // The result is calculated now, with the damage modifier of this moment, although the event that
  // applies it waits in the queue.
  BattleEventHelper::EnqueueEvent<BattleActionEvent>(
      battle, MakeRef<BattleActionResult>(
                  state.currentZibo->CalculatePowerGemResult(powerGems, *state.targetPlayer, state.damageModifier)));
}

}  // namespace

void ActivateGemEffects(Battle& battle, const GemCounts& exploded, bool isPostSwap) {
  const ZiboState* mover = battle.battleState.currentZibo;
  // A first board that had to be kept with its runs explodes before anyone has a turn.
  if (!mover) return;

  BoardModifier gain;
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    if (exploded[color] < 1) continue;
    // Only the resources are multiplied: 4 moon gems right after a swap give 12 moon, but
    // CreditMatch still counts 4.
    gain.gemModifiers[color] = exploded[color] * (isPostSwap ? POST_SWAP_GAIN_FACTOR : 1);
    CreditMatch(battle, color, exploded[color]);
  }
  if (gain.HasValues()) QueueGain(battle, gain);

  if (const int powerGems = exploded[GemColor::POWER]; powerGems > 0) {
    QueueAttack(battle, powerGems);
    CreditMatch(battle, GemColor::POWER, powerGems);
    battle.presenter.Animate(*mover, CreatureAnimation::Attack);
  } else if (gain.HasValues()) {
    battle.presenter.Animate(*mover, CreatureAnimation::Gain);
  }
  // Queued last, so it runs ahead of the triggers queued above. It takes the unmultiplied sum: 4
  // moon and 3 power gems pass on 7.
  BattleEventHelper::EnqueueImmediateEvent<AddComboEvent>(battle, std::reduce(exploded.begin(), exploded.end()));
}

}  // namespace wendle
