// One figure's present posture: where the bones of its rig are and what its slots show.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/skeleton/rig.h"

namespace wendle {

// A frame goes `Rest`, then the motions, then `Solve`. None of the three allocates.
class Pose {
 public:
  struct SlotState {
    const Attachment* attachment = nullptr;
    Color color;
  };

  explicit Pose(std::shared_ptr<const Rig> rig);

  const Rig& Definition() const { return *rig_; }

  // Takes back whatever motions have done.
  void Rest();

  // Works out the frames from the placements, with the reaches.
  void Solve();

  // Changes what a slot shows at rest; an empty or unknown attachment name hides it. False when there is no such slot.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

  BonePlacement& Placement(int bone) { return placements_[bone]; }
  const Affine& Frame(int bone) const { return frames_[bone]; }
  SlotState& Slot(int slot) { return slots_[slot]; }
  const SlotState& Slot(int slot) const { return slots_[slot]; }

  // Slot indexes from back to front. An order given here must belong to the rig; an empty one is the rest order.
  std::span<const int> DrawOrder() const { return drawOrder_.empty() ? restOrder_ : drawOrder_; }
  void SetDrawOrder(std::span<const int> order) { drawOrder_ = order; }

 private:
  Affine ParentFrame(int bone) const;
  void SolveFrom(int firstBone);
  void Swing(int bone, Vec2 point, Vec2 towards, float beyond = 0);
  void Aim(int bone, Vec2 target);
  void Bend(int upper, int lower, Vec2 target);

  std::shared_ptr<const Rig> rig_;
  std::vector<BonePlacement> placements_;
  std::vector<Affine> frames_;
  std::vector<SlotState> restSlots_;
  std::vector<SlotState> slots_;
  std::vector<int> restOrder_;
  std::span<const int> drawOrder_;
};

}  // namespace wendle
