// A skeleton sample as the figure data holds it: a small, whole skeleton for one body or part.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/ref.h"

namespace wendle {

struct SampleBoneData {
  std::string name;
  std::string parent;
  std::optional<float> length;
  std::string color;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> rotation;
  float scaleX = 1;
  float scaleY = 1;
  std::string transform;
  std::optional<bool> skin;
};

struct SampleSlotData {
  std::string name;
  std::string bone;
  std::string color;
  std::string attachment;
  std::string blendMode;
};

struct SampleIkData {
  std::string name;
  std::vector<std::string> bones;
  std::string target;
  std::optional<int> order;
};

// A weighted vertex is a count, then that many times a bone index, x, y and a weight.
inline constexpr std::size_t VALUES_PER_INFLUENCE = 4;

// A copy is light: it shares the four lists, each of which is absent when the text has none.
struct SampleSkinAttachmentData {
  std::string type;
  std::string path;
  std::optional<float> x;
  std::optional<float> y;
  std::optional<int> rotation;
  int width = 0;
  int height = 0;
  Ref<const std::vector<float>> uvs;
  Ref<const std::vector<int>> triangles;
  Ref<const std::vector<float>> vertices;
  Ref<const std::vector<int>> edges;
  std::optional<int> hull;
  std::string end;
  std::optional<int> vertexCount;
};

// One slot's attachments by name.
using SampleAttachments = OrderedMap<std::string, SampleSkinAttachmentData>;

struct SampleSkinData {
  std::string name;
  OrderedMap<std::string, SampleAttachments> attachments;  // By slot name.
};

struct SampleEventValueData {
  std::string name;
};

using SampleEvents = OrderedMap<std::string, OrderedMap<std::string, SampleEventValueData>>;

struct SampleSkeletonData {
  std::string name;
  std::vector<SampleBoneData> bones;  // Parents before children.
  std::vector<SampleSlotData> slots;  // In drawing order.
  std::vector<SampleSkinData> skins;
  SampleEvents events;
  OrderedMap<std::string, std::string> keyAnimations;  // Animation name to the key of this sample's version of it.
  std::vector<SampleIkData> ik;
};

}  // namespace wendle
