/*
 * Supplies the default shader, which shows a region's own artwork unchanged, and the look-up of a
 * material's textures by property.
 */
#include "engine/skeleton/rig_material.h"

#include "engine/skeleton/rig_atlas.h"

namespace wendle {
namespace {

class PlainShader final : public RigShader {
 public:
  // The colour goes into the tint and not the variant, so one baked picture serves every slot
  // colour.
  Coloring Choose(const RigMaterial&, const RigRegion&, Color slotColor) const override { return {0, slotColor}; }

  Image Bake(const RigMaterial&, const RigRegion& region, std::uint32_t, PixelSize size) const override {
    return region.page->FindTexture(RigMaterial::MAIN_TEXTURE)->Rasterize(region, size);
  }
};

}  // namespace

const RigShader& RigShader::Plain() {
  static const PlainShader shader;
  return shader;
}

const VectorTexture* RigMaterial::FindTexture(std::string_view property) const {
  const auto* texture = textures.Find(property);
  return texture ? texture->get() : nullptr;
}

}  // namespace wendle
