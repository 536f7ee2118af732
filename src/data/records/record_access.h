// Two small reads that several records share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"

namespace wendle {

// Of the keys under which the server may send one value, the first that it filled.
inline std::string FirstFilled(const std::string& preferred, const std::string& other) {
  return preferred.empty() ? other : preferred;
}

// The first record whose `field` is exactly `text`.
template <class T>
Ref<T> FindByText(const std::vector<Ref<T>>& records, std::string T::*field, std::string_view text) {
  for (const auto& record : records) {
    if (record && (*record).*field == text) return record;
  }
  return nullptr;
}

}  // namespace wendle
