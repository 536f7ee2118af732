/*
 * Keeps one bundle of atlases, materials and data stores for each form. `InstallStuff` builds a
 * bundle aside and puts it in place at the end, and the getters look things up in it. An atlas
 * gets its colours by way of its materials: each page has a copy of the base material that carries
 * the page's textures. Raw pointers from the getters lead into the bundle and last until the next
 * install for that form, while shared pointers outlive it.
 */
#include "figure/library/zibo_mixer_materials.h"

#include <fmt/format.h>

#include <stdexcept>

#include "figure/library/figure_shaders.h"

namespace wendle {
namespace {

// Gives null when the base material is absent or the atlas has no pages, which makes the graphic
// materials optional. Just the first page is served.
SharedMaterial FirstPageMaterial(const SplatAtlasStuff& atlasStuff, const SharedMaterial* baseMaterial) {
  if (!baseMaterial) return nullptr;
  const auto pages = ZiboMixerMaterials::LoadMaterials(atlasStuff, **baseMaterial);
  return pages.empty() ? nullptr : pages.front();
}

}  // namespace

std::vector<SharedMaterial> ZiboMixerMaterials::LoadMaterials(const SplatAtlasStuff& atlasStuff,
                                                              const RigMaterial& baseMaterial) {
  std::vector<SharedMaterial> materials;
  // The materials come out in the order of the page names, and a page without textures still gets
  // its copy.
  for (const std::string& page : RigAtlas::PageNames(atlasStuff.atlasAssetText)) {
    const std::string prefix = fmt::format("[{}]", page);
    auto material = std::make_shared<RigMaterial>(baseMaterial);
    for (const auto& [key, texture] : atlasStuff.textures) {
      // For page "p", the key "[p]_LineTex" leaves "_LineTex". The closing bracket in the prefix
      // keeps page "p" from taking the textures of a page "p2".
      if (key.starts_with(prefix)) material->textures.Set(key.substr(prefix.size()), texture);
    }
    materials.push_back(std::move(material));
  }
  return materials;
}

std::shared_ptr<const RigAtlas> ZiboMixerMaterials::LoadAtlas(const SplatAtlasStuff& atlasStuff,
                                                              const RigMaterial& baseMaterial) {
  return std::make_shared<RigAtlas>(atlasStuff.atlasAssetText, LoadMaterials(atlasStuff, baseMaterial));
}

void ZiboMixerMaterials::InstallStuff(ZiboFormType formType, const SplatAtlasStuff& atlasStuffSingle,
                                      const SplatAtlasStuff* atlasStuffHD, ZiboGenesStuff ziboGenesStuff,
                                      ZiboMixerStuff ziboMixerStuff, const MaterialsByName& baseMaterials) {
  const SharedMaterial* base = baseMaterials.Find("default");
  // Thrown before anything is changed, so an earlier install stays in use.
  if (!base) throw std::invalid_argument("There is no base material named \"default\"");

  auto stuff = std::make_unique<SingleStuff>();
  stuff->atlasStuffs.push_back(atlasStuffSingle);
  // Both names share one atlas until an HD one, if given, replaces the full one below.
  stuff->fullSplatAtlasAsset = stuff->singleSplatAtlasAsset = LoadAtlas(atlasStuffSingle, **base);
  if (atlasStuffHD) {
    stuff->atlasStuffs.push_back(*atlasStuffHD);
    stuff->fullSplatAtlasAsset = LoadAtlas(*atlasStuffHD, **base);
  }
  stuff->ziboGenesStuff = std::move(ziboGenesStuff);
  stuff->ziboMixerStuff = std::move(ziboMixerStuff);
  // Taken from the single atlas even when there is an HD one, to match the atlas that graphic
  // figures are built with.
  stuff->sampleGraphicMaterial = FirstPageMaterial(atlasStuffSingle, baseMaterials.Find("graphic"));
  stuff->sampleGraphicLinearMaterial = FirstPageMaterial(atlasStuffSingle, baseMaterials.Find("graphic-linear"));
  stuff->materials = baseMaterials;
  // Frees the form's former bundle, and with it the linear materials cached there.
  stuffs_.at(static_cast<std::size_t>(formType)) = std::move(stuff);
}

std::shared_ptr<const RigAtlas> ZiboMixerMaterials::GetFullSplatAtlasAsset(ZiboFormType formType) const {
  const SingleStuff* stuff = StuffOf(formType);
  return stuff ? stuff->fullSplatAtlasAsset : nullptr;
}

std::shared_ptr<const RigAtlas> ZiboMixerMaterials::GetSingleSplatAtlasAsset(ZiboFormType formType) const {
  const SingleStuff* stuff = StuffOf(formType);
  return stuff ? stuff->singleSplatAtlasAsset : nullptr;
}

const ZiboGenesStuff* ZiboMixerMaterials::GetGenesStuff(ZiboFormType formType) const {
  const SingleStuff* stuff = StuffOf(formType);
  return stuff ? &stuff->ziboGenesStuff : nullptr;
}

const ZiboMixerStuff* ZiboMixerMaterials::GetMixerStuff(ZiboFormType formType) const {
  const SingleStuff* stuff = StuffOf(formType);
  return stuff ? &stuff->ziboMixerStuff : nullptr;
}

const MaterialsByName* ZiboMixerMaterials::GetMaterials(ZiboFormType formType) const {
  const SingleStuff* stuff = StuffOf(formType);
  return stuff ? &stuff->materials : nullptr;
}

SharedMaterial ZiboMixerMaterials::GetSampleGraphicMaterial(ZiboFormType formType) const {
  const SingleStuff* stuff = StuffOf(formType);
  return stuff ? stuff->sampleGraphicMaterial : nullptr;
}

SharedMaterial ZiboMixerMaterials::GetSampleLinearGraphicMaterial(ZiboFormType formType, std::uint8_t colorVariant,
                                                                  std::uint8_t colorShift) {
  SingleStuff* stuff = StuffOf(formType);
  if (!stuff || !stuff->sampleGraphicLinearMaterial) return nullptr;
  // Variant 7 with shift 2 is kept as "linear_7-2". The lookup adds an empty entry when there is
  // none, and `cached` refers to that entry, so nothing else may be added to the map before it is
  // filled.
  SharedMaterial& cached = stuff->variantMaterials[fmt::format("linear_{}-{}", colorVariant, colorShift)];
  if (!cached) {
    // A copy, because the sample is the pattern for the other colours too.
    auto material = std::make_shared<RigMaterial>(*stuff->sampleGraphicLinearMaterial);
    // With these floats set, the palette shader no longer reads the slot's red and green, so the
    // whole figure takes this one palette.
    material->floats[FigureShaders::COLOR_VARIANT] = colorVariant;
    material->floats[FigureShaders::COLOR_SHIFT] = colorShift;
    cached = std::move(material);
  }
  return cached;
}

}  // namespace wendle
