#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/driver_leaks.h"
#include "platform/sdl/sdl_window.h"
#include "support/platform/real_system.h"
#include "support/platform/virtual_display.h"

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

// The game asks for a window larger than some displays: there, it opens as large as fits, in the same proportions.
TEST(GameWindow, OpensFirstWithinTheDisplay) {
  const IgnoreDriverLeaks ignoreDriverLeaks;
  struct Case {
    PixelSize display;
    std::string placement;
  };
  for (const Case& c : {Case{{1024, 768}, "0,96,1024,576,0"}, Case{{800, 1280}, "0,415,800,450,0"},
                        Case{{1920, 1080}, "320,180,1280,720,0"}}) {
    const VirtualDisplay display(c.display);
    const SdlWindow window("", {1280, 720}, WindowPlace::Desktop);
    EXPECT_EQ(window.Placement().Text(), c.placement) << c.display.width << "x" << c.display.height;
  }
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
  // Larger than any display: fitted, and the fitted placement comes back as it is.
  ASSERT_TRUE(window.Restore({.x = 20, .y = 30, .width = 9000, .height = 6000}));
  const WindowPlacement fitted = window.Placement();
  EXPECT_LT(fitted.width, 9000);
  EXPECT_LT(fitted.height, 6000);
  ASSERT_TRUE(window.Restore(fitted));
  EXPECT_EQ(window.Placement().Text(), fitted.Text());
}

TEST(GameWindow, ARestoredPlacementIsFittedToTheDisplayThatHoldsItsTitleBar) {
  const std::vector<PixelRect> displays{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
  const FrameBorders frame{.left = 2, .top = 30, .right = 2, .bottom = 2};
  struct Case {
    WindowPlacement saved;
    std::string fitted;
  };
  for (const Case& c : {
           Case{{.x = 100, .y = 100, .width = 1280, .height = 720}, "100,100,1280,720,0"},
           // Saved on a larger screen: shrunk to the display, frame and all, and moved onto it.
           Case{{.x = 0, .y = 0, .width = 2560, .height = 1440, .maximized = true}, "2,30,1916,1018,1"},
           Case{{.x = 1000, .y = 600, .width = 1280, .height = 720}, "638,328,1280,720,0"},
           // Across two displays: onto the one that holds more of the title bar.
           Case{{.x = 2200, .y = 50, .width = 2000, .height = 900}, "1922,50,1276,900,0"},
           Case{{.x = 1800, .y = 50, .width = 900, .height = 400}, "1922,50,900,400,0"},
       }) {
    const auto fitted = c.saved.FitTo(displays, frame);
    ASSERT_TRUE(fitted) << c.saved.Text();
    EXPECT_EQ(fitted->Text(), c.fitted) << c.saved.Text();
  }
  for (const WindowPlacement& lost : {WindowPlacement{.x = 90000, .y = 0, .width = 700, .height = 400},
                                      WindowPlacement{.x = 3180, .y = 0, .width = 700, .height = 400},
                                      WindowPlacement{.x = 20, .y = 30, .width = 10, .height = 10}}) {
    EXPECT_FALSE(lost.FitTo(displays, frame)) << lost.Text();
  }
}

TEST(GameWindow, FirstPlacementPutsTheWholeFrameInTheMiddleOfTheUsablePart) {
  struct Case {
    PixelRect usable;
    FrameBorders frame;
    std::string placement;
  };
  for (const Case& c : {
           Case{{0, 0, 1024, 768}, {.left = 1, .top = 20, .right = 1, .bottom = 5}, "1,104,1022,574,0"},
           // Below a panel, where the window fits as asked.
           Case{{0, 32, 1920, 1048}, {.left = 2, .top = 30, .right = 2, .bottom = 2}, "320,210,1280,720,0"},
           Case{{1920, 0, 1280, 1024}, {}, "1920,152,1280,720,0"},
       }) {
    EXPECT_EQ(FirstPlacement({1280, 720}, c.usable, c.frame).Text(), c.placement) << c.placement;
  }
}

// The frame as the window manager drew it round the game's window, on the display, and the window's size within it.
struct Framed {
  PixelRect frame;
  PixelSize window;
};
Framed FrameOnTheDisplay() {
  std::vector<int> numbers;
  const std::string extents = RunCommand("xprop -name Wendle _NET_FRAME_EXTENTS 2>&1");
  const std::string client = RunCommand("xwininfo -name Wendle 2>&1");
  for (const std::string& number : Split(extents.substr(extents.find('=') + 1), ',')) {
    numbers.push_back(ParseInt(number).value_or(0));
  }
  for (const char* field : {"Absolute upper-left X:", "Absolute upper-left Y:", "Width:", "Height:"}) {
    const std::size_t at = client.find(field) + std::string_view(field).size();
    numbers.push_back(ParseInt(client.substr(at, client.find('\n', at) - at)).value_or(0));
  }
  numbers.resize(8);
  const auto [left, right, top, bottom, x, y, width, height] =
      std::array{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6], numbers[7]};
  return {{x - left, y - top, width + left + right, height + top + bottom}, {width, height}};
}

// Under a window manager the frame, title bar and edges, is part of what must fit the display's usable part, and the
// whole of it stands in the middle there.
TEST(GameWindow, OpensFirstWithItsFrameWithinTheDisplayAndInItsMiddle) {
  const IgnoreDriverLeaks ignoreDriverLeaks;
  struct Case {
    PixelSize display;
    PixelSize window;
    // A window manager that starts after the window has opened frames it then, and the game hears of it later.
    bool managedLater;
  };
  for (const Case& c : {Case{{1024, 768}, {1022, 574}, false}, Case{{1920, 1080}, {1280, 720}, false},
                        Case{{1024, 768}, {1022, 574}, true}}) {
    SCOPED_TRACE(Format("{0}x{1}{2}", c.display.width, c.display.height, c.managedLater ? ", managed later" : ""));
    const VirtualDisplay display(c.display);
    ChildProcesses children;
    std::optional<SdlWindow> window;
    if (c.managedLater) window.emplace("Wendle", PixelSize{1280, 720}, WindowPlace::Desktop);
    const pid_t manager = children.Start({"openbox", "--sm-disable"}).value();
    ASSERT_TRUE(
        WaitUntil([] { return Contains(RunCommand("xprop -root _NET_SUPPORTING_WM_CHECK 2>&1"), "window id"); }, 10));
    if (!window) window.emplace("Wendle", PixelSize{1280, 720}, WindowPlace::Desktop);
    Framed shown;
    const auto centred = [&] {
      while (window->PollEvent()) {
      }
      shown = FrameOnTheDisplay();
      const PixelRect& frame = shown.frame;
      return frame.x >= 0 && frame.y >= 0 && frame.width <= c.display.width && frame.height <= c.display.height &&
             std::abs(2 * frame.x + frame.width - c.display.width) <= 1 &&
             std::abs(2 * frame.y + frame.height - c.display.height) <= 1;
    };
    EXPECT_TRUE(WaitUntil(centred, 5)) << shown.frame.x << "," << shown.frame.y << " " << shown.frame.width << "x"
                                       << shown.frame.height;
    EXPECT_EQ(shown.window, c.window);
    window.reset();
    children.Stop(manager);
  }
}

}  // namespace
}  // namespace wendle
