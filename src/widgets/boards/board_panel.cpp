/*
 * Runs a leaderboard window: opening and closing, the loading look, and the rows made from a
 * board's entries. A load normally starts with SetLoading(true), which hides the content;
 * LoadLeaderboard then replaces the rows, fills the own row and shows the content again, while
 * SetLoading(false) ends the busy look separately. The empty notice depends on the busy state, the
 * content's visibility and the number of rows, so each method that changes one of them ends up in
 * SyncEmptyNotice.
 */
#include "widgets/boards/board_panel.h"

#include "base/format.h"
#include "engine/ui/scroll_view.h"
#include "session/zibo_session_helper.h"
#include "widgets/boards/board_layout.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {

// The hub shows a board twice, as it starts loading and once it has loaded; only the first opens it.
void BoardPanel::DisplayLeaderboard() {
  closeReturn.Opening(*leaderboardRoot);
  LobbyUiTransitionUtility::Show(leaderboardRoot);
}

void BoardPanel::HideLeaderboard() {
  PlayClick();
  // Ends the busy look with the window, so that a board closed during a load does not open busy
  // the next time.
  SetLoading(false);
  LobbyUiTransitionUtility::Hide(leaderboardRoot);
  closeReturn.Closed();
}

void BoardPanel::HideImmediate() {
  closeReturn.Forget();
  SetLoading(false);
  LobbyUiTransitionUtility::HideImmediate(leaderboardRoot);
}

void BoardPanel::SetLoading(bool loading) {
  if (loading) SetLeaderboardContentVisible(false);
  // InlineBusyTarget counts its requests. Without the comparison two SetLoading(true) calls would
  // count 2, and a single SetLoading(false) would leave the board busy.
  if (panelBusyTarget && panelBusyTarget->IsBusy() != loading) panelBusyTarget->SetBusy(loading);
  SyncEmptyNotice();
}

void BoardPanel::SetLeaderboardContentVisible(bool visible) {
  leaderboardContentRoot->SetActive(visible);
  selfNode->GetNode().SetActive(visible);
  SyncEmptyNotice();
}

void BoardPanel::LoadLeaderboard(const std::vector<BoardEntry>& entries, const BoardEntry& unlisted) {
  ClearNodes();
  const std::string walletId = ZiboSessionHelper::GetAccountWalletId();
  bool listed = false;
  for (const BoardEntry& entry : entries) {
    AddNode(entry);
    // The check for an empty wallet id keeps an entry without an id from passing as the player's
    // own. Should an id be listed twice, the later entry fills the own row.
    if (!walletId.empty() && entry.id == walletId) {
      SetSelf(entry);
      listed = true;
    }
  }
  if (!listed) SetSelf(unlisted);
  SetLeaderboardContentVisible(true);
  ForceScrollViewMin(1);
}

void BoardPanel::ClearNodes() {
  for (const Handle<BoardRow>& row : spawnedNodes) {
    // A handle may have lost its row already, so each is tested before use.
    if (row) row->GetNode().Destroy();
  }
  spawnedNodes.clear();
  SyncEmptyNotice();
}

BoardRow& BoardPanel::AddNode(const BoardEntry& entry) {
  BoardRow& row = leaderboardContentRoot->Spawn(BuildBoardRow, ownDesign_.columns);
  row.SetNode(entry);
  spawnedNodes.emplace_back(row);
  SyncEmptyNotice();
  return row;
}

// The own row is always the signed-in player, so a row that brings no picture shows the one the player wears.
void BoardPanel::SetSelf(const BoardEntry& entry) {
  if (!entry.profileIconId.empty()) return selfNode->SetNode(entry);
  BoardEntry withPicture = entry;
  // If the wallet is absent or names no icon, the id stays empty and the row keeps the picture it
  // has.
  withPicture.profileIconId = ZiboSessionHelper::GetAccountWallet().OrEmpty().profileIconId;
  selfNode->SetNode(withPicture);
}

void BoardPanel::ForceScrollViewMin(float verticalPosition) {
  // New rows change the content's height, so the layout comes first; the position would otherwise
  // be set against the old height.
  leaderboardContentRoot->LayOutNow();
  scrollView->SetVerticalPosition(verticalPosition);
}

bool BoardPanel::Loading() const { return panelBusyTarget && panelBusyTarget->IsBusy(); }

void BoardPanel::SyncEmptyNotice() {
  // A load in progress or hidden content is no proof of an empty board, so the notice waits until
  // both are over.
  emptyNotice->SetActive(!Loading() && leaderboardContentRoot->IsActiveSelf() && spawnedNodes.empty());
}

std::string FormatReward(float reward) { return FormatNumber(reward, "#,##@######"); }

}  // namespace wendle
