#include "engine/nodes/life_cycle.h"

#include "engine/guarded.h"

namespace wendle {
namespace {

void CollectComponents(const Node& node, std::vector<Component*>& found) {
  for (const auto& component : node.Components()) found.push_back(component.get());
  for (int i = 0; i < node.ChildCount(); ++i) CollectComponents(node.ChildAt(i), found);
}

}  // namespace

void LifeCycle::Synchronize(std::span<Component* const> components) {
  for (Component* component : components) {
    if (!component->node_->IsActiveInHierarchy() || component->removed_) component->StopRoutines();
  }
  for (Component* component : components) CreateIfDue(*component);
  for (Component* component : components) EnableOrDisable(*component);
}

void LifeCycle::Synchronize(Component& component) { Synchronize(std::array{&component}); }

void LifeCycle::EndFrame() {
  do {
    StartNewcomers();
  } while (AnnounceDestruction());
  // Moved out first, because a destructor may destroy more.
  std::exchange(retiredComponents_, {}).clear();
  std::exchange(retiredNodes_, {}).clear();
  CloseGaps();
}

void LifeCycle::Call(Component& component, std::string_view activity, Hook hook) {
  try {
    (component.*hook)();
  } catch (...) {
    LogCaughtException(activity, &typeid(component));
  }
}

void LifeCycle::CreateIfDue(Component& component) {
  if (component.created_ || component.removed_ || !component.node_->IsActiveInHierarchy()) return;
  component.created_ = true;
  Call(component, "the creation", &Component::OnCreated);
}

void LifeCycle::EnableOrDisable(Component& component) {
  const bool isRunning = component.runningSlot_ != Component::NOT_RUNNING;
  if (isRunning == component.IsActiveAndEnabled()) return;
  if (isRunning) {
    running_[std::exchange(component.runningSlot_, Component::NOT_RUNNING)] = nullptr;
    hasGaps_ = true;
    Call(component, "the disabling", &Component::OnDisabled);
  } else {
    component.runningSlot_ = static_cast<int>(running_.size());
    running_.push_back(&component);
    if (!component.started_) newcomers_.emplace_back(component);
    Call(component, "the enabling", &Component::OnEnabled);
  }
}

void LifeCycle::StartNewcomers() {
  // By index, because a start may bring more newcomers.
  for (std::size_t i = 0; i < newcomers_.size(); ++i) {
    Component* component = newcomers_[i].Get();
    if (!component || component->started_ || !component->IsActiveAndEnabled()) continue;
    component->started_ = true;
    Call(*component, "the start", &Component::OnStart);
  }
  newcomers_.clear();
}

void LifeCycle::CallRunning(std::string_view activity, Hook hook) {
  StartNewcomers();
  for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
    if (running_[i]) Call(*running_[i], activity, hook);
  }
}

// True when a hook ran, which may have destroyed more.
bool LifeCycle::AnnounceDestruction() {
  std::vector<Component*> doomed;
  for (const auto& component : retiredComponents_) doomed.push_back(component.get());
  for (const auto& node : retiredNodes_) CollectComponents(*node, doomed);
  std::erase_if(doomed, [](Component* component) { return !std::exchange(component->created_, false); });
  for (Component* component : doomed) Call(*component, "the destruction", &Component::OnDestroyed);
  return !doomed.empty();
}

void LifeCycle::CloseGaps() {
  if (!std::exchange(hasGaps_, false)) return;
  std::erase(running_, nullptr);
  for (std::size_t i = 0; i < running_.size(); ++i) running_[i]->runningSlot_ = static_cast<int>(i);
}

}  // namespace wendle
