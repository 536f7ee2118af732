// The decoded names and values of an address's query. Names are compared without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendle {

class QueryParameters {
 public:
  explicit QueryParameters(std::string_view query);

  // All values of the name, joined by commas: a repeated parameter thus matches no expected value.
  std::optional<std::string> Joined(std::string_view name) const;
  std::optional<std::string> FirstNonEmpty(std::string_view name) const;

  // In place of all earlier values of the name.
  void Set(std::string_view name, std::string_view value);
  std::string ToString() const;

 private:
  struct Parameter {
    std::string name;
    std::string value;
  };

  std::vector<std::string> ValuesOf(std::string_view name) const;

  std::vector<Parameter> parameters_;
};

}  // namespace wendle
