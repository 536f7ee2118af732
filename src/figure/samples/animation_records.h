// Animations as the figure data holds them: timelines of keys under the names of bones and slots.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"

namespace wendle {

struct AnimationHeader {
  std::string name;
  std::string defaultKey;  // For the samples that name no key of their own.
  std::vector<std::string> crcKeys;
};

struct SampleBaseAnimationTimeData {
  std::optional<float> time;
  std::string curve;  // Empty for linear, a number for the first of four Bezier values, any other word for stepped.
  std::optional<float> c2;
  std::optional<float> c3;
  std::optional<float> c4;
};

struct SampleAnimationSlotAttachmentData : SampleBaseAnimationTimeData {
  std::string name;
};

struct SampleAnimationSlotColorData : SampleBaseAnimationTimeData {
  std::string color;
};

struct SampleAnimationBoneRotateData : SampleBaseAnimationTimeData {
  std::optional<float> angle;
};

struct SampleAnimationBoneTransformData : SampleBaseAnimationTimeData {
  std::optional<float> x;
  std::optional<float> y;
};

struct SampleAnimationSlotData {
  std::vector<SampleAnimationSlotAttachmentData> attachment;
  std::vector<SampleAnimationSlotColorData> color;
};

struct SampleAnimationBoneData {
  std::vector<SampleAnimationBoneRotateData> rotate;
  std::vector<SampleAnimationBoneTransformData> translate;
  std::vector<SampleAnimationBoneTransformData> scale;
  std::vector<SampleAnimationBoneTransformData> shear;
};

struct SampleAnimationdrawOrderOffsetData {
  std::string slot;
  int offset = 0;

  bool operator==(const SampleAnimationdrawOrderOffsetData&) const = default;
};

struct SampleAnimationDrawOrderData {
  float time = 0;
  std::vector<SampleAnimationdrawOrderOffsetData> offsets;
};

struct SampleAnimationEventData {
  float time = 0;
  std::string name;
};

// The timelines are shared between the store and every figure mixed from it.
struct SampleAnimationData {
  OrderedMap<std::string, Ref<const SampleAnimationSlotData>> slots;
  OrderedMap<std::string, Ref<const SampleAnimationBoneData>> bones;
  std::vector<SampleAnimationDrawOrderData> drawOrder;
  std::vector<SampleAnimationEventData> events;
};

}  // namespace wendle
