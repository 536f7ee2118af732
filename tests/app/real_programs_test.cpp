#include "support/game/real_programs.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "platform/drawing_state.h"
#include "support/platform/real_system.h"

namespace wendle {
namespace {

TEST(RealPrograms, APlayerSignsInEntersAStageLeavesItAndQuits) {
  RealPrograms programs;
  const pid_t game = programs.StartGame("newcomer");
  ASSERT_TRUE(programs.ClickUntilCalled({"Button_WildHunt", "Button_Battle"}, "initiate-battle")) << programs.Log();
  ASSERT_TRUE(programs.ClickUntilCalled({"Button_Menu", "Button_GiveUp", "Button_Yes"}, "end-battle"))
      << programs.Log();
  EXPECT_TRUE(programs.Quit(game)) << programs.Log();
  EXPECT_THAT(programs.Log(), testing::Not(testing::HasSubstr("error: ")));
}

// On a desktop the browser's window takes the focus, and closing it hands the focus back to the game.
TEST(RealPrograms, BackFromTheGemStoreOnADesktopTheLobbyReloadsTheAccount) {
  RealPrograms programs;
  programs.StartWindowManager();
  const pid_t game = programs.StartGame("newcomer");
  const auto opened = [&] { return programs.BrowserOpenings() > 0; };
  ASSERT_TRUE(WaitUntil([&] { return opened() || (programs.Click("Button_Gem"), WaitUntil(opened, 10)); }, 120))
      << programs.Log();
  ASSERT_TRUE(WaitUntil([&] { return programs.FocusedWindow() == "StandInBrowser"; })) << programs.FocusedWindow();
  const int loads = programs.TimesCalled("get-account-full");

  programs.CloseBrowsers();
  EXPECT_TRUE(WaitUntil([&] { return programs.FocusedWindow() == "Wendle"; })) << programs.FocusedWindow();
  EXPECT_TRUE(WaitUntil([&] { return programs.TimesCalled("get-account-full") > loads; })) << programs.Log();
  EXPECT_EQ(programs.BrowserOpenings(), 1);
  EXPECT_TRUE(programs.Quit(game)) << programs.Log();
}

// The build rasterises the title's pictures and installs them beside the assets: a first start from an empty cache
// finds every one that its first frame asks for there, and rasterises none of them itself.
TEST(RealPrograms, AFirstStartFindsTheTitlesPicturesInstalled) {
  RealPrograms programs;
  const std::string pictures = programs.CacheOf("wendle") + "/wendle/pictures/";
  const std::string installed = ShareFolder() + "/pictures/";
  const pid_t game = programs.StartGame();
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(pictures + "first-frame"); })) << programs.Log();
  EXPECT_TRUE(programs.Quit(game)) << programs.Log();

  const std::string asked = ReadFile(pictures + "first-frame").value();
  EXPECT_EQ(asked, ReadFile(installed + "first-frame"));
  for (const std::string& name : Split(asked, '\n')) {
    if (name.empty()) continue;
    EXPECT_TRUE(std::filesystem::exists(installed + name)) << name;
    EXPECT_FALSE(std::filesystem::exists(pictures + name)) << name;
  }
}

// The build also lists the drawing states of the title's first frame, which the graphics driver compiles once and
// keeps: a first start has it compile them all at once before that frame draws, and a later start leaves them to its
// cache.
TEST(RealPrograms, AFirstStartPreparesTheTitlesDrawingStates) {
  RealPrograms programs;
  const std::size_t states =
      ParseDrawingStates(ReadFile(ShareFolder() + "/pictures/first-frame-states").value_or("")).size();
  ASSERT_GT(states, 0U);
  const std::string prepared = Format("prepared {0} of {0} drawing states", states);
  const std::string pictures = programs.CacheOf("wendle") + "/wendle/pictures/";
  const auto shows = [&] { return (programs.display.Row(420)[640] & 0xffffff) != 0; };
  for (int start = 0; start < 2; ++start) {
    ASSERT_TRUE(WaitUntil([&] { return !shows(); }));
    const pid_t game = programs.StartGame();
    ASSERT_TRUE(WaitUntil(shows)) << programs.Log();
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(pictures + "first-frame"); })) << programs.Log();
    EXPECT_TRUE(programs.Quit(game)) << programs.Log();
  }
  const std::string log = programs.Log();
  EXPECT_THAT(log, testing::HasSubstr(prepared));
  EXPECT_EQ(log.find("drawing states"), log.rfind("drawing states")) << log;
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
