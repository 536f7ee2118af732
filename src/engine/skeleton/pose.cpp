#include "engine/skeleton/pose.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/skeleton/angles.h"

namespace wendle {

Pose::Pose(std::shared_ptr<const Rig> rig)
    : rig_(std::move(rig)), placements_(rig_->bones.size()), frames_(rig_->bones.size()) {
  for (int index = 0; const RigSlot& slot : rig_->slots) {
    restSlots_.push_back({rig_->FindAttachment(index, slot.attachment), slot.color});
    restOrder_.push_back(index++);
  }
  Rest();
  Solve();
}

void Pose::Rest() {
  std::ranges::transform(rig_->bones, placements_.begin(), &RigBone::rest);
  slots_ = restSlots_;
  drawOrder_ = {};
}

void Pose::Solve() {
  SolveFrom(0);
  for (const RigReach& reach : rig_->reaches) {
    const Vec2 target = frames_[reach.target].origin;
    if (reach.bones.size() == 1) Aim(reach.bones[0], target);
    if (reach.bones.size() == 2) Bend(reach.bones[0], reach.bones[1], target);
  }
}

bool Pose::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  const auto slot = rig_->FindSlot(slotName);
  if (!slot) return false;
  restSlots_[*slot].attachment = slots_[*slot].attachment = rig_->FindAttachment(*slot, attachmentName);
  return true;
}

Affine Pose::ParentFrame(int bone) const {
  const auto& parent = rig_->bones[bone].parent;
  return parent ? frames_[*parent] : Affine{};
}

void Pose::SolveFrom(int firstBone) {
  for (int bone = firstBone; bone < std::ssize(frames_); ++bone) {
    frames_[bone] = ChildFrame(ParentFrame(bone), placements_[bone], rig_->bones[bone].inheritance);
  }
}

// Turns the bone until a point that it carries lies `beyond` degrees past the direction of `towards`. Angles are
// measured in the parent's frame, where they still mean what the bone's rotation means when the parent is squashed.
void Pose::Swing(int bone, Vec2 point, Vec2 towards, float beyond) {
  const Affine toParent = ParentFrame(bone).Inverse();
  const Vec2 pivot = placements_[bone].position;
  const float wanted = DegreesOf(toParent * towards - pivot) + beyond;
  placements_[bone].rotation += wanted - DegreesOf(toParent * point - pivot);
  SolveFrom(bone);
}

void Pose::Aim(int bone, Vec2 target) { Swing(bone, frames_[bone] * Vec2{1, 0}, target); }

// The lower bone always bends anticlockwise, and a target out of reach leaves both bones pointing at it.
void Pose::Bend(int upper, int lower, Vec2 target) {
  const Affine toParent = ParentFrame(upper).Inverse();
  const Vec2 shoulder = placements_[upper].position;
  const Vec2 elbow = toParent * frames_[lower].origin;
  const Vec2 tip = toParent * frames_[lower] * Vec2{rig_->bones[lower].length, 0};
  const float upperLength = (elbow - shoulder).Length();
  const float lowerLength = (tip - elbow).Length();
  const float distance = (toParent * target - shoulder).Length();

  if (const float divisor = 2 * upperLength * distance; divisor > 0) {
    const float cosine = (upperLength * upperLength + distance * distance - lowerLength * lowerLength) / divisor;
    Swing(upper, frames_[lower].origin, target, -std::acos(std::clamp(cosine, -1.0F, 1.0F)) / RADIANS_PER_DEGREE);
  }
  Aim(lower, target);
}

}  // namespace wendle
