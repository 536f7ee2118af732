/*
 * Carries a battle's result from preparing to showing. The Prepare methods fill a page that
 * MakePage puts in page_, and DisplayResult later brings its retry control up to date and shows
 * it. Spar and expired battles have nothing to wait for, so they make and show their page in one
 * call. BuildEndPanels has to set the panel pointers first, as the pages are built under them.
 */
#include "battle/scene/results/end_panels.h"

#include "battle/scene/flow/battle_ending.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float NARROW_PAGE = 860;

// The way back leads to the raid that the battle belongs to, which the lobby opens again, and says so.
std::string_view BackCaption() {
  // A raid battle whose raid id can't be resolved gets the plain lobby caption.
  return ZiboSessionHelper::IsBossRaid() && !ResolveBossRaidId().empty() ? "Back to Raid" : "Lobby";
}

}  // namespace

void EndPanels::DisplayResult(const AutoRetryState& autoRetry) {
  UpdateAutoRetry(autoRetry);
  // Throws std::bad_optional_access if no page has been made, so a Prepare method must have run.
  page_.value().Display();
  if (hasUnlockedStarters_) obtainedController->ShowObtainedPanel();
}

void EndPanels::DisplayEndSpar(bool isVictory) {
  ResultPage& page = MakePage("SparEndPopup", NARROW_PAGE);
  page.SetOutcome(isVictory);
  page.SetSubtitle("Spar complete");
  AddParagraph(page.Content(), "Text_Description", "A spar is for practice: nothing is won or lost.");
  page.Display();
}

void EndPanels::DisplayExpiredEndGame() {
  ResultPage& page = MakePage("ExpiredPopup", NARROW_PAGE);
  page.SetOutcome(false, "TIME'S UP");
  page.SetSubtitle("The battle has expired");
  AddParagraph(page.Content(), "Text_Description", "Neither side won before the clock ran out.");
  page.Display();
}

void EndPanels::UpdateAutoRetry(const AutoRetryState& state) {
  if (autoRetry_) autoRetry_->Update(state);
}

void EndPanels::UpdateAutoRetrySlider(float currTimer, float maxTimer) {
  if (autoRetry_) autoRetry_->UpdateSlider(currTimer, maxTimer);
}

ResultPage& EndPanels::MakePage(std::string name, float width) {
  // The reference points into page_, so it holds only until the next MakePage replaces the page.
  ResultPage& page = page_.emplace(*endGamePanel, std::move(name), width);
  AddTextButton(page.Buttons(), "Button_Lobby", BackCaption(), Tone::Quiet, commands_.backToLobby, "Icons/Back");
  return page;
}

EndPanels& BuildEndPanels(Node& parent, const BattleCommands& commands) {
  Node& root = parent.AddChild("Results");
  auto& panels = root.Add<EndPanels>(commands);
  panels.endGamePanel = &root.AddChild("EndGamePanel");
  panels.obtainedController = &BuildObtained(root);
  return panels;
}

}  // namespace wendle
