// Merges the samples of a body and its parts into one skeleton.
#pragma once

#include <span>

#include "figure/mixing/bone_combo.h"
#include "figure/mixing/entry_order.h"
#include "figure/mixing/mixed_skeleton_data.h"

namespace wendle {

// By the names that the bone combo uses, in its order.
using PickedSamples = OrderedMap<std::string, const SampleSkeletonData*>;

namespace SplatSkeletonMixer {

// Throws std::out_of_range when a named sample is not among `samples`, or has no bone, no slot or no ik entry.
MixedSkeletonData Mix(const BoneCombo& boneCombo, std::span<const BoneComboColor> colorVariants,
                      const PickedSamples& samples, const SortingRules& sortingRules);

// One pass: a bone whose parent has not been placed yet is held back to the end.
std::vector<SampleBoneData> CorrectBones(std::vector<SampleBoneData> mixingBones);

}  // namespace SplatSkeletonMixer

}  // namespace wendle
