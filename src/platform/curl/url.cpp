#include "platform/url.h"

#include <curl/curl.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "platform/c_handle.h"

namespace wendle {
namespace {

std::optional<std::string> Piece(CURLU* parsed, CURLUPart piece, unsigned flags = 0) {
  char* text = nullptr;
  if (curl_url_get(parsed, piece, &text, flags) != CURLUE_OK) return std::nullopt;
  const CHandle<char, curl_free> owned(text);
  return text;
}

// Browsers and libraries disagree on what these mean, and so on where such an address leads.
bool IsAmbiguous(unsigned char character) { return character <= ' ' || character == '\x7f' || character == '\\'; }

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const CHandle<CURLU, curl_url_cleanup> parsed(curl_url());
  if (!parsed || std::ranges::any_of(text, IsAmbiguous) ||
      curl_url_set(parsed.get(), CURLUPART_URL, std::string(text).c_str(),
                   CURLU_NON_SUPPORT_SCHEME | CURLU_DISALLOW_USER) != CURLUE_OK) {
    return std::nullopt;
  }
  return Url{.scheme = ToLower(Piece(parsed.get(), CURLUPART_SCHEME).value_or("")),
             .host = ToLower(Piece(parsed.get(), CURLUPART_HOST).value_or("")),
             .port = ParseInt(Piece(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT).value_or("")).value_or(0),
             .path = Piece(parsed.get(), CURLUPART_PATH).value_or("/"),
             .query = Piece(parsed.get(), CURLUPART_QUERY).value_or(""),
             .fragment = Piece(parsed.get(), CURLUPART_FRAGMENT).value_or("")};
}

bool Url::HasSameOrigin(const Url& other) const {
  return scheme == other.scheme && host == other.host && port == other.port;
}

bool Url::IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }

}  // namespace wendle
