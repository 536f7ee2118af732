#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/sdl/sdl_window.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

TEST(GameWindow, IsRefusedADriverThatShowsNothing) {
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

}  // namespace
}  // namespace wendle
