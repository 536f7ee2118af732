/*
 * Reads the login streak, fills the panel with a cell per reward, sets the alarm's count and hands
 * claims to ClaimOneRound. ReadStreak supplies both the cells and the count, and nothing is kept
 * between calls, so each rebuild or badge refresh reads the session anew.
 */
#include "screens/progress/daily_login/daily_login_controller.h"

#include "data/catalogue/content_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_stat.h"
#include "data/rules/quest_helper.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/daily_login/daily_login_node_controller.h"
#include "screens/progress/rewards/claim_rounds.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using Scope = LobbyUiScope;

// What is redrawn after a claim. DailyLogin is among them because this screen draws that scope, so
// the claimed cell and the next one change state.
constexpr Scope REWARDED_SCOPES = Scope::Header | Scope::DailyLogin | Scope::Quests | Scope::Items | Scope::Shop |
                                  Scope::Forge | Scope::Profile | Scope::Season;

struct Streak {
  int claimed = 0;
  int days = 0;
  Entries<QuestBaseObj> rewards;  // By sequence.
};

// Nothing without an account.
Streak ReadStreak() {
  // An empty streak has no rewards, so the panel gets no cells and the alarm's count is 0.
  if (!ZiboSessionHelper::GetAccountWallet()) return {};
  const std::string type(DailyLoginController::LOGIN_STREAK);
  return {ZiboSessionHelper::GetSequenceClaimByType(type),
          QuestHelper::GetCurrentProgress(type, ZiboSessionHelper::GetAccountStat().Get()),
          ZiboDatabaseHelper::GetQuestBaseListByType(type)};
}

// With 2 claimed and a streak of 5 days, rewards of sequence 1 to 7 that need 1 to 7 days count 3,
// 4 and 5, which gives 3. A cell also asks to be the next in turn, so the alarm can say 3 while
// one cell is open.
int Claimable(const Streak& streak) {
  int count = 0;
  for (const auto& reward : streak.rewards) {
    if (reward && streak.claimed < reward->sequence && streak.days >= reward->required) ++count;
  }
  return count;
}

}  // namespace

void DailyLoginController::DisplayDailyLoginPanel() {
  PlayClick();
  lobbyController->RefreshIfDirty(Scope::DailyLogin);
  LobbyUiTransitionUtility::Show(dailyLoginPanel);
}

void DailyLoginController::CloseDailyLoginPanel() {
  PlayClick();
  HideDailyLoginPanel();
}

void DailyLoginController::HideDailyLoginPanel() { LobbyUiTransitionUtility::Hide(dailyLoginPanel); }

void DailyLoginController::InitializeDailyLogin() {
  // Refresh and Rebuild both come here, so without this each call would add a second set of cells.
  dailyLoginListContentRoot->DestroyChildren();
  const Streak streak = ReadStreak();
  for (const auto& reward : streak.rewards) {
    if (reward)
      dailyLoginListContentRoot->Spawn(BuildDailyLoginNode).SetQuest(*this, reward, streak.claimed, streak.days);
  }
  lobbyController->dailyLoginAlarm.SetCount(Claimable(streak));
}

void DailyLoginController::RefreshNotificationOnly() { lobbyController->dailyLoginAlarm.SetCount(CountClaimable()); }

int DailyLoginController::CountClaimable() { return Claimable(ReadStreak()); }

void DailyLoginController::ClaimQuest(const Ref<const QuestBaseObj>& quest, Handle<InlineBusyTarget> busyTarget) {
  if (!quest) return;
  ClaimOneRound{.lobby = *lobbyController,
                .owner = this,
                .key = ClaimQuestRequestKey,
                .busyTarget = busyTarget,
                .scopes = REWARDED_SCOPES,
                .clicks = true}
      .Run(*quest);
}

}  // namespace wendle
