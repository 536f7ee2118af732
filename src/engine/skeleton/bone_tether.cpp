/*
 * Splits a bone's current frame into a node's position, rotation and scale; without the bone the
 * node stays as it is.
 */
#include "engine/skeleton/bone_tether.h"

#include <cmath>

#include "engine/nodes/node.h"
#include "engine/skeleton/angles.h"

namespace wendle {

void BoneTether::Follow() {
  const auto bone = view_ && view_->GetRig() ? view_->GetRig()->FindBone(boneName_) : std::nullopt;
  if (!bone) return;
  const Affine frame = view_->RigToNode() * view_->CurrentPose().Frame(*bone);
  // Mirroring goes into the sign of y, since the rotation follows the x axis alone.
  const Vec2 scale{frame.xAxis.Length(), std::copysign(frame.yAxis.Length(), Cross(frame.xAxis, frame.yAxis))};
  GetNode().SetPosition(frame.origin);
  GetNode().SetRotation(DegreesOf(frame.xAxis));
  GetNode().SetScale(scale / RigView::CANVAS_UNITS_PER_RIG_UNIT);
}

}  // namespace wendle
