// One creature's whole skeleton, merged from the samples of its body and parts.
#pragma once

#include <cstdint>

#include "figure/samples/animation_records.h"
#include "figure/samples/skeleton_records.h"

namespace wendle {

struct MixedSlotData : SampleSlotData {
  static MixedSlotData FromSample(const SampleSlotData& sample) { return {sample}; }

  std::uint8_t colorVariant = 0;
  std::uint8_t colorShift = 0;
};

struct MixedSkeletonData {
  std::string name;
  std::vector<SampleBoneData> bones;
  std::vector<MixedSlotData> slots;  // In drawing order.
  std::vector<SampleSkinData> skins;
  std::vector<SampleIkData> ik;
  SampleEvents events;
  OrderedMap<std::string, SampleAnimationData> animations;
};

}  // namespace wendle
