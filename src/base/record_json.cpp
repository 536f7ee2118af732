#include "base/record_json.h"

#include <algorithm>

#include "base/text.h"

namespace wendle::record_json {
namespace {

// Takes the next key from a list of field names.
std::string_view NextKey(std::string_view& names) {
  std::string_view key = names.substr(0, names.find(','));
  names.remove_prefix(std::min(names.size(), key.size() + 1));
  key = TrimView(key);
  if (key.ends_with('_')) key.remove_suffix(1);
  return key;
}

}  // namespace

void ReadFields(const Json& object, std::string_view names, std::span<const Field> fields) {
  for (const Field& field : fields) {
    const Json* value = object.Find(NextKey(names));
    if (value && !value->IsNull()) field.codec->read(*value, field.value);
  }
}

void WriteFields(Json& object, std::string_view names, std::span<const Field> fields, const WriteOptions& options) {
  auto& members = object.Members();
  members.reserve(members.size() + fields.size());
  for (const Field& field : fields) {
    const std::string_view key = NextKey(names);
    Json value = field.codec->write(field.value, options);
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
  value = json.AsBool(value);
  return json.IsBool();
}

bool Read(const Json& json, int& value) {
  value = json.AsInt(value);
  return json.IsNumber();
}

bool Read(const Json& json, std::int64_t& value) {
  value = json.AsInt64(value);
  return json.IsNumber();
}

bool Read(const Json& json, float& value) {
  value = json.AsFloat(value);
  return json.IsNumber();
}

bool Read(const Json& json, double& value) {
  value = json.AsDouble(value);
  return json.IsNumber();
}

bool Read(const Json& json, std::string& value) {
  value = json.AsText(value);
  return json.IsText() || json.IsNumber();
}

bool Read(const Json& json, Json& value) {
  value = json;
  return true;
}

}  // namespace wendle::record_json
