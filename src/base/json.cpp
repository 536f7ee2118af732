/*
 * Holds a JSON value as a kind tag beside a number slot, a text, a list of items and a list of
 * members. Booleans and integers share `integer_`, while a real uses `real_` in the same storage,
 * so the kind decides which may be read. Reads of a wrong type or an absent entry end in a
 * fallback or a shared null, and writes through Set and Add first turn the value into the
 * container they need.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/format.h"
#include "base/numbers.h"

namespace wendle {
namespace {

// Answered by reference for every miss, so a chain such as json["a"][0]["b"] needs no checks
// between its steps: a null has no members or items and leads here again.
const Json NOTHING;

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(ParseDouble(FormatNumber(value)).value_or(0)) {}
// JSON has no form for infinity or NaN, so both become 0.
Json::Json(double value) : kind_(Kind::Real), real_(std::isfinite(value) ? value : 0) {}
Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The copy is complete before anything here changes, so `other` may be this value or a part of it.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json& Json::operator=(Json&& other) noexcept {
  // `other` may be a part of this value, so it is taken out before anything is released.
  Json taken(std::move(other));
  kind_ = taken.kind_;
  if (kind_ == Kind::Real) {
    real_ = taken.real_;
  } else {
    integer_ = taken.integer_;
  }
  // The swaps leave the old contents in `taken`, which releases them on return, once this value is
  // whole.
  text_.swap(taken.text_);
  items_.swap(taken.items_);
  members_.swap(taken.members_);
  return *this;
}

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.kind_ = Kind::Array;
  array.items_ = std::move(items);
  return array;
}

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.kind_ = Kind::Object;
  object.members_ = std::move(members);
  return object;
}

Json Json::Object() { return Object(std::vector<Member>()); }

bool Json::AsBool(bool fallback) const { return IsBool() ? integer_ != 0 : fallback; }

int Json::AsInt(int fallback) const {
  const std::int64_t value = AsInt64(fallback);
  return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  if (kind_ == Kind::Integer) return integer_;
  // Reals of 2^63 and more do not fit the integer, so the bound is tested before the conversion.
  return kind_ == Kind::Real && std::abs(real_) < 0x1p63 ? TruncateToInt64(real_) : fallback;
}

float Json::AsFloat(float fallback) const {
  const auto value = static_cast<float>(AsDouble(fallback));
  return std::isfinite(value) ? value : fallback;
}

double Json::AsDouble(double fallback) const {
  if (kind_ == Kind::Integer) return static_cast<double>(integer_);
  return kind_ == Kind::Real ? real_ : fallback;
}

std::string Json::AsText(std::string_view fallback) const {
  if (IsText()) return text_;
  return IsNumber() ? Dump() : std::string(fallback);
}

const Json* Json::Find(std::string_view key) const {
  // Searched from the back, so {"a":1,"a":2} answers 2.
  for (const Member* member = members_.data() + members_.size(); member != members_.data();) {
    if ((--member)->key == key) return &member->value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : NOTHING;
}

const Json& Json::operator[](int index) const {
  return index >= 0 && index < std::ssize(items_) ? items_[index] : NOTHING;
}

Json& Json::Set(std::string_view key, Json value) {
  // Whatever else the value held is dropped here.
  if (!IsObject()) *this = Object();
  if (Json* existing = Find(key)) return *existing = std::move(value);
  return members_.emplace_back(Member{std::string(key), std::move(value)}).value;
}

Json& Json::Add(Json item) {
  if (!IsArray()) *this = Array();
  return items_.emplace_back(std::move(item));
}

void Json::Remove(std::string_view key) {
  // The key is copied because it may view a member's own key, which the erasing moves or destroys.
  // Every duplicate goes, or an earlier one would come to light.
  std::erase_if(members_, [name = std::string(key)](const Member& member) { return member.key == name; });
}

bool Json::operator==(const Json& other) const {
  // An integer and a real compare as doubles, so 1 equals 1.0.
  if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
  const auto sameMember = [](const Member& a, const Member& b) { return a.key == b.key && a.value == b.value; };
  // Kinds without a number keep `integer_` at 0, so comparing it does them no harm. Members are
  // compared in order: the same keys in another order are unequal.
  return (kind_ == Kind::Real ? real_ == other.real_ : integer_ == other.integer_) && text_ == other.text_ &&
         items_ == other.items_ && std::ranges::equal(members_, other.members_, sameMember);
}

}  // namespace wendle
