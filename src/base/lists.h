// Everyday questions about lists, and about lists of shared records.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/ref.h"

namespace wendle {

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& value) {
  return std::ranges::find(list, value) != list.end();
}

template <class T, class Predicate>
std::vector<T> Filtered(const std::vector<T>& list, Predicate keep) {
  std::vector<T> kept;
  std::ranges::copy_if(list, std::back_inserter(kept), keep);
  return kept;
}

// The first record whose field has the value; absent when there is none.
template <class T, class Field, class Value>
Ref<T> FindBy(const std::vector<Ref<T>>& records, Field field, const Value& value) {
  for (const Ref<T>& record : records) {
    if (record && (*record).*field == value) return record;
  }
  return nullptr;
}

template <class T>
Ref<T> FindById(const std::vector<Ref<T>>& records, std::string_view id) {
  return FindBy(records, &T::id, id);
}

// Takes its own copy of the id, which may belong to a record that goes.
template <class T>
void EraseById(std::vector<Ref<T>>& records, std::string id) {
  std::erase_if(records, [&](const Ref<T>& record) { return record && record->id == id; });
}

}  // namespace wendle
