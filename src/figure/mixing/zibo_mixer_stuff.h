// The mixer store: every skeleton sample and animation, and the assembly of one figure from them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figure/genes/body_structure.h"
#include "figure/mixing/bone_combo.h"
#include "figure/mixing/entry_order.h"
#include "figure/mixing/mixed_skeleton_data.h"

namespace wendle {

inline constexpr std::string_view IDLE_ANIMATION = "action/idle/normal";
inline constexpr std::array<std::string_view, 4> RANDOM_IDLE_ANIMATIONS = {
    "action/idle/random-01", "action/idle/random-02", "action/idle/random-03", "action/idle/random-04"};

class ZiboMixerStuff {
 public:
  static constexpr int VersionNumber = 1;

  // A text of another version changes nothing; one that is not a JSON object throws.
  void Load(std::string_view samplesJson, std::string_view animationsJson);
  void LoadSamples(std::string_view jsonStr);
  void LoadAnimations(std::string_view jsonStr);

  // With a suffix, each sample is looked up as "name-suffix". Throws when the combo lacks one of the seven keys or
  // names a sample that the store lacks.
  MixedSkeletonData GenerateAssetLite(const AdultCombo& adultCombo, std::span<const BoneComboColor> colorVariants = {},
                                      std::string_view suffix = {}) const;

  const SortingRules& GetSortingRules() const { return sortingRules; }
  std::vector<std::string> GetAnimatioNames(bool includeMix) const;

  OrderedMap<std::string, SampleSkeletonData> sampleSkeletonMap;
  std::vector<AnimationHeader> animationHeaders;
  OrderedMap<std::string, SampleAnimationData> animationCRCMap;  // By animation key.
  SortingRules sortingRules;
  // By slot name, then by accessory sample name.
  OrderedMap<std::string, OrderedMap<std::string, Ref<const SampleAnimationSlotData>>> accessoryAnims;
};

}  // namespace wendle
