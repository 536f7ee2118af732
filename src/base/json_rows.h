// Reads a JSON object whose one long list is taken entry by entry as the text is read, so that the whole list never
// stands as values beside the text and what is made of it.
#pragma once

#include <functional>
#include <string_view>

#include "base/json.h"
#include "base/json_limits.h"

namespace wendle {

struct RowTaker {
  // The key comes, at the outermost object: of duplicate keys the last one counts, so what was taken from an earlier
  // one is void, whether the later one holds a list or not.
  std::function<void()> begin;
  // Each entry of that list, as soon as it is whole.
  std::function<void(Json entry)> take;
};

// Parses `text` as Json::Parse does, with the same limits, counting every entry of the list as it would, but hands each
// entry of the list under `key` of the outermost object to `rows` in place of keeping it: that list is answered empty.
// Throws JsonError as Json::Parse does; the entries taken before the error are then void.
Json ParseTakingRows(std::string_view text, std::string_view key, const RowTaker& rows,
                     const json_limits::Limits& limits = {});

}  // namespace wendle
