// How the regions of a rig become coloured pictures: a shader, and the textures and numbers that it reads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/color.h"
#include "base/ordered_map.h"
#include "engine/skeleton/vector_texture.h"

namespace wendle {

struct RigMaterial;

// It runs once for each region, colouring and size, not each frame: what it bakes is kept in the shared atlas.
class RigShader {
 public:
  struct Coloring {
    std::uint32_t variant = 0;  // Tells apart the pictures of one region; 0 is the region as it was drawn.
    Color tint;                 // Multiplies the picture.
  };

  // The shader that shows a page's main texture as it is, tinted by the slot's colour.
  static constexpr std::string_view PLAIN_NAME = "Skeleton/Interface";
  static const RigShader& Plain();

  virtual Coloring Choose(const RigMaterial& material, const RigRegion& region, Color slotColor) const = 0;
  virtual Image Bake(const RigMaterial& material, const RigRegion& region, std::uint32_t variant,
                     PixelSize size) const = 0;

 protected:
  ~RigShader() = default;
};

struct RigMaterial {
  static constexpr std::string_view MAIN_TEXTURE = "_MainTex";

  // Null when nothing is bound to the property.
  const VectorTexture* FindTexture(std::string_view property) const;

  std::string name;
  const RigShader* shader = &RigShader::Plain();
  OrderedMap<std::string, std::shared_ptr<const VectorTexture>> textures;
  OrderedMap<std::string, float> floats;
};

}  // namespace wendle
