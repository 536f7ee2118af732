// Turns a mixed skeleton into a rig, record by record and without any text in between.
#pragma once

#include <memory>

#include "engine/skeleton/rig.h"
#include "figure/mixing/mixed_skeleton_data.h"

namespace wendle {

// What the colour of a slot means: a choice of palette (variant in red, shift in green), or a tint as written.
enum class SlotColors { Palette, Tint };

class SkeletonMixed {
 public:
  explicit SkeletonMixed(std::shared_ptr<const RigAtlas> attachmentLoader, SlotColors slotColors = SlotColors::Palette);

  // Throws for a record that cannot be a rig. A faulty attachment, or an animation that moves a slot out of the draw
  // order, is only left out, with a warning when `logError` is set.
  Rig ReadSkeletonData(const MixedSkeletonData* jData, bool logError) const;

  float Scale = 1;  // On every length and position.

 private:
  RigSlot ReadSlot(const MixedSlotData& slot, const Rig& rig) const;

  std::shared_ptr<const RigAtlas> attachmentLoader_;
  SlotColors slotColors_;
};

}  // namespace wendle
