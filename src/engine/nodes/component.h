// A piece of behaviour or appearance that belongs to a node.
#pragma once

#include "base/handle.h"
#include "engine/routines/routine.h"

namespace wendle {

class Node;

class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // Not yet there in the constructor: use `OnCreated`.
  Node& GetNode() const { return *node_; }

  bool IsEnabled() const { return enabled_; }
  bool IsActiveAndEnabled() const;
  void SetEnabled(bool enabled);

  // Runs the first step at once. The routine ends when the node is deactivated, and is not run on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines() { routines_.StopAll(); }

  // Takes the component off its node now; its memory lasts to the end of the frame.
  void RemoveFromNode();

 protected:
  // Once, when the node is first active, even if the component is not enabled. Of the components that become active
  // together, all are created before any is enabled.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first update and before the component is first drawn.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisabled() {}
  // At the end of the frame, and only if the component was created.
  virtual void OnDestroyed() {}

 private:
  friend class LifeCycle;
  friend class Node;

  static constexpr int NOT_RUNNING = -1;

  Node* node_ = nullptr;
  int runningSlot_ = NOT_RUNNING;  // Its place in the update order, between `OnEnabled` and `OnDisabled`.
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool removed_ = false;
  RoutineScope routines_;
};

}  // namespace wendle
