/*
 * Walks a comma-separated name list from the left, counting entries until a trimmed one equals the
 * wanted name.
 */
#include "data/records/field_lookup.h"

#include "base/text.h"

namespace wendle {

std::optional<std::size_t> field_lookup::IndexOf(std::string_view names, std::string_view name) {
  for (std::size_t index = 0;; ++index) {
    const auto comma = names.find(',');
    if (TrimView(names.substr(0, comma)) == name) return index;
    // The last entry has no comma after it. Without this return, npos + 1 would wrap to 0, nothing
    // would be removed and the loop would never end.
    if (comma == std::string_view::npos) return std::nullopt;
    names.remove_prefix(comma + 1);
  }
}

}  // namespace wendle
