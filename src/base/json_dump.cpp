/*
 * Writes a Json tree as compact text by walking it depth first and appending everything to one
 * string. Members go out in their stored order, duplicates included. Keys, text values and
 * EscapeJson share one escaping routine, so they follow the same rules.
 */
#include <algorithm>
#include <utility>

#include "base/encoding.h"
#include "base/format.h"
#include "base/json.h"
#include "base/utf8.h"

namespace wendle {
namespace {

void AppendEscaped(std::string& out, std::string_view text) {
  // Keys and most texts are plain throughout, and go in one piece.
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  // The loop below starts at the first character that is not plain; without one, `position` is the
  // text's length and the loop is skipped.
  std::size_t position = std::ranges::find_if_not(text, isPlain) - text.begin();
  out += text.substr(0, position);
  while (position < text.size()) {
    switch (const char32_t character = NextCharacter(text, position)) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (character < ' ') {
          out += "\\u00" + HexEncode(text.substr(position - 1, 1));
        } else {
          AppendCharacter(out, character);
        }
    }
  }
}

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  AppendEscaped(out, text);
  out += '"';
}

void Append(std::string& out, const Json& json) {
  const char* separator = "";
  switch (json.GetKind()) {
    case Json::Kind::Null: out += "null"; break;
    case Json::Kind::Bool: out += json.AsBool() ? "true" : "false"; break;
    case Json::Kind::Integer: out += std::to_string(json.AsInt64()); break;
    // The constructor of Json has replaced infinity and NaN by 0, so neither gets here.
    case Json::Kind::Real: out += FormatNumber(json.AsDouble()); break;
    case Json::Kind::Text: AppendQuoted(out, json.AsText()); break;
    case Json::Kind::Array:
      out += '[';
      for (const Json& item : json.Items()) {
        // The exchange yields "" before the first item and "," before each later one, so [1,2]
        // gets one comma and an empty list none.
        out += std::exchange(separator, ",");
        Append(out, item);
      }
      out += ']';
      break;
    case Json::Kind::Object:
      out += '{';
      for (const auto& [key, value] : json.Members()) {
        out += std::exchange(separator, ",");
        AppendQuoted(out, key);
        out += ':';
        Append(out, value);
      }
      out += '}';
      break;
  }
}

}  // namespace

std::string Json::Dump() const {
  std::string out;
  Append(out, *this);
  return out;
}

std::string EscapeJson(std::string_view text) {
  std::string out;
  AppendEscaped(out, text);
  return out;
}

}  // namespace wendle
