/*
 * Fills the arena history window and its rows. The hub drives it through the board interface: it
 * opens the panel, switches the busy state, then hands over the list, from which LoadArenaHistory
 * builds one row for each record that is not null. A row's SetNode turns a record into time,
 * names, teams, action and points. The rows are kept as handles in spawnedNodes, which ClearNodes
 * empties before a new list is drawn. Closing stops the busy state and reports to closeReturn,
 * which holds the way back to the screen that opened the history.
 */
#include "screens/modes/boards/arena_history_controller.h"

#include "base/date_util.h"
#include "base/format.h"
#include "base/text.h"
#include "data/records/battle/battle_session.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "widgets/boards/whole_rows.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr int NOON = 12;

std::string NicknameOf(const Ref<AccountWalletMiniObj>& wallet) { return wallet ? wallet->nickname : ""; }

}  // namespace

// Defined in arena_history_layout.cpp and passed to Spawn below. It is declared outside the
// unnamed namespace so that it links with that definition.
ArenaHistoryNodeController& BuildArenaHistoryNode(Node& parent);

// The text is read from the attacker's side, since it stands between attacker and defender: a
// defender's defeat gives the same words as an attacker's victory. An unknown type gives an empty
// string.
std::string ArenaHistoryNodeController::ActionText(const std::string& type) {
  if (type == "ArenaAttackInit" || type == "ArenaDefendInit") return "Challenged";
  if (type == "ArenaAttackVictory" || type == "ArenaDefendDefeat") return "Has Defeated";
  if (type == "ArenaAttackDefeat" || type == "ArenaDefendVictory") return "Defeated By";
  return "";
}

// As "28/12/2026 3:05 PM", in local time.
std::string ArenaHistoryNodeController::FormatTimestamp(std::int64_t unixMilliseconds) {
  const DateTime date = DateUtil::UnixTimeStampToDateTime(unixMilliseconds);
  const int hour = std::stoi(DateUtil::FormatDate(date, "HH"));
  // Hours 0 and 12 both leave a remainder of 0 and are written as 12, so 00:05 becomes 12:05 AM
  // and 12:05 becomes 12:05 PM; 15 becomes 3.
  const int hour12 = hour % NOON == 0 ? NOON : hour % NOON;
  return DateUtil::FormatDate(date, "dd/MM/yyyy ") + std::to_string(hour12) + DateUtil::FormatDate(date, ":mm") +
         (hour < NOON ? " AM" : " PM");
}

void ArenaHistoryNodeController::SetNode(const ArenaPointAuditObj& record) {
  timestampText->SetText(FormatTimestamp(record.timestamp));
  const BattleSessionMiniObj& battle = record.BattleSession.OrEmpty();
  offPlayerNameText->SetLiteralText(NicknameOf(battle.AccountWallet));
  defPlayerNameText->SetLiteralText(NicknameOf(battle.DefAccountWallet));
  ShowTeam(offPlayerZiboMixers, battle.offTeam);
  ShowTeam(defPlayerZiboMixers, battle.defTeam);

  // From 1200 to 1185 the change is -15 and only the loss label shows; with no change both labels
  // are hidden.
  const int change = record.toPoint - record.fromPoint;
  pointGainText->SetText(change > 0 ? "+" + FormatCount(change) : "");
  pointLossText->SetText(change < 0 ? FormatCount(change) : "");
  // Only the one that says something takes room, so that a gain stands as close above the points as a loss.
  pointGainText->GetNode().SetActive(change > 0);
  pointLossText->GetNode().SetActive(change < 0);
  finalPointText->SetText(FormatCount(record.toPoint));
  // Another kind of entry leaves the text as it was.
  if (const std::string action = ActionText(record.type); !action.empty()) actionText->SetText(action);
}

void ArenaHistoryNodeController::ShowTeam(const std::array<ZiboMixerController*, TEAM_SIZE>& figures,
                                          const Ref<TeamSetupObj>& team) {
  const TeamSetupObj& shown = team.OrEmpty();
  const std::array<Ref<Zibo>, TEAM_SIZE> zibos{shown.zibo1State, shown.zibo2State, shown.zibo3State};
  for (std::size_t slot = 0; slot < TEAM_SIZE; ++slot) {
    // Set for every slot in both directions, so a team of two hides its third figure.
    figures[slot]->GetNode().SetActive(static_cast<bool>(zibos[slot]));
    if (zibos[slot]) figures[slot]->Show(zibos[slot]);
  }
}

void ArenaHistoryController::SetLoading(bool loading) {
  // Passes on real changes only, so repeated calls with the same value do nothing.
  if (panelBusyTarget && panelBusyTarget->IsBusy() != loading) panelBusyTarget->SetBusy(loading);
}

// The hub shows the history twice, as it starts loading and once it has loaded; only the first opens it.
void ArenaHistoryController::DisplayArenaHistory() {
  closeReturn.Opening(*arenaHistoryPanel);
  LobbyUiTransitionUtility::Show(arenaHistoryPanel);
}

void ArenaHistoryController::HideArenaHistory() {
  PlayClick();
  SetLoading(false);
  LobbyUiTransitionUtility::Hide(arenaHistoryPanel);
  // Reported last, once the panel has been told to hide, so that the screen behind returns after
  // this one has gone.
  closeReturn.Closed();
}

void ArenaHistoryController::LoadArenaHistory(const std::vector<Ref<ArenaPointAuditObj>>& list) {
  ClearNodes();
  for (const Ref<ArenaPointAuditObj>& record : list) {
    if (!record) continue;
    ArenaHistoryNodeController& row = arenaHistoryContentRoot->Spawn(BuildArenaHistoryNode);
    row.SetNode(*record);
    spawnedNodes.emplace_back(row);
  }
  // Judged by the rows made, not by the list's length: a list holding nothing but null records
  // also shows the notice.
  emptyNotice->SetActive(spawnedNodes.empty());
  ForceScrollViewMin();
}

void ArenaHistoryController::ClearNodes() {
  for (const Handle<ArenaHistoryNodeController>& row : spawnedNodes) {
    // A handle whose row has already gone is empty and is passed over.
    if (row) row->GetNode().Destroy();
  }
  spawnedNodes.clear();
}

// The newest entries are at the end, and the oldest of those on show is whole.
void ArenaHistoryController::ForceScrollViewMin() {
  // The rows are fitted before scrolling; position 0 is the bottom of the list.
  wholeRows->Fit();
  scrollView->SetVerticalPosition(0);
}

}  // namespace wendle
