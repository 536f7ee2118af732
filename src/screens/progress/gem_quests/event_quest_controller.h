// Gem Quests: the progression campaign's quests by day, their claims, and the Start that leads the player to a quest.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/ref.h"
#include "data/records/progression/progression.h"
#include "engine/nodes/component.h"
#include "lobby/requests/action_round.h"
#include "lobby/screens/lobby_screen.h"

namespace wendle {

class EventQuestNodeController;
class InlineBusyTarget;
class Label;
class ZiboLobbyController;

enum class EventQuestNodeState { Locked, SequenceLocked, InProgress, Claimable, Claimed };

using CampaignQuestRef = Ref<const ProgressionCampaignQuestObj>;
using CampaignQuests = std::vector<CampaignQuestRef>;

class EventQuestController final : public Component, public LobbyScreen {
 public:
  static constexpr std::string_view CampaignId = "S13_PROGRESS_7D";
  static constexpr std::string_view ClaimQuestRequestKey = "event-quest.claim";

  ZiboLobbyController* lobbyController = nullptr;
  Node* panel = nullptr;
  Node* contentRoot = nullptr;
  Node* emptyNode = nullptr;
  Label* emptyText = nullptr;

  Node* Panel() const override { return panel; }
  void Show() override { DisplayEventQuestPanel(); }
  void Hide() override { HideEventQuestPanel(); }
  // Each full sync of the lobby downloads the campaign and the player's claims again.
  void Refresh() override { InitializeEventQuestEntry(); }
  // Judges the entry again from the account's counters, once a status has come.
  void RefreshBadge() override { RefreshProgressionQuestEntryNotification(); }

  void InitializeEventQuestEntry() { RefreshQuestDefinitionsThenLoadStatus(false); }
  void DisplayEventQuestPanel();
  void RefreshProgressionQuestEntryNotification();
  void CloseEventQuestPanel();
  void HideEventQuestPanel();

  void ClaimQuest(const CampaignQuestRef& quest, Handle<InlineBusyTarget> busyTarget);
  void StartQuest(const CampaignQuestRef& quest);

  EventQuestNodeState GetNodeState(const ProgressionCampaignQuestObj& quest, const CampaignQuests& list) const;
  bool CanStartQuest(const ProgressionCampaignQuestObj& quest) const;
  bool IsClaimed(const std::string& questId) const;
  // The campaign's quests by day and index; a copy, so that a new download leaves it as it was.
  static CampaignQuests GetQuestList();
  int GetUnlockedDay() const;

  bool CampaignAvailable() const { return campaignAvailable_; }

 private:
  void RefreshQuestDefinitionsThenLoadStatus(bool render);
  void CheckProgressionQuestsResponseAndLoadStatus();
  void LoadStatus();
  void CheckProgressionStatusResponse();
  void RebuildClaimedQuestMap(const std::vector<ProgressionQuestClaimStateObj>& claims) {
    claimedQuestMap_ = ClaimsOf(claims);
  }
  static std::map<std::string, bool> ClaimsOf(const std::vector<ProgressionQuestClaimStateObj>& claims);
  void RefreshProgressionQuestEntryState(const CampaignQuests& list);
  void MarkUnavailable(std::string_view message);
  void InitializeEventQuestList();
  void ShowEmptyMessage(std::string_view text);
  void ApplyClaim(const ProgressionClaimResponse& reply, const std::string& questId);
  // The claims as a claim touches them, loaded again when its outcome is uncertain, and then shown.
  ActionPlan::ShownList ClaimsShown() const;
  void ShowReloadedClaims();

  Ref<ProgressionQuestStatusData> statusData_;
  bool campaignAvailable_ = false;
  bool renderAfterStatus_ = false;
  std::map<std::string, bool> claimedQuestMap_;
};

// "GemQuestPanel", with a "GemQuest" row for each open quest.
EventQuestController& BuildEventQuests(ZiboLobbyController& lobby);

}  // namespace wendle
