/*
 * Converts a slot's five priorities to and from their config text, checking on the way in that
 * each index lies in the catalogue's current lists.
 */
#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "screens/team/equipment/zibo_equipment_controller.h"

namespace wendle {
namespace {

constexpr std::size_t FIELD_COUNT = 5;

bool Within(int index, int count) { return index >= 0 && index < count; }

}  // namespace

ZiboPriorities ZiboPriorities::Defaults() {
  const int colour = ZiboDatabaseHelper::GetDefaultBlockAITypeIndex();
  return {colour, colour, colour, colour, ZiboDatabaseHelper::GetDefaultSkillAITypeIndex()};
}

// One bad field discards the whole text, with no mix of stored and default values: "1:0:0:x:2" and
// the four fields of "1:0:0:0" both give Defaults().
ZiboPriorities ZiboPriorities::Read(const std::string& config) {
  const std::vector<std::string> fields = Split(config, ':');
  if (fields.size() < FIELD_COUNT) return Defaults();
  std::array<int, FIELD_COUNT> values{};
  for (std::size_t i = 0; i < FIELD_COUNT; ++i) {
    const std::optional<int> value = ParseInt(fields[i]);
    if (!value) return Defaults();
    values[i] = *value;
  }
  const int blockCount = ZiboDatabaseHelper::GetBlockAITypeCount();
  // Stops before the last field: positions 0 to 3 belong to the block list, position 4 to the
  // skill list.
  for (std::size_t i = 0; i + 1 < FIELD_COUNT; ++i) {
    if (!Within(values[i], blockCount)) return Defaults();
  }
  if (!Within(values[4], ZiboDatabaseHelper::GetSkillAITypeCount())) return Defaults();
  return {values[0], values[1], values[2], values[3], values[4]};
}

// Writes the values unchecked, in the order Read expects: moon 1, skill 2 and the rest 0 give
// "1:0:0:0:2".
std::string ZiboPriorities::Write() const {
  return Join(
      {std::to_string(moon), std::to_string(star), std::to_string(sun), std::to_string(power), std::to_string(skill)},
      ":");
}

}  // namespace wendle
