// Loads the ready-made figures, monsters and accessories, by resource path.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/skeleton/rig.h"
#include "figure/library/zibo_mixer_materials.h"
#include "platform/resource_store.h"

namespace wendle {

// Each file is read once. A missing asset gives null; so does a faulty one, which is logged.
class FigureAssets {
 public:
  // The scale at which one drawn unit is one canvas unit.
  static constexpr float NATURAL_SCALE = 0.01F;

  explicit FigureAssets(const ResourceStore& resources) : resources_(resources) {}

  std::shared_ptr<const Rig> LoadRig(const std::string& path, float scale = NATURAL_SCALE);
  bool HasRig(const std::string& path) const { return resources_.Has(ResourceKind::Text, path); }
  SharedMaterial LoadMaterial(const std::string& path);

  // The material itself when it has that shader already, else a copy that has.
  SharedMaterial InterfaceCopyOf(const SharedMaterial& source, const RigShader& shader);

  // Throws when there is no such resource.
  std::string Read(ResourceKind kind, const std::string& path) const;
  // A picture that draws its regions from its file, which it does not hold. Throws when there is no such picture.
  std::shared_ptr<const VectorTexture> ReadTexture(std::string name, const std::string& path) const;

 private:
  struct Skeleton {
    MixedSkeletonData data;
    std::shared_ptr<const RigAtlas> atlas;
  };

  Skeleton ReadSkeleton(const std::string& path);
  std::shared_ptr<const RigAtlas> LoadAtlas(const std::string& path);

  const ResourceStore& resources_;
  std::map<std::string, Skeleton> skeletons_;
  std::map<std::string, std::shared_ptr<const RigAtlas>> atlases_;
  std::map<std::string, SharedMaterial> materials_;
  std::map<SharedMaterial, SharedMaterial> accessoryUiMaterialCache_;
};

}  // namespace wendle
