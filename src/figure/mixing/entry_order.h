// Puts the named entries of several samples into one order that respects "comes after" rules.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

namespace wendle {

// An entry's name to the names that it must follow.
using SortingRules = OrderedMap<std::string, std::vector<std::string>>;

// It keeps views of the names that it is given.
class EntryOrder {
 public:
  void AddEdge(std::string_view name, std::string_view follows);

  // A rule counts only between names that both follow something already.
  void AddCustomBoneRule(const SortingRules& sortingRules);

  // Places the name after all that it follows. A cycle is cut where it closes.
  void Visit(std::string_view name);

  const std::vector<std::string_view>& SortedNames() const { return sortedNames_; }

 private:
  OrderedMap<std::string_view, std::vector<std::string_view>> edges_;
  std::vector<std::string_view> visited_;
  std::vector<std::string_view> sortedNames_;
};

}  // namespace wendle
