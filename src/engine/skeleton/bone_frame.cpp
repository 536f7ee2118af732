/*
 * Builds a bone's frame in the rig's space from its parent's. The inheritance first decides which
 * axes the bone starts from, then its own rotation, shear and scale are applied within them. The
 * origin is carried by the full parent in every case.
 */
#include "engine/skeleton/bone_frame.h"

#include <cmath>

#include "engine/skeleton/angles.h"

namespace wendle {
namespace {

constexpr float COLLAPSED = 1e-12F;

Affine WithoutRotation(const Affine& parent) {
  const float width = parent.xAxis.Length();
  // Area over width gives the height square to the x axis, so a slant does not lengthen it: axes
  // (2, 0) and (1, 3) give 6 / 2 = 3.
  const float height = width > COLLAPSED ? std::abs(Cross(parent.xAxis, parent.yAxis)) / width : parent.yAxis.Length();
  return {{width, 0}, {0, height}};
}

// A frame of unit axes that points where the parent carries the child's own direction.
Affine WithoutScale(const Affine& parent, float rotation, bool keepReflection) {
  const Vec2 carried = parent.Direction(DirectionAt(rotation));
  const float length = carried.Length();
  const Vec2 forward = length > COLLAPSED ? carried / length : DirectionAt(rotation);
  const bool reflected = keepReflection && Cross(parent.xAxis, parent.yAxis) < 0;
  return {forward, QuarterTurn(forward) * (reflected ? -1.0F : 1.0F)};
}

}  // namespace

Affine ChildFrame(const Affine& parent, const BonePlacement& placement, Inheritance inheritance) {
  Affine inherited;
  float rotation = placement.rotation;
  switch (inheritance) {
    case Inheritance::Normal: inherited = parent; break;
    case Inheritance::OnlyTranslation: break;
    case Inheritance::NoRotationOrReflection: inherited = WithoutRotation(parent); break;
    case Inheritance::NoScale:
    case Inheritance::NoScaleOrReflection:
      inherited = WithoutScale(parent, rotation, inheritance == Inheritance::NoScale);
      // The inherited axes already contain the rotation; keeping it would turn the bone twice.
      rotation = 0;
      break;
  }
  const Vec2 along = DirectionAt(rotation + placement.shear.x);
  const Vec2 across =
      QuarterTurn(placement.shear.x == placement.shear.y ? along : DirectionAt(rotation + placement.shear.y));
  return {inherited.Direction(along * placement.scale.x), inherited.Direction(across * placement.scale.y),
          parent * placement.position};
}

}  // namespace wendle
