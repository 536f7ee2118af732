// The events that move resources, one transfer at a time, each as far as the stock allows at that moment.
#pragma once

#include <vector>

#include "battle/rules/events/result_event.h"

namespace wendle {

class TransferEvent : public ResultEvent {
 public:
  bool StartEvent() final;
  bool ProgressEvent() final;
  std::optional<EventStateLog> ConvertToEventStateLog() const final;

 protected:
  TransferEvent(Battle& battle, std::string_view name, SharedResult actionResult);

  virtual const std::vector<ResourceTransfer>& Transfers() const = 0;
  // Returns what was really asked for, once the stock has limited it.
  virtual ResourceTransfer ApplyTransfer(ResourceTransfer transfer) = 0;
  virtual EventStateLog LogTotal(const ResourceTransfer& total) const = 0;

 private:
  float delay_;
  std::size_t processingIndex_ = 0;
  bool processing_ = false;
  // None for an event that had nothing to do.
  std::optional<ResourceTransfer> total_;
};

// Turns the acting side's resources into twice as many of another colour.
class ConvertResourcesEvent : public TransferEvent {
 public:
  ConvertResourcesEvent(Battle& battle, SharedResult actionResult)
      : TransferEvent(battle, "ConvertResourcesEvent", std::move(actionResult)) {}

 private:
  const std::vector<ResourceTransfer>& Transfers() const override { return Result().convertResources; }
  ResourceTransfer ApplyTransfer(ResourceTransfer transfer) override;
  EventStateLog LogTotal(const ResourceTransfer& total) const override;
};

class StealResourcesEvent : public TransferEvent {
 public:
  StealResourcesEvent(Battle& battle, SharedResult actionResult)
      : TransferEvent(battle, "StealResourcesEvent", std::move(actionResult)) {}

 private:
  const std::vector<ResourceTransfer>& Transfers() const override { return Result().stealResources; }
  ResourceTransfer ApplyTransfer(ResourceTransfer transfer) override;
  EventStateLog LogTotal(const ResourceTransfer& total) const override;
};

}  // namespace wendle
