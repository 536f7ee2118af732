/*
 * Reads the path, query values and headers out of a request as it was sent, and builds the plain
 * answers.
 */
#include "devserver/core/http.h"

#include "base/encoding.h"
#include "base/text.h"

namespace wendle::devserver {

// The cut comes before the unescaping, so an escaped question mark stays part of the path.
std::string Request::Path() const { return UnescapeUri(target.substr(0, target.find('?'))); }

std::string Request::Query(std::string_view name) const {
  const size_t start = target.find('?');
  if (start == target.npos) return "";
  // Pairs are split while still escaped: "a=1%262" gives "1&2" for "a". A pair without "=" is
  // passed over.
  for (const std::string& pair : Split(target.substr(start + 1), '&')) {
    const size_t equals = pair.find('=');
    if (equals != pair.npos && pair.substr(0, equals) == name) return UnescapeForm(pair.substr(equals + 1));
  }
  return "";
}

std::string Request::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return "";
}

Response Response::Text(int status, std::string text) {
  return {.status = status, .contentType = "text/plain; charset=utf-8", .body = std::move(text)};
}

Response Response::Redirect(std::string address) {
  Response response = Text(Status::SEE_OTHER, "");
  response.headers.emplace_back("Location", std::move(address));
  return response;
}

}  // namespace wendle::devserver
