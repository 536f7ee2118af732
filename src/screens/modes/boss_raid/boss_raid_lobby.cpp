/*
 * Runs the raid lobby panel: it asks the API for raid lists, keeps the last replies, and draws the
 * selected tab's rows, timers and claim buttons. A refresh sets one in-flight flag, opens a busy
 * key, sends its request and finishes in CompleteLobbyRefresh or FinishLobbyRefresh, which release
 * both. The replies stay in boardData_, myRaidsData_ and lobbyData_; RenderSelectedTab filters
 * them by tab and pairs each view with a pooled row by index. Between replies a tick once a second
 * moves the last server time on by the local clock, and asks for fresh data when a claim moment
 * has come.
 */
#include <filesystem>

#include "api/boss_raid_api.h"
#include "base/format.h"
#include "base/log.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/time.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "platform/platform.h"
#include "screens/modes/boss_raid/boss_raid_controller.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

using namespace BossRaidRules;
using namespace BossRaidUi;

constexpr double TIMER_PERIOD_SECONDS = 1;

std::string ProfileIcon(const std::string& iconId) {
  return iconId.empty() ? "" : ResourceHelper::LoadProfileIconSprite(iconId);
}

std::string EmptyTextOf(BossRaidTab tab) {
  switch (tab) {
    case BossRaidTab::Active: return "No active raids right now.";
    case BossRaidTab::MyRaids: return "You have not joined a raid yet.";
    case BossRaidTab::Completed: return "No completed raids yet.";
  }
  return "";
}

// filename() keeps an extension if there is one: "BossArts/drake" gives "drake", but "drake.png"
// stays "drake.png". Visuals are matched to bosses by this name.
std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

IBossRaidApi& BossRaidController::Api() { return BossRaidApiProvider::Current(); }

// Null until the lobby view is bound, so callers have to test it.
Node* BossRaidController::Panel() const { return lobbyView ? &lobbyView->GetNode() : nullptr; }

// renderedRealtime_ and nextTimerRefreshAt_ are both taken from this clock; a value from another
// clock must not be mixed with them.
double BossRaidController::Now() const { return Time::UnscaledNow(); }

std::string BossRaidController::AccountId() const { return ZiboSessionHelper::GetAccountWalletId(); }

bool BossRaidController::IsCurrentPlayerEligible() {
  // Account data that has not been loaded counts as not eligible.
  const Ref<AccountStatObj> stat = ZiboSessionHelper::GetAccountStat();
  return stat && IsEntryUnlocked(stat->latestStageCleared);
}

void BossRaidController::OnCreated() {
  BindButtons();
  HideBossRaidPanel();
}

// The panel's key only gives its busy look; the controller's own flag keeps refreshes apart. A key that another
// opened is never ended from here.
bool BossRaidController::OpenPanelKey() {
  // The request may be refused, so the result is kept: EndPanelKey ends only a key that was really
  // opened here.
  panelKeyOpen_ = lobbyController->BeginBlockingRequest(BossRaidPanelRequestKey, {}, true, true);
  return panelKeyOpen_;
}

void BossRaidController::EndPanelKey(bool success) {
  // The flag is cleared before the key is ended, so a second call, or one after a refused open,
  // does nothing.
  if (std::exchange(panelKeyOpen_, false)) lobbyController->EndRequest(BossRaidPanelRequestKey, success);
}

// The close buttons come bound from the layout.
void BossRaidController::BindButtons() {
  // A button that is missing from the layout is skipped, but the views themselves are dereferenced
  // and must be set before this runs.
  const auto bind = [](Button* button, Handler handler) {
    if (button) button->SetListener(std::move(handler));
  };
  bind(lobbyView->activeButton, {this, [this] { SelectTabAndRefresh(BossRaidTab::Active); }});
  bind(lobbyView->myRaidsButton, {this, [this] { SelectTabAndRefresh(BossRaidTab::MyRaids); }});
  bind(lobbyView->completedButton, {this, [this] { SelectTabAndRefresh(BossRaidTab::Completed); }});
  bind(lobbyView->summonButton, HANDLER(*this, ShowSummonPopup));
  bind(detailView->battleButton, HANDLER(*this, InitiateBossRaidAttack));
  bind(detailView->ownerClaimButton, {this, [this] { ClaimBossRaidReward(); }});
  bind(detailView->contributorClaimButton, {this, [this] { ClaimBossRaidReward(); }});
  bind(detailView->mvpClaimButton, HANDLER(*this, ClaimBossRaidMvpReward));
  bind(summonView->summonButton, HANDLER(*this, OpenBossRaid));
}

void BossRaidController::HideBossRaidPanel() {
  LobbyUiTransitionUtility::HideImmediate(detailView->panel);
  LobbyUiTransitionUtility::HideImmediate(summonView->panel);
  lobbyView->GetNode().SetActive(false);
}

// For an account that is not eligible nothing happens, not even the click. Otherwise each opening
// starts on My Raids with no raid selected, whatever was shown before.
void BossRaidController::DisplayBossRaidPanel() {
  if (!IsCurrentPlayerEligible()) return;
  PlayClick();
  lobbyController->HideOpenPanelsForGuidance();
  lobbyView->GetNode().SetActive(true);
  LobbyUiTransitionUtility::HideImmediate(detailView->panel);
  LobbyUiTransitionUtility::HideImmediate(summonView->panel);
  selectedRaid_ = nullptr;
  selectedDetailData_ = nullptr;
  // Set directly rather than through SelectTab, so no scroll offset is saved here and each tab
  // keeps the one it last stored.
  selectedTab_ = BossRaidTab::MyRaids;
  lobbyView->SetTab(selectedTab_);
  // The loading state is shown first because RefreshSelectedTab returns at once while another
  // refresh is in flight; the reply to that one then draws the tab selected by the time it lands.
  lobbyView->SetState(true, false, "");
  RefreshSelectedTab();
}

void BossRaidController::CloseBossRaidPanel() {
  PlayClick();
  HideBossRaidPanel();
}

// Switches tabs from the data already held, with no request. The offset has to be saved before
// selectedTab_ changes, because it is stored under the current tab.
void BossRaidController::SelectTab(BossRaidTab tab) {
  SaveScrollPosition();
  selectedTab_ = tab;
  lobbyView->SetTab(tab);
  RenderSelectedTab();
}

// Like SelectTab, but the new tab is drawn from a fresh reply instead of from the stored lists.
void BossRaidController::SelectTabAndRefresh(BossRaidTab tab) {
  SaveScrollPosition();
  selectedTab_ = tab;
  lobbyView->SetTab(tab);
  RefreshSelectedTab();
}

void BossRaidController::SaveScrollPosition() {
  scrollPositions_[static_cast<int>(selectedTab_)] = lobbyView->scrollView->VerticalPosition();
}

void BossRaidController::RestoreScrollPosition() {
  // The layout must run first, so that the offset is applied to the height of the new rows and not
  // to that of the rows shown before.
  lobbyView->contentRoot->LayOutNow();
  lobbyView->scrollView->SetVerticalPosition(scrollPositions_[static_cast<int>(selectedTab_)]);
}

// Active reads the shared board; the other two tabs read the player's own raids with a different
// view word. One request is enough here, since either reply also carries the attempt summary.
void BossRaidController::RefreshSelectedTab() {
  if (refreshInFlight_) return;
  const std::string accountId = AccountId();
  // Neither the flag nor the key has been touched yet, so a later call can try again once the
  // account is there.
  if (accountId.empty())
    return lobbyView->SetState(false, false, "Boss Raid is unavailable until account data is loaded.");
  // Set before the request is sent: a reply delivered within the call would otherwise clear the
  // flag first and leave it set afterwards, blocking later refreshes.
  refreshInFlight_ = true;
  OpenPanelKey();
  PrepareLobbyForRefresh(false);
  if (selectedTab_ == BossRaidTab::Active)
    return Api().RefreshBoard(accountId, {this, [this] { OnBoardLoaded(true); }});
  const char* view = selectedTab_ == BossRaidTab::MyRaids ? "ACTIVE" : "COMPLETED";
  Api().RefreshMyRaids(accountId, view, {this, [this] { OnSelectedMyRaidsLoaded(); }});
}

// Loads everything in two steps: the lobby reply brings the summary and the player's raids, then
// OnLobbyLoaded asks for the board. The in-flight flag is held across both steps and falls with
// the second reply or the first failure.
void BossRaidController::RefreshBossRaid() {
  if (refreshInFlight_) return;
  const std::string accountId = AccountId();
  if (accountId.empty())
    return lobbyView->SetState(false, false, "Boss Raid is unavailable until account data is loaded.");
  refreshInFlight_ = true;
  OpenPanelKey();
  PrepareLobbyForRefresh(true);
  Api().RefreshLobby(accountId, "ACTIVE", {this, [this] { OnLobbyLoaded(); }});
}

// Rows are cleared but stay in the pool for RenderLobbyRows to fill again. A refresh of one tab
// passes false, so the attempts and the reset timer stay readable while it waits.
void BossRaidController::PrepareLobbyForRefresh(bool clearAttemptSummary) {
  if (clearAttemptSummary) {
    SetText(lobbyView->weeklyAttemptsText, "");
    SetText(lobbyView->weeklyResetTimerText, "");
  }
  lobbyView->SetState(true, false, "");
  for (const Handle<BossRaidNodeView>& row : lobbyRows_) {
    if (row) row->Clear();
  }
}

void BossRaidController::OnLobbyLoaded() {
  const Ref<BossRaidLobbyResponse> reply = Api().LobbyResponse();
  if (!reply || !reply->IsSuccess())
    return FinishLobbyRefresh(GetResponseMessage(reply.Get(), "Unable to load Boss Raid."));
  ApplyAttemptSummary(reply->data);
  // Relies on the call above, which has just stored this reply in lobbyData_. The lobby reply thus
  // serves both as the summary and as the player's raid list.
  myRaidsData_ = lobbyData_;
  // Read again because the account may have gone while the request was under way.
  const std::string accountId = AccountId();
  if (accountId.empty()) return FinishLobbyRefresh("Account data is no longer available.");
  // The summary was taken from the lobby reply, so the board's is not applied over it.
  Api().RefreshBoard(accountId, {this, [this] { OnBoardLoaded(false); }});
}

// withSummary is true when the board was the only request, and false when it follows a lobby
// reply.
void BossRaidController::OnBoardLoaded(bool withSummary) {
  const Ref<BossRaidBoardResponse> reply = Api().BoardResponse();
  if (!reply || !reply->IsSuccess())
    return FinishLobbyRefresh(GetResponseMessage(reply.Get(), "Unable to load active raids."));
  boardData_ = reply->data;
  if (withSummary) ApplyAttemptSummary(reply->data);
  CompleteLobbyRefresh();
}

void BossRaidController::OnSelectedMyRaidsLoaded() {
  const Ref<BossRaidMyRaidsResponse> reply = Api().MyRaidsResponse();
  if (!reply || !reply->IsSuccess())
    return FinishLobbyRefresh(GetResponseMessage(reply.Get(), "Unable to load your raids."));
  // My Raids and Completed share this field, so it holds whichever of the two views was loaded
  // last; GetViewsForTab sorts out which raids belong to the tab.
  myRaidsData_ = reply->data;
  ApplyAttemptSummary(reply->data);
  CompleteLobbyRefresh();
}

// The busy key is ended last, after the new rows have been drawn.
void BossRaidController::CompleteLobbyRefresh() {
  refreshInFlight_ = false;
  RenderSelectedTab();
  EndPanelKey(true);
}

// The stored replies are left alone, so SelectTab can still draw the last lists that loaded after
// an error.
void BossRaidController::FinishLobbyRefresh(const std::string& error) {
  refreshInFlight_ = false;
  lobbyView->SetState(false, false, error);
  EndPanelKey(false);
}

void BossRaidController::ApplyAttemptSummary(const Ref<BossRaidData>& data) {
  lobbyData_ = data;
  const Ref<AccountStatObj> stat = ZiboSessionHelper::GetAccountStat();
  // The used count goes into the shared account record, with negatives raised to zero. This has to
  // come before UpdateAttemptSummary, which reads the count back from that record.
  if (stat && data) stat->weeklyBossRaidAttempts = std::max(data->weeklyAttemptsUsed, 0);
  UpdateAttemptSummary();
}

void BossRaidController::UpdateAttemptSummary() {
  const Ref<AccountStatObj> stat = ZiboSessionHelper::GetAccountStat();
  // Without lobby data the limit is 0, which FormatWeeklyAttemptSummary turns into an empty text.
  SetText(lobbyView->weeklyAttemptsText,
          FormatWeeklyAttemptSummary(stat, lobbyData_ ? lobbyData_->weeklyAttemptsMax : 0));
  SetText(lobbyView->hunterPointText, FormatCount(stat ? stat->hunterPoints : 0));
  if (!lobbyData_) return SetText(lobbyView->weeklyResetTimerText, "");
  // These two values form a pair: the server's time and the local moment it was taken.
  // CurrentServerTime adds the local time passed since then, so one must not be changed without
  // the other.
  renderedServerTime_ = lobbyData_->serverTime;
  renderedRealtime_ = Now();
  SetText(lobbyView->weeklyResetTimerText, FormatWeeklyResetTimer(lobbyData_->nextWeeklyResetAt, renderedServerTime_));
}

// Draws from stored data only. The scroll offset is restored last, because it depends on the rows
// being in place.
void BossRaidController::RenderSelectedTab() {
  const std::vector<Ref<BossRaidViewObj>> views =
      GetViewsForTab(selectedTab_, boardData_, myRaidsData_, CurrentServerTime());
  RenderLobbyRows(views);
  SetText(lobbyView->emptyText, EmptyTextOf(selectedTab_));
  lobbyView->SetState(false, views.empty(), "");
  RestoreScrollPosition();
}

void BossRaidController::RenderLobbyRows(const std::vector<Ref<BossRaidViewObj>>& views) {
  // Kept so that TickTimers can match view i with row i between renders.
  renderedLobbyViews_ = views;
  // The pool only grows here. With 3 rows and 5 views, rows 3 and 4 are spawned; with 2 views
  // after that, rows 2 to 4 are cleared and wait for reuse.
  while (lobbyRows_.size() < views.size()) {
    const int index = static_cast<int>(lobbyRows_.size());
    lobbyRows_.emplace_back(lobbyView->contentRoot->Spawn(BuildBossRaidNode, index));
  }
  for (std::size_t i = 0; i < lobbyRows_.size(); ++i) {
    // A row that is gone keeps its slot, so that the later indexes still line up with their views.
    if (!lobbyRows_[i]) continue;
    i < views.size() ? RenderLobbyRow(*lobbyRows_[i], views[i]) : lobbyRows_[i]->Clear();
  }
}

// The view must have a raid, which GetViewsForTab ensures. The boss record and the visual may both
// be missing; the key then serves as the name and the picture is left empty.
void BossRaidController::RenderLobbyRow(BossRaidNodeView& row, const Ref<BossRaidViewObj>& view) {
  const Ref<BossRaidObj> raid = view->bossRaid;
  const Ref<const BossRaidBaseObj> base = ResolveBossBase(view.Get(), raid);
  const BossRaidVisualMapping* visual = FindVisual(raid->bossKey);
  row.GetNode().SetActive(true);
  SetImage(row.bossImage, visual ? visual->lobbyIcon : "");
  SetText(row.bossNameText, base ? base->GetDisplayName() : raid->bossKey);

  // The raid's own maximum comes first, then the boss record's: a raid with 0 and a record with
  // 5000 gives 5000. With neither, the result is 0, and the bar and the text below are left empty.
  const int maxHealth = raid->maxHp > 0 ? raid->maxHp : (base ? base->maxHp : std::max(raid->maxHp, 0));
  const int remaining = GetViewRemainingHp(*view, maxHealth);
  if (row.hpFillImage) {
    // Both numbers become floats before the division, as whole numbers would give 0 until the bar
    // is full: 2500 of 10000 fills 0.25.
    row.hpFillImage->SetValue(
        maxHealth > 0 ? std::clamp(static_cast<float>(remaining) / static_cast<float>(maxHealth), 0.f, 1.f) : 0);
  }
  SetText(row.hpText, maxHealth > 0 ? Format("{0:N0} / {1:N0}", remaining, maxHealth) : "");
  if (row.ownerNameText)
    row.ownerNameText->SetLiteralText(view->ownerDisplayName.empty() ? "Player" : view->ownerDisplayName);
  SetImage(row.ownerProfileImage, ProfileIcon(view->ownerProfileIconId));
  SetText(row.timerText, FormatRaidTimerForTab(selectedTab_, raid, CurrentServerTime()));

  // Taken from the raid, then the boss record, then the general limit. NormalizeCapacity also
  // brings a larger number down to that limit.
  const int capacity = NormalizeCapacity(raid->maxParticipants > 0 ? raid->maxParticipants
                                                                   : (base ? base->maxParticipants : MaxParticipants));
  SetText(row.participantCountText, Format("{0:N0} / {1:N0}", raid->participantCount, capacity));

  const Handler open{this, [this, view] { OpenRaidDetail(view); }};
  row.rootButton->SetListener(open);
  // BuildBossRaidNode uses one button for both fields; the test avoids binding it twice.
  if (row.viewButton && row.viewButton != row.rootButton) row.viewButton->SetListener(open);
  UpdateLobbyRowClaimState(row, view, CurrentServerTime());
}

// The view's own record wins; otherwise the catalogue is searched by key, ignoring case. The view
// may be null, as in TickTimers, and so may the result.
Ref<const BossRaidBaseObj> BossRaidController::ResolveBossBase(const BossRaidViewObj* view,
                                                               const Ref<BossRaidObj>& raid) {
  if (view && view->bossRaidBase) return view->bossRaidBase;
  if (!raid) return nullptr;
  for (const Ref<const BossRaidBaseObj>& base : ZiboDatabaseHelper::GetBossRaidBaseList()) {
    if (base && EqualsIgnoreCase(base->bossKey, raid->bossKey)) return base;
  }
  return nullptr;
}

void BossRaidController::UpdateLobbyRowClaimState(BossRaidNodeView& row, const Ref<BossRaidViewObj>& view,
                                                  std::int64_t serverTime) {
  const bool show = ShouldShowListClaimButton(selectedTab_, *view);
  row.claimButton->GetNode().SetActive(show);
  SetText(row.claimButtonText,
          view->claimPending ? FormatClaimCountdown(view->bossRaid->claimTimestamp, serverTime) : "CLAIM");
  // Rows are reused for other raids, so the earlier listener goes first; otherwise a click could
  // claim the raid that was shown here before.
  row.claimButton->ClearListeners();
  // A pending claim shows its countdown on a button that cannot be pressed, and a claim in flight
  // blocks the buttons of the other rows drawn meanwhile.
  const bool usable = show && view->claimable && !view->claimPending && !claimInFlight_;
  SetInteractable(row.claimButton, usable);
  if (!usable) return;
  // The listener keeps a handle, not a reference, because the row may be gone by the time it is
  // used.
  const Handle<BossRaidNodeView> handle(row);
  row.claimButton->SetListener({this, [this, view, handle] { ClaimBossRaidReward(view, handle); }});
}

// Zero means that no time is known yet, and the timers then show nothing. A server time of
// 1700000000 drawn at local second 50.0 reads 1700000012 at 62.7, since only whole seconds are
// added.
std::int64_t BossRaidController::CurrentServerTime() const {
  if (renderedServerTime_ > 0) return AdvanceServerTime(renderedServerTime_, Now() - renderedRealtime_);
  if (lobbyData_ && lobbyData_->serverTime > 0) return lobbyData_->serverTime;
  if (boardData_ && boardData_->serverTime > 0) return boardData_->serverTime;
  return myRaidsData_ ? std::max<std::int64_t>(myRaidsData_->serverTime, 0) : 0;
}

// Artworks are listed first and each makes an entry; an icon then joins the entry its name
// matches. "BossArts/drake" and "BossIcons/drake" end up as one entry, while an icon with no
// artwork gets an entry of its own.
void BossRaidController::LoadResourceVisuals() {
  resourceVisualsLoaded_ = true;
  const ResourceStore& resources = Platform::Instance().resources;
  for (const std::string& art : resources.List(ResourceKind::Picture, "BossArts"))
    resourceVisuals_.push_back({NameOf(art), "", art});
  for (const std::string& icon : resources.List(ResourceKind::Picture, "BossIcons")) {
    const std::string key = NameOf(icon);
    auto found = std::ranges::find_if(resourceVisuals_, [&](const auto& visual) { return visual.Matches(key); });
    // insert may move the whole list, so the iterator it returns replaces the old one before the
    // icon is stored.
    if (found == resourceVisuals_.end()) found = resourceVisuals_.insert(resourceVisuals_.end(), {key, "", ""});
    found->lobbyIcon = icon;
  }
}

// Resource pictures are used only when both icon and artwork exist; otherwise the fixed table
// decides. The result points into one of these lists, so neither may grow while a caller still
// holds it.
const BossRaidVisualMapping* BossRaidController::FindVisual(const std::string& bossKey) {
  if (!bossKey.empty()) {
    if (!resourceVisualsLoaded_) LoadResourceVisuals();
    for (const BossRaidVisualMapping& visual : resourceVisuals_) {
      if (visual.Matches(bossKey) && !visual.lobbyIcon.empty() && !visual.detailArtwork.empty()) return &visual;
    }
  }
  for (const BossRaidVisualMapping& visual : bossVisuals) {
    if (visual.Matches(bossKey)) return &visual;
  }
  // insert succeeds only for a key not seen before, so rows drawn again and again warn once per
  // boss; "Drake" and "drake" count as one.
  if (missingVisualWarnings_.insert(ToLower(bossKey)).second) {
    Log::Warning("Boss Raid visual mapping is missing for bossKey '" + (bossKey.empty() ? "<missing>" : bossKey) +
                 "'. Artwork will be hidden.");
  }
  return nullptr;
}

void BossRaidController::OnUpdate() {
  if (Now() < nextTimerRefreshAt_) return;
  // Counted from now and not from the missed moment, so a long stall is followed by one tick
  // rather than a burst.
  nextTimerRefreshAt_ = Now() + TIMER_PERIOD_SECONDS;
  TickTimers();
}

void BossRaidController::TickTimers() {
  // Read once, so that the timers updated in this tick agree with each other.
  const std::int64_t serverTime = CurrentServerTime();
  if (lobbyView->GetNode().IsActiveInHierarchy() && lobbyData_)
    SetText(lobbyView->weeklyResetTimerText, FormatWeeklyResetTimer(lobbyData_->nextWeeklyResetAt, serverTime));

  const bool detailShown = detailView->panel->IsActiveInHierarchy();
  if (detailShown && selectedRaid_) {
    SetText(detailView->timerText, FormatRaidTimerForTab(selectedTab_, selectedRaid_, serverTime));
    if (selectedDetailData_ && selectedDetailData_->claimPending) {
      const Ref<const BossRaidBaseObj> base = selectedDetailData_->bossRaidBase
                                                  ? selectedDetailData_->bossRaidBase
                                                  : ResolveBossBase(nullptr, selectedRaid_);
      const int capacity =
          NormalizeCapacity(selectedRaid_->maxParticipants > 0 ? selectedRaid_->maxParticipants
                                                               : (base ? base->maxParticipants : MaxParticipants));
      RenderDetailActions(*selectedDetailData_, base, capacity);
      // The set allows one automatic refresh per raid. The id is added only once the moment is
      // reached, and the "detail:" and "list:" prefixes let each place have its own turn.
      if (HasReachedClaimTimestamp(selectedRaid_, serverTime) &&
          finalizationRefreshRequested_.insert("detail:" + ToLower(selectedRaid_->id)).second) {
        RefreshSelectedRaidDetail();
      }
    }
  }

  // Only noted inside the loop and acted on after it: a refresh clears the very rows being
  // written, and one request serves all the raids that fall due in the same tick.
  bool listDue = false;
  for (std::size_t i = 0; i < renderedLobbyViews_.size() && i < lobbyRows_.size(); ++i) {
    const Ref<BossRaidViewObj>& view = renderedLobbyViews_[i];
    if (!lobbyRows_[i]) continue;
    // The lists' timers count down with the detail's.
    SetText(lobbyRows_[i]->timerText, FormatRaidTimerForTab(selectedTab_, view->bossRaid, serverTime));
    if (!view->claimPending) continue;
    UpdateLobbyRowClaimState(*lobbyRows_[i], view, serverTime);
    // While the detail is open the id is not marked, so the list can still ask for its refresh
    // after the detail closes.
    if (!detailShown && HasReachedClaimTimestamp(view->bossRaid, serverTime))
      listDue |= finalizationRefreshRequested_.insert("list:" + ToLower(view->bossRaid->id)).second;
  }
  if (listDue && selectedTab_ == BossRaidTab::Completed) RefreshSelectedTab();

  if (summonView->panel->IsActiveInHierarchy() && summonBase_)
    SetText(summonView->durationText, FormatDuration(summonBase_->durationHours));
}

}  // namespace wendle
