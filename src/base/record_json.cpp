/*
 * Moves record fields between JSON objects and typed memory without knowing the record's type.
 * ReadFields and WriteFields walk a comma-separated name list in step with an array of pointer and
 * codec pairs, and the codecs lead back to the Read and Write overloads, so nested records
 * recurse. A value that does not fit makes Read return false, which becomes UnfitValue here; outer
 * levels then put their own key in front as it passes up.
 */
#include "base/record_json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/text.h"

namespace wendle {

UnfitValue::UnfitValue(std::string path)
    : JsonError("The value of " + path + " does not fit its field"), path_(std::move(path)) {}

UnfitValue UnfitValue::Under(std::string_view step) const {
  // "[2]" under "items" gives "items[2]", while "price" under "[2]" gives "[2].price".
  return UnfitValue(std::string(step) + (path_.starts_with('[') ? "" : ".") + path_);
}

namespace record_json {
namespace {

// Takes the next key from a list of field names.
std::string_view NextKey(std::string_view& names) {
  std::string_view key = names.substr(0, names.find(','));
  // The last name has no comma after it, so the min keeps the removal within the list.
  names.remove_prefix(std::min(names.size(), key.size() + 1));
  key = TrimView(key);
  if (key.ends_with('_')) key.remove_suffix(1);
  return key;
}

// A whole number within the range of `Integer`, whether it was written with a fraction point or not.
template <class Integer>
bool ReadInteger(const Json& json, Integer& value) {
  if (json.GetKind() == Json::Kind::Integer) {
    const std::int64_t number = json.AsInt64();
    if (!std::in_range<Integer>(number)) return false;
    value = static_cast<Integer>(number);
    return true;
  }
  const double number = json.AsDouble(0.5);
  // The smallest value negates to an exact double, 2147483648 for a 32-bit int, whereas the
  // largest 64-bit value would round up; so the upper bound is exclusive.
  constexpr double END = -static_cast<double>(std::numeric_limits<Integer>::min());  // a power of two
  // 3.0 is taken and 3.5 refused. The range check must come before the cast, which is undefined
  // for a number out of range.
  if (json.GetKind() != Json::Kind::Real || std::trunc(number) != number || number < -END || number >= END) {
    return false;
  }
  value = static_cast<Integer>(number);
  return true;
}

}  // namespace

std::string EntryStep(std::size_t index) { return "[" + std::to_string(index) + "]"; }

void ReadFields(const Json& object, std::string_view names, std::span<const Field> fields) {
  for (const Field& field : fields) {
    // Taken before the skip below, as names and fields must stay in step even when a key is
    // missing.
    const std::string_view key = NextKey(names);
    const Json* value = object.Find(key);
    if (!value || value->IsNull()) continue;
    bool fits = false;
    try {
      fits = field.codec->read(*value, field.value);
    } catch (const UnfitValue& unfit) {
      throw unfit.Under(key);
    }
    if (!fits) throw UnfitValue(std::string(key));
  }
}

void RefuseNegative(std::string_view names, std::span<const std::int64_t> values) {
  for (const std::int64_t value : values) {
    const std::string_view key = NextKey(names);
    if (value < 0) throw UnfitValue(std::string(key));
  }
}

void WriteFields(Json& object, std::string_view names, std::span<const Field> fields, const WriteOptions& options) {
  auto& members = object.Members();
  members.reserve(members.size() + fields.size());
  for (const Field& field : fields) {
    const std::string_view key = NextKey(names);
    Json value = field.codec->write(field.value, options);
    // A null value, as an absent reference gives under omitAbsent, leaves its key out.
    if (!value.IsNull()) members.push_back({std::string(key), std::move(value)});
  }
}

std::optional<Json> ParseObject(std::string_view text) {
  if (IsWhiteSpace(text)) return std::nullopt;
  Json json = Json::Parse(text);
  if (json.IsNull()) return std::nullopt;
  if (!json.IsObject()) throw JsonError("JSON must represent an object");
  return json;
}

bool Read(const Json& json, bool& value) {
  if (!json.IsBool()) return false;
  value = json.AsBool();
  return true;
}

bool Read(const Json& json, int& value) { return ReadInteger(json, value); }

bool Read(const Json& json, std::int64_t& value) { return ReadInteger(json, value); }

bool Read(const Json& json, float& value) {
  const auto number = static_cast<float>(json.AsDouble());
  // Checked after narrowing, since a finite double such as 1e39 becomes infinite as a float.
  if (!json.IsNumber() || !std::isfinite(number)) return false;
  value = number;
  return true;
}

bool Read(const Json& json, double& value) {
  if (!json.IsNumber()) return false;
  value = json.AsDouble();
  return true;
}

bool Read(const Json& json, std::string& value) {
  if (!json.IsText() && !json.IsNumber()) return false;
  value = json.AsText();
  return true;
}

bool Read(const Json& json, Json& value) {
  value = json;
  return true;
}

}  // namespace record_json
}  // namespace wendle
