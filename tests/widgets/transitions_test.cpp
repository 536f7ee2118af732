/*
 * Steps through panel transitions, scene changes and the loading screen, looking at states halfway
 * as well as at the end. The three suites share one fixture under different names. Step and
 * Advance move time by small amounts to catch a transition under way, while Settle and RunUntil
 * carry it to its end.
 */
#include "engine/ui/fade_group.h"
#include "widget_stage.h"
#include "widgets/transitions/core_controller.h"
#include "widgets/transitions/loading_controller.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"
#include "widgets/transitions/screen_loader.h"
#include "widgets/transitions/transition_helper.h"
#include "widgets/transitions/ui_panel_transition.h"

namespace wendle {
namespace {

using namespace LobbyUiTransitionUtility;
using PanelTransition = WidgetTest;
using SceneChange = WidgetTest;
using LoadingScreen = WidgetTest;

// The panel must already have a FadeGroup, since the pointer is used unchecked.
float AlphaOf(const Node& panel) { return panel.Get<FadeGroup>()->alpha; }

TEST_F(PanelTransition, TheNameChoosesTheMode) {
  using enum UiTransitionMode;
  // Two names end in Popup and two in Panel, yet all four modes differ, so the ending alone does
  // not decide. The first pair is spelled out to give the whole list its type.
  for (const auto& [name, mode] : {std::pair{"ConnectingErrorPopup", OverlayFade},
                                   {"MessagePopup", ModalSlideUp},
                                   {"SettingsPanel", ModalPop},
                                   {"MailboxPanel", PanelSlide}}) {
    EXPECT_EQ(GetOrCreateTransition(stage.Root().AddChild(name)).transitionMode, mode) << name;
  }
}

TEST_F(PanelTransition, TheBodyRisesWhileTheWholeFadesAndBothLeaveAgain) {
  const PanelFrame popup = AddPopup(stage.Root(), "ErrorPanel", "Oops", {.close = {stage.owner, [] {}}});
  // The frame lies in the room where it is placed, and the room moves.
  const Node& body = *popup.frame.Parent();
  // Game time stands still from here on, so the popup can only come and go if its transition runs
  // on unscaled time.
  Time::SetScale(0);
  stage.Step();
  Show(popup.root);
  stage.Step(2);
  EXPECT_LT(AlphaOf(popup.root), 1);
  EXPECT_LT(body.Position().y, 0);
  EXPECT_EQ(stage.Find("Dim").Position(), Vec2());
  stage.Settle();
  EXPECT_EQ(body.Position(), Vec2());
  EXPECT_EQ(AlphaOf(popup.root), 1);

  Hide(popup.root);
  // Presses are refused as soon as hiding starts, not once the panel is gone.
  EXPECT_FALSE(stage.CanPress("Button_Close"));
  stage.Settle();
  EXPECT_FALSE(popup.root.IsActiveSelf());
}

TEST_F(PanelTransition, TheLastWishWinsWhateverItInterrupts) {
  Node& parent = stage.Root().AddChild("Parent");
  Node& panel = parent.AddChild("Panel").At({10, 20});
  EnsureTransition(panel);
  EXPECT_EQ(AlphaOf(panel), 1);

  Hide(panel);
  stage.Step(3);
  Show(panel);
  stage.Settle();
  EXPECT_TRUE(panel.IsActiveSelf());
  // Show cuts in while the panel is on its way out; it must return to its own place, not to where
  // it was interrupted.
  EXPECT_EQ(panel.Position(), (Vec2{10, 20}));

  Hide(panel);
  parent.SetActive(false);
  // Shown under an inactive parent, the panel must be complete at once when the parent returns,
  // with no transition left hanging.
  Show(panel);
  parent.SetActive(true);
  EXPECT_EQ(AlphaOf(panel), 1);
  EXPECT_FALSE(GetExistingTransition(panel)->IsTransitioning());
}

TEST_F(SceneChange, WaitsASecondOfGameTimeBehindACurtainThatTakesEveryPress) {
  const TransitionHelper transitions;
  for (const char* name : {"First", "Second"}) {
    stage.engine.AddScene(name, [](Node& root) {
      root.Add<CoreController>(BuildScreenLoader);
      AddTextButton(root, "Button_Play", "Play", Tone::Main).Anchor(Align::Center);
    });
  }
  Engine::LoadScene("First");
  stage.Step();
  Time::SetScale(2);
  ZiboTransitionController::LoadScene("Second");
  // At scale 2 this is 0.8 seconds of game time, still short of the one second wait. The next 0.6
  // bring it to 2, enough for the load and for the curtain to leave.
  stage.Advance(0.4f);
  EXPECT_EQ(Engine::SceneName(), "First");
  EXPECT_FALSE(stage.CanPress("Button_Play"));
  stage.Screenshot("screen-loader");

  stage.Advance(0.6f);
  EXPECT_EQ(Engine::SceneName(), "Second");
  EXPECT_FALSE(stage.IsShown("Curtain"));
  // Both scenes add a CoreController that builds a loader, yet one loader may remain.
  EXPECT_EQ(stage.FindAll("ScreenLoader").size(), 1u);
}

TEST_F(LoadingScreen, FollowsItsTargetAndFadesOnlyWhenFinished) {
  // The return type is written out because a plain lambda would drop the reference and return a
  // copy.
  LoadingController& loading = stage.Root().Spawn([](Node & root) -> auto& { return BuildLoadingScreen(root); });
  // Halfway through the range from 0.12 to 0.72 is 0.12 + 0.6 * 0.5 = 0.42, the 42% expected
  // below.
  loading.SetRangedProgress(0.12f, 0.72f, 0.5f, false);
  loading.SetDownloadProgress(0.5f);
  stage.Advance(1);
  EXPECT_TRUE(stage.ShowsText("Loading... 42%") && stage.ShowsText("Downloading file... 50%"));
  stage.Screenshot("loading");

  // A total of zero must read as 0%, not as a division by zero or as finished.
  loading.SetLoadCount(0, 0);
  EXPECT_TRUE(stage.ShowsText("Loading... 0%"));
  loading.IncreaseLoadCount(1);
  EXPECT_TRUE(loading.finishLoading);
  stage.RunUntil([&] { return AlphaOf(*loading.loadingPanel) < 1; });

  // The target is full but not marked as finished, so the panel comes back and stays opaque even
  // after three seconds.
  loading.SetProgressTarget(1, false, false);
  stage.Advance(3);
  EXPECT_EQ(AlphaOf(*loading.loadingPanel), 1);
  loading.BypassLoading();
  stage.RunUntil([&] { return !stage.IsShown("LoadingPanel"); }, 3);
}

}  // namespace
}  // namespace wendle
