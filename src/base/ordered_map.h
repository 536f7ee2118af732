// A map that keeps its entries in the order they were first added.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace wendle {

// Look-ups walk the entries, which beats hashing for the few dozen that such maps hold.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) Set(key, value);
  }

  const Value* Find(KeyView key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(KeyView key) const { return Find(key) != nullptr; }

  const Value& At(KeyView key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map");
  }

  // Adds a default value for a new key.
  Value& operator[](KeyView key) {
    if (Value* value = Find(key)) return *value;
    return entries_.emplace_back(Key(key), Value{}).second;
  }

  // False, and no change, when the key is there already.
  bool Add(Key key, Value value) {
    if (Contains(key)) return false;
    entries_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  // A key that is there already keeps its place.
  Value& Set(Key key, Value value) {
    if (Value* existing = Find(key)) return *existing = std::move(value);
    return entries_.emplace_back(std::move(key), std::move(value)).second;
  }

  bool Remove(Key key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace wendle
