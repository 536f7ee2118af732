// One named animation of a rig: keyed values over time for its bones and slots.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/key_curve.h"

namespace wendle {

class Pose;

template <typename Value>
struct Keyframe {
  float time = 0;
  Value value{};
  KeyCurve curve{};  // Towards the next key.
};

// In order of time. Before the first key the value is left alone; after the last it is held.
template <typename Value>
using Keyframes = std::vector<Keyframe<Value>>;

struct Motion {
  // Scale multiplies the bone's rest value and the others add to it. A rotation is the x of its key.
  enum class BoneProperty { Rotation, Position, Scale, Shear };

  struct BoneChannel {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotation;
    Keyframes<Vec2> keys;
  };

  template <typename Value>
  struct SlotChannel {
    int slot = 0;
    Keyframes<Value> keys;
  };

  // Moves what this motion keys from its present value towards the keyed one; a weight of 1 replaces it.
  void Apply(Pose& pose, float time, float weight = 1) const;

  std::string name;
  float duration = 0;
  std::vector<BoneChannel> bones;
  std::vector<SlotChannel<Color>> colors;
  std::vector<SlotChannel<const Attachment*>> attachments;  // Null hides the slot.
  Keyframes<std::vector<int>> drawOrders;  // Slot indexes from back to front; empty for the rest order.
  Keyframes<std::string> cues;             // Named moments that the player announces.
};

}  // namespace wendle
