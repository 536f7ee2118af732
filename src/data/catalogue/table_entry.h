// Checked access to the catalogue's tables, whose indexes often come from the server.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalogue/catalogue_error.h"

namespace wendle {

template <class T>
bool HasEntry(const std::vector<T>& table, std::int64_t index) {
  return index >= 0 && index < std::ssize(table);
}

template <class T>
const T& TableEntry(const std::vector<T>& table, std::int64_t index) {
  if (!HasEntry(table, index)) {
    throw CatalogueError("Index " + std::to_string(index) + " is outside a catalogue table of " +
                         std::to_string(table.size()) + " entries");
  }
  return table[static_cast<std::size_t>(index)];
}

// The position of the first equal entry, or -1.
template <class T>
int TableIndexOf(const std::vector<T>& table, const T& entry) {
  const auto found = std::find(table.begin(), table.end(), entry);
  return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

}  // namespace wendle
