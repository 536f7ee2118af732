/*
 * Loads the figure data once and builds creatures into views. `Init` guards `Load`, which reads
 * the genes, samples, animations and atlas, installs them in the shared materials and creates the
 * builder last, so that a builder exists only after a complete load. The spawn functions fetch
 * that builder, make a rig from the genes and dress the view with it. Samples and animations may
 * come from a reading started earlier on another thread.
 */
#include "figure/mixer.h"

#include <fmt/format.h>

#include <utility>

#include "base/log.h"
#include "engine/nodes/node.h"
#include "engine/skeleton/world_rig_view.h"
#include "figure/dressing/auto_blend_anim_controller.h"
#include "figure/dressing/mystic_id_controller.h"
#include "figure/library/figure_shaders.h"

namespace wendle {
namespace {

using NamePair = std::pair<std::string_view, std::string_view>;

// `InstallStuff` looks the materials up by these names: it throws without "default", and makes the
// interface material from "graphic".
constexpr NamePair BASE_SHADERS[] = {{"default", FigureShaders::PALETTE}, {"graphic", FigureShaders::GRAPHIC_PALETTE}};

// A page's layers: the ending of the file's name, and the shader property.
constexpr NamePair PAGE_LAYERS[] = {{"_color", RigMaterial::MAIN_TEXTURE},
                                    {"_line", FigureShaders::LINE_TEXTURE},
                                    {"_splat0", FigureShaders::SPLAT0_TEXTURE},
                                    {"_splat1", FigureShaders::SPLAT1_TEXTURE}};

constexpr std::string_view SINGLE_ATLAS_TAG = "atlas-single";
constexpr std::string_view SWAP_TEXTURE_NAME = "zibo-2d-v3-swap-tex";

MaterialsByName LoadZiboMaterials() {
  MaterialsByName materials;
  for (const auto& [name, shaderName] : BASE_SHADERS) {
    if (const RigShader* shader = FigureShaders::Find(shaderName)) {
      materials[name] = std::make_shared<RigMaterial>(std::string(name), shader);
    } else {
      // Not fatal in itself, but if "default" is left out the install throws and the load fails.
      Log::Warning(fmt::format("Shader {} not found", shaderName));
    }
  }
  return materials;
}

SplatAtlasStuff LoadZiboAtlasStuff(const FigureAssets& assets, std::string_view tag) {
  const auto loadTexture = [&](std::string_view name, const std::string& path) {
    return assets.ReadTexture(std::string(name), path);
  };
  // Read once and shared by all pages. The path is "zibo-2d-v3-stuff/zibo-2d-v3-swap-tex".
  const auto swap = loadTexture(SWAP_TEXTURE_NAME, fmt::format("{}/{}", Mixer::StuffName, SWAP_TEXTURE_NAME));
  const std::string folder = fmt::format("{}/{}/", Mixer::StuffName, tag);

  SplatAtlasStuff stuff{std::string(tag), assets.Read(ResourceKind::Text, folder + std::string(Mixer::StuffName))};
  for (const std::string& page : RigAtlas::PageNames(stuff.atlasAssetText)) {
    for (const auto& [ending, property] : PAGE_LAYERS) {
      // For page "p", the file "p_line" is stored as "[p]_LineTex", the form of key that
      // `LoadMaterials` takes apart. A page needs all four files, as a missing one throws and ends
      // the load.
      stuff.textures[fmt::format("[{}]{}", page, property)] = loadTexture(page, folder + page + std::string(ending));
    }
    stuff.textures[fmt::format("[{}]{}", page, FigureShaders::SWAP_TEXTURE)] = swap;
  }
  return stuff;
}

ZiboMixerStuff ReadMixerStuff(const FigureAssets& assets) {
  const auto readText = [&](std::string_view kind) {
    // The name is used for both folder and file, as in
    // "zibo-2d-v3-stuff/zibo-2d-v3-stuff-samples".
    return assets.Read(ResourceKind::Text, fmt::format("{0}/{0}-{1}", Mixer::StuffName, kind));
  };
  ZiboMixerStuff stuff;
  stuff.Load(readText("samples"), readText("animations"));
  return stuff;
}

bool BuildInto(RigView& view, std::string_view id, std::string_view genes, float scale) {
  const Zibo2dBuilder* builder = Mixer::Builder();
  if (!builder) return false;
  const Zibo2dBuilderResult result = builder->BuildFigureFromGene(id, genes, {}, scale, false);
  // The view is not touched before this point, so a failed build leaves it as it was.
  if (!result.skeletonDataAsset) return false;
  view.SetRig(result.skeletonDataAsset);
  // Uses the combo after the builder's rewrites, so a suit taken off or a changed skin counts
  // here.
  MysticIdController::AddIfMystic(view, result.adultCombo);
  return true;
}

}  // namespace

void Mixer::Init() {
  Mixer& mixer = Instance();
  // The flag is set before the loading, so a failed load is not tried again.
  if (std::exchange(mixer.initialized_, true)) return;
  try {
    mixer.Load();
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Cannot load the figure data: {}", error.what()));
  }
}

const Zibo2dBuilder* Mixer::Builder() {
  const Mixer& mixer = Instance();
  // Warns just about a call that came before `Init`. After a failed load the answer is null
  // without a word, as the failure is logged already.
  if (!mixer.initialized_) Log::Warning("Mixer is not initialzed. Please call Mixer.Init() first!");
  return mixer.builder_ ? &*mixer.builder_ : nullptr;
}

// The overload follows the declared type of the argument: a world view passed as a plain `RigView`
// would get the interface dressing below.
bool Mixer::SpawnSkeletonAnimation(WorldRigView& view, std::string_view id, std::string_view genes, float scale) {
  return BuildInto(view, id, genes, scale);
}

bool Mixer::SpawnSkeletonAnimation(RigView& view, std::string_view id, std::string_view genes, float scale) {
  if (!BuildInto(view, id, genes, scale)) return false;
  view.GetNode().Add<AutoBlendAnimGraphicController>(view);
  // Null when no "graphic" material could be made at load time.
  view.SetMaterial(Instance().materials_.GetSampleGraphicMaterial(ZiboFormType::Normal));
  return true;
}

std::future<ZiboMixerStuff> Mixer::ReadAhead(const ResourceStore& resources) {
  // The explicit policy starts the reading at once; the default one could put it off until `get`.
  // The task has its own `FigureAssets`, so it shares no cache with the mixer, and an exception
  // waits in the future until `Load` asks for the result.
  return std::async(std::launch::async, [&resources] { return ReadMixerStuff(FigureAssets(resources)); });
}

void Mixer::Load() {
  ZiboGenesStuff genesStuff;
  genesStuff.Load(assets_.Read(ResourceKind::Text, fmt::format("{0}/{0}-genes", StuffName)));
  // A reading that failed throws here, as one made now would.
  ZiboMixerStuff mixerStuff = readAhead_.valid() ? readAhead_.get() : ReadMixerStuff(assets_);
  materials_.InstallStuff(ZiboFormType::Normal, LoadZiboAtlasStuff(assets_, SINGLE_ATLAS_TAG), nullptr,
                          std::move(genesStuff), std::move(mixerStuff), LoadZiboMaterials());
  // The builder keeps a reference to `materials_`, so the two must live in the same mixer. If
  // anything above throws, this stays empty and `Builder` answers null.
  builder_.emplace(materials_);
}

}  // namespace wendle
