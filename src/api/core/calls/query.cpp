/*
 * Turns a list of key and value pairs into the query part of an address, escaping the values and
 * writing the keys as they are.
 */
#include "api/core/calls/query.h"

#include "base/encoding.h"

namespace wendle {
namespace {

std::string EscapeQueryValue(std::string_view value, Escaping escaping) {
  return escaping == Escaping::Form ? EscapeForm(value) : EscapeUri(value, escaping == Escaping::Plain ? "," : "");
}

}  // namespace

std::string WriteQuery(const Query& query, Escaping escaping) {
  std::string text;
  for (const auto& [key, value] : query)
    text += (text.empty() ? "?" : "&") + key + "=" + EscapeQueryValue(value, escaping);
  return text;
}

}  // namespace wendle
