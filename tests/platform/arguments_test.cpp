#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "platform/linux/secret_arguments.h"
#include "support/base/temporary_folder.h"
#include "support/platform/real_system.h"

// As the game and its starter do.
WENDLE_BLANKS_SECRET_ARGUMENTS_AS_IT_LOADS;

namespace wendle {
namespace {

using testing::ElementsAre;

TEST(TheCommandLine, KeepsNoSecretWhereOtherUsersReadIt) {
  std::vector<std::string> line{"--local", "-token", "launcher-secret", "WENDLE://auth/callback?accountTokenId=t"};
  std::vector<char*> argv;
  for (std::string& argument : line) argv.push_back(argument.data());
  const ScopedVariable token("WENDLE_LAUNCHER_TOKEN", "from-play");
  const ScopedVariable link("WENDLE_LINK", "wendle://auth/callback?accountTokenId=u");

  std::vector<std::string> arguments = TakeArguments(argv);
  TakeSecretVariables(arguments);
  EXPECT_THAT(arguments, ElementsAre("--local", "-token", "launcher-secret", "WENDLE://auth/callback?accountTokenId=t",
                                     "-token", "from-play", "wendle://auth/callback?accountTokenId=u"));
  EXPECT_EQ(std::string(argv[0]), "--local");
  EXPECT_EQ(std::string(argv[1]), "-token");
  EXPECT_EQ(std::string(argv[2], line[2].size()), std::string(line[2].size(), '\0'));
  EXPECT_EQ(std::string(argv[3], line[3].size()), std::string(line[3].size(), '\0'));
  EXPECT_EQ(std::getenv("WENDLE_LAUNCHER_TOKEN"), nullptr);
  EXPECT_EQ(std::getenv("WENDLE_LINK"), nullptr);
}

// What starts the game hands it the secrets in its environment, and the game takes them from there.
TEST(TheCommandLine, ItsSecretsReachTheGameInItsEnvironment) {
  const ScopedVariable noToken("WENDLE_LAUNCHER_TOKEN", nullptr);
  const ScopedVariable noLink("WENDLE_LINK", nullptr);
  std::vector<std::string> arguments =
      MoveSecretsToEnvironment({"--local", "-token", "t", "Wendle://auth/callback?accountTokenId=a", "wendle://other",
                                "--scene", "Lab", "-token", "from-the-environment"});
  EXPECT_THAT(arguments, ElementsAre("--local", "--scene", "Lab"));
  TakeSecretVariables(arguments);
  EXPECT_THAT(arguments,
              ElementsAre("--local", "--scene", "Lab", "-token", "t", "Wendle://auth/callback?accountTokenId=a"));
  EXPECT_EQ(std::getenv("WENDLE_LAUNCHER_TOKEN"), nullptr);
  EXPECT_EQ(std::getenv("WENDLE_LINK"), nullptr);
}

// Started again with secrets on its command line, this test program reads that line as every other user can: it is
// blank before the program's own code has run at all.
TEST(TheCommandLine, IsBlankedAsTheProgramLoads) {
  if (const char* file = std::getenv("OWN_COMMAND_LINE")) {
    ReplaceFile(file, ReadFile("/proc/self/cmdline").value_or(""));
    return;
  }
  const TemporaryFolder folder;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  RunCommand("OWN_COMMAND_LINE=" + folder / "line " + self +
             " --gtest_filter=TheCommandLine.IsBlankedAsTheProgramLoads -token launcher-secret"
             " 'wendle://auth/callback?accountTokenId=link-secret' >/dev/null");
  const std::string line = ReadFile(folder / "line").value_or("");
  EXPECT_TRUE(Contains(line, "-token")) << line;
  EXPECT_FALSE(Contains(line, "secret")) << line;
}

}  // namespace
}  // namespace wendle
