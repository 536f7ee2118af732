// What drifts towards the player of the mini game, and what sends it.
#pragma once

#include <functional>

#include "engine/nodes/node.h"

namespace wendle {

class Obstacle : public Component {
 protected:
  void OnUpdate() override;
};

class Spawner : public Component {
 public:
  float queueTime = 1.5F;
  float height = 0;  // How far above or below the spawner an obstacle may start, in world units.
  std::function<Node&(Node& parent)> obstacle;

 protected:
  void OnUpdate() override;

 private:
  float time_ = 0;
};

}  // namespace wendle
