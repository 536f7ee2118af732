// Keeps secrets between runs, out of the reach of other users.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

class ProtectedStorage {
 public:
  virtual ~ProtectedStorage() = default;

  virtual std::optional<std::string> Get(std::string_view key) = 0;
  virtual void Set(std::string_view key, std::string_view value) = 0;
  virtual void Delete(std::string_view key) = 0;

  bool Has(std::string_view key) { return Get(key).has_value(); }
};

}  // namespace wendle
