/*
 * Fills and shows the lobby's error, message and rating popups, and records in the preferences
 * that the rating question was answered. An error or a message first takes down the connecting
 * popup. A fatal error uses the same panel as any other and differs by a flag, which is read when
 * the panel is closed.
 */
#include "lobby/popups/lobby_dialogs.h"

#include "api/api_helper.h"
#include "engine/nodes/node.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "platform/preferences.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

constexpr std::string_view VOTE_ANSWERED_KEY = "vote_us_clicked";

// All three limits are exclusive: a streak of 3, stage 7 and a hunt count of 5 are the least that
// pass, and a streak of 2 fails whatever the others are.
bool IsRegularPlayer(const AccountStatObj& stat) {
  return stat.dailyLoginStreak > 2 && stat.latestStageCleared > 6 && stat.dailyWildHuntCount > 4;
}

}  // namespace

void LobbyDialogs::DisplayErrorPanel(std::string_view errorMessage, bool showEnlist) {
  lobby_.HideConnecting();
  errorText->SetText(errorMessage);
  enlistButton->SetActive(showEnlist);
  LobbyUiTransitionUtility::Show(errorPanel);
}

void LobbyDialogs::DisplayFatalError(std::string_view errorMessage) {
  // Nothing resets this flag, so from here on closing the error panel leads to the sign-in, even
  // if another error has replaced the text.
  errorIsFatal_ = true;
  DisplayErrorPanel(errorMessage);
}

void LobbyDialogs::HideErrorPanel() {
  LobbyUiTransitionUtility::Hide(errorPanel);
  if (errorIsFatal_) lobby_.BackToLogin();
}

void LobbyDialogs::OpenEnlistZibo() {
  ZiboTransitionController::OpenUrl(APIHelper::GetSiteUrl());
  lobby_.BackToLogin();
}

void LobbyDialogs::DisplayMessagePanel(std::string_view title, std::string_view message) {
  lobby_.HideConnecting();
  messageTitleText->SetText(title);
  messageText->SetText(message);
  LobbyUiTransitionUtility::Show(messagePanel);
}

void LobbyDialogs::HideMessagePanel() { LobbyUiTransitionUtility::Hide(messagePanel); }

void LobbyDialogs::CheckDisplayVoteUs() {
  const bool canRate = !APIHelper::Settings().ratingUrl.empty();
  const bool answered = ZiboSessionHelper::GetPreferences().GetInt(VOTE_ANSWERED_KEY) == 1;
  // The account stat must be loaded by the time it is read here, which happens only when there is
  // a rating page and the question is still open.
  if (canRate && !answered && IsRegularPlayer(*ZiboSessionHelper::GetAccountStat())) DisplayVoteUsPanel();
}

void LobbyDialogs::DisplayVoteUsPanel() { LobbyUiTransitionUtility::Show(voteUsPanel); }

void LobbyDialogs::CloseVoteUsPanel() {
  PlayClick();
  LobbyUiTransitionUtility::Hide(voteUsPanel);
}

// Stores the same answer as `VoteNow`, so `CheckDisplayVoteUs` does not ask again after this
// either.
void LobbyDialogs::VoteLater() {
  ZiboSessionHelper::GetPreferences().SetInt(VOTE_ANSWERED_KEY, 1);
  CloseVoteUsPanel();
}

void LobbyDialogs::VoteNow() {
  // Records the answer, clicks and closes the popup before the browser is tried. If no browser
  // opens, the player gets the message below, and the question still counts as answered.
  VoteLater();
  ZiboTransitionController::OpenUrl(APIHelper::Settings().ratingUrl,
                                    {&lobby_, [this] {
                                       DisplayMessagePanel(WebStore::BROWSER_MISSING_TITLE,
                                                           "The rating page could not be opened: no web browser on "
                                                           "this computer answered.");
                                     }});
}

}  // namespace wendle
