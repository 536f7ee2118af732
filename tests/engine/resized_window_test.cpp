#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/files.h"
#include "base/format.h"
#include "engine/drawing/canvas_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "platform/driver_leaks.h"
#include "platform/resource_store.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_window.h"
#include "support/base/temporary_folder.h"
#include "support/engine/stage.h"
#include "support/platform/recording_renderer.h"
#include "support/platform/virtual_display.h"

namespace wendle {
namespace {

constexpr const char* TITLE = "ResizedWindow";
constexpr std::string_view FLAG = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">
  <rect width="80" height="40" fill="#0f0"/><circle cx="20" cy="20" r="15" fill="#fff"/></svg>)";

// A real window on a display without a window manager, resized from outside as the player's tools resize it, and
// drawn as the game draws it: where the renderer keeps its last frame, only where the next one differs.
class ResizedWindow : public testing::Test {
 protected:
  ResizedWindow() {
    // The lobby: a backdrop of two colours, so that a frame drawn out of place shows, a bar with a count, and a popup
    // that moves over them.
    AddFill(stage.Root(), "Backdrop", {1, 0, 0}).Sized(8000, 8000);
    AddFill(stage.Root(), "Sea", {0, 0, 1}).Sized(8000, 8000).At({3700, 0});
    AddFill(stage.Root(), "Bar", {0.2f, 0.1f, 0.3f}).Anchor(Align::Top, {0, 0}, {4000, 120});
    count = &AddLabel(stage.Root(), "Count", "0");
    count->GetNode().Anchor(Align::Top, {0, -20}, {300, 80});
    popup = &AddFill(stage.Root(), "Popup", Color{1, 1, 1}.WithAlpha(0.5f)).Sized(400, 300).At({-500, 0});
    // A picture, which each new size needs anew.
    ReplaceFile(assets / "Flag.svg", FLAG);
    stage.platform.resources = ResourceStore(assets.Path());
    AddPicture(stage.Root(), "Flag", "Flag").Anchor(Align::Bottom, {0, 40}, {600, 300});
    id = StartAndReadLine(children, {"xdotool", "search", "--name", std::string("^") + TITLE + "$"}).second;
  }

  // As the game's loop draws a frame, after it has taken the window's events or before it has.
  void Frame(bool takeEvents = true) {
    while (takeEvents && window.PollEvent()) {
    }
    const PixelSize size = window.Size();
    stage.platform.window.size = size;
    stage.Step();
    Engine::LayOutNow();
    if (drawing.Draw(Engine::Canvas(), size)) renderer.EndFrame();
  }

  // A few of the small changes that the lobby redraws in parts.
  void Change() {
    ++changes;
    popup->At({-500 + 60 * static_cast<float>(changes), 20 * static_cast<float>(changes % 3)});
    count->SetText(std::to_string(changes));
  }

  void Resize(PixelSize size) {
    StartAndReadLine(children,
                     {"xdotool", "windowsize", "--sync", id, std::to_string(size.width), std::to_string(size.height)});
  }

  // The pixels of the display that the window covers, against a frame of the same size drawn whole in a window that
  // has never shown another. Where they differ, the display's are kept among the screenshots.
  testing::AssertionResult ShowsAsIfDrawnAfresh(const std::string& name) {
    const PixelSize size = window.Size();
    const WindowPlacement place = window.Placement();
    Image shown(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
      const auto row = display.Row(place.y + y);
      for (int x = 0; x < size.width; ++x) {
        const std::uint32_t pixel = row[static_cast<std::size_t>(place.x + x)];
        shown.At(x, y) = {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                          static_cast<std::uint8_t>(pixel), 255};
      }
    }
    SdlWindow freshWindow("", size, WindowPlace::Desktop);
    SdlRenderer fresh(freshWindow);
    CanvasRenderer whole(fresh);
    whole.Draw(Engine::Canvas(), size);
    const Image wanted = fresh.ReadPixels();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < wanted.pixels.size(); ++i) differing += shown.pixels[i] != wanted.pixels[i] ? 1 : 0;
    if (differing == 0) return testing::AssertionSuccess();
    const std::string path = ProgramFolder() + "/../../screens/" + name + ".png";
    SavePng(shown, path);
    return testing::AssertionFailure() << differing << " of " << wanted.pixels.size() << " pixels differ: " << path;
  }

  const IgnoreDriverLeaks ignoreDriverLeaks;
  TemporaryFolder assets;
  VirtualDisplay display{{2560, 1440}};
  Stage stage;
  SdlWindow window{TITLE, {1280, 720}, WindowPlace::Desktop};
  SdlRenderer renderer{window};
  CanvasRenderer drawing{renderer};
  ChildProcesses children;
  std::string id;
  Label* count = nullptr;
  Picture* popup = nullptr;
  int changes = 0;
};

// After every resize the window shows what a fresh frame would, and once it does, small changes are again redrawn
// in parts.
TEST_F(ResizedWindow, ShowsWhatAFreshFrameWouldAndThenRedrawsInParts) {
  struct Case {
    std::string what;
    std::vector<PixelSize> sizes;  // One after another, between two frames.
    bool drawnBeforeNoticed = false;
  };
  const std::vector<Case> cases{
      {"larger", {{1920, 1080}}},
      {"smaller", {{1600, 900}}},
      {"twice between two frames", {{1280, 720}, {1920, 1080}}},
      {"drawn once before the game takes the event", {{1600, 900}}, true},
      {"there and back between two frames", {{1920, 1080}, {1600, 900}}},
      {"back to the first size", {{1280, 720}}},
  };
  Frame();
  Frame();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    for (const PixelSize size : test.sizes) Resize(size);
    Change();
    Frame(!test.drawnBeforeNoticed);
    for (int frame = 0; frame < 4; ++frame) {
      Change();
      Frame();
    }
    // The picture of the size before stood in for the new one, which is drawn in its place once it is made.
    drawing.GetAtlas().WaitForComing();
    Frame();
    Frame();
    const PixelSize size = test.sizes.back();
    ASSERT_EQ(window.Size(), size);
    EXPECT_TRUE(renderer.KeepsFrame());
    EXPECT_TRUE(ShowsAsIfDrawnAfresh(Format("resized-window-{0}x{1}", size.width, size.height)));
  }
}

}  // namespace
}  // namespace wendle
