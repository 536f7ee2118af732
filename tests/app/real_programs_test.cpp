#include "support/game/real_programs.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace wendle
