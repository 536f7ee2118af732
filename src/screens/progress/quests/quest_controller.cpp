/*
 * Draws the quest panel and keeps its tabs, badges, lobby alarm and claim-all button in step.
 * FollowedKinds reads the catalogue and the session; InitializeQuest turns the result into rows,
 * and RefreshNotificationOnly takes the shorter way that updates only the counts. Both ways end in
 * RefreshClaimableCount, which stores the totals that the claim-all button depends on. Changing
 * tabs hides or shows existing rows and does not rebuild them.
 */
#include "screens/progress/quests/quest_controller.h"

#include "base/date_util.h"
#include "base/log.h"
#include "data/catalogue/content_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_stat.h"
#include "data/records/enums/quest_enums.h"
#include "data/rules/quest_helper.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/quests/quest_node_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/theme/kit.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr float CLAIM_ALL_BUSY_ALPHA = 0.95f;
constexpr float CLAIM_ALL_OFF_ALPHA = 0.8f;

// Read anew for each operation, so a panel left open over a day change is judged by the new day.
QuestCalendar Today() { return QuestCalendar::At(DateUtil::GetCurrentUnixTimestamp()); }

// A kind that the claimed counters do not know cannot be followed; the rest of the panel still can.
bool IsFollowable(const std::string& type) {
  if (TryParseEnum<QuestBaseType>(type)) return true;
  Log::Warning("[quests] Skipping the unknown quest type '" + type + "'");
  return false;
}

// One kind of quest with the account's standing in it. The next quest to claim has sequence
// claimed + 1, and it is complete once progress reaches its required value.
struct KindState {
  std::string type;
  Entries<QuestBaseObj> quests;  // By sequence.
  int claimed = 0;
  int progress = 0;
};

// The kinds that the panel follows, in the catalogue's order; none without an account.
std::vector<KindState> FollowedKinds() {
  std::vector<KindState> kinds;
  const Ref<AccountStatObj> stat = ZiboSessionHelper::GetAccountStat();
  if (!ZiboSessionHelper::GetAccountWallet()) return kinds;
  for (const std::string& type : ZiboDatabaseHelper::GetQuestTypes()) {
    // The order matters: kinds that belong to other screens drop out first, so IsFollowable logs
    // no warning about them.
    if (!IsShownInQuestPanel(type) || !IsFollowable(type)) continue;
    kinds.push_back({type, ZiboDatabaseHelper::GetQuestBaseListByType(type),
                     ZiboSessionHelper::GetSequenceClaimByType(type),
                     QuestHelper::GetCurrentProgress(type, stat.Get())});
  }
  return kinds;
}

// For the counts, only the first quest of the next sequence is looked at, even where a later one would fit the day.
std::vector<std::pair<std::string, QuestRef>> ClaimableByFirstOfSequence() {
  std::vector<std::pair<std::string, QuestRef>> claimable;
  const QuestCalendar calendar = Today();
  for (const KindState& kind : FollowedKinds()) {
    for (const QuestRef& quest : kind.quests) {
      // With claimed at 3 this looks for sequence 4. The sum is made in 64 bits, so it cannot
      // overflow even at the largest int.
      if (!quest || quest->sequence != std::int64_t{kind.claimed} + 1) continue;
      if (calendar.Fits(*quest) && kind.progress >= quest->required) claimable.emplace_back(kind.type, quest);
      // Leaves the kind after its first match, claimable or not. If two quests have sequence 4 and
      // the first does not fit today, the kind adds nothing.
      break;
    }
  }
  return claimable;
}

}  // namespace

bool IsShownInQuestPanel(std::string_view questType) {
  return questType != "DailyLoginStreak" && questType != "SeasonLevel" && questType != "PremiumSeasonLevel";
}

void QuestController::OnCreated() {
  // claimAllRoot must be set by the time this runs. The busy target made here serves both
  // SetClaimAllState and ClaimAllQuests.
  claimAllBusyTarget_ = LobbyBusyButtonUtility::Prepare(claimAllRoot, "...");
  claimAllBusyTarget_->busyAlpha = CLAIM_ALL_BUSY_ALPHA;
}

void QuestController::DisplayQuestPanel() {
  PlayClick();
  lobbyController->RefreshIfDirty(LobbyUiScope::Quests);
  // Filters even when nothing was dirty, because the day may have changed since the rows were
  // built and the timer text needs a new value.
  FilterListBasedOnIndex();
  LobbyUiTransitionUtility::Show(questPanel);
}

void QuestController::CloseQuestPanel() {
  PlayClick();
  HideQuestPanel();
}

void QuestController::HideQuestPanel() { LobbyUiTransitionUtility::Hide(questPanel); }

void QuestController::InitializeQuest() {
  BuildTabs();
  Node& rows = questList->Content();
  rows.DestroyChildren();
  const QuestCalendar calendar = Today();
  std::vector<std::pair<QuestRef, int>> claimable;
  std::vector<std::pair<QuestRef, int>> inProgress;
  for (const KindState& kind : FollowedKinds()) {
    // The row takes the calendar's choice for the kind, not the first-of-sequence rule used by
    // GetClaimableQuests, so the two lists need not match.
    const QuestRef quest = calendar.Current(kind.quests, kind.claimed);
    if (!quest) continue;
    (kind.progress >= quest->required ? claimable : inProgress).emplace_back(quest, kind.progress);
  }
  std::vector<QuestRef> claimableQuests;
  // Claimable rows are spawned before those in progress, which puts them first in the list; within
  // each group the kinds keep their order.
  for (const auto& [quest, progress] : claimable) {
    rows.Spawn(BuildQuestNode).SetQuest(*this, quest, progress);
    claimableQuests.push_back(quest);
  }
  for (const auto& [quest, progress] : inProgress) rows.Spawn(BuildQuestNode).SetQuest(*this, quest, progress);
  FilterListBasedOnIndex();
  // The counts come from the rows just made. Passing false lets the lobby alarm drop to zero.
  RefreshClaimableCount(claimableQuests, false);
}

// The catalogue may bring other categories with every download.
void QuestController::BuildTabs() {
  const int count = ZiboDatabaseHelper::GetQuestCategoryListCount();
  // Every count refresh passes through here, so existing tabs are kept while their number matches
  // the catalogue's.
  if (static_cast<int>(categoryTabs.size()) == count) return;
  tabRow->DestroyChildren();
  categoryTabs.clear();
  for (int index = 0; index < count; ++index) {
    const std::string category = ZiboDatabaseHelper::GetQuestCategoryByIndex(index);
    Button& tab = AddTab(*tabRow, "Tab_" + category, category, HANDLER(*this, SelectFilterIndex, index)).Width(240);
    categoryTabs.push_back({&tab, AddBadge(tab)});
    SetTabSelected(tab, index == selectedFilterIndex);
  }
}

void QuestController::FilterListBasedOnIndex() {
  const QuestCalendar calendar = Today();
  int shown = 0;
  for (Node* row : questList->Content().Children()) {
    const auto* node = row->Get<QuestNodeController>();
    // A row shows only if its quest belongs to the chosen tab and still fits the calendar, which
    // can have moved on since the row was built.
    const bool selected =
        node && node->Quest() &&
        ZiboDatabaseHelper::GetQuestCategoryIndexByName(node->Quest()->category) == selectedFilterIndex &&
        calendar.Fits(*node->Quest());
    row->SetActive(selected);
    shown += selected ? 1 : 0;
  }
  emptyNode->SetActive(shown == 0);
  RefreshTimer(selectedFilterIndex);
}

void QuestController::SelectFilterIndex(int index) {
  PlayClick();
  // Must be set before the filter runs, since the filter reads it for both the rows and the timer.
  selectedFilterIndex = index;
  FilterListBasedOnIndex();
  for (int tab = 0; tab < static_cast<int>(categoryTabs.size()); ++tab) {
    SetTabSelected(*categoryTabs[tab].button, tab == index);
  }
  SetClaimAllState(currentClaimableQuestCount > 0);
}

// Three categories have a reset, at the start of the next UTC day, week or month; any other hides
// the timer. At 22:30 UTC the daily tab has 1 hour 30 minutes left. The text is written once per
// call and does not count down by itself.
void QuestController::RefreshTimer(int index) {
  const std::string category = ZiboDatabaseHelper::GetQuestCategoryByIndex(index);
  DateTime reset;
  if (category == QuestCalendar::DAILY) {
    reset = DateUtil::GetStartOfNextDayUtc();
  } else if (category == QuestCalendar::WEEKLY) {
    reset = DateUtil::GetStartOfNextWeekUtc();
  } else if (category == QuestCalendar::SEASON) {
    reset = DateUtil::GetStartOfNextMonthUtc();
  } else {
    return timerNode->SetActive(false);
  }
  timerText->SetText("Resets in " + DateUtil::GetDuration(reset - DateUtil::NowUtc()));
  timerNode->SetActive(true);
}

void QuestController::RefreshNotificationOnly(bool preserveExistingBadgeWhenZero) {
  RefreshClaimableCount(GetClaimableQuests(), preserveExistingBadgeWhenZero);
}

std::vector<QuestRef> QuestController::GetClaimableQuests() {
  std::vector<QuestRef> quests;
  for (const auto& [type, quest] : ClaimableByFirstOfSequence()) quests.push_back(quest);
  return quests;
}

void QuestController::RefreshClaimableCount(const std::vector<QuestRef>& claimableQuests,
                                            bool preserveExistingBadgeWhenZero) {
  // Comes first so that counts gets one slot per current tab; the badge loop below indexes both by
  // the same number.
  BuildTabs();
  const QuestCalendar calendar = Today();
  std::vector<int> counts(categoryTabs.size(), 0);
  int total = 0;
  for (const QuestRef& quest : claimableQuests) {
    const int category = ZiboDatabaseHelper::GetQuestCategoryIndexByName(quest->category);
    // Quests that no longer fit or whose category has no tab are left out of the total too.
    // Categories 0, 0 and 1 on three tabs give counts of 2, 1 and 0 and a total of 3.
    if (!calendar.Fits(*quest) || category < 0 || category >= static_cast<int>(counts.size())) continue;
    ++counts[category];
    ++total;
  }
  for (size_t tab = 0; tab < categoryTabs.size(); ++tab) categoryTabs[tab].badge.SetCount(counts[tab]);
  claimableQuestCountsByCategory = counts;
  currentClaimableQuestCount = total;
  // A zero total leaves the alarm as it was when the caller asks for that, as RefreshBadge does.
  // The tab badges and the claim-all button follow the new counts regardless.
  if (total > 0 || !preserveExistingBadgeWhenZero) lobbyController->questAlarm.SetCount(total);
  SetClaimAllState(total > 0);
}

// While a claim-all runs, the new look waits for its end.
void QuestController::SetClaimAllState(bool canClaim) {
  claimAllBusyTarget_->SetIdleState({.alpha = canClaim ? 1 : CLAIM_ALL_OFF_ALPHA,
                                     .interactable = canClaim,
                                     .blocksRaycasts = canClaim,
                                     .selectableInteractable = canClaim});
}

// Rows are rebuilt only while the panel is visible; otherwise the counts suffice. Passing false
// clears the alarm once the last claimable quest is gone.
void QuestController::RefreshQuestStateAfterMutation() {
  if (questPanel->IsActiveInHierarchy()) return InitializeQuest();
  RefreshNotificationOnly(false);
}

}  // namespace wendle
