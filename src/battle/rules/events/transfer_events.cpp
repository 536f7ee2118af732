/*
 * Works through an action's list of transfers, with a pause after each one. A transfer is first
 * cut down to the stock of the side that pays, then applied, then merged into a running total, and
 * that total becomes a single log entry. Converting and stealing share this loop and differ in who
 * pays, in the yield and in the multiply flag given to GainResources.
 */
#include "battle/rules/events/transfer_events.h"

#include <algorithm>

#include "base/numbers.h"
#include "battle/rules/battle.h"

namespace wendle {
namespace {

constexpr int CONVERT_YIELD = 2;
constexpr int STEAL_YIELD = 1;
// Stands in for the stock when a transfer gives nothing up.
constexpr int UNLIMITED_STOCK = 1000;

// Finds the lowest colour index with a count of at least 1; zero and negative counts are passed
// over.
std::optional<int> FirstResource(const BoardModifier& modifier) {
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    if (modifier.gemModifiers[color] >= 1) return color;
  }
  return std::nullopt;
}

// Only the first colour of each half is limited.
void LimitToStock(ResourceTransfer& transfer, const Resources& resources, int yield) {
  // Stays in force when nothing is given up, so a conversion that only gains 5 yields 10.
  int stock = UNLIMITED_STOCK;
  if (const auto color = FirstResource(transfer.reduce)) {
    stock = resources[*color];
    int& loss = transfer.reduce.gemModifiers[*color];
    loss = std::min(loss, stock);
  }
  if (const auto color = FirstResource(transfer.gain)) {
    int& gain = transfer.gain.gemModifiers[*color];
    // The gain is stated in units given up, so it is limited first and multiplied after. With a
    // stock of 3 and a yield of 2, a transfer of 5 for 5 loses 3 and gains 6.
    gain = SaturatingMultiply(std::min(gain, stock), yield);
  }
}

}  // namespace

TransferEvent::TransferEvent(Battle& battle, std::string_view name, SharedResult actionResult)
    : ResultEvent(battle, name, std::move(actionResult)), delay_(battle.host.GetEventDurations().mediumEvent) {}

bool TransferEvent::StartEvent() {
  if (battle_.IsEnded() || Transfers().empty()) return Complete();
  // ProgressEvent merges into the total without testing it, so it must exist before the first
  // transfer.
  total_.emplace();
  return Wait();
}

bool TransferEvent::ProgressEvent() {
  if (battle_.IsEnded()) return Complete();
  if (processing_) {
    // The call that finds the pause over only clears the flag; the next transfer starts on the
    // call after it.
    processing_ = IsWaiting();
    return Wait();
  }
  if (processingIndex_ == Transfers().size()) return Complete();

  // The transfer is passed by value, so the limit does not change the shared result. The stock is
  // read anew each time: from a stock of 5, two transfers of 3 take 3 and then 2.
  const ResourceTransfer applied = ApplyTransfer(Transfers()[processingIndex_++]);
  total_->reduce.MergeModifier(applied.reduce);
  total_->gain.MergeModifier(applied.gain);
  processing_ = true;
  return WaitFor(delay_);
}

std::optional<EventStateLog> TransferEvent::ConvertToEventStateLog() const {
  return total_ ? std::optional(LogTotal(*total_)) : std::nullopt;
}

ResourceTransfer ConvertResourcesEvent::ApplyTransfer(ResourceTransfer transfer) {
  LimitToStock(transfer, Source().resources, CONVERT_YIELD);
  Source().DisplayAction("CONVERT");
  Source().ReduceResources(transfer.reduce);
  Source().GainResources(transfer.gain, true);
  return transfer;
}

EventStateLog ConvertResourcesEvent::LogTotal(const ResourceTransfer& total) const {
  EventStateLog log = NewLog(BattleEventType::ConvertResources, Source());
  log.resultPositiveSource = LoggedCounts(total.gain);
  log.resultNegativeSource = LoggedCounts(total.reduce);
  return log;
}

ResourceTransfer StealResourcesEvent::ApplyTransfer(ResourceTransfer transfer) {
  LimitToStock(transfer, Target().resources, STEAL_YIELD);
  Source().DisplayAction("STEAL");
  Target().ReduceResources(transfer.reduce);
  Source().GainResources(transfer.gain, false);
  return transfer;
}

EventStateLog StealResourcesEvent::LogTotal(const ResourceTransfer& total) const {
  EventStateLog log = NewLog(BattleEventType::StealResources, Source());
  log.resultPositiveSource = LoggedCounts(total.gain);
  log.resultNegativeTarget = LoggedCounts(total.reduce);
  return log;
}

}  // namespace wendle
