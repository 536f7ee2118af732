// Builds a creature's rig from its genes, or from a ready combo.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/rig.h"
#include "figure/library/zibo_mixer_materials.h"

namespace wendle {

// Build options, which join the combo. An accessory is its alias with the value "accessory".
using FigureMeta = OrderedMap<std::string, std::string>;

inline constexpr std::string_view ACCESSORY_META_VALUE = "accessory";
inline constexpr std::string_view SUIT_OFF_META_KEY = "accessory-suit-off";
inline constexpr std::string_view FALLBACK_DEFAULT_META_KEY = "fallback-default";

struct Zibo2dBuilderResult {
  std::string error;  // Empty on success; on failure nothing else is set.
  std::shared_ptr<const Rig> skeletonDataAsset;
  AdultCombo adultCombo;  // After the builder's rewrites.
  SharedMaterial sharedGraphicMaterial;
};

// `isGraphic` chooses the single atlas over the full one.
class Zibo2dBuilder {
 public:
  // The materials must have the normal form installed.
  explicit Zibo2dBuilder(ZiboMixerMaterials& materials) : ziboMixerMaterials(materials) {}

  // A text that is not hexadecimal builds the figure of all-zero genes.
  Zibo2dBuilderResult BuildFigureFromGene(std::string_view id, std::string_view genes, const FigureMeta& meta,
                                          float scale, bool isGraphic) const;
  Zibo2dBuilderResult BuildFigureFromGene(std::string_view id, const ZiboBodyStructure& bodyStructure,
                                          const FigureMeta& meta, float scale, bool isGraphic) const;
  Zibo2dBuilderResult BuildFigureAdultCombo(AdultCombo adultCombo, std::uint8_t colorVariant, float scale,
                                            bool isGraphic) const;

  // Logs a failure and gives null.
  std::shared_ptr<const Rig> CreateMixedSkeletonDataAsset(const MixedSkeletonData* mixed, float scale,
                                                          bool isGraphic) const;

  // The part's sample after the combo's "<part>.stage" and "<part>.skin".
  static std::string OverridePartSample(ZiboPartType partType, const AdultCombo& combo,
                                        const ZiboGenesStuff& ziboGenesStuff);

  // Cycles through the class's colour rows of skin 0; 0 when it has none.
  int GetSampleColorVariant(CharacterClass characterClass, int colorValue) const;

  const ZiboGenesStuff& GenesStuff() const { return *ziboMixerMaterials.GetGenesStuff(ZiboFormType::Normal); }
  const ZiboMixerStuff& MixerStuff() const { return *ziboMixerMaterials.GetMixerStuff(ZiboFormType::Normal); }

  ZiboMixerMaterials& ziboMixerMaterials;
  bool isGraphicLinear = false;
};

}  // namespace wendle
