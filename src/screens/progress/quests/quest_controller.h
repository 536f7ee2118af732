// The quest panel: for each kind of quest the one that is due, by category tab, with claims and the claimable counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "data/rules/quest_calendar.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"
#include "widgets/theme/surfaces.h"

namespace wendle {

class Button;
class InlineBusyTarget;
class ScrollView;
class ZiboLobbyController;
struct QuestBaseObj;

using QuestRef = Ref<const QuestBaseObj>;

class QuestController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view ClaimAllQuestsRequestKey = "quest.claim-all";
  static constexpr std::string_view ClaimQuestRequestKey = "quest.claim";

  // One tab for each category of the catalogue, in its order.
  struct CategoryTab {
    Button* button = nullptr;
    Badge badge;
  };

  ZiboLobbyController* lobbyController = nullptr;
  Node* questPanel = nullptr;
  Node* tabRow = nullptr;
  ScrollView* questList = nullptr;
  Node* emptyNode = nullptr;
  Node* timerNode = nullptr;
  Label* timerText = nullptr;
  Node* claimAllRoot = nullptr;

  Node* Panel() const override { return questPanel; }
  void Show() override { DisplayQuestPanel(); }
  void Hide() override { HideQuestPanel(); }
  void Rebuild() override { InitializeQuest(); }
  // The rows keep the chosen tab.
  void Refresh() override { InitializeQuest(); }
  LobbyUiScope Draws() const override { return LobbyUiScope::Quests; }
  void RefreshBadge() override { RefreshNotificationOnly(true); }

  void DisplayQuestPanel();
  void CloseQuestPanel();
  void HideQuestPanel();

  void InitializeQuest();
  void RefreshNotificationOnly(bool preserveExistingBadgeWhenZero = false);
  void SelectFilterIndex(int index);
  void ClaimQuest(const QuestRef& quest, Handle<InlineBusyTarget> busyTarget);
  void ClaimAllQuests();
  void RefreshClaimAllState() { SetClaimAllState(currentClaimableQuestCount > 0); }

  // The due quest of each kind that could be claimed now, in kind order.
  static std::vector<QuestRef> GetClaimableQuests();

  int selectedFilterIndex = 0;
  int currentClaimableQuestCount = 0;
  std::vector<int> claimableQuestCountsByCategory;
  std::vector<CategoryTab> categoryTabs;

 private:
  void OnCreated() override;

  void BuildTabs();
  void FilterListBasedOnIndex();
  void RefreshTimer(int index);
  void RefreshClaimableCount(const std::vector<QuestRef>& claimableQuests, bool preserveExistingBadgeWhenZero);
  void SetClaimAllState(bool canClaim);
  void RefreshQuestStateAfterMutation();

  Handle<InlineBusyTarget> claimAllBusyTarget_;
};

// The quests that the panel leaves to the login and season screens.
bool IsShownInQuestPanel(std::string_view questType);

// "QuestPanel", with a "Tab_<category>" for each category, a "Quest" for each row and "Button_ClaimAll".
QuestController& BuildQuestPanel(ZiboLobbyController& lobby);

}  // namespace wendle
