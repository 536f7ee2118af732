// Look-ups in the short lists of a skeleton, whose entries have a `name`.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace wendle {

template <typename Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &*found;
}

template <typename Entry>
std::optional<int> IndexOfNamed(const std::vector<Entry>& entries, std::string_view name) {
  const Entry* found = FindNamed(entries, name);
  if (!found) return std::nullopt;
  return static_cast<int>(found - entries.data());
}

}  // namespace wendle
