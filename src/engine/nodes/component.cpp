#include "engine/nodes/component.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/nodes/life_cycle.h"
#include "engine/nodes/node.h"

namespace wendle {

bool Component::IsActiveAndEnabled() const { return enabled_ && !removed_ && node_ && node_->IsActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) == enabled || !node_) return;
  node_->RefreshRoles();
  LifeCycle::Instance().Synchronize(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (node_ && node_->IsActiveInHierarchy() && !removed_) return routines_.Start(std::move(routine));
  Log::Warning(fmt::format("A routine was not started, because \"{}\" is inactive", node_ ? node_->Path() : ""));
  return {};
}

void Component::RemoveFromNode() {
  if (std::exchange(removed_, true)) return;
  LifeCycle::Instance().Retire(node_->Detach(*this));
  LifeCycle::Instance().Synchronize(*this);
  EndLifetime();
}

}  // namespace wendle
