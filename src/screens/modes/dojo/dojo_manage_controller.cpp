/*
 * Draws the dojos that the player holds, a row each, and sends the collect, the collect-all and
 * the abandon. Opening the panel draws the session cache's list at once, then asks the server and
 * draws again from its reply. Rows keep no logic of their own for requests: their buttons call
 * back into the panel, which finds the row again by the holding's id. Each kind of request runs
 * under its own key in the lobby. A change to the holdings goes to the session cache as well as to
 * the panel's list, since other parts of the lobby read the cache.
 */
#include "screens/modes/dojo/dojo_manage_controller.h"

#include "api/api_helper.h"
#include "base/date_util.h"
#include "base/format.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/actions/dojo_auto_collection.h"
#include "lobby/requests/server_action.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/button_group.h"
#include "screens/modes/dojo/dojo_earnings.h"
#include "session/lobby_mutation_helper.h"
#include "session/resource_helper.h"
#include "session/zibo_session_helper.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/dojo_payout_popup.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

constexpr LobbyUiScope EARNED_SCOPES = LobbyUiScope::Header | LobbyUiScope::Quests | LobbyUiScope::Season;
// What a collect changes: the earnings in the account, and what the dojo panels on show draw.
constexpr LobbyUiScope COLLECTED_SCOPES = EARNED_SCOPES | LobbyUiScope::Dojo;
constexpr float COLLECT_ALL_OFF_ALPHA = 0.8f;

// An amount of 0 hides the whole line, icon included, rather than showing a zero.
void ShowEarning(const DojoManageNodeController::Earning& earning, int amount) {
  earning.root->SetActive(amount > 0);
  earning.text->SetText(amount > 0 ? FormatCount(amount) : "");
}

}  // namespace

// Rows.

bool DojoManageNodeController::HasPending() const {
  const GymOwnerSessionObj& session = *gymOwnerSessionRef;
  return session.pendingEarning > 0 || session.pendingDojoPoint > 0 || session.pendingHonorCore > 0;
}

// Must run before DisplayNode and HasPending, which read the holding without testing it. A holding
// without a dojo is drawn from an empty one, so its name is blank and no trainer shows.
void DojoManageNodeController::SetGymOwnerSession(DojoManageController& controller, Ref<GymOwnerSessionObj> session,
                                                  int index) {
  controller_ = controller;
  gymOwnerSessionRef = std::move(session);
  gymOwnerSessionIndex = index;
  const GymOwnerSessionObj& held = *gymOwnerSessionRef;
  const GymObj& gym = held.Gym.OrEmpty();
  const std::string background = gym.image.empty() ? "" : ResourceHelper::LoadDojoSprite(gym.image);
  // A dojo without a picture leaves the one already on the row.
  if (!background.empty()) dojoBackgroundImage->SetPath(background);
  dojoNameText->SetText(gym.name);
  ShowEarning(shardEarning, held.pendingEarning);
  ShowEarning(dojoPointEarning, held.pendingDojoPoint);
  ShowEarning(honorCoreEarning, held.pendingHonorCore);
  const bool pending = HasPending();
  const bool running = held.endDate <= 0;
  trainerZiboNameText->SetText(running && gym.trainer ? gym.trainer->name : "");
  trainerMasteryText->SetText(running && gym.trainer ? FormatCount(gym.trainer->mastery) : "");
  takenInfoPanel->SetActive(!running);
  playerTagPanel->SetActive(running);
  // Abandon needs a running holding with nothing left to collect, so one with 5 shards waiting
  // offers Collect alone. Collect does not ask whether the holding still runs: what a lost dojo
  // earned can still be fetched.
  SetButtonGroupEnabled(*abandonButtonGroup, running && !pending);
  SetButtonGroupEnabled(*collectButtonGroup, pending && !collectBusy_);
  // During a collect the caption belongs to the busy target, which shows the dots there.
  if (!collectBusy_) collectButtonText->SetText("Collect");
}

void DojoManageNodeController::DisplayNode() {
  const GymObj& gym = gymOwnerSessionRef->Gym.OrEmpty();
  if (gym.trainer) ziboMixer->Show(gym.trainer);
  rootPanel->SetActive(true);
}

void DojoManageNodeController::CollectGymEarning() {
  PlayClick();
  if (controller_) controller_->CollectGymEarning(gymOwnerSessionRef);
}

void DojoManageNodeController::AbandonGym() {
  PlayClick();
  if (controller_)
    controller_->AttemptAbandonGym(gymOwnerSessionRef, LobbyBusyButtonUtility::Prepare(abandonButtonGroup, "..."));
}

// The flag is set first because SetGymOwnerSession reads it too, so a redraw in the middle of a
// collect does not switch the button back on. Once released, the button returns only if something
// is still pending, as after a failed collect.
void DojoManageNodeController::SetCollectBusy(bool busy) {
  collectBusy_ = busy;
  collectBusyTarget_ = LobbyBusyButtonUtility::Prepare(collectButtonGroup, "...", collectButtonText);
  // Compares first, so that the same state is not set twice.
  if (collectBusyTarget_ && collectBusyTarget_->IsBusy() != busy) collectBusyTarget_->SetBusy(busy);
  SetButtonGroupEnabled(*collectButtonGroup, HasPending() && !busy);
}

// The panel.

void DojoManageController::OnCreated() {
  // Placed on the list's parent, as what stands inside the list is destroyed and rebuilt with each
  // render.
  panelBusyTarget_ = LobbyBusyButtonUtility::PreparePanel(listRoot->Parent(), "Loading dojo...");
}

bool DojoManageController::IsShown() const { return dojoManagePanel->IsActiveInHierarchy(); }

// A redraw asked for by others stays quiet when the load fails, while opening the panel by hand
// reports the error.
void DojoManageController::Rebuild() {
  if (IsShown()) InitializeDojoManage(false);
}

void DojoManageController::LoadDojoManageMode() {
  PlayClick();
  InitializeDojoManage(true);
}

void DojoManageController::InitializeDojoManage(bool showErrorOnRefresh) {
  dojoSessionList_ = ZiboSessionHelper::GetGymOwnerSessionList();
  RenderDojoSessionList(true);
  RefreshDojoSessions(showErrorOnRefresh);
}

void DojoManageController::CloseDojoManagePanel() {
  PlayClick();
  HideDojoManagePanel();
  // Only a close by the player leads back to the screen before; HideDojoManagePanel alone does
  // not.
  closeReturn_.Closed();
}

void DojoManageController::HideDojoManagePanel() { LobbyUiTransitionUtility::Hide(dojoManagePanel); }

void DojoManageController::RefreshDojoSessions(bool showErrorOnFailure) {
  // When the lobby refuses the request, nothing is sent, and the reply handler that would end it
  // does not run.
  if (!lobby->BeginPanelRefreshRequest(DojoRefreshRequestKey, panelBusyTarget_)) return;
  APIHelper::GetGymOwnerSessionsService(
      ZiboSessionHelper::GetAccountWalletId(),
      {this, [this, showErrorOnFailure] {
         CheckGetGymOwnerSessionsResponseAndInitializeDojoSessionList(showErrorOnFailure);
       }});
}

// The list was shown as the panel opened: a player who has closed it since is not called back to it.
void DojoManageController::CheckGetGymOwnerSessionsResponseAndInitializeDojoSessionList(bool showError) {
  const Ref<GetGymOwnerSessionsResponse> reply = APIHelper::Instance().getGymOwnerSessionsResponse;
  // Ends the request before the reply is judged, so that a failed load frees the key as well and a
  // later refresh can start.
  lobby->EndRequest(DojoRefreshRequestKey, reply && reply->IsSuccess());
  if (!reply || !reply->IsSuccess()) {
    // A failed load leaves the cached list and its rows on show, whether or not the error is told.
    if (showError) lobby->DisplayErrorPanel(FailureMessage(reply));
    return;
  }
  dojoSessionList_ = reply->GetGymOwnerSessionList();
  ZiboSessionHelper::SetGymOwnerSessionList(dojoSessionList_);
  RenderDojoSessionList(false);
}

void DojoManageController::RenderDojoSessionList(bool openPanel) {
  for (const Handle<DojoManageNodeController>& row : rows_) {
    // Rows are handles, so one that is already gone reads as empty and is passed over.
    if (row) row->GetNode().Destroy();
  }
  rows_.clear();
  int index = 0;
  for (const Ref<GymOwnerSessionObj>& session : dojoSessionList_) {
    if (!session) continue;
    DojoManageNodeController& row = listRoot->Spawn(BuildDojoManageNode);
    // The index counts drawn rows, not places in the list: for a holding, a null and another
    // holding, the rows get 0 and 1.
    row.SetGymOwnerSession(*this, session, index++);
    row.DisplayNode();
    rows_.emplace_back(row);
  }
  emptyNotice->SetActive(rows_.empty());
  // Comes after the loop, as it asks the new rows whether anything is pending.
  RefreshCollectAllState();
  if (!openPanel) return;
  closeReturn_.Opening(*dojoManagePanel);
  LobbyUiTransitionUtility::Show(dojoManagePanel);
}

void DojoManageController::RefreshCollectAllState() {
  const bool pending = std::ranges::any_of(rows_, [](const auto& row) { return row && row->HasPending(); });
  const bool enabled = pending && ZiboSessionHelper::IsAllowedToCollect();
  // While a collect-all is on its way the busy target governs the button; the request calls this
  // method again at its end.
  if (collectAllBusyTarget_ && collectAllBusyTarget_->IsBusy()) return;
  SetButtonGroupEnabled(*collectAllGroup, enabled, COLLECT_ALL_OFF_ALPHA);
}

Handle<DojoManageNodeController> DojoManageController::FindNodeController(const std::string& gymOwnerSessionId) const {
  // Without this, a holding with no id would match the first row that has none either.
  if (gymOwnerSessionId.empty()) return nullptr;
  for (const Handle<DojoManageNodeController>& row : rows_) {
    if (row && row->gymOwnerSessionRef->id == gymOwnerSessionId) return row;
  }
  return nullptr;
}

// The row is held by a handle: a reload may replace it while the collect is on its way.
void DojoManageController::CollectGymEarning(const Ref<GymOwnerSessionObj>& session) {
  // The key is shared by all rows, so a second row's Collect does nothing until the first one is
  // answered.
  if (!session || lobby->IsRequestActive(DojoCollectRequestKey)) return;
  const Handle<DojoManageNodeController> row = FindNodeController(session->id);
  if (row) row->SetCollectBusy(true);
  // Runs on success and on failure alike, or the row would stay busy for good. It copies the
  // handle, so a row replaced in the meantime is skipped.
  const auto release = [row] {
    if (row) row->SetCollectBusy(false);
  };
  // The row has played its click already, hence WithoutClick. RequireData comes before the steps
  // that read the reply's data without testing it.
  ServerAction(*lobby, this, DojoCollectRequestKey, &APIHelper::collectGymEarningResponse)
      .WithoutClick()
      .Call(APIHelper::CollectGymEarning, ZiboSessionHelper::GetAccountWalletId(), session->id)
      .RequireData()
      .RepeatAnswersAnew()
      // The earnings show in the account; the holding's pending amounts in the list that the panel loads again.
      .Touches(COLLECTED_SCOPES | LobbyUiScope::Items,
               [this](const Ref<GenericItemResponseData>& gained) {
                 ReloadHoldingsWhenHidden();
                 ShowDojoGains(*lobby->obtainedController, gained, /*evenWhenEmpty=*/true);
               })
      .Gives(DojoPayout())
      .Then([](const CollectGymEarningResponse& reply) {
        const CollectGymEarningResponseData& earned = *reply.data;
        // Passes the holding from the reply too, so that the session's copy of this one dojo is
        // brought up to date along with the account.
        LobbyMutationHelper::ApplyDojoEarning(earned.shardEarned, earned.dojoPointEarned, earned.honorCoreEarned, {},
                                              earned.gymOwnerSession);
      })
      .Show(release)
      .Refresh(COLLECTED_SCOPES)
      .Then([this](const CollectGymEarningResponse& reply) {
        ShowDojoEarnings(*lobby->obtainedController, *reply.data, /*evenWhenEmpty=*/true);
      })
      .OnFailure(release)
      .Run();
}

// The panel on show loads the holdings again as the hub redraws it.
void DojoManageController::ReloadHoldingsWhenHidden() {
  if (!IsShown()) RefreshDojoSessions(false);
}

// The time of the collect-all is kept before it is sent, so the button stays off for a while even when it fails.
void DojoManageController::CollectAllGymEarning() {
  collectAllBusyTarget_ = LobbyBusyButtonUtility::Prepare(collectAllGroup, "...");
  if (lobby->IsRequestActive(DojoCollectAllRequestKey)) return;
  // Taken once and copied into the reply step, so that both records carry the moment of sending:
  // sent at 100 and answered at 103, the time kept is 100.
  const std::int64_t sentAt = DateUtil::GetCurrentUnixTimestamp();
  ZiboSessionHelper::SetLastCollectTimestamp(sentAt);
  ServerAction(*lobby, this, DojoCollectAllRequestKey, &APIHelper::collectAllGymEarningResponse)
      .WithoutClick()
      .Busy(collectAllBusyTarget_)
      .Call(APIHelper::CollectAllGymEarning, ZiboSessionHelper::GetAccountWalletId())
      .RequireData()
      .RepeatAnswersAnew()
      .Touches(COLLECTED_SCOPES | LobbyUiScope::Items,
               [this](const Ref<GenericItemResponseData>& gained) {
                 ShowDojoGains(*lobby->obtainedController, gained, /*evenWhenEmpty=*/true);
               })
      .Gives(DojoPayout())
      .Then([sentAt](const CollectGymEarningResponse& reply) {
        const CollectGymEarningResponseData& earned = *reply.data;
        // No single holding is passed here, as the collect covers them all; the next call settles
        // them with the time of sending.
        LobbyMutationHelper::ApplyDojoEarning(earned.shardEarned, earned.dojoPointEarned, earned.honorCoreEarned);
        LobbyMutationHelper::ApplyCollectAllDojoEarning(sentAt);
      })
      .Refresh(COLLECTED_SCOPES)
      .Show([this] { ReloadHoldingsWhenHidden(); })
      .Then([this](const CollectGymEarningResponse& reply) {
        ShowDojoEarnings(*lobby->obtainedController, *reply.data, /*evenWhenEmpty=*/true);
      })
      .CloseKey()
      .Show([this] { RefreshCollectAllState(); })
      .OnFailure([this] { RefreshCollectAllState(); })
      .Run();
}

// The holding is named when the player is asked, so that the reply drops the one that was meant.
void DojoManageController::AttemptAbandonGym(const Ref<GymOwnerSessionObj>& session,
                                             Handle<InlineBusyTarget> busyTarget) {
  if (!session) return;
  // Copied as text, because the reply step runs long after this call and still needs the id.
  const std::string sessionId = session->id;
  ServerAction(*lobby, this, DojoAbandonRequestKey, &APIHelper::abandonGymResponse)
      .WithoutClick()
      .Confirm("Are you sure?")
      .Busy(busyTarget)
      .Call(APIHelper::AbandonGym, ZiboSessionHelper::GetAccountWalletId(), sessionId)
      // A holding left shows in the list of holdings, which the account does not carry.
      .Touches(EARNED_SCOPES | LobbyUiScope::Items)
      .TouchesList(HeldDojosShown(*lobby))
      .Then([this, sessionId] {
        // The cache and the panel's list are separate copies, so the holding has to leave both.
        ZiboSessionHelper::RemoveGymOwnerSession(sessionId);
        std::erase_if(dojoSessionList_, [&](const auto& held) { return held && held->id == sessionId; });
      })
      .Show([this] { AfterHoldingsChanged(); })
      .Run();
}

void DojoManageController::AfterHoldingsChanged() {
  lobby->hooks.populateDojoInfo();
  // A hidden panel is not rendered, since rendering would open it; it only leaves the Dojo scope
  // marked for a later redraw.
  if (!IsShown()) return lobby->MarkDirty(LobbyUiScope::Dojo);
  // The cache has already lost the abandoned holding, so the row disappears at once, and the quiet
  // reload then brings the server's list.
  dojoSessionList_ = ZiboSessionHelper::GetGymOwnerSessionList();
  RenderDojoSessionList(true);
  RefreshDojoSessions(false);
}

}  // namespace wendle
