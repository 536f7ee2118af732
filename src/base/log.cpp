#include "base/log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "base/held_log.h"
#include "base/utf8.h"

namespace wendle {
namespace {

// Lines quote the server, whose texts may be of any length: a longer line keeps its start, and ends in a mark that
// says how much was left out.
constexpr std::size_t MAX_LINE_BYTES = 4096;

thread_local std::vector<HeldLine>* held = nullptr;

// Cut between two characters, so that the kept part is still whole text.
std::string Shortened(std::string_view line) {
  std::size_t kept = MAX_LINE_BYTES;
  while (kept > 0 && (static_cast<unsigned char>(line[kept]) & 0xC0) == 0x80) --kept;
  const std::size_t left = CharacterCount(line.substr(kept));
  return std::string(line.substr(0, kept)) + " [cut: " + std::to_string(left) + " more characters]";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  const std::string shortened = line.size() > MAX_LINE_BYTES ? Shortened(line) : std::string();
  if (!shortened.empty()) line = shortened;
  if (held) return held->push_back({level, std::string(line)});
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

HoldingLog::HoldingLog(std::vector<HeldLine>& lines) : outer_(std::exchange(held, &lines)) {}

HoldingLog::~HoldingLog() { held = outer_; }

void WriteHeld(const std::vector<HeldLine>& lines) {
  for (const HeldLine& line : lines) {
    switch (line.level) {
      case LogLevel::Info: Log::Info(line.text); break;
      case LogLevel::Warning: Log::Warning(line.text); break;
      case LogLevel::Error: Log::Error(line.text); break;
    }
  }
}

}  // namespace wendle
