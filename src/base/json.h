// A JSON value whose objects keep their key order. Reading never fails: what is missing or of another type is null.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_limits.h"

namespace wendle {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Integer, Real, Text, Array, Object };
  struct Member;

  static constexpr std::size_t MAX_DEPTH = 128;

  Json();
  Json(std::nullptr_t);
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  // Json::Object({{"id", id}, {"level", 3}})
  static Json Object(std::vector<Member> members);
  static Json Object();

  // Throws JsonError with a message for any text that is not JSON, is nested deeper than MAX_DEPTH or goes beyond the
  // limits.
  static Json Parse(std::string_view text, const json_limits::Limits& limits = {});
  static std::optional<Json> TryParse(std::string_view text, const json_limits::Limits& limits = {});
  // Compact, valid UTF-8.
  std::string Dump() const;

  Kind GetKind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // Each answers its fallback for a value of another type. Integers drop a fraction and fall back when out of range;
  // a number read as text gives its digits.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsText(std::string_view fallback = {}) const;

  // Empty unless this is an array, or an object.
  const std::vector<Json>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }
  std::vector<Json>& Items() { return items_; }
  std::vector<Member>& Members() { return members_; }

  // Of duplicate keys the last one counts.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json& operator[](std::string_view key) const;
  const Json& operator[](int index) const;

  // Set makes this an object and Add an array, if it is not one yet. Both answer the stored value.
  Json& Set(std::string_view key, Json value);
  Json& Add(Json item);
  void Remove(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  Kind kind_ = Kind::Null;
  union {
    std::int64_t integer_ = 0;
    double real_;
  };
  std::string text_;
  std::vector<Json> items_;
  std::vector<Member> members_;
};

struct Json::Member {
  std::string key;
  Json value;
};

// The text as it stands between the quotes of a JSON string.
std::string EscapeJson(std::string_view text);

}  // namespace wendle
