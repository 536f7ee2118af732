/*
 * Loads the account's scouting sessions, draws them as rows with a free slot at the end, and keeps
 * the counters and the two mass buttons in step with them. Opening the panel draws the list
 * already held, then asks the server; a plain refresh and the reload after an uncertain action
 * both end in ShowLoadedSessions, which reads the reply from the shared APIHelper instance. What
 * the reply should do is kept in members set before it arrives: whether to show an error, open the
 * panel, redraw a map or end a waiting action. Rows are rebuilt from sessionList_ and not updated
 * in place.
 */
#include "screens/explore/sessions/land_explore_controller.h"

#include <algorithm>
#include <utility>

#include "api/api_helper.h"
#include "base/date_util.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/index/accessories_index_popup_controller.h"
#include "screens/explore/index/land_drop_index_popup_controller.h"
#include "screens/explore/index/land_scout_index_popup_controller.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/explore/sessions/land_explore_node_controller.h"
#include "screens/explore/sessions/land_explore_zibo_select_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/inline_busy_target.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// Larger maps are left to be scouted over one by one.
constexpr int MASS_RESCOUT_MAX_SIDE = 7;

// Through the busy target, so that a look set while its request runs waits until the request ends.
void SetMassButton(InlineBusyTarget& button, bool on) {
  button.SetIdleState({.alpha = on ? 1 : LandExploreController::MassButtonOffAlpha,
                       .interactable = on,
                       .blocksRaycasts = on,
                       .selectableInteractable = on});
}

}  // namespace

// RefreshMassButtons dereferences both mass targets without a check, so they have to be prepared
// before the first list is drawn.
void LandExploreController::OnCreated() {
  panelBusyTarget_ = LobbyBusyButtonUtility::PreparePanel(*landExplorePanel, "Loading explore...");
  massRescoutBusyTarget_ = LobbyBusyButtonUtility::Prepare(*massRescoutButton, "...");
  massSpeedScoutBusyTarget_ = LobbyBusyButtonUtility::Prepare(*massSpeedScoutButton, "...");
}

void LandExploreController::LoadLandExplore() {
  PlayClick();
  InitializeLandExplore(true);
}

void LandExploreController::InitializeLandExplore(bool showError) {
  // The scroll position is read while the rows still stand. The next render restores it once, so
  // when a held list is drawn first, the later render of the reply leaves the scroll alone.
  stickyPosition_ = scrollView->HorizontalPosition();
  DestroyRows();
  // A held list is drawn at once but without the free slot, which waits for the server's reply, as
  // does the offer to send a harvested creature again. Before the first successful load, the panel
  // opens with its counters alone.
  if (hasFetchedSessions_) {
    RenderSessionList(true, false);
  } else {
    LobbyUiTransitionUtility::Show(landExplorePanel);
    UpdateExploreInfo();
  }
  RefreshExploreSessions(showError, true);
}

void LandExploreController::CloseLandExplorePanel() {
  PlayClick();
  HideLandExplorePanel();
}

void LandExploreController::HideLandExplorePanel() {
  landExploreZiboSelectController->HideLandExploreZiboSelectPanel();
  LobbyUiTransitionUtility::Hide(landExplorePanel);
}

void LandExploreController::RefreshExploreSessions(bool showError, bool openPanel) {
  // Both flags are stored before the lobby is asked, so the latest caller's wishes apply to
  // whichever reply comes next. If the lobby declines the request, no reply will follow from this
  // call, and a waiting action has to be ended here.
  showErrorOnExploreRefresh_ = showError;
  openPanelOnExploreRefresh_ = openPanel;
  if (!lobby->BeginPanelRefreshRequest(ExploreRefreshRequestKey, panelBusyTarget_)) return FinishDeferredMutation();
  APIHelper::GetExploreSessions(Callback(this, &LandExploreController::CheckGetExploreSessionsResponse),
                                ZiboSessionHelper::GetAccountWalletId());
}

void LandExploreController::CheckGetExploreSessionsResponse() {
  // The key is released first because ShowLoadedSessions may begin another refresh under the same
  // key.
  lobby->EndInlineRequest(ExploreRefreshRequestKey);
  ShowLoadedSessions();
}

void LandExploreController::ShowLoadedSessions() {
  const auto reply = APIHelper::Instance().getExploreSessionsResponse;
  if (reply && reply->IsSuccess()) {
    sessionList_ = reply->data;
    hasFetchedSessions_ = true;
    // The early return keeps the old rows on screen and skips FinishDeferredMutation, so a waiting
    // action stays open during the extra load. Each pass uses up one retry: with 2 left, at most
    // two more loads follow before the list is drawn as it is. These loads report no error if they
    // fail.
    if (ShouldRunMassSpeedScoutFollowUpRefresh()) {
      --pendingMassSpeedScoutRefreshRetries_;
      return RefreshExploreSessions(false, openPanelOnExploreRefresh_);
    }
    pendingMassSpeedScoutResolutionSessionIds_.clear();
    pendingMassSpeedScoutRefreshRetries_ = 0;
    DestroyRows();
    RenderSessionList(openPanelOnExploreRefresh_, true);
    stopRefreshing = false;
    RedrawReloadedMap();
  } else {
    pendingMassSpeedScoutResolutionSessionIds_.clear();
    pendingMassSpeedScoutRefreshRetries_ = 0;
    if (showErrorOnExploreRefresh_) lobby->DisplayErrorPanel(FailureMessage(reply));
  }
  FinishDeferredMutation();
}

ActionPlan::ShownList LandExploreController::SessionsShown() const {
  return {
      .name = "scouting sessions",
      .held = [this] { return LandExploreSessionUtility::SessionsState(sessionList_); },
      .load =
          [](const Callback& done) { APIHelper::GetExploreSessions(done, ZiboSessionHelper::GetAccountWalletId()); },
      .loaded = []() -> std::optional<std::string> {
        const auto& reply = APIHelper::Instance().getExploreSessionsResponse;
        // A failed load gives nullopt, which stays distinct from the state of a list that loaded.
        if (!reply || !reply->IsSuccess()) return std::nullopt;
        return LandExploreSessionUtility::SessionsState(reply->data);
      }};
}

void LandExploreController::ShowReloadedSessions(const std::string& exploring) {
  // The reply is already in APIHelper by now, so it is shown without a new request, and with both
  // flags off it neither reports an error nor opens the panel. After a failed load the search
  // below runs over the list held before. An empty id opens no map.
  showErrorOnExploreRefresh_ = openPanelOnExploreRefresh_ = false;
  ShowLoadedSessions();
  const auto found =
      std::ranges::find_if(sessionList_, [&](const auto& held) { return held && held->id == exploring; });
  if (!exploring.empty() && found != sessionList_.end() && (*found)->exploreSession) OpenMap(*found);
}

ActionPlan::ShownList LandExploreController::MapShown(const std::string& explorationId) const {
  // The id is captured by value because the returned plan outlives this call. It is the id of the
  // exploration, while ShowReloadedMap takes the id of the scouting session around it.
  const auto stateIn = [explorationId](const Sessions& sessions) {
    const auto found = std::ranges::find_if(sessions, [&](const auto& session) {
      return session && session->exploreSession && session->exploreSession->id == explorationId;
    });
    const bool mapped = found != sessions.end() && (*found)->exploreSession->cachedData;
    // An exploration that is over has no map left to compare.
    return mapped ? LandExploreSessionUtility::MapState(*(*found)->exploreSession->cachedData) : std::string();
  };
  // The name and the load are taken over from SessionsShown, since the map arrives within the
  // sessions. Only the two state readers are replaced, and both use stateIn so that their results
  // can be compared. An empty string means no map was found; nullopt means the load failed.
  ActionPlan::ShownList shown = SessionsShown();
  shown.held = [this, stateIn] { return stateIn(sessionList_); };
  shown.loaded = [stateIn]() -> std::optional<std::string> {
    const auto& reply = APIHelper::Instance().getExploreSessionsResponse;
    if (!reply || !reply->IsSuccess()) return std::nullopt;
    return stateIn(reply->data);
  };
  return shown;
}

void LandExploreController::ShowReloadedMap(const std::string& sessionId) {
  mapToReload_ = sessionId;
  ShowReloadedSessions();
}

void LandExploreController::RedrawReloadedMap() {
  // The id is taken and cleared before the checks, so one request leads to at most one redraw. If
  // the player has closed the map or opened another session's, nothing is drawn over it.
  const std::string id = std::exchange(mapToReload_, {});
  const auto& shown = landExploreMapController->Session();
  if (id.empty() || !landExploreMapController->IsShown() || !shown || shown->id != id) return;
  const auto found = std::ranges::find_if(sessionList_, [&](const auto& held) { return held && held->id == id; });
  // A map that the server no longer holds, or cannot be read, is left as it was drawn.
  if (found != sessionList_.end() && (*found)->exploreSession) {
    (void)landExploreMapController->RedrawLandExploreMap(*found);
  }
}

void LandExploreController::FinishDeferredMutation() {
  // Every end of a refresh passes through here, so the call does nothing unless an action is
  // waiting for the list.
  if (!deferExploreMutationCompletionUntilRefresh_) return;
  deferExploreMutationCompletionUntilRefresh_ = false;
  lobby->EndInlineRequest(ExploreMutationRequestKey);
  pendingExploreBusyTarget_ = {};
}

// True while a session of the last mass speed-up is due but has no land yet. With completeDate
// 1000 and now 1005, an unexplored session with empty landKeys asks for another load; once
// landKeys is filled, it no longer does.
bool LandExploreController::ShouldRunMassSpeedScoutFollowUpRefresh() const {
  if (pendingMassSpeedScoutRefreshRetries_ <= 0 || pendingMassSpeedScoutResolutionSessionIds_.empty()) return false;
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  return std::ranges::any_of(sessionList_, [&](const auto& session) {
    return session && std::ranges::count(pendingMassSpeedScoutResolutionSessionIds_, session->id) > 0 &&
           session->explored == 0 && session->completeDate <= now && session->landKeys.empty();
  });
}

void LandExploreController::DestroyRows() {
  for (const auto& row : rows_) {
    if (row) row->GetNode().Destroy();
  }
  rows_.clear();
  if (emptySessionNode_) emptySessionNode_->GetNode().Destroy();
  emptySessionNode_ = {};
}

void LandExploreController::RenderSessionList(bool showPanel, bool addEmptySlot) {
  // Some callers have destroyed the rows already; repeating it costs nothing, because DestroyRows
  // empties its own records.
  DestroyRows();
  selectedZiboIndex = 0;
  for (const auto& session : sessionList_) {
    if (!session) continue;
    LandExploreNodeController& row = sessionListContentRoot->Spawn(BuildLandExploreNode);
    rows_.emplace_back(row);
    row.SetSession(*this, session);
  }
  RefreshMassButtons();
  // With a limit of 3, two active sessions leave room for the slot and three do not.
  if (addEmptySlot && LandExploreSessionUtility::CountActiveSessions(&sessionList_) < GetMaxScoutingSession()) {
    LandExploreNodeController& empty = sessionListContentRoot->Spawn(BuildLandExploreNode);
    empty.SetEmptySession(*this);
    emptySessionNode_ = empty;
    // This comes after emptySessionNode_ is set, because SelectZibo puts the creature into that
    // row. The index goes back to -1 so that the offer is made once; while no slot is free it is
    // kept for a later render.
    if (recentlyHarvestedZiboIndex >= 0) {
      SelectZibo(recentlyHarvestedZiboIndex);
      AskImmediateScout();
      recentlyHarvestedZiboIndex = -1;
    }
  }
  UpdateExploreInfo();
  if (showPanel) LobbyUiTransitionUtility::Show(landExplorePanel);
  ForceScrollRectMin();
}

void LandExploreController::ForceScrollRectMin() {
  // The new rows are laid out before the position is set, as a scroll position depends on the
  // width of the content. A position of -1 means that there is nothing to restore.
  sessionListContentRoot->LayOutNow();
  if (stickyPosition_ >= 0) {
    scrollView->SetHorizontalPosition(stickyPosition_);
    stickyPosition_ = -1;
  }
}

// Redraws from the sessions already held, without a request. A hidden panel is redrawn but stays
// hidden.
void LandExploreController::RefreshLandExplore() {
  stickyPosition_ = scrollView->HorizontalPosition();
  DestroyRows();
  RenderSessionList(landExplorePanel->IsActiveInHierarchy(), true);
}

int LandExploreController::GetMaxScoutingSession() const {
  const auto account = ZiboSessionHelper::GetAccountWallet();
  if (!account) return baseScoutingSessions;
  // The account's limit and its extra slots are alternatives and are not added together. With a
  // base of 3, a limit of 4 and 2 extra slots, the result is max(3, 4, 3 + 2) = 5. Negative extra
  // slots count as 0.
  return std::max({baseScoutingSessions, account->scoutingLimit,
                   SaturatingAdd(baseScoutingSessions, std::max(0, account->addScoutSlots))});
}

void LandExploreController::UpdateExploreInfo() {
  const auto account = ZiboSessionHelper::GetAccountWallet();
  const auto stat = ZiboSessionHelper::GetAccountStat();
  dailyLimitText->SetText(FormatCountOf(stat.OrEmpty().dailyExploreCount, account.OrEmpty().enlistLimit));
  maxScoutText->SetText(
      FormatCountOf(LandExploreSessionUtility::CountActiveSessions(&sessionList_), GetMaxScoutingSession()));
  explorePointText->SetText(FormatCount(stat.OrEmpty().explorePoints));
}

void LandExploreController::RefreshMassButtons() {
  // An open confirmation is closed before the id lists are rebuilt, so that none stays up over a
  // changed count or cost.
  lobby->confirmationController->HideConfirmationPanel();
  const LandExploreSessionUtility::KnownZibos known = ZiboSessionHelper::GetZiboList();
  massRescoutSessionIdList_.clear();
  massSpeedUpSessionIdList_.clear();
  const std::int64_t now = DateUtil::GetCurrentUnixTimestamp();
  for (const auto& session : sessionList_) {
    if (!LandExploreSessionUtility::SessionUsesKnownZibo(session, known) || session->explored != 0) continue;
    // At now = 1000, a session due at 1200 can be sped up, while one due at exactly 1000 is
    // complete. A complete one joins the rescouts if its land is known and at most 7 by 7; a 7 by
    // 8 land, or no land yet, puts it in neither list.
    if (now < session->completeDate) {
      massSpeedUpSessionIdList_.push_back(session->id);
    } else if (!IsWhiteSpace(session->landKeys)) {
      const auto land = ZiboDatabaseHelper::GetLandBaseByKey(session->landKeys);
      if (land && land->xCount <= MASS_RESCOUT_MAX_SIDE && land->yCount <= MASS_RESCOUT_MAX_SIDE) {
        massRescoutSessionIdList_.push_back(session->id);
      }
    }
  }
  // A rescout costs one energy per session, so the count serves as the price: four sessions show 4
  // and need 4 energy. With none the button shows "?" and is off, whatever the energy.
  const int rescouts = static_cast<int>(massRescoutSessionIdList_.size());
  massRescoutCostText->SetText(rescouts == 0 ? "?" : FormatCount(rescouts));
  SetMassButton(*massRescoutBusyTarget_, rescouts > 0 && ZiboSessionHelper::GetAvailableEnergy() >= rescouts);
  const int speedUps = static_cast<int>(massSpeedUpSessionIdList_.size());
  // The product saturates, so a huge count or price cannot wrap round to a cost that the gems
  // would seem to cover.
  const int cost = SaturatingMultiply(speedUps, ZiboFormulaHelper::GetSpeedScoutGemCost());
  massSpeedUpCostText->SetText(speedUps == 0 ? "?" : FormatCount(cost));
  const int gems = ZiboSessionHelper::GetAccountWallet().OrEmpty().gemAmount;
  SetMassButton(*massSpeedScoutBusyTarget_, speedUps > 0 && gems >= cost);
}

std::vector<Ref<Zibo>> LandExploreController::GetZiboList() const {
  return ZiboSessionHelper::GetShowStarterZibos() ? ZiboSessionHelper::GetZiboList()
                                                  : ZiboSessionHelper::GetZiboListWithoutStarterZibos();
}

void LandExploreController::DisplayZiboSelection() {
  PlayClick();
  ziboList_ = GetZiboList();
  // The empty check has to come before the clamp, whose upper bound would otherwise be -1, below
  // its lower one. The clamp covers a list that has shrunk: index 5 among three creatures becomes
  // 2.
  if (ziboList_.empty() || !EmptyRow()) return;
  selectedZiboIndex = std::clamp(selectedZiboIndex, 0, static_cast<int>(ziboList_.size()) - 1);
  landExploreZiboSelectController->InitiateZiboUIList(ziboList_, selectedZiboIndex);
}

void LandExploreController::SelectZibo(int index) {
  PlayClick();
  // The index counts within ziboList_, so a list already handed to the picker is kept, and it is
  // fetched only when there is none. An index out of range changes nothing and leaves the picker
  // open.
  if (ziboList_.empty()) ziboList_ = GetZiboList();
  if (index < 0 || index >= std::ssize(ziboList_)) return;
  selectedZiboIndex = index;
  if (EmptyRow()) EmptyRow()->SetSessionZibo(ziboList_[static_cast<size_t>(index)]);
  landExploreZiboSelectController->HideLandExploreZiboSelectPanel();
}

void LandExploreController::DisplayWildExploreAccessoryBenefits() {
  if (accessoriesIndexPopupController) accessoriesIndexPopupController->DisplayAccessoriesIndex();
}

void LandExploreController::DisplayWildExploreScoutRates() {
  if (landScoutIndexPopupController) landScoutIndexPopupController->DisplayScoutRates();
}

void LandExploreController::DisplayWildExploreDropRates(Ref<const LandBaseObj> land) {
  if (landDropIndexPopupController) landDropIndexPopupController->DisplayDropRates(std::move(land));
}

}  // namespace wendle
