/*
 * Finds settings by walking the rows in order, as text or, through one shared template, as a
 * number.
 */
#include "data/rules/setting_list.h"

#include "base/numbers.h"

namespace wendle {
namespace {

// Rows without a readable value are passed over. If one name has the values "abc" and "7", the int
// look-up gives 7, while the text look-up gives "abc".
template <class Number>
Number FirstReadable(const std::vector<Setting>& items, std::string_view name,
                     std::optional<Number> (*parse)(std::string_view)) {
  for (const Setting& setting : items) {
    if (setting.name != name || !setting.value) continue;
    if (const auto number = parse(*setting.value)) return *number;
  }
  return SettingList::MISSING;
}

}  // namespace

std::optional<std::string> SettingList::GetStringValue(std::string_view name) const {
  for (const Setting& setting : items) {
    if (setting.name == name) return setting.value;
  }
  return std::nullopt;
}

int SettingList::GetIntValue(std::string_view name) const { return FirstReadable(items, name, ParseInt); }

std::int64_t SettingList::GetLongValue(std::string_view name) const { return FirstReadable(items, name, ParseInt64); }

float SettingList::GetFloatValue(std::string_view name) const { return FirstReadable(items, name, ParseFloat); }

}  // namespace wendle
