/*
 * Runs the dojo's entry menu: it fills in the day's challenge count and the dojo points, and sends
 * the player on to challenges, held dojos, training or the ranking board. Every way out hides the
 * menu first and then opens the target. The challenge, held-dojos and board screens are given
 * Reopen as their way back, which fills in the counts again before the menu returns. The builder
 * at the end makes the popup and wires its tiles to these methods.
 */
#include "screens/modes/dojo/dojo_mode_select_controller.h"

#include "base/format.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

// Without an account record both counts show as 0, while the limit still comes from the rules.
void DojoModeSelectController::PopulateDojoInfo() {
  const Ref<AccountStatObj> stat = ZiboSessionHelper::GetAccountStat();
  challengeLimitText->SetText(
      FormatCountOf(stat ? stat->dailyChallengeCount : 0, ZiboFormulaHelper::GetDojoChallengeLimit()));
  dojoPointText->SetText(FormatCount(stat ? stat->dojoPoints : 0));
  // OpenTraining looks the screen up without a test, so hiding the button where that screen is not
  // registered is what guards it.
  trainingButtonRoot->SetActive(lobby->screens.Has(Screen::PartTraining));
}

// The counts are written before the panel shows, so it never opens on old numbers.
void DojoModeSelectController::DisplayDojoModeSelect() {
  PlayClick();
  PopulateDojoInfo();
  LobbyUiTransitionUtility::Show(dojoModeSelectPanel);
}

void DojoModeSelectController::CloseDojoModeSelect() {
  PlayClick();
  HideDojoModeSelect();
}

// Immediate, with no closing transition, because the callers that open a window need this menu out
// of the way at once.
void DojoModeSelectController::HideDojoModeSelect() { LobbyUiTransitionUtility::HideImmediate(dojoModeSelectPanel); }

// The challenge and the player's dojos are windows, which would open beneath this menu; closing them comes back to it.
void DojoModeSelectController::OpenChallenge() { OpenOverMenu(Screen::DojoChallenge); }

void DojoModeSelectController::OpenManage() { OpenOverMenu(Screen::DojoManage); }

// The menu lives on the popup layer, above the windows, so it has to go before the target shows.
// The callback is given last, once the target is open; a screen opened here must therefore not
// clear its callback later than in Show().
void DojoModeSelectController::OpenOverMenu(Screen screen) {
  HideDojoModeSelect();
  LobbyScreen& opened = lobby->screens[screen];
  opened.Show();
  opened.ReturnOnClose({this, &DojoModeSelectController::Reopen});
}

// No way back is registered, so closing the training screen does not bring this menu up through
// Reopen.
void DojoModeSelectController::OpenTraining() {
  HideDojoModeSelect();
  lobby->screens[Screen::PartTraining].Show();
}

// The board is a window, which would open beneath this menu; closing it comes back to it.
void DojoModeSelectController::OpenBoard() {
  HideDojoModeSelect();
  lobby->InitiateGetDojoLeaderboard();
  if (auto* board = lobby->dojoChallengeLeaderboardController)
    board->ReturnOnClose({this, &DojoModeSelectController::Reopen});
}

// The close has made its click already.
void DojoModeSelectController::Reopen() {
  // Read again because the player may have spent a challenge or earned points while the other
  // panel was open.
  PopulateDojoInfo();
  LobbyUiTransitionUtility::Show(dojoModeSelectPanel);
}

DojoModeSelectController& BuildDojoModeSelect(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("DojoModeSelect");
  auto& select = holder.Add<DojoModeSelectController>();
  select.lobby = &lobby;
  const PanelFrame popup =
      AddPopup(holder, "DojoModeSelectPopup", "Dojo", {.width = 1100, .close = HANDLER(select, CloseDojoModeSelect)});
  select.dojoModeSelectPanel = &popup.root;

  // Each count says what it counts: the challenges of the day are not the dojos that the player holds.
  Node& counts = AddRow(popup.body, "Counts", {.spacing = Measure::GAP, .align = Align::Center}).Height(120);
  // The node name is built from name before name is moved into the counter, so the two statements
  // cannot change places. "Challenges" gives a column called "ChallengesFact" holding a counter
  // called "Challenges".
  const auto addCount = [&counts](std::string name, std::string_view icon, std::string_view caption) -> Label& {
    Node& fact = AddColumn(counts, name + "Fact", {.spacing = 6, .align = Align::Center}).Width(300);
    Label& amount = AddCounter(fact, std::move(name), icon, 300).amount;
    AddLabel(fact, "Text_Caption", caption, Type::Plain(26, Palette::MUTED));
    return amount;
  };
  select.challengeLimitText = &addCount("Challenges", "Icons/Dojo", "Challenges today");
  select.dojoPointText = &addCount("DojoPoints", "Item/DojoPoint", "Dojo points");
  AddParagraph(popup.body, "Text_Hint", "Challenge a dojo to hold it, and it earns for you while you hold it.");

  Node& choices = AddRow(popup.body, "Choices", {.spacing = Measure::GAP, .align = Align::Center}).Height(230);
  AddTile(choices, "ButtonChallengeDojo", "Icons/Dojo", "Challenge", HANDLER(select, OpenChallenge));
  AddTile(choices, "ButtonManageDojo", "Icons/DojoManage", "My Dojos", HANDLER(select, OpenManage));
  // The only tile whose node is kept, since PopulateDojoInfo switches it on and off.
  select.trainingButtonRoot =
      &AddTile(choices, "ButtonDojoTraining", "Icons/Training", "Training", HANDLER(select, OpenTraining)).GetNode();
  AddTile(choices, "ButtonDojoBoard", "Icons/Leaderboard", "Ranks", HANDLER(select, OpenBoard));
  return select;
}

}  // namespace wendle
