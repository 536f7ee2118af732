// Calls the hooks of components, and keeps what was destroyed in memory until the frame ends.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/service.h"
#include "engine/nodes/node.h"

namespace wendle {

class LifeCycle : public Service<LifeCycle> {
 public:
  // Calls whichever of created, enabled and disabled are due. It goes by each component's state at that moment, so a
  // hook may change anything.
  void Synchronize(std::span<Component* const> components);
  void Synchronize(Component& component);

  void Update() { CallRunning("the update", &Component::OnUpdate); }
  void LateUpdate() { CallRunning("the late update", &Component::OnLateUpdate); }
  // Starts who has not started yet and frees what was destroyed.
  void EndFrame();

  void Retire(std::unique_ptr<Node> node) { retiredNodes_.push_back(std::move(node)); }
  void Retire(std::unique_ptr<Component> component) { retiredComponents_.push_back(std::move(component)); }

 private:
  using Hook = void (Component::*)();

  static void Call(Component& component, std::string_view activity, Hook hook);
  static void CreateIfDue(Component& component);
  void EnableOrDisable(Component& component);
  void StartNewcomers();
  void CallRunning(std::string_view activity, Hook hook);
  bool AnnounceDestruction();
  void CloseGaps();

  std::vector<Component*> running_;  // In the order they were enabled, with null where one has left.
  bool hasGaps_ = false;
  std::vector<Handle<Component>> newcomers_;
  std::vector<std::unique_ptr<Node>> retiredNodes_;
  std::vector<std::unique_ptr<Component>> retiredComponents_;
};

}  // namespace wendle
