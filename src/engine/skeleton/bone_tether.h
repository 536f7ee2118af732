// Keeps a node on one bone of a rig, with the bone's place, turn and scale.
#pragma once

#include <string>

#include "engine/skeleton/rig_view.h"

namespace wendle {

// The node's parent must share the view's space: the view's node, or an unmoved one below it.
class BoneTether : public Component {
 public:
  BoneTether(RigView& view, std::string boneName) : view_(view), boneName_(std::move(boneName)) {}

 protected:
  void OnStart() override { Follow(); }
  void OnLateUpdate() override { Follow(); }

 private:
  void Follow();

  Handle<RigView> view_;
  std::string boneName_;
};

}  // namespace wendle
