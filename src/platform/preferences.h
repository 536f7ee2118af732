// The player's local choices: an integer or a text for each key, kept between runs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace wendle {

// On its own it keeps the values in memory; a subclass gives them a place to last.
class Preferences {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  virtual ~Preferences() = default;

  bool HasKey(std::string_view key) const;

  // The fallback also stands in for a value of the other kind.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Stores what has changed. `Platform::Update` calls this every frame.
  void Save();

  const Values& All() const { return values_; }

 protected:
  void Restore(Values values) { values_ = std::move(values); }

 private:
  virtual void Store(const Values& /*values*/) {}
  void Set(std::string_view key, Value value);

  Values values_;
  bool changed_ = false;
};

}  // namespace wendle
