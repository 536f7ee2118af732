/*
 * Decides which lobby buttons are visible and what their badges show. The layout fills the entries
 * and the pointers first; DisplayButtonBasedOnStage then goes through the entries whenever
 * progress or availability may have changed. Changing the visibility of the progression quest
 * button runs that whole pass again.
 */
#include "lobby/home/lobby_entries.h"

#include <algorithm>

#include "data/rules/zibo_formula_helper.h"
#include "engine/nodes/node.h"
#include "engine/ui/picture.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/panel_controller.h"

namespace wendle {

int LobbyEntries::LatestStageCleared() { return ZiboSessionHelper::GetAccountStat().OrEmpty().latestStageCleared; }

// Climbs from the node through its parents, so a label inside a tile that waits for 9 stages also
// gives 9. The first matching entry in the list wins.
int LobbyEntries::UnlockStageOf(const Node& node) const {
  for (const Entry& entry : entries) {
    for (const Node* holder = &node; holder; holder = holder->Parent()) {
      if (holder == entry.node) return entry.unlockStage;
    }
  }
  return 0;
}

void LobbyEntries::OpenScreen(Screen screen) { lobby_.screens[screen].Show(); }

void LobbyEntries::OpenEventMorph() { lobby_.hooks.showEventMorph(); }

void LobbyEntries::HideChoicePopups() {
  for (PanelController* popup : choicePopups) popup->HidePanel();
}

void LobbyEntries::DisplayButtonBasedOnStage() {
  const int cleared = LatestStageCleared();
  // An entry without an availability test depends on its stage alone. The test is not called
  // before the stage is reached.
  for (const Entry& entry : entries)
    entry.node->SetActive(cleared >= entry.unlockStage && (!entry.isAvailable || entry.isAvailable()));
  tutorialHand->SetActive(cleared == 0);
  RefreshProgressionQuestAlarm();
}

// The server may name no event; the buttons then keep the pictures of the layout.
void LobbyEntries::SetSideButtonImages() {
  const std::string scrollType = ZiboFormulaHelper::GetSeasonScrollType();
  const std::string eventType = ZiboFormulaHelper::GetEventType();
  if (!scrollType.empty()) seasonScrollImage->SetPath(ResourceHelper::LoadItemSprite(scrollType));
  if (!eventType.empty()) eventImage->SetPath(ResourceHelper::LoadLandIconsSprite(eventType));
}

void LobbyEntries::RefreshMailboxButtonAndAlarm() {
  mailboxAlarm.SetCount(lobby_.screens[Screen::Mailbox].PendingCount());
}

void LobbyEntries::RefreshNewsButtonAndAlarm() {
  noticeBoardAlarm.root->SetActive(lobby_.screens[Screen::News].PendingCount() > 0);
}

// The count goes first, so that the full pass started by the second call already sees both new
// values.
void LobbyEntries::SetProgressionQuestEntryState(bool visible, int claimableCount) {
  SetProgressionQuestClaimableCount(claimableCount);
  SetProgressionQuestButtonVisible(visible);
}

void LobbyEntries::SetProgressionQuestButtonVisible(bool visible) {
  progressionQuestButtonVisible_ = visible;
  DisplayButtonBasedOnStage();
}

void LobbyEntries::SetProgressionQuestClaimableCount(int count) {
  // A negative count is taken as 0.
  progressionQuestClaimableCount_ = std::max(count, 0);
  RefreshProgressionQuestAlarm();
}

void LobbyEntries::RefreshProgressionQuestAlarm() {
  // The count is kept while the button is hidden: 4 set then shows as 0, and as 4 once the button
  // appears.
  progressionQuestAlarm.SetCount(progressionQuestButtonVisible_ ? progressionQuestClaimableCount_ : 0);
}

}  // namespace wendle
