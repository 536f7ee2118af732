// The list record in which the catalogue download and its nested records travel.
#pragma once

#include <optional>
#include <vector>

#include "base/record.h"
#include "base/ref.h"

namespace wendle {

// A missing array differs from an empty one: most lists of a download are unusable without theirs.
template <class T>
struct CatalogueList {
  std::optional<std::vector<Ref<T>>> items;
  RECORD_FIELDS(items)
};

// What the catalogue hands out: shared records that stay valid after the next download has replaced them.
template <class T>
using Entries = std::vector<Ref<const T>>;

// The entries that are present, in download order; none when the list or its array is missing.
template <class T>
Entries<T> EntriesOf(const CatalogueList<T>& list) {
  Entries<T> entries;
  if (!list.items) return entries;
  entries.reserve(list.items->size());
  for (const auto& item : *list.items) {
    if (item) entries.emplace_back(item);
  }
  return entries;
}

template <class List>
auto EntriesOf(const Ref<List>& list) -> decltype(EntriesOf(*list)) {
  if (!list) return {};
  return EntriesOf(*list);
}

}  // namespace wendle
