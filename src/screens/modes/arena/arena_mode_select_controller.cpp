/*
 * Runs the arena menu: today's battles against the limit, the player's points, the ranked battle
 * button and the automatic retry count. The figures are read afresh from the session and the
 * formula helper whenever the menu is filled, and the retry count lives in the session, not in
 * this class. Opening, reopening and refreshing go through PopulateArenaInfo, which ends in
 * RefreshAutoRetry; the retry buttons work out a new count with ArenaAutoRetry and end in the same
 * method. Starting a battle takes one retry off the count, then hands over to the lobby.
 */
#include "screens/modes/arena/arena_mode_select_controller.h"

#include "base/format.h"
#include "data/catalogue/item_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/enums/item_enums.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/arena/arena_auto_retry.h"
#include "screens/modes/button_group.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// Stands in for the points while the wallet or its arena profile is missing.
constexpr int POINTS_WITHOUT_PROFILE = 1000;
constexpr float RANKED_OFF_ALPHA = 0.8f;

// Named as the catalogue names it, as every other screen does.
std::string Hint() {
  const Ref<const ItemBaseObj> badge = ZiboDatabaseHelper::GetItemBaseByType(EnumName(ItemBaseType::AuthBadge));
  return Format("Each ranked battle takes one {0}, and pits your team against another player's defence.",
                badge && !badge->name.empty() ? badge->name : "Honor Plate");
}

int Badges() { return ZiboSessionHelper::GetAccountItemQuantityByType(ItemBaseType::AuthBadge); }

// An account without a stat record counts as having fought no battle today.
int TodaysBattles() {
  const Ref<AccountStatObj> stat = ZiboSessionHelper::GetAccountStat();
  return stat ? stat->dailyArenaCount : 0;
}

}  // namespace

// Worked out anew on each call, because the battles fought and the badges held both change between
// battles.
int ArenaModeSelectController::Cap() {
  return ArenaAutoRetry::Cap(ZiboFormulaHelper::GetArenaChallengeLimit(), TodaysBattles(), Badges());
}

void ArenaModeSelectController::DisplayArenaModeSelect() {
  PlayClick();
  hintText->SetText(Hint());
  PopulateArenaInfo();
  LobbyUiTransitionUtility::Show(arenaModeSelectPanel);
}

void ArenaModeSelectController::CloseArenaModeSelect() {
  PlayClick();
  HideArenaModeSelect();
}

void ArenaModeSelectController::HideArenaModeSelect() { LobbyUiTransitionUtility::HideImmediate(arenaModeSelectPanel); }

// Reads the session without asking the server, so it shows what the last reply left there.
void ArenaModeSelectController::PopulateArenaInfo() {
  arenaLimitText->SetText(FormatCountOf(TodaysBattles(), ZiboFormulaHelper::GetArenaChallengeLimit()));
  const Ref<AccountWalletObj> wallet = ZiboSessionHelper::GetAccountWallet();
  const bool hasProfile = wallet && wallet->ArenaProfile;
  arenaPointText->SetText(FormatCount(hasProfile ? wallet->ArenaProfile->arenaPoints : POINTS_WITHOUT_PROFILE));
  const Ref<TeamSetupObj> team = ZiboSessionHelper::GetDefaultTeam();
  // A ranked battle needs at least one badge and a valid default team; with either missing the
  // group is switched off.
  SetButtonGroupEnabled(*rankedBattleButtonGroup, Badges() > 0 && team && team->isValid, RANKED_OFF_ALPHA);
  // Passing the session's own count back in fits it to the present cap, which may have moved since
  // the count was set.
  RefreshAutoRetry(ZiboSessionHelper::GetAutoRetry());
}

// The count is spent before the request, so a refused start has still used one.
void ArenaModeSelectController::InitiateBattle() {
  ConsumeAutoRetry();
  ziboLobbyController->InitiateArena(LobbyBusyButtonUtility::Prepare(rankedBattleButtonGroup, "..."));
}

// The armory, the board and the history are windows, which would open beneath this menu; closing them comes back to
// it.
void ArenaModeSelectController::OpenArmory() {
  HideArenaModeSelect();
  LobbyScreen& armory = ziboLobbyController->screens[Screen::Armory];
  armory.Show();
  armory.ReturnOnClose({this, &ArenaModeSelectController::Reopen});
}

// The request goes out first; the way back to this menu is then set on the board, if there is one.
void ArenaModeSelectController::OpenBoard() {
  HideArenaModeSelect();
  ziboLobbyController->InitiateGetArenaLeaderboard();
  if (auto* board = ziboLobbyController->arenaLeaderboardController)
    board->ReturnOnClose({this, &ArenaModeSelectController::Reopen});
}

void ArenaModeSelectController::OpenHistory() {
  HideArenaModeSelect();
  ziboLobbyController->InitiateGetArenaHistory();
  if (auto* history = ziboLobbyController->arenaHistoryController)
    history->ReturnOnClose({this, &ArenaModeSelectController::Reopen});
}

// The close has made its click already.
void ArenaModeSelectController::Reopen() {
  PopulateArenaInfo();
  LobbyUiTransitionUtility::Show(arenaModeSelectPanel);
}

void ArenaModeSelectController::AddAutoRetry() {
  PlayClick();
  RefreshAutoRetry(ArenaAutoRetry::Add(ZiboSessionHelper::GetAutoRetry(), Cap()));
}

void ArenaModeSelectController::MinusAutoRetry() {
  PlayClick();
  RefreshAutoRetry(ArenaAutoRetry::Minus(ZiboSessionHelper::GetAutoRetry()));
}

void ArenaModeSelectController::ToggleAutoRetry() {
  PlayClick();
  RefreshAutoRetry(ArenaAutoRetry::Toggle(ZiboSessionHelper::GetAutoRetry(), Cap()));
}

// The one place where a count chosen in this menu is stored. It goes through
// ArenaAutoRetry::Stored with the current cap first, and the label is given that stored number
// rather than the one passed in.
void ArenaModeSelectController::RefreshAutoRetry(int count) {
  const int stored = ArenaAutoRetry::Stored(count, Cap());
  ZiboSessionHelper::SetAutoRetry(stored);
  const Ref<AccountStatObj> stat = ZiboSessionHelper::GetAccountStat();
  // With a limit of 10 and 10 battles fought, 10 - 10 > 0 is false and the retry controls are
  // hidden.
  UpdateAutoRetry(Badges() > 0, ZiboFormulaHelper::GetArenaChallengeLimit() - TodaysBattles() > 0,
                  stat && stat->autoBattlePremiumEnabled > 0, count > 0 && Badges() > 0, stored);
}

void ArenaModeSelectController::UpdateAutoRetry(bool hasResource, bool belowLimit, bool isAutoRetryEnabled,
                                                bool isAutoRetry, int count) {
  const bool shown = isAutoRetryEnabled && hasResource && belowLimit;
  autoRetryButtonGroup->SetActive(shown);
  // While hidden, the text and the two buttons keep their last state; the next call that shows the
  // group sets them all again.
  if (!shown) return;
  autoText->SetText(isAutoRetry ? std::to_string(count) : "Off");
  autoText->SetColor(isAutoRetry ? autoOnColor : autoOffColor);
  autoRetryAddButton->SetActive(isAutoRetry);
  autoRetryMinusButton->SetActive(isAutoRetry);
}

// Changes the session alone: a count of 3 becomes 2 and 0 stays 0, while the label waits for the
// next refresh.
void ArenaModeSelectController::ConsumeAutoRetry() {
  const int count = ZiboSessionHelper::GetAutoRetry();
  if (count > 0) ZiboSessionHelper::SetAutoRetry(count - 1);
}

}  // namespace wendle
