#include "base/log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace wendle {

void Log::Write(LogLevel level, std::string_view line) {
  Exists() ? Instance().sink_(level, line) : WriteToStandardError(level, line);
}

void Log::WriteToStandardError(LogLevel level, std::string_view line) {
  constexpr const char* NAMES[] = {"info", "warning", "error"};
  // Lines quote the server, which must not be able to steer the terminal.
  std::string text(line);
  const auto isControl = [](unsigned char c) { return c < ' ' && c != '\n'; };
  std::ranges::replace_if(text, isControl, ' ');
  std::fprintf(stderr, "%s: %s\n", NAMES[static_cast<int>(level)], text.c_str());
}

}  // namespace wendle
