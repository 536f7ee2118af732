#include "support/game/real_programs.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "base/files.h"

namespace wendle {
namespace {

TEST(RealPrograms, APlayerSignsInEntersAStageLeavesItAndQuits) {
  RealPrograms programs;
  const pid_t game = programs.StartGame("newcomer");
  ASSERT_TRUE(programs.ClickUntilCalled({"Button_WildHunt", "Button_Battle"}, "initiate-battle")) << programs.Log();
  ASSERT_TRUE(programs.ClickUntilCalled({"Button_Menu", "Button_GiveUp"}, "end-battle")) << programs.Log();
  EXPECT_TRUE(programs.Quit(game)) << programs.Log();
  EXPECT_THAT(programs.Log(), testing::Not(testing::HasSubstr("error: ")));
}

TEST(RealPrograms, TheGameListsItsArgumentsAndEnds) {
  const std::string command = ProgramFolder() + "/wendle --help";
  std::FILE* output = popen(command.c_str(), "r");
  ASSERT_NE(output, nullptr);
  std::string text;
  char block[1024];
  while (const size_t count = std::fread(block, 1, sizeof block, output)) text.append(block, count);
  EXPECT_EQ(pclose(output), 0);
  for (const char* argument : {"usage: wendle", "--local", "--scene", "-token", "--print-host", "--help"}) {
    EXPECT_THAT(text, testing::HasSubstr(argument));
  }
}

}  // namespace
}  // namespace wendle
