// The player of the mini game: falls, flaps, and starts the scene again when it touches anything solid.
#pragma once

#include "engine/nodes/node.h"
#include "engine/signal.h"

namespace wendle {

class ZiboFigure;

// Makes its node's rectangle something to collide with.
class Solid : public Component {};

// Its node's rectangle is its box. It hangs in the air until the first flap.
class Bird : public Component {
 public:
  ZiboFigure* figure = nullptr;
  float velocity = 2.4F;  // Of a flap, in world units a second.
  Signal<> tookOff;

 protected:
  void OnUpdate() override;

 private:
  void Flap();
  bool TouchesSolid() const;

  bool isFlying_ = false;
  float climbRate_ = 0;
};

}  // namespace wendle
