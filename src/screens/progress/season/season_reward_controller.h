// The season's reward tracks: a free one for every player, and a premium one for those who own the season pass.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class Bar;
class InlineBusyTarget;
class Label;
class Picture;
class ScrollView;
class SeasonInfoController;
class SeasonRewardNodeController;
class ZiboLobbyController;
struct QuestBaseObj;

class SeasonRewardController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view ClaimAllSeasonQuestRequestKey = "season-reward.claim-all";
  static constexpr std::string_view ClaimSeasonQuestRequestKey = "season-reward.claim";
  static constexpr std::string_view FREE_TRACK = "SeasonLevel";
  static constexpr std::string_view FREE_LEVEL_ICON = "Icons/Season";
  static constexpr std::string_view PREMIUM_TRACK = "PremiumSeasonLevel";

  ZiboLobbyController* lobbyController = nullptr;
  SeasonInfoController* seasonInfoController = nullptr;
  Node* seasonRewardPanel = nullptr;
  Node* claimHintRoot = nullptr;
  Label* countdownText = nullptr;
  Node* premiumContentRoot = nullptr;
  Node* markerContentRoot = nullptr;
  Node* freeContentRoot = nullptr;
  Node* purchasePassRoot = nullptr;
  Node* claimAllRoot = nullptr;
  Picture* levelIcon = nullptr;  // The free look, or the pass's with the pass.
  Label* levelText = nullptr;
  Label* pointText = nullptr;
  Bar* pointSlider = nullptr;
  Bar* trackSlider = nullptr;
  ScrollView* scrollView = nullptr;
  Picture* premiumPassImage = nullptr;
  Picture* purchasePassIcon = nullptr;  // The pass on the button that sells it.
  Picture* freePassImage = nullptr;

  Node* Panel() const override { return seasonRewardPanel; }
  void Show() override { DisplaySeasonRewardPanel(); }
  void Hide() override { HideSeasonRewardPanel(); }
  void Rebuild() override { InitializeSeasonReward(); }
  void Refresh() override { RedrawSeasonReward(); }
  // The season's quests are claimed as quests.
  LobbyUiScope Draws() const override { return LobbyUiScope::Season | LobbyUiScope::Quests; }
  void RefreshBadge() override { RefreshNotificationOnly(); }

  void DisplaySeasonRewardPanel();
  void CloseSeasonRewardPanel();
  void HideSeasonRewardPanel();
  void DisplayPurchaseSeasonPass();

  // Builds both tracks and scrolls to the first reward to claim, or to the season level.
  void InitializeSeasonReward();
  void RedrawSeasonReward();
  void RefreshNotificationOnly();
  void FocusNode(int nodeIndex);
  int GetDisplayedClaimableSeasonRewardCount() const;

  void ClaimQuest(const Ref<const QuestBaseObj>& quest, Handle<InlineBusyTarget> busyTarget);
  void ClaimAllSeasonQuests();

  int currentClaimableSeasonQuestCount = 0;
  std::vector<Handle<SeasonRewardNodeController>> freeNodes;
  std::vector<Handle<SeasonRewardNodeController>> premiumNodes;

 private:
  void OnCreated() override;

  void RemoveAllNodes();
  // Both tracks, the level and the badge; the level to scroll to.
  int BuildTracks();
  void RefreshPassAndCountdown();
  void ShowBadge(int claimable);
  void SetClaimAllState(bool canClaim);

  Handle<InlineBusyTarget> claimAllBusyTarget_;
};

// "SeasonRewardPanel", with a "FreeReward" and a "PremiumReward" for each level, "Button_BuyPass" and
// "Button_ClaimAll".
SeasonRewardController& BuildSeasonRewards(ZiboLobbyController& lobby, SeasonInfoController& info);

}  // namespace wendle
