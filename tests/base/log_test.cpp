#include "base/log.h"

#include <gmock/gmock.h>

#include "base/utf8.h"
#include "support/base/test_environment.h"

namespace wendle {
namespace {

// A line keeps its first 4,096 bytes, cut between two characters, and says how many characters it lost.
TEST(TheLog, CutsALongLineAndSaysSo) {
  constexpr std::size_t MAX_LINE_BYTES = 4096;
  const std::string room(MAX_LINE_BYTES - 1, 'a');
  struct Case {
    std::string line;
    std::string written;
  };
  const Case cases[] = {
      {std::string(MAX_LINE_BYTES, 'a'), std::string(MAX_LINE_BYTES, 'a')},
      {std::string(200'000, 'a'),
       std::string(MAX_LINE_BYTES, 'a') + " [cut: " + std::to_string(200'000 - MAX_LINE_BYTES) + " more characters]"},
      {room + "\xE2\x82\xAC" + "bc", room + " [cut: 3 more characters]"},
  };
  for (const Case& a : cases) {
    Log::Warning(a.line);
    EXPECT_EQ(TestEnvironment::Instance().lines.back().text, a.written) << a.line.size();
    EXPECT_EQ(TestEnvironment::Instance().lines.back().level, LogLevel::Warning);
  }
}

}  // namespace
}  // namespace wendle
