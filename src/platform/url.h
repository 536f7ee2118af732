// An absolute address taken apart, so that no check of an address rests on comparing prefixes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

struct Url {
  // Accepts any scheme followed by "//" and a host. Nothing for a relative or malformed address, one with white space,
  // a control character or a backslash in it, one that carries a user name, which serves only to disguise the host,
  // or a port outside 1 to 65535. A host is a name of letters, digits, "-" and "_" between dots, four decimals, or an
  // IPv6 address in brackets; an escaped or foreign name, or a number in another form ("127.1"), which browsers would
  // read as another host than the one compared, is refused too.
  static std::optional<Url> Parse(std::string_view text);
  // A letter, then letters, digits, "+", "-" and ".": what `Parse` takes before "://".
  static bool IsScheme(std::string_view text);

  bool HasSameOrigin(const Url& other) const;
  bool IsWeb() const { return scheme == "http" || scheme == "https"; }
  bool IsLoopback() const;

  std::string scheme;  // Lower case.
  std::string host;    // Lower case; an IPv6 address in brackets, written the one way that it is printed.
  int port = 0;        // The scheme's usual one when none is written; 0 when it has none.
  std::string path;    // "/" at least, with "." and ".." resolved. The rest is still escaped, and without "?" and "#".
  std::string query;
  std::string fragment;
};

}  // namespace wendle
