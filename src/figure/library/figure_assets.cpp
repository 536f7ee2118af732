/*
 * Loads rigs, materials and atlases by path and caches what can be shared. A rig is made in two
 * steps: the parsed skeleton with its atlas is cached, and each request then builds a new Rig from
 * it at the scale asked for. The private readers throw when a resource is missing, and LoadRig
 * turns that into a log entry and a null result. Failures are not cached, so a later request tries
 * again.
 */
#include "figure/library/figure_assets.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/files.h"
#include "base/log.h"
#include "figure/library/figure_shaders.h"
#include "figure/mixing/skeleton_mixed.h"
#include "figure/samples/json_lists.h"
#include "figure/samples/sample_json_loader.h"

namespace wendle {

std::shared_ptr<const Rig> FigureAssets::LoadRig(const std::string& path, float scale) {
  try {
    if (!skeletons_.contains(path)) {
      // A path without a rig is an ordinary answer and is not logged, unlike a rig that exists but
      // cannot be read.
      if (!HasRig(path)) return nullptr;
      // The skeleton is read before the entry is made, so an exception leaves no half-filled entry
      // behind.
      skeletons_.emplace(path, ReadSkeleton(path));
    }
    const Skeleton& skeleton = skeletons_.at(path);
    SkeletonMixed reader(skeleton.atlas, SlotColors::Tint);
    // The scale belongs to the reader and not to the cached skeleton, so one path can serve
    // several scales. It has to be set before the data is read.
    reader.Scale = scale;
    return std::make_shared<Rig>(reader.ReadSkeletonData(&skeleton.data, true));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Cannot load the figure {}: {}", path, error.what()));
    return nullptr;
  }
}

// Null both for a missing text, without a message, and for an unknown shader, with one. Only a
// finished material enters the cache.
SharedMaterial FigureAssets::LoadMaterial(const std::string& path) {
  if (const auto cached = materials_.find(path); cached != materials_.end()) return cached->second;
  const auto text = resources_.Read(ResourceKind::Text, path);
  if (!text) return nullptr;
  // Text that is not valid JSON does not throw here; an empty value takes its place in the search
  // for the shader.
  const RigShader* shader = FigureShaders::Find(Json::TryParse(*text).value_or(Json())["shader"].AsText());
  if (!shader) {
    Log::Error(fmt::format("The material {} names no known shader", path));
    return nullptr;
  }
  return materials_[path] = std::make_shared<RigMaterial>(path, shader);
}

SharedMaterial FigureAssets::InterfaceCopyOf(const SharedMaterial& source, const RigShader& shader) {
  // A material that already has the wanted shader needs no copy, and the caller then shares the
  // source itself.
  if (source->shader == &shader) return source;
  // A reference into the cache, so the assignment below also stores the copy, and later calls for
  // the same source return the same object.
  SharedMaterial& copy = accessoryUiMaterialCache_[source];
  if (!copy) copy = std::make_shared<RigMaterial>(source->name + " [UI]", &shader, source->textures, source->floats);
  return copy;
}

std::string FigureAssets::Read(ResourceKind kind, const std::string& path) const {
  auto content = resources_.Read(kind, path);
  if (!content) throw std::runtime_error("Missing resource " + path);
  return *std::move(content);
}

std::shared_ptr<const VectorTexture> FigureAssets::ReadTexture(std::string name, const std::string& path) const {
  const auto found = resources_.Find(ResourceKind::Picture, path);
  const std::string file = found ? found->string() : std::string();
  // The version before the text, so that a change between the two counts as a change since.
  const auto version = found ? VersionOf(file) : std::nullopt;
  // Each step runs only if the one before succeeded, so a text implies a version, and `*version`
  // below is never empty.
  auto text = version ? ReadFile(file) : std::nullopt;
  if (!text) throw std::runtime_error("Missing resource " + path);
  return std::make_shared<VectorTexture>(std::move(name), *std::move(text), file, *version);
}

FigureAssets::Skeleton FigureAssets::ReadSkeleton(const std::string& path) {
  const Json root = Json::Parse(Read(ResourceKind::Text, path));
  // The slots alone are left in the sample, because they need converting one by one, while the
  // other lists are moved over as they are.
  SampleSkeletonData sample = SampleJSONLoader::LoadSampleSkeletonData(root["skeleton"]);
  MixedSkeletonData data{.name = path,
                         .bones = std::move(sample.bones),
                         .skins = std::move(sample.skins),
                         .ik = std::move(sample.ik),
                         .events = std::move(sample.events),
                         .animations = ReadEachMember(root["animations"], SampleJSONLoader::LoadSampleAnimationData)};
  for (const SampleSlotData& slot : sample.slots) data.slots.push_back(MixedSlotData::FromSample(slot));
  return {std::move(data), LoadAtlas(root["atlas"].AsText())};
}

// The pages lie beside the atlas text.
std::shared_ptr<const RigAtlas> FigureAssets::LoadAtlas(const std::string& path) {
  // Skeletons that name the same atlas share one object, along with its page materials.
  if (const auto cached = atlases_.find(path); cached != atlases_.end()) return cached->second;
  const std::string text = Read(ResourceKind::Text, path);
  // "figures/a/b.atlas" gives "figures/a/". Without a slash, rfind returns npos, adding 1 wraps it
  // to 0, and the folder is empty.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  std::vector<SharedMaterial> pages;
  for (const std::string& page : RigAtlas::PageNames(text)) {
    // Page materials are made without a shader and stay out of `materials_`; they are handed over
    // in the order in which the atlas text names its pages.
    auto material = std::make_shared<RigMaterial>(page);
    material->textures[RigMaterial::MAIN_TEXTURE] = ReadTexture(page, folder + page);
    pages.push_back(std::move(material));
  }
  return atlases_[path] = std::make_shared<RigAtlas>(text, pages);
}

}  // namespace wendle
