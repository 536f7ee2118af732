// The picture of one atlas page, kept as SVG text so that any region of it can be drawn alone and at any size.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/image.h"

namespace wendle {

struct RigRegion;

// The text is laid out by lines: one that opens `<g id="region"` for each region, and `<defs>` lines for all to share.
class VectorTexture {
 public:
  VectorTexture(std::string name, std::string svg);
  VectorTexture(const VectorTexture&) = delete;
  VectorTexture& operator=(const VectorTexture&) = delete;

  const std::string& Name() const { return name_; }
  bool Draws(const RigRegion& region) const;

  // Empty when the texture has nothing in that region.
  Image Rasterize(const RigRegion& region, PixelSize size) const;

  // The whole picture at its own size, drawn on first use: for a small table of colours.
  const Image& Whole() const;

 private:
  std::string name_;
  std::string svg_;
  std::string sharedDefinitions_;
  std::unordered_map<std::string_view, std::string_view> regionLines_;
  mutable Image whole_;
};

}  // namespace wendle
