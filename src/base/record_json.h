// Reads records from JSON and writes them to it.
//
// Reading skips unknown keys and leaves a field at its default when its key is missing or null, so a Ref or an optional
// stays absent. A value that the field cannot hold as it was sent (a text or a fraction for an integer, a number beyond
// its type's range or below zero for a field that NON_NEGATIVE_FIELDS names, a text for a record) throws UnfitValue: a
// record read from it would show another value than the one that was sent. Only a number read into a text is converted,
// to its digits, as the server writes ids both ways. Null entries of a list of records are dropped; a list of numbers,
// texts or optionals keeps them in their place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/json.h"
#include "base/named_enum.h"
#include "base/record.h"

namespace wendle {

struct WriteOptions {
  // Leave out absent fields, as a server does. Otherwise nothing is null: an absent field is written as an empty one.
  bool omitAbsent = false;
  // Write enumerations as their names rather than their numbers.
  bool enumNames = false;
};

// Thrown for a value that its field cannot hold, with the keys that lead to it.
class UnfitValue : public JsonError {
 public:
  explicit UnfitValue(std::string path);

  const std::string& Path() const { return path_; }
  // The same, reached through the field or the entry `step`.
  UnfitValue Under(std::string_view step) const;

 private:
  std::string path_;
};

namespace record_json {

// How one type is read and written. Fields are handled through these tables, so that a record costs the compiler one
// small function however many fields it has.
struct Codec {
  bool (*read)(const Json& json, void* value);  // false when the JSON does not suit the type; nothing is changed then
  Json (*write)(const void* value, const WriteOptions& options);
};

struct Field {
  void* value;
  const Codec* codec;
};

// Throws UnfitValue for a value that its field cannot hold.
void ReadFields(const Json& object, std::string_view names, std::span<const Field> fields);
std::string EntryStep(std::size_t index);
// Throws UnfitValue for the first of `values` that is below zero.
void RefuseNegative(std::string_view names, std::span<const std::int64_t> values);
void WriteFields(Json& object, std::string_view names, std::span<const Field> fields, const WriteOptions& options);
// None for a blank text or "null"; throws JsonError for anything else that is not an object.
std::optional<Json> ParseObject(std::string_view text);

bool Read(const Json& json, bool& value);
bool Read(const Json& json, int& value);
bool Read(const Json& json, std::int64_t& value);
bool Read(const Json& json, float& value);
bool Read(const Json& json, double& value);
bool Read(const Json& json, std::string& value);
bool Read(const Json& json, Json& value);

template <class T>
bool Read(const Json& json, T& value);
template <class T>
bool Read(const Json& json, Ref<T>& value);
template <class T>
bool Read(const Json& json, std::optional<T>& value);
template <class T>
bool Read(const Json& json, std::vector<T>& values);
template <class T, std::size_t N>
bool Read(const Json& json, std::array<T, N>& values);

template <class T>
Json Write(const T& value, const WriteOptions& options);
template <class T>
Json Write(const Ref<T>& value, const WriteOptions& options);
template <class T>
Json Write(const std::optional<T>& value, const WriteOptions& options);
template <class T>
Json Write(const std::vector<T>& values, const WriteOptions& options);
template <class T, std::size_t N>
Json Write(const std::array<T, N>& values, const WriteOptions& options);

template <class T>
inline constexpr Codec CODEC{
    [](const Json& json, void* value) { return Read(json, *static_cast<T*>(value)); },
    [](const void* value, const WriteOptions& options) { return Write(*static_cast<const T*>(value), options); }};

// Reads `source` when there is one, and otherwise writes `target`.
struct Visitor {
  const Json* source = nullptr;
  Json* target = nullptr;
  WriteOptions options;

  template <class... Values>
  void operator()(std::string_view names, Values&... values) {
    const Field fields[] = {{&values, &CODEC<Values>}...};
    source ? ReadFields(*source, names, fields) : WriteFields(*target, names, fields, options);
  }
};

// Checks the fields that NON_NEGATIVE_FIELDS names, once a record has been read.
struct NegativeCheck {
  template <class... Counts>
  void operator()(std::string_view names, const Counts&... counts) {
    static_assert((std::is_integral_v<Counts> && ...), "only a whole number is kept from going below zero");
    const std::int64_t values[] = {counts...};
    RefuseNegative(names, values);
  }
};

template <class T>
bool Read(const Json& json, T& value) {
  if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (json.IsText()) {
        const auto named = TryParseEnum<T>(json.AsText());
        if (named) value = *named;
        return named.has_value();
      }
    }
    int number = 0;
    if (!Read(json, number)) return false;
    value = static_cast<T>(number);
    return true;
  } else {
    if (!json.IsObject()) return false;
    Visitor reader{.source = &json};
    value.VisitFields(reader);
    if constexpr (requires(NegativeCheck & check) { value.VisitNonNegativeFields(check); }) {
      NegativeCheck check;
      value.VisitNonNegativeFields(check);
    }
    return true;
  }
}

template <class T>
bool Read(const Json& json, Ref<T>& value) {
  const auto record = MakeRef<std::remove_const_t<T>>();
  if (!Read(json, *record)) return false;
  value = record;
  return true;
}

template <class T>
bool Read(const Json& json, std::optional<T>& value) {
  T present{};
  if (!Read(json, present)) return false;
  value = std::move(present);
  return true;
}

// Whether a null entry of a list keeps its place, as a default value: the position of a number or a text may carry
// meaning. A null record is dropped.
template <class T>
inline constexpr bool KEEPS_NULL_IN_PLACE =
    std::is_scalar_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>;
template <class T>
inline constexpr bool KEEPS_NULL_IN_PLACE<std::optional<T>> = true;

// Reads one entry of a list. A null stands for a default value.
template <class T>
void ReadEntry(const Json& json, std::size_t index, T& value) {
  if (json.IsNull()) return;
  bool fits = false;
  try {
    fits = Read(json, value);
  } catch (const UnfitValue& unfit) {
    throw unfit.Under(EntryStep(index));
  }
  if (!fits) throw UnfitValue(EntryStep(index));
}

template <class T>
bool Read(const Json& json, std::vector<T>& values) {
  if (!json.IsArray()) return false;
  std::vector<T> read;
  read.reserve(json.Items().size());
  for (std::size_t index = 0; index < json.Items().size(); ++index) {
    const Json& item = json.Items()[index];
    T value{};
    ReadEntry(item, index, value);
    if (KEEPS_NULL_IN_PLACE<T> || !item.IsNull()) read.push_back(std::move(value));
  }
  values = std::move(read);
  return true;
}

template <class T, std::size_t N>
bool Read(const Json& json, std::array<T, N>& values) {
  if (!json.IsArray()) return false;
  for (std::size_t i = 0; i < N; ++i) ReadEntry(json[static_cast<int>(i)], i, values[i]);
  return true;
}

template <class T>
Json Write(const T& value, const WriteOptions& options) {
  if constexpr (std::is_enum_v<T>) {
    if constexpr (NamedEnum<T>) {
      if (options.enumNames) return EnumName(value);
    }
    return static_cast<int>(value);
  } else if constexpr (std::is_constructible_v<Json, const T&>) {
    return value;
  } else {
    Json object = Json::Object();
    Visitor writer{.target = &object, .options = options};
    const_cast<T&>(value).VisitFields(writer);  // one field list serves both directions; writing changes nothing
    return object;
  }
}

template <class T>
Json Write(const Ref<T>& value, const WriteOptions& options) {
  return !value && options.omitAbsent ? Json() : Write(value.OrEmpty(), options);
}

template <class T>
Json Write(const std::optional<T>& value, const WriteOptions& options) {
  if (value) return Write(*value, options);
  return options.omitAbsent ? Json() : Write(T{}, options);
}

template <class T>
Json Write(const std::vector<T>& values, const WriteOptions& options) {
  Json array = Json::Array();
  for (const T& value : values) array.Add(Write(value, options));
  return array;
}

template <class T, std::size_t N>
Json Write(const std::array<T, N>& values, const WriteOptions& options) {
  return Write(std::vector<T>(values.begin(), values.end()), options);
}

}  // namespace record_json

// A record, or any other type that a field may have, from a JSON value. Throws UnfitValue for a value that does not
// fit.
template <class T>
T FromJson(const Json& json) {
  T value{};
  record_json::Read(json, value);
  return value;
}

template <class T>
Json ToJson(const T& value, const WriteOptions& options = {}) {
  return record_json::Write(value, options);
}

// Absent for a blank text. Throws JsonError, with a message, for a text that is not a JSON object or does not fit.
template <class T>
Ref<T> ReadRecord(std::string_view text) {
  const auto json = record_json::ParseObject(text);
  return json ? FromJson<Ref<T>>(*json) : nullptr;
}

template <class T>
std::string WriteRecord(const T& record, const WriteOptions& options = {}) {
  return ToJson(record, options).Dump();
}

}  // namespace wendle
