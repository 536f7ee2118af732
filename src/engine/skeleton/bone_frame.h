// Where a bone is: relative to its parent as animations key it, and in the rig's space as drawing needs it.
#pragma once

#include "engine/geometry.h"

namespace wendle {

// What a bone takes from its parent besides the place of its origin.
enum class Inheritance { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

struct BonePlacement {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  Vec2 shear;  // Degrees by which the x and the y axis turn beyond `rotation`.
};

// Maps the bone's own space into the rig's.
Affine ChildFrame(const Affine& parent, const BonePlacement& placement, Inheritance inheritance);

}  // namespace wendle
