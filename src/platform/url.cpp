#include "platform/url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "base/text.h"

namespace wendle {
namespace {

constexpr int LARGEST_PORT = 65535;
constexpr int LARGEST_OCTET = 255;
constexpr std::size_t OCTETS = 4;

bool IsLetter(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}
bool IsDigit(char character) { return character >= '0' && character <= '9'; }
bool IsHexDigit(char character) {
  return IsDigit(character) || (character >= 'a' && character <= 'f') || (character >= 'A' && character <= 'F');
}

// Browsers and libraries disagree on what these mean, and so on where such an address leads.
bool IsAmbiguous(unsigned char character) { return character <= ' ' || character == '\x7f' || character == '\\'; }

int UsualPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  return 0;
}

// Browsers read a name that ends in a number as an IPv4 address, in any of several forms ("127.1", "0x7f000001",
// "0177.0.0.1"), each a different host for a comparison of names. Only the plain four decimals are taken.
bool EndsInNumber(std::string_view label) {
  if (IsDigits(label)) return true;
  return label.size() >= 2 && label[0] == '0' && (label[1] == 'x' || label[1] == 'X') &&
         std::ranges::all_of(label.substr(2), IsHexDigit);
}

bool IsPlainIpv4(const std::vector<std::string>& labels) {
  return labels.size() == OCTETS && std::ranges::all_of(labels, [](const std::string& label) {
           int value = 0;
           const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value);
           return IsDigits(label) && error == std::errc() && end == label.data() + label.size() &&
                  value <= LARGEST_OCTET && (label.size() == 1 || label[0] != '0');
         });
}

// Letters, digits, hyphens and underscores between dots, no label empty. Escapes and other letters are refused: a
// browser would decode or map them to another name than the one compared.
std::optional<std::string> NameHost(std::string_view text) {
  const auto allowed = [](char character) {
    return IsLetter(character) || IsDigit(character) || character == '-' || character == '_';
  };
  const std::vector<std::string> labels = Split(text, '.');
  for (const std::string& label : labels) {
    if (label.empty() || !std::ranges::all_of(label, allowed)) return std::nullopt;
  }
  if (EndsInNumber(labels.back()) && !IsPlainIpv4(labels)) return std::nullopt;
  return ToLower(text);
}

// In brackets, written the one way that the address is printed, so that one address is one host.
std::optional<std::string> Ipv6Host(std::string_view inside) {
  const auto allowed = [](char character) { return IsHexDigit(character) || character == ':' || character == '.'; };
  std::array<unsigned char, 16> address{};
  std::array<char, INET6_ADDRSTRLEN> printed{};
  if (inside.empty() || !std::ranges::all_of(inside, allowed) ||
      inet_pton(AF_INET6, std::string(inside).c_str(), address.data()) != 1 ||
      !inet_ntop(AF_INET6, address.data(), printed.data(), printed.size())) {
    return std::nullopt;
  }
  return "[" + std::string(printed.data()) + "]";
}

// Digits from 1 to 65535, or nothing for the scheme's usual port.
std::optional<int> Port(std::string_view text, std::string_view scheme) {
  if (text.empty()) return UsualPort(scheme);
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (!IsDigits(text) || error != std::errc() || end != text.data() + text.size() || port < 1 || port > LARGEST_PORT) {
    return std::nullopt;
  }
  return port;
}

// The host and port between "//" and the path. A user name is refused, since it serves only to disguise the host.
bool ReadAuthority(std::string_view authority, Url& url) {
  if (authority.find('@') != std::string_view::npos) return false;
  std::optional<std::string> host;
  std::string_view port;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = Ipv6Host(authority.substr(1, close - 1));
    const std::string_view rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return false;
    port = rest.substr(std::min<std::size_t>(1, rest.size()));
  } else {
    const std::size_t colon = authority.find(':');
    host = NameHost(authority.substr(0, colon));
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  const std::optional<int> number = Port(port, url.scheme);
  if (!host || !number) return false;
  url.host = std::move(*host);
  url.port = *number;
  return true;
}

// "." and "..", also escaped, as browsers read them.
bool IsDot(std::string_view segment) { return segment == "." || EqualsIgnoreCase(segment, "%2e"); }
bool IsDotDot(std::string_view segment) {
  const std::string lower = ToLower(segment);
  return lower == ".." || lower == ".%2e" || lower == "%2e." || lower == "%2e%2e";
}

// The path with its "." and ".." segments resolved, so that no check of a path can be walked out of.
std::string ResolvedPath(std::string_view path) {
  if (path.empty()) return "/";
  std::vector<std::string_view> kept;
  bool endsInFolder = false;
  std::size_t start = 1;
  for (;;) {
    const std::size_t end = path.find('/', start);
    const std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
    const bool last = end == std::string_view::npos;
    endsInFolder = false;
    if (IsDot(segment)) {
      endsInFolder = last;
    } else if (IsDotDot(segment)) {
      if (!kept.empty()) kept.pop_back();
      endsInFolder = last;
    } else {
      kept.push_back(segment);
    }
    if (last) break;
    start = end + 1;
  }
  std::string resolved;
  for (const std::string_view segment : kept) (resolved += '/') += segment;
  if (endsInFolder || resolved.empty()) resolved += '/';
  return resolved;
}

}  // namespace

bool Url::IsScheme(std::string_view text) {
  const auto allowed = [](char character) {
    return IsLetter(character) || IsDigit(character) || character == '+' || character == '-' || character == '.';
  };
  return !text.empty() && IsLetter(text.front()) && std::ranges::all_of(text, allowed);
}

std::optional<Url> Url::Parse(std::string_view text) {
  if (std::ranges::any_of(text, IsAmbiguous)) return std::nullopt;
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || !IsScheme(text.substr(0, colon)) || text.substr(colon + 1, 2) != "//") {
    return std::nullopt;
  }
  Url url;
  url.scheme = ToLower(text.substr(0, colon));
  text.remove_prefix(colon + 3);

  const std::size_t hash = text.find('#');
  if (hash != std::string_view::npos) {
    url.fragment = text.substr(hash + 1);
    text = text.substr(0, hash);
  }
  const std::size_t question = text.find('?');
  if (question != std::string_view::npos) {
    url.query = text.substr(question + 1);
    text = text.substr(0, question);
  }
  const std::size_t slash = text.find('/');
  if (!ReadAuthority(text.substr(0, slash), url)) return std::nullopt;
  url.path = ResolvedPath(slash == std::string_view::npos ? "" : text.substr(slash));
  return url;
}

bool Url::HasSameOrigin(const Url& other) const {
  return scheme == other.scheme && host == other.host && port == other.port;
}

bool Url::IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }

}  // namespace wendle
