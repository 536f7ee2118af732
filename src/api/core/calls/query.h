// The values that a GET carries in its address. All of them are escaped.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wendle {

enum class Escaping {
  Plain,   // RFC 3986, but "," stays, since it joins lists of ids
  Strict,  // RFC 3986
  Form,    // "+" for a space, and lower-case digits
};

struct QueryValue {
  QueryValue(std::string_view name, std::string text) : key(name), value(std::move(text)) {}
  QueryValue(std::string_view name, int number) : key(name), value(std::to_string(number)) {}

  std::string key;
  std::string value;
};

using Query = std::vector<QueryValue>;

// "?a=1&b=2", or nothing for an empty query.
std::string WriteQuery(const Query& query, Escaping escaping);

}  // namespace wendle
