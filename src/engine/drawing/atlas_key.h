// The name of one image in the atlas.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace wendle {

// Names one image: what it shows, and which of its sizes or colourings it is.
struct AtlasKey {
  std::uint64_t source = 0;
  std::uint64_t variant = 0;

  // The same name always gives the same source.
  static std::uint64_t SourceNamed(std::string_view name) { return std::hash<std::string_view>()(name); }
  bool operator==(const AtlasKey&) const = default;
};

}  // namespace wendle
