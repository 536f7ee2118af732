#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/linux/secret_arguments.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

using testing::ElementsAre;

TEST(TheCommandLine, KeepsNoSecretWhereOtherUsersReadIt) {
  std::vector<std::string> line{"--local", "-token", "launcher-secret", "WENDLE://auth/callback?accountTokenId=t"};
  std::vector<char*> argv;
  for (std::string& argument : line) argv.push_back(argument.data());
  const ScopedVariable environment("WENDLE_LAUNCHER_TOKEN", "from-play");

  EXPECT_THAT(TakeArguments(argv), ElementsAre("--local", "-token", "launcher-secret",
                                               "WENDLE://auth/callback?accountTokenId=t", "-token", "from-play"));
  EXPECT_EQ(std::string(argv[0]), "--local");
  EXPECT_EQ(std::string(argv[1]), "-token");
  EXPECT_EQ(std::string(argv[2], line[2].size()), std::string(line[2].size(), '\0'));
  EXPECT_EQ(std::string(argv[3], line[3].size()), std::string(line[3].size(), '\0'));
  EXPECT_EQ(std::getenv("WENDLE_LAUNCHER_TOKEN"), nullptr);
}

}  // namespace
}  // namespace wendle
