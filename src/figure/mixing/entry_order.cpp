/*
 * Keeps, for a name, the list of names that must come before it, then walks those lists depth
 * first, so a name is placed after its predecessors.
 */
#include "figure/mixing/entry_order.h"

#include <algorithm>

namespace wendle {

void EntryOrder::AddEdge(std::string_view name, std::string_view follows) {
  auto& earlier = edges_[name];
  if (std::ranges::find(earlier, follows) == earlier.end()) earlier.push_back(follows);
}

void EntryOrder::AddCustomBoneRule(const SortingRules& sortingRules) {
  for (const auto& [name, earlierNames] : sortingRules) {
    // AddEdge would otherwise give an unlisted name an entry of its own.
    if (!edges_.Contains(name)) continue;
    for (const std::string& earlier : earlierNames) {
      if (edges_.Contains(earlier)) AddEdge(name, earlier);
    }
  }
}

void EntryOrder::Visit(std::string_view name) {
  if (std::ranges::find(visited_, name) != visited_.end()) return;
  // Marked before the recursion, so that rules that form a circle still come to an end.
  visited_.push_back(name);
  if (const auto* earlierNames = edges_.Find(name)) {
    for (const std::string_view earlier : *earlierNames) Visit(earlier);
  }
  sortedNames_.push_back(name);
}

}  // namespace wendle
