/*
 * Loads the gem quest campaign, works out each quest's state and draws the open ones, while
 * keeping the lobby's entry and its count up to date. Loading runs in two requests, definitions
 * first and then the player's status, and a failed reply ends in MarkUnavailable. The claims map
 * and the status data are shared state: GetNodeState reads them, so they must be updated before
 * the entry or the list is refreshed. renderAfterStatus_ carries the wish to draw across both
 * requests.
 */
#include "screens/progress/gem_quests/event_quest_controller.h"

#include <algorithm>

#include "api/api_helper.h"
#include "base/date_util.h"
#include "base/log.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_stat.h"
#include "data/rules/quest_helper.h"
#include "engine/ui/label.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/gem_quests/event_quest_node_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

std::int64_t Now() { return DateUtil::GetCurrentUnixTimestamp(); }

// The start belongs to the window and the end does not: with 100 to 200, 100 and 199 are inside
// and 200 is outside. A date of 0 or less sets no limit on its side.
bool IsInsideWindow(const ProgressionCampaignQuestObj& quest, std::int64_t time) {
  if (quest.startDate > 0 && time < quest.startDate) return false;
  return quest.endDate <= 0 || time < quest.endDate;
}

bool HasCallToAction(const ProgressionCampaignQuestObj& quest) {
  return !quest.ctaTarget.empty() && !EqualsIgnoreCase(quest.ctaTarget, "none");
}

// Day and index decide only when neither quest has an id; a quest with an id never equals one
// without.
bool IsSameQuest(const ProgressionCampaignQuestObj& a, const ProgressionCampaignQuestObj& b) {
  if (!a.id.empty() || !b.id.empty()) return a.id == b.id;
  return a.day == b.day && a.index == b.index;
}

}  // namespace

void EventQuestController::DisplayEventQuestPanel() {
  PlayClick();
  LobbyUiTransitionUtility::Show(panel);
  ShowEmptyMessage("Loading...");
  RefreshQuestDefinitionsThenLoadStatus(true);
}

void EventQuestController::RefreshProgressionQuestEntryNotification() {
  // Before the first status there are no days or claims to judge by, so the entry stays as it is.
  if (!statusData_) return;
  const CampaignQuests list = GetQuestList();
  RefreshProgressionQuestEntryState(list);
  // A hidden panel is not redrawn here, since opening it loads and draws the list anyway.
  if (!list.empty() && panel->IsActiveInHierarchy()) InitializeEventQuestList();
}

void EventQuestController::CloseEventQuestPanel() {
  PlayClick();
  HideEventQuestPanel();
}

void EventQuestController::HideEventQuestPanel() { LobbyUiTransitionUtility::Hide(panel); }

void EventQuestController::RefreshQuestDefinitionsThenLoadStatus(bool render) {
  // Kept in a member because the drawing happens only after the second reply.
  renderAfterStatus_ = render;
  APIHelper::GetProgressionQuests(std::string(CampaignId),
                                  {this, [this] { CheckProgressionQuestsResponseAndLoadStatus(); }});
}

void EventQuestController::CheckProgressionQuestsResponseAndLoadStatus() {
  const auto reply = APIHelper::Instance().progressionQuestsResponse;
  if (!reply || !reply->IsSuccess()) return MarkUnavailable("Gem Quests are unavailable.");
  // Stored before the status is asked for, because the status handler reads the quests back
  // through GetQuestList.
  ZiboDatabaseHelper::SetProgressionCampaignQuestList(reply->quests);
  LoadStatus();
}

void EventQuestController::LoadStatus() {
  const std::string accountId = ZiboSessionHelper::GetAccountWalletId();
  if (accountId.empty()) {
    renderAfterStatus_ = false;
    return MarkUnavailable({});
  }
  APIHelper::GetProgressionStatus(accountId, std::string(CampaignId),
                                  {this, [this] { CheckProgressionStatusResponse(); }});
}

void EventQuestController::CheckProgressionStatusResponse() {
  const auto reply = APIHelper::Instance().progressionQuestStatusResponse;
  if (!reply || !reply->IsSuccess() || !reply->data) return MarkUnavailable("Gem Quest status is unavailable.");
  // A copy of its own, as ApplyClaim later writes the time and days into it and should leave the
  // API's reply untouched.
  statusData_ = MakeRef<ProgressionQuestStatusData>(*reply->data);
  // Must precede the entry state, which leaves claimed quests out.
  RebuildClaimedQuestMap(statusData_->quests);
  RefreshProgressionQuestEntryState(GetQuestList());
  // Clears the flag as it reads it, so a later status load that nobody asked to draw leaves the
  // list alone.
  if (std::exchange(renderAfterStatus_, false)) InitializeEventQuestList();
}

// The lobby's entry goes; a panel that asked for the list says why.
void EventQuestController::MarkUnavailable(std::string_view message) {
  campaignAvailable_ = false;
  lobbyController->SetProgressionQuestEntryState(false, 0);
  if (std::exchange(renderAfterStatus_, false) && !message.empty()) ShowEmptyMessage(message);
}

std::map<std::string, bool> EventQuestController::ClaimsOf(const std::vector<ProgressionQuestClaimStateObj>& claims) {
  std::map<std::string, bool> claimed;
  for (const ProgressionQuestClaimStateObj& claim : claims) {
    // If an id comes twice, the last entry wins.
    if (!claim.campaignQuestId.empty()) claimed[claim.campaignQuestId] = claim.isClaimed;
  }
  return claimed;
}

bool EventQuestController::IsClaimed(const std::string& questId) const {
  const auto found = claimedQuestMap_.find(questId);
  // A quest without an id never counts as claimed.
  return !questId.empty() && found != claimedQuestMap_.end() && found->second;
}

CampaignQuests EventQuestController::GetQuestList() {
  return ZiboDatabaseHelper::GetProgressionQuestListByCampaignId(std::string(CampaignId));
}

int EventQuestController::GetUnlockedDay() const {
  // Day 1 is open even without a status, and a reported 0 or 1 also gives 1.
  return statusData_ && statusData_->unlockedDay >= 2 ? statusData_->unlockedDay : 1;
}

EventQuestNodeState EventQuestController::GetNodeState(const ProgressionCampaignQuestObj& quest,
                                                       const CampaignQuests& list) const {
  // The order of the tests matters. A claimed quest stays Claimed after its window ends, and a
  // quest that is not fulfilled is InProgress even if an earlier one is still open; SequenceLocked
  // therefore means fulfilled but waiting its turn.
  if (IsClaimed(quest.id)) return EventQuestNodeState::Claimed;
  if (!IsInsideWindow(quest, Now())) return EventQuestNodeState::Locked;
  if (quest.day > GetUnlockedDay()) return EventQuestNodeState::Locked;
  if (!QuestHelper::IsEventQuestFulfilled(&quest, ZiboSessionHelper::GetAccountStat().Get())) {
    return EventQuestNodeState::InProgress;
  }
  // The earlier quests of the day count whatever their windows.
  const bool earlierOpen = std::ranges::any_of(list, [&](const CampaignQuestRef& other) {
    // With indexes 1 and 2 both fulfilled on one day, 2 is locked until 1 is claimed. Disabled
    // quests and quests of other days do not hold it back.
    return other->day == quest.day && other->index < quest.index && other->isEnabled == 1 && !IsClaimed(other->id);
  });
  return earlierOpen ? EventQuestNodeState::SequenceLocked : EventQuestNodeState::Claimable;
}

// Only the quest that the player is to do next on its day leads anywhere.
bool EventQuestController::CanStartQuest(const ProgressionCampaignQuestObj& quest) const {
  // The whole list is needed, not just this quest, because its place among the day's other quests
  // decides the answer.
  const CampaignQuests list = GetQuestList();
  if (!HasCallToAction(quest) || GetNodeState(quest, list) != EventQuestNodeState::InProgress) return false;
  const std::int64_t now = Now();
  CampaignQuests eligible;
  std::ranges::copy_if(list, std::back_inserter(eligible), [&](const CampaignQuestRef& other) {
    return other->day == quest.day && other->isEnabled == 1 && IsInsideWindow(*other, now) &&
           other->day <= GetUnlockedDay();
  });
  // Ends just past the last claimed quest, in list order. With A claimed and B and C open it
  // becomes 1, so B leads somewhere and C does not.
  size_t next = 0;
  for (size_t position = 0; position < eligible.size(); ++position) {
    if (IsClaimed(eligible[position]->id)) next = position + 1;
  }
  for (; next < eligible.size(); ++next) {
    if (!IsClaimed(eligible[next]->id)) return IsSameQuest(*eligible[next], quest);
  }
  return false;
}

void EventQuestController::RefreshProgressionQuestEntryState(const CampaignQuests& list) {
  // Kept at 0 or above, so that a start date of 0 always counts as reached.
  const std::int64_t now = std::max<std::int64_t>(Now(), 0);
  // One enabled, unclaimed quest inside its window keeps the entry open, even if its day is still
  // locked.
  const bool open = std::ranges::any_of(list, [&](const CampaignQuestRef& quest) {
    return quest->isEnabled == 1 && !IsClaimed(quest->id) && now >= quest->startDate &&
           (now < quest->endDate || quest->endDate <= 0);
  });
  campaignAvailable_ = !list.empty() && statusData_ && statusData_->enabled && statusData_->isEnabled && open;
  int claimable = 0;
  if (campaignAvailable_) {
    // Two fulfilled quests on one day with different indexes count as 1, because the later one is
    // SequenceLocked; on two unlocked days they count as 2.
    claimable = static_cast<int>(std::ranges::count_if(list, [&](const CampaignQuestRef& quest) {
      return quest->isEnabled == 1 && GetNodeState(*quest, list) == EventQuestNodeState::Claimable;
    }));
  }
  lobbyController->SetProgressionQuestEntryState(campaignAvailable_, claimable);
}

void EventQuestController::InitializeEventQuestList() {
  contentRoot->DestroyChildren();
  const CampaignQuests list = GetQuestList();
  emptyNode->SetActive(false);
  for (const CampaignQuestRef& quest : list) {
    // Claimed quests drop out of the panel, while locked ones stay and show their state.
    if (quest->isEnabled != 1 || IsClaimed(quest->id)) continue;
    contentRoot->Spawn(BuildEventQuestNode).SetQuest(*this, quest, GetNodeState(*quest, list));
  }
  // Counts the cells and not the list, so a campaign whose quests are all claimed or disabled gets
  // the message too.
  if (contentRoot->ChildCount() == 0) ShowEmptyMessage("No Gem Quests available.");
}

void EventQuestController::ShowEmptyMessage(std::string_view text) {
  // The message takes the place of the cells, so old ones must not stay beside it.
  contentRoot->DestroyChildren();
  emptyText->SetText(text);
  emptyNode->SetActive(true);
}

void EventQuestController::StartQuest(const CampaignQuestRef& quest) {
  // CanStartQuest also ensures that there is a target, so the guidance below never starts with an
  // empty one.
  if (!quest || !CanStartQuest(*quest)) return;
  HideEventQuestPanel();
  // The panels close before the guidance starts, so that they do not cover what it leads to.
  lobbyController->HideOpenPanelsForGuidance();
  Log::Info("[gem-quests] Starting the guidance " + quest->ctaTarget);
  lobbyController->hooks.startGuidance(quest->ctaTarget);
}

}  // namespace wendle
