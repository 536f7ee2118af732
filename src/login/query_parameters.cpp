/*
 * Splits a query into decoded pairs of name and value, and writes such pairs back as a query.
 * Pairs keep their order and repeats are stored, so it is the lookups, built on ValuesOf, that
 * decide what a repeated name means.
 */
#include "login/query_parameters.h"

#include "base/encoding.h"
#include "base/text.h"

namespace wendle {

QueryParameters::QueryParameters(std::string_view query) {
  for (const std::string& pair : Split(query, '&')) {
    // The first = divides the pair, so a=b=c has the value b=c. Decoding follows the splitting, so
    // an escaped & or = stays inside its value.
    const std::size_t separator = pair.find('=');
    if (separator == 0 || separator == std::string::npos) continue;
    parameters_.push_back({UnescapeForm(pair.substr(0, separator)), UnescapeForm(pair.substr(separator + 1))});
  }
}

std::optional<std::string> QueryParameters::Joined(std::string_view name) const {
  const std::vector<std::string> values = ValuesOf(name);
  if (values.empty()) return std::nullopt;
  return Join(values, ",");
}

std::optional<std::string> QueryParameters::FirstNonEmpty(std::string_view name) const {
  for (const std::string& value : ValuesOf(name)) {
    if (!value.empty()) return value;
  }
  return std::nullopt;
}

// The pair moves to the end: setting A to 3 in a=1&b=2 gives b=2&A=3.
void QueryParameters::Set(std::string_view name, std::string_view value) {
  std::erase_if(parameters_, [name](const Parameter& parameter) { return EqualsIgnoreCase(parameter.name, name); });
  parameters_.push_back({std::string(name), std::string(value)});
}

std::string QueryParameters::ToString() const {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : parameters_) pairs.push_back(EscapeForm(name) + "=" + EscapeForm(value));
  return Join(pairs, "&");
}

std::vector<std::string> QueryParameters::ValuesOf(std::string_view name) const {
  std::vector<std::string> values;
  for (const Parameter& parameter : parameters_) {
    if (EqualsIgnoreCase(parameter.name, name)) values.push_back(parameter.value);
  }
  return values;
}

}  // namespace wendle
