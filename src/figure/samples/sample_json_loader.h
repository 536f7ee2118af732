// Turns the skeleton and animation objects of the figure data into records.
#pragma once

#include "base/json.h"
#include "figure/samples/animation_records.h"
#include "figure/samples/skeleton_records.h"

namespace wendle::SampleJSONLoader {

SampleSkeletonData LoadSampleSkeletonData(const Json& json);
AnimationHeader LoadAnimationHeader(const Json& json);
SampleAnimationData LoadSampleAnimationData(const Json& json);
Ref<const SampleAnimationSlotData> LoadSampleAnimationSlotData(const Json& json);

}  // namespace wendle::SampleJSONLoader
