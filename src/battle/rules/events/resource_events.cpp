/*
 * Adds to or takes from a side's resources in one go, straight from the counts in the result or,
 * for a payment, from the event's own copy. None of these events overrides RaiseTriggers, so they
 * wake no trigger skills themselves.
 */
#include "battle/rules/events/resource_events.h"

#include "battle/rules/state/player_state.h"

namespace wendle {

void GainResourcesEvent::ApplyEffect() { Source().GainResources(Result().gainResources, shouldMultiply_); }

void GainResourcesEvent::FillLog(EventStateLog& log) const {
  log.resultPositiveSource = LoggedCounts(Result().gainResources);
}

void DestroyResourcesEvent::ApplyEffect() { Target().ReduceResources(Result().destroyResources); }

void DestroyResourcesEvent::FillLog(EventStateLog& log) const {
  log.resultNegativeTarget = LoggedCounts(Result().destroyResources);
}

// A payment belongs to no action result, so it makes one that only names the two sides, for
// Source() to find the payer.
ConsumeResourcesEvent::ConsumeResourcesEvent(Battle& battle, PlayerState& payer, const BoardModifier& resources)
    : EffectEvent(battle, {"ConsumeResourcesEvent", BattleEventType::ConsumeResources, "IT'S SHOWTIME!"},
                  MakeRef<BattleActionResult>(BattleActionResult{&payer, &payer.Opponent()})),
      resources_(resources) {}

void ConsumeResourcesEvent::ApplyEffect() { Source().ReduceResources(resources_); }

void ConsumeResourcesEvent::FillLog(EventStateLog& log) const { log.resultNegativeSource = LoggedCounts(resources_); }

}  // namespace wendle
