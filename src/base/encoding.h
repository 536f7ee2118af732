// Bytes as text and back: Base64, hexadecimal and the escapes of web addresses and pages. Bytes are held in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

std::string Base64Encode(std::string_view bytes);
// None unless the text is padded Base64 of the standard alphabet; white space is skipped.
std::optional<std::string> Base64Decode(std::string_view text);
// With "-" and "_", and written without padding.
std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64UrlDecode(std::string_view text);

// Lower case.
std::string HexEncode(std::string_view bytes);

// RFC 3986: all but letters, digits, "-._~" and the characters of `keep` becomes %XX.
std::string EscapeUri(std::string_view text, std::string_view keep = {});
// As a web form does: a space becomes "+", and the hexadecimal digits are lower case.
std::string EscapeForm(std::string_view text);
// A malformed escape stays as it is. UnescapeForm also turns "+" into a space.
std::string UnescapeUri(std::string_view text);
std::string UnescapeForm(std::string_view text);

std::string EscapeHtml(std::string_view text);

}  // namespace wendle
