// The named pictures that rigs are dressed in, each a box on a page.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/rig_material.h"

namespace wendle {

struct RigRegion {
  std::string name;
  PixelRect box;
  std::shared_ptr<const RigMaterial> page;  // Always has a main texture.
  std::uint64_t id = 0;                     // The same for the same region of the same page.
};

// In the text, a line with ".png" opens a page and each line after it is "name x y width height".
class RigAtlas {
 public:
  static std::vector<std::string> PageNames(std::string_view text);

  // A page takes the material whose main texture has its name. Throws std::invalid_argument when there is none, and
  // for a line that is neither a page nor a region.
  RigAtlas(std::string_view text, std::span<const std::shared_ptr<const RigMaterial>> pageMaterials);

  const RigRegion* Find(std::string_view name) const;

 private:
  std::map<std::string, RigRegion, std::less<>> regions_;
};

}  // namespace wendle
