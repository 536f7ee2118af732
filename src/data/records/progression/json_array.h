// Reads the lists that the server keeps as JSON inside a text field.
#pragma once

#include <string_view>
#include <vector>

#include "base/record_json.h"

namespace wendle::ProgressionJsonHelper {

// The array that the text holds, a single object being an array of one. Anything else is an empty array, and
// malformed JSON is logged as a warning.
Json ParseArray(std::string_view text);

template <class T>
std::vector<T> FromJsonArray(std::string_view text) {
  return FromJson<std::vector<T>>(ParseArray(text));
}

}  // namespace wendle::ProgressionJsonHelper
