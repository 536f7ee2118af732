/*
 * Collects every logged line while a test runs and compares the errors among them with those the
 * test announced. ExpectError and AllowErrors add to the living environment's lists, and
 * Complaints judges the lines against both at the end.
 */
#include "support/base/test_environment.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"

namespace wendle {

TestEnvironment::TestEnvironment()
    : log_([this](LogLevel level, std::string_view text) {
        // `log_` is declared last, so the lines and their lock exist before the first call can
        // arrive.
        const std::scoped_lock lock(linesLock);
        lines.push_back({level, std::string(text)});
        if (std::getenv("WENDLE_TEST_LOG")) Log::WriteToStandardError(level, text);
      }) {}

std::vector<std::string> TestEnvironment::Complaints() const {
  const std::scoped_lock lock(linesLock);
  std::vector<std::string> complaints;
  // Starts as all the expected pieces and loses each one that an error contains. One line can meet
  // several of them, and what is left never came.
  std::vector<std::string> missing = expectedErrors;
  for (const Line& line : lines) {
    if (line.level != LogLevel::Error) continue;
    const auto matches = [&](const std::string& piece) { return Contains(line.text, piece); };
    std::erase_if(missing, matches);
    if (std::ranges::none_of(expectedErrors, matches) && std::ranges::none_of(allowedErrors, matches)) {
      complaints.push_back("Unexpected error in the log: " + line.text);
    }
  }
  for (const std::string& piece : missing) complaints.push_back("Expected an error in the log with: " + piece);
  return complaints;
}

void ExpectError(std::string piece) { TestEnvironment::Instance().expectedErrors.push_back(std::move(piece)); }

void AllowErrors(std::string piece) { TestEnvironment::Instance().allowedErrors.push_back(std::move(piece)); }

int CountLogged(std::string_view piece) {
  const TestEnvironment& environment = TestEnvironment::Instance();
  const std::scoped_lock lock(environment.linesLock);
  const auto matches = [&](const TestEnvironment::Line& line) { return Contains(line.text, piece); };
  // Unlike Complaints, this counts lines of every level.
  return static_cast<int>(std::ranges::count_if(environment.lines, matches));
}

}  // namespace wendle
