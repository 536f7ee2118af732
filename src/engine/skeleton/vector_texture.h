// The picture of one atlas page, kept as SVG text so that any region of it can be drawn alone and at any size.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/files.h"
#include "platform/image.h"

namespace wendle {

struct RigRegion;

// The text is laid out by lines: one that opens `<g id="region"` for each region, and `<defs>` lines for all to share.
class VectorTexture {
 public:
  VectorTexture(std::string name, std::string svg);
  // The text as read from that file, which was of that version before it was read. Only where each region's line lies
  // is kept, and the line is read again from the file when the region is drawn: a figure's pages are large, and what
  // they draw mostly comes from the picture cache. A file that has changed since draws nothing.
  VectorTexture(std::string name, std::string svg, std::string file, FileVersion version);
  VectorTexture(const VectorTexture&) = delete;
  VectorTexture& operator=(const VectorTexture&) = delete;

  const std::string& Name() const { return name_; }
  bool Draws(const RigRegion& region) const;

  // Empty when the texture has nothing in that region.
  Image Rasterize(const RigRegion& region, PixelSize size) const;

  // The whole picture at its own size, drawn on first use: for a small table of colours.
  const Image& Whole() const;

 private:
  struct Line {
    std::size_t offset = 0;
    std::size_t length = 0;
  };

  // The region's line, or nothing where the file is no longer the one read.
  std::string ReadLine(std::string_view region, Line line) const;
  // The whole text, or nothing where the file is no longer the one read.
  std::string ReadText() const;

  std::string name_;
  std::string svg_;   // Empty where the text is read from `file_`.
  std::string file_;  // Empty where the text is held.
  FileVersion version_;
  std::string sharedDefinitions_;
  std::unordered_map<std::string, Line> regionLines_;
  mutable Image whole_;
  // Only once, whichever thread asks first: a page that cannot be read is asked for many times a frame.
  mutable std::once_flag wholeRead_;
};

}  // namespace wendle
