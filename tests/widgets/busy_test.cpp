/*
 * Checks how buttons, panels and plain nodes look and react while something holds them busy.
 * Prepare or PreparePanel gives a target for a node, SetBusy takes or releases a hold on it, and
 * the stage tells whether presses get through and which overlay text and caption colour are
 * showing. Time moves only by Advance, which makes the spinner delays exact to test.
 */
#include "widget_stage.h"
#include "widgets/busy/lobby_busy_button_utility.h"

namespace wendle {
namespace {

using Busy = WidgetTest;

// Both Prepare calls lead to the same count of holds: two calls of SetBusy(true) make 2, the first
// release leaves 1 and the button locked, the second frees it. The later busy text wins, in one
// overlay label and not two.
TEST_F(Busy, AButtonIsLockedUntilItsLastHolderLetsGo) {
  Button& button = AddTextButton(stage.Root(), "Button_Claim", "Claim", Tone::Confirm).Anchor(Align::Center);
  LobbyBusyButtonUtility::Prepare(button.GetNode())->SetBusy(true);
  const auto target = LobbyBusyButtonUtility::Prepare(button.GetNode(), "Claiming...");
  target->SetBusy(true);
  EXPECT_EQ(stage.FindAll("__BusyButtonOverlay/Label").size(), 1u);
  EXPECT_EQ(stage.TextOf("__BusyButtonOverlay"), "Claiming...");
  EXPECT_EQ(CaptionOf(button).GetColor().a, 0);

  target->SetBusy(false);
  EXPECT_FALSE(stage.CanPress("Button_Claim"));
  target->SetBusy(false);
  EXPECT_TRUE(stage.CanPress("Button_Claim"));
  EXPECT_FALSE(stage.IsShown("__BusyButtonOverlay"));
  EXPECT_EQ(CaptionOf(button).GetColor(), Palette::TEXT);
}

// With a delay of 0.15 seconds, 0.1 is too early and 0.2 is past it. Until then the caption keeps
// its colour, so that the button is never without a text.
TEST_F(Busy, TheCaptionStaysUntilTheBusyTextTakesItsPlace) {
  Button& button = AddTextButton(stage.Root(), "Button_Claim", "Claim", Tone::Confirm).Anchor(Align::Center);
  const auto target = LobbyBusyButtonUtility::Prepare(button.GetNode(), "Claiming...");
  target->allowDelayedSpinner = true;
  target->spinnerDelayOverride = 0.15f;
  target->SetBusy(true);
  stage.Advance(0.1f);
  EXPECT_FALSE(stage.IsShown("__BusyButtonOverlay"));
  EXPECT_EQ(CaptionOf(button).GetColor(), Palette::TEXT);
  stage.Advance(0.1f);
  EXPECT_TRUE(stage.IsShown("__BusyButtonOverlay"));
  EXPECT_EQ(CaptionOf(button).GetColor().a, 0);
}

TEST_F(Busy, ALookSetWhileBusyWaitsForTheEnd) {
  Button& button = AddTextButton(stage.Root(), "Button_Pray", "PRAY", Tone::Main);
  const auto target = LobbyBusyButtonUtility::Prepare(button.GetNode());
  target->SetBusy(true);
  target->SetIdleState({.alpha = 0.5f, .labelText = "Not Active", .selectableInteractable = false});
  // The new look has an alpha of 0.5, but the busy one of 0.92 must stay until the last hold is
  // gone. Text and interactability are checked after the release too.
  EXPECT_EQ(target->targetFadeGroup->alpha, 0.92f);
  target->SetBusy(false);
  EXPECT_EQ(target->targetFadeGroup->alpha, 0.5f);
  EXPECT_EQ(CaptionOf(button).Text(), "Not Active");
  EXPECT_FALSE(button.IsInteractable());
}

TEST_F(Busy, APanelSwallowsPressesAndItsTextEscalates) {
  Node& panel = stage.Root().AddChild("Panel");
  AddTextButton(panel, "Button_Buy", "Buy", Tone::Main).Anchor(Align::Center);
  const auto target = LobbyBusyButtonUtility::PreparePanel(panel);
  target->SetBusy(true);
  EXPECT_FALSE(stage.CanPress("Button_Buy"));
  // Naming std::pair in the first element fixes the type of the list, so the other two can be bare
  // braces.
  for (const auto& [state, text] : {std::pair{BusyVisualState::Busy, "Loading..."},
                                    {BusyVisualState::Slow, "Still loading..."},
                                    {BusyVisualState::LongWait, "Still syncing..."}}) {
    target->SetBusyVisualState(state);
    EXPECT_EQ(stage.TextOf("__BusyPanelOverlay"), text);
  }
}

TEST_F(Busy, TheSpinnerWaitStartsOverWhenTheTargetIsShownAgain) {
  Node& node = stage.Root().AddChild("Target");
  auto& target = node.Add<InlineBusyTarget>();
  target.SetBusy(true);
  node.SetActive(false);
  stage.Advance(1);
  node.SetActive(true);
  stage.Advance(0.1f);
  EXPECT_FALSE(target.ShouldShowSpinner());
  stage.Advance(0.1f);
  EXPECT_TRUE(target.ShouldShowSpinner());
}

}  // namespace
}  // namespace wendle
