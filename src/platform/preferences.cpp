/*
 * Keeps the values in one map and notes whether it was changed since the last save. The setters
 * share `Set`, which raises the flag only for a real difference, and `Save` hands the whole map to
 * `Store`.
 */
#include "platform/preferences.h"

#include <utility>

namespace wendle {
namespace {

template <typename T>
const T* FindValue(const Preferences::Values& values, std::string_view key) {
  const auto entry = values.find(key);
  // A missing key and a value of the other type both give null, so the getters need only one test.
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

bool Preferences::HasKey(std::string_view key) const { return values_.contains(key); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = FindValue<int>(values_, key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = FindValue<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
  if (const auto entry = values_.find(key); entry != values_.end()) {
    values_.erase(entry);
    changed_ = true;
  }
}

void Preferences::Save() {
  if (std::exchange(changed_, false)) Store(values_);
}

void Preferences::Set(std::string_view key, Value value) {
  // Writing 5 over 5 changes nothing, but the text "5" over the number 5 does, since variants of
  // different types are unequal.
  if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

}  // namespace wendle
