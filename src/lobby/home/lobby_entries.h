// The buttons that lead to the feature screens. They appear as the player clears stages.
#pragma once

#include <functional>
#include <vector>
#include "lobby/hub_facet.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/theme/surfaces.h"

namespace wendle {

class PanelController;

class LobbyEntries : private HubFacet {
 public:
  using HubFacet::HubFacet;

  // An entry shows from that many cleared stages on, and only while there is something behind it.
  struct Entry {
    Node* node = nullptr;
    int unlockStage = 0;
    std::function<bool()> isAvailable;
  };

  std::vector<Entry> entries;
  // The small popups in which one button offers several screens.
  std::vector<PanelController*> choicePopups;

  Node* tutorialHand = nullptr;
  Picture* seasonScrollImage = nullptr;
  Picture* eventImage = nullptr;

  Badge mailboxAlarm;
  Badge noticeBoardAlarm;
  Badge progressionQuestAlarm;
  // These three are set by their screens.
  Badge dailyLoginAlarm;
  Badge questAlarm;
  Badge seasonRewardAlarm;

  static int LatestStageCleared();
  // How many cleared stages the entry that holds the node waits for; 0 for a node of no entry.
  int UnlockStageOf(const Node& node) const;

  void OpenScreen(Screen screen);
  void OpenProgressionQuestFromProgressEvent() { OpenScreen(Screen::GemQuests); }
  void OpenEventMorph();
  void HideChoicePopups();

  void DisplayButtonBasedOnStage();
  void SetSideButtonImages();
  void RefreshMailboxButtonAndAlarm();
  void RefreshNewsButtonAndAlarm();

  void SetProgressionQuestEntryState(bool visible, int claimableCount);
  void SetProgressionQuestButtonVisible(bool visible);
  void SetProgressionQuestClaimableCount(int count);
  bool IsProgressionQuestButtonVisible() const { return progressionQuestButtonVisible_; }

 private:
  void RefreshProgressionQuestAlarm();

  bool progressionQuestButtonVisible_ = false;
  int progressionQuestClaimableCount_ = 0;
};

}  // namespace wendle
