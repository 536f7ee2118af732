#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/driver_leaks.h"
#include "platform/sdl/sdl_window.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

// What the graphics driver allocates as a window opens is its own, and it keeps some of it for good.
TEST(GameWindow, IsRefusedADriverThatShowsNothing) {
  const IgnoreDriverLeaks ignoreDriverLeaks;
  for (const char* driver : {"offscreen", "dummy"}) {
    const ScopedVariable video("SDL_VIDEODRIVER", driver);
    try {
      SdlWindow window("", {640, 360}, WindowPlace::Desktop);
      ADD_FAILURE() << "A game window opened on " << driver;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(std::string("only the video driver \"") + driver)) << driver;
    }
  }
  const SdlWindow offscreen("", {640, 360}, WindowPlace::Offscreen);
  EXPECT_EQ(offscreen.Size().width, 640);
}

TEST(GameWindow, GoesBackWhereItWasLeftIfThatIsStillOnADisplay) {
  const IgnoreDriverLeaks ignoreDriverLeaks;
  SdlWindow window("", {640, 360}, WindowPlace::Offscreen);
  const WindowPlacement left{.x = 20, .y = 30, .width = 700, .height = 400};
  EXPECT_EQ(WindowPlacement::Parse(left.Text())->Text(), "20,30,700,400,0");
  for (const char* broken : {"", "1,2,3", "a,b,c,d,e", "1,2,3,4,5,6"}) EXPECT_FALSE(WindowPlacement::Parse(broken));

  ASSERT_TRUE(window.Restore(left));
  EXPECT_EQ(window.Placement().Text(), left.Text());
  for (const WindowPlacement& lost : {WindowPlacement{.x = 90000, .y = 0, .width = 700, .height = 400},
                                      WindowPlacement{.x = 0, .y = -5000, .width = 700, .height = 400},
                                      WindowPlacement{.x = 20, .y = 30, .width = 10, .height = 10}}) {
    EXPECT_FALSE(window.Restore(lost)) << lost.Text();
    EXPECT_EQ(window.Placement().Text(), left.Text());
  }
}

}  // namespace
}  // namespace wendle
