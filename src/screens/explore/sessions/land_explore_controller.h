// The scouting panel: the account's scouting sessions, one empty slot to send another creature, and every action on
// a session, up to the exploration of the land that it found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/requests/action_round.h"
#include "lobby/screens/lobby_screen.h"
#include "screens/explore/sessions/land_explore_session_utility.h"

namespace wendle {

class FadeGroup;
class InlineBusyTarget;
class Label;
class LandExploreMapController;
class LandExploreNodeController;
class LandExploreZiboSelectController;
class ScrollView;
class ZiboLobbyController;
class AccessoriesIndexPopupController;
class LandDropIndexPopupController;
class LandScoutIndexPopupController;
struct LandBaseObj;
struct ScoutSessionObj;
struct Zibo;

// A reply is applied to the session that the action was sent for, whatever the rows show by then.
class LandExploreController final : public Component, public LobbyScreen {
 public:
  using Sessions = LandExploreSessionUtility::Sessions;

  static constexpr std::string_view ExploreRefreshRequestKey = "explore.refresh";
  static constexpr std::string_view ExploreMutationRequestKey = "explore.mutation";
  static constexpr float MassButtonOffAlpha = 0.5f;

  int baseScoutingSessions = 3;
  int scoutEnergyRequired = 1;
  int energyRequired = 5;
  int zxpPerChimera = 50;

  bool stopRefreshing = false;
  int recentlyHarvestedZiboIndex = -1;
  int selectedZiboIndex = 0;

  ZiboLobbyController* lobby = nullptr;
  Node* landExplorePanel = nullptr;
  ScrollView* scrollView = nullptr;
  Node* sessionListContentRoot = nullptr;
  Label* maxScoutText = nullptr;
  Label* dailyLimitText = nullptr;
  Label* explorePointText = nullptr;
  Node* massRescoutButton = nullptr;
  Label* massRescoutCostText = nullptr;
  Node* massSpeedScoutButton = nullptr;
  Label* massSpeedUpCostText = nullptr;
  LandExploreZiboSelectController* landExploreZiboSelectController = nullptr;
  LandExploreMapController* landExploreMapController = nullptr;
  AccessoriesIndexPopupController* accessoriesIndexPopupController = nullptr;
  LandScoutIndexPopupController* landScoutIndexPopupController = nullptr;
  LandDropIndexPopupController* landDropIndexPopupController = nullptr;

  Node* Panel() const override { return landExplorePanel; }
  void Show() override { LoadLandExplore(); }
  void Hide() override { HideLandExplorePanel(); }
  void Rebuild() override { InitializeLandExplore(false); }
  void Refresh() override { RefreshLandExplore(); }
  LobbyUiScope Draws() const override { return LobbyUiScope::Explore; }
  void RefreshBadge() override { UpdateExploreInfo(); }

  // Opening and the list, in land_explore_controller.cpp.
  void LoadLandExplore();
  void InitializeLandExplore(bool showError);
  void CloseLandExplorePanel();
  void HideLandExplorePanel();
  void RefreshLandExplore();
  void UpdateExploreInfo();
  void RefreshMassButtons();
  int GetMaxScoutingSession() const;
  const Sessions& SessionList() const { return sessionList_; }
  bool HasFetchedSessions() const { return hasFetchedSessions_; }
  std::vector<Ref<Zibo>> GetZiboList() const;
  const std::vector<Handle<LandExploreNodeController>>& Rows() const { return rows_; }

  // The creature for the empty slot.
  void DisplayZiboSelection();
  void SelectZibo(int index);

  // The actions, in scouting_actions.cpp.
  void InitiateScouting(Handle<InlineBusyTarget> busyTarget);
  void CancelSession(const Ref<ScoutSessionObj>& session, Handle<InlineBusyTarget> busyTarget);
  void AttemptInitiateRescouting(const Ref<ScoutSessionObj>& session, Handle<InlineBusyTarget> busyTarget);
  void AttemptInitiateSpeedScout(const Ref<ScoutSessionObj>& session, Handle<InlineBusyTarget> busyTarget);
  void AttemptInitiateMassSpeedScout();
  void AttemptInitiateMassRescouting();
  void InitiateExplore(const Ref<ScoutSessionObj>& session, bool useHonorPlates, Handle<InlineBusyTarget> busyTarget);
  void ContinueExplore(const Ref<ScoutSessionObj>& session);
  void RemoveHarvestedSession(const Ref<ScoutSessionObj>& session);

  // The index popups.
  void DisplayWildExploreAccessoryBenefits();
  void DisplayWildExploreScoutRates();
  void DisplayWildExploreDropRates(Ref<const LandBaseObj> land);

  // Lists the sessions again as the server holds them, after a change whose outcome was uncertain.
  void ReloadSessions() { RefreshExploreSessions(false, false); }
  // The map of one exploration as a step or a camp touches it, which the server sends within the sessions. When the
  // outcome is uncertain the round loads them, and `ShowReloadedMap` then shows what it loaded: the sessions, and the
  // open map of `sessionId` drawn again from the server's copy of it.
  ActionPlan::ShownList MapShown(const std::string& explorationId) const;
  void ShowReloadedMap(const std::string& sessionId);

  // For the quest guidance.
  Node* GetGuidanceEmptyScoutSlotSelectTarget() const;
  Node* GetGuidanceScoutButtonTarget() const;
  Node* GetGuidanceActiveSpeedScoutTarget() const;
  Node* GetGuidanceContinueExploreTarget() const;
  Node* GetGuidanceExploreButtonTarget() const;
  Node* GetGuidanceContinueOrExploreTarget() const;
  Node* GetGuidanceHarvestButtonTarget() const;

 private:
  void OnCreated() override;

  void RefreshExploreSessions(bool showError, bool openPanel);
  void CheckGetExploreSessionsResponse();
  void ShowLoadedSessions();
  // The sessions as a change touches them, loaded again when its outcome is uncertain; the list then shows the
  // server's, and the map of `exploring` opens when the server has started to explore it.
  ActionPlan::ShownList SessionsShown() const;
  void ShowReloadedSessions(const std::string& exploring = {});
  bool ShouldRunMassSpeedScoutFollowUpRefresh() const;
  void FinishDeferredMutation();
  void RedrawReloadedMap();
  void RenderSessionList(bool showPanel, bool addEmptySlot);
  void DestroyRows();
  void ForceScrollRectMin();
  void AskImmediateScout();
  void UpsertSession(const Ref<ScoutSessionObj>& session);
  void RemoveSession(const std::string& sessionId);
  void OpenMap(const Ref<ScoutSessionObj>& session);
  void RunMassAction(bool speedUp, std::vector<std::string> ids);
  LandExploreNodeController* EmptyRow() const { return emptySessionNode_.Get(); }

  Sessions sessionList_;
  bool hasFetchedSessions_ = false;
  std::vector<Handle<LandExploreNodeController>> rows_;
  Handle<LandExploreNodeController> emptySessionNode_;
  std::vector<Ref<Zibo>> ziboList_;
  std::vector<std::string> massRescoutSessionIdList_;
  std::vector<std::string> massSpeedUpSessionIdList_;
  float stickyPosition_ = -1;
  bool showErrorOnExploreRefresh_ = true;
  bool openPanelOnExploreRefresh_ = false;
  bool deferExploreMutationCompletionUntilRefresh_ = false;
  std::vector<std::string> pendingMassSpeedScoutResolutionSessionIds_;
  int pendingMassSpeedScoutRefreshRetries_ = 0;
  std::string mapToReload_;  // the session whose open map the next list redraws
  Handle<InlineBusyTarget> panelBusyTarget_;
  Handle<InlineBusyTarget> pendingExploreBusyTarget_;
  Handle<InlineBusyTarget> massRescoutBusyTarget_;
  Handle<InlineBusyTarget> massSpeedScoutBusyTarget_;
};

// "LandExplorePanel", with a "SessionNode" for each session and the empty slot, "Button_MassRescout" and
// "Button_MassSpeedScout"; it builds the map and the picker too.
LandExploreController& BuildLandExplore(ZiboLobbyController& lobby);

}  // namespace wendle
