// What all creature figures share: the atlas, the palette materials and the two data stores.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/rig_atlas.h"
#include "figure/genes/zibo_genes_stuff.h"
#include "figure/mixing/zibo_mixer_stuff.h"

namespace wendle {

enum class ZiboFormType { Normal, Count };

using SharedMaterial = std::shared_ptr<const RigMaterial>;
using MaterialsByName = OrderedMap<std::string, SharedMaterial>;

struct SplatAtlasStuff {
  std::string tag;
  std::string atlasAssetText;
  OrderedMap<std::string, std::shared_ptr<const VectorTexture>> textures;  // By "[page]property".
};

struct SingleStuff {
  std::vector<SplatAtlasStuff> atlasStuffs;
  std::shared_ptr<const RigAtlas> fullSplatAtlasAsset;
  std::shared_ptr<const RigAtlas> singleSplatAtlasAsset;
  ZiboGenesStuff ziboGenesStuff;
  ZiboMixerStuff ziboMixerStuff;
  SharedMaterial sampleGraphicMaterial;
  SharedMaterial sampleGraphicLinearMaterial;
  MaterialsByName materials;
  MaterialsByName variantMaterials;
};

// Every getter answers null for a form that has nothing installed.
class ZiboMixerMaterials {
 public:
  // One copy of the base material for each page, with that page's textures.
  static std::vector<SharedMaterial> LoadMaterials(const SplatAtlasStuff& atlasStuff, const RigMaterial& baseMaterial);
  static std::shared_ptr<const RigAtlas> LoadAtlas(const SplatAtlasStuff& atlasStuff, const RigMaterial& baseMaterial);

  // Throws without a base material named "default".
  void InstallStuff(ZiboFormType formType, const SplatAtlasStuff& atlasStuffSingle, const SplatAtlasStuff* atlasStuffHD,
                    ZiboGenesStuff ziboGenesStuff, ZiboMixerStuff ziboMixerStuff, const MaterialsByName& baseMaterials);

  std::shared_ptr<const RigAtlas> GetFullSplatAtlasAsset(ZiboFormType formType) const;
  std::shared_ptr<const RigAtlas> GetSingleSplatAtlasAsset(ZiboFormType formType) const;
  const ZiboGenesStuff* GetGenesStuff(ZiboFormType formType) const;
  const ZiboMixerStuff* GetMixerStuff(ZiboFormType formType) const;
  const MaterialsByName* GetMaterials(ZiboFormType formType) const;
  SharedMaterial GetSampleGraphicMaterial(ZiboFormType formType) const;
  SharedMaterial GetSampleLinearGraphicMaterial(ZiboFormType formType, std::uint8_t colorVariant,
                                                std::uint8_t colorShift);

 private:
  SingleStuff* StuffOf(ZiboFormType formType) const { return stuffs_.at(static_cast<std::size_t>(formType)).get(); }

  std::array<std::unique_ptr<SingleStuff>, static_cast<std::size_t>(ZiboFormType::Count)> stuffs_;
};

}  // namespace wendle
