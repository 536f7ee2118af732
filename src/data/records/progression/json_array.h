// Reads the lists that the server keeps as JSON inside a text field.
#pragma once

#include <string_view>
#include <vector>

#include "base/record_json.h"

namespace wendle::ProgressionJsonHelper {

// The array that the text holds, a single object being an array of one. Anything else is an empty array, and
// malformed JSON is logged as a warning.
Json ParseArray(std::string_view text);
void WarnUnreadable(const JsonError& error);

// Empty, with a warning, when an entry holds a value that its record cannot hold.
template <class T>
std::vector<T> FromJsonArray(std::string_view text) {
  try {
    return FromJson<std::vector<T>>(ParseArray(text));
  } catch (const UnfitValue& unfit) {
    WarnUnreadable(unfit);
    return {};
  }
}

}  // namespace wendle::ProgressionJsonHelper
