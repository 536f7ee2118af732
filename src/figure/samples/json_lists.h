// Reads JSON arrays and objects into lists and maps. What is missing gives an empty one.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "base/ordered_map.h"

namespace wendle {

template <typename Read>
auto ReadEachItem(const Json& array, Read read) {
  std::vector<std::invoke_result_t<Read, const Json&>> list;
  list.reserve(array.Items().size());
  for (const Json& item : array.Items()) list.push_back(read(item));
  return list;
}

template <typename Read>
auto ReadEachMember(const Json& object, Read read) {
  OrderedMap<std::string, std::invoke_result_t<Read, const Json&>> map;
  for (const auto& [key, value] : object.Members()) map.Set(key, read(value));
  return map;
}

inline std::string ReadText(const Json& json) { return json.AsText(); }

inline std::vector<std::string> ReadTexts(const Json& array) { return ReadEachItem(array, ReadText); }

}  // namespace wendle
