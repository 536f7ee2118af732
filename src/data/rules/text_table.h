// A constant table that gives the members of an enumeration their display texts.
#pragma once

#include <cstddef>

namespace wendle {

template <class Kind>
struct TextRow {
  Kind kind{};
  const char* text = "";
  const char* format = "";  // For the kinds that have both a name and a value to show.
};

// A kind without a row has empty texts.
template <class Kind, std::size_t SIZE>
constexpr TextRow<Kind> RowOf(const TextRow<Kind> (&table)[SIZE], Kind kind) {
  for (const auto& row : table) {
    if (row.kind == kind) return row;
  }
  return {};
}

}  // namespace wendle
