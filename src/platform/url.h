// An absolute address taken apart, so that no check of an address rests on comparing prefixes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

struct Url {
  // Accepts any scheme. Nothing for a relative or malformed address, one with white space or a backslash in it, or one
  // that carries a user name, which serves only to disguise the host.
  static std::optional<Url> Parse(std::string_view text);

  bool HasSameOrigin(const Url& other) const;
  bool IsWeb() const { return scheme == "http" || scheme == "https"; }
  bool IsLoopback() const;

  std::string scheme;  // Lower case.
  std::string host;    // Lower case.
  int port = 0;        // The scheme's usual one when none is written; 0 when it has none.
  std::string path;    // The rest is still escaped, and without the "?" and "#".
  std::string query;
  std::string fragment;
};

}  // namespace wendle
