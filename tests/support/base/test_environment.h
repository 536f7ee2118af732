// What every test starts with: a clock that stands still, seeded chance and a log that is watched for errors.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"

namespace wendle {

// The test programs make one around each test; a benchmark makes its own.
class TestEnvironment : public Service<TestEnvironment> {
 public:
  // Wednesday, 9 December 2026, 12:00 UTC.
  static constexpr std::int64_t START_MS = 1'796'817'600'000;
  static constexpr std::uint64_t SEED = 20261209;

  struct Line {
    LogLevel level;
    std::string text;
  };

  TestEnvironment();

  // Logged errors that no ExpectError or AllowErrors covers, and expected ones that never came.
  std::vector<std::string> Complaints() const;

  ManualClock clock{START_MS};
  Chance chance{SEED};
  // The server's threads log beside the game's: lines are written, counted and judged under `linesLock`.
  std::vector<Line> lines;
  mutable std::mutex linesLock;
  std::vector<std::string> expectedErrors;
  std::vector<std::string> allowedErrors;

 private:
  Log log_;
};

inline ManualClock& TestClock() { return TestEnvironment::Instance().clock; }

// By the end of the test an error that contains this text must have been logged.
void ExpectError(std::string piece);
// Errors that contain this text may be logged.
void AllowErrors(std::string piece);
// How many lines, of any level, contain this text.
int CountLogged(std::string_view piece);

}  // namespace wendle
