// The steps of `SkeletonMixed` that read one attachment or one animation, and what they share.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/skeleton/rig.h"
#include "figure/mixing/mixed_skeleton_data.h"

namespace wendle::RigReading {

// A number in the data points past the end of a list.
class IndexOutOfRange : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// The index that a look-up found; otherwise throws `complaint` followed by the name.
inline int Require(std::optional<int> index, std::string_view complaint, const std::string& name) {
  if (!index) throw std::invalid_argument(std::string(complaint) + name);
  return *index;
}

// "RRGGBBAA"
Color ToColor(const std::string& hexString);

// Nothing for the kinds of attachment that figures do not use.
std::optional<Attachment> ReadAttachment(const SampleSkinAttachmentData& map, const std::string& name, const Rig& rig);

// The rig must have its bones, slots, skins and cues.
Motion ReadAnimation(const SampleAnimationData& map, const std::string& name, const Rig& rig);

}  // namespace wendle::RigReading
