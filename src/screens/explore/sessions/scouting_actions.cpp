// What the scouting panel asks of the server. Each reply is applied to what the action was sent for.
#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/rules/state/zibo_state.h"
#include "data/rules/zibo_formula_helper.h"
#include "engine/ui/scroll_view.h"
#include "lobby/requests/server_action.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// Passed to Refresh by the actions here that start, speed up or explore; CancelSession leaves it
// out because its handler changes no usage counters.
constexpr auto HUB_REFRESH = LobbyUiScope::Header | LobbyUiScope::Quests;
// A change to a session may also change the wallet, and the sessions are listed again after a reload.
constexpr auto SESSION_CHANGE = HUB_REFRESH | LobbyUiScope::Explore;

// Body shared by cancelling, scouting again and speeding up one session. It takes a reference, so
// callers return on a null session before they dereference it here.
GenericScoutingRequest ScoutingRequest(const ScoutSessionObj& session) {
  GenericScoutingRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .scoutSessionId = session.id};
  return request;
}

// The price of exploring from this session: its creature with the accessories it set out with.
int ExploreCostOf(const ScoutSessionObj& session, int energyRequired) {
  // Scratch state: ComputeExploreStats fills it from the creature, the base energy and the
  // accessories, and the final price is read back from it.
  ZiboState holder;
  // Kept in a named local because its address is passed on and must stay valid during the call.
  const std::vector<std::string> worn = session.GetAccessoryList();
  ComputeExploreStats(holder, ZiboSessionHelper::GetZiboById(session.scoutZiboId), energyRequired, &worn);
  return holder.finalExploreEnergyRequired;
}

}  // namespace

// Stores a session by id. A known id has its entry replaced in place, so the list keeps its order;
// an unknown id goes to the end. With sessions a and b held, a reply for b leaves a, b and a reply
// for c gives a, b, c. Null is ignored, so a reply's session can be passed in unchecked.
void LandExploreController::UpsertSession(const Ref<ScoutSessionObj>& session) {
  if (!session) return;
  const auto same =
      std::ranges::find_if(sessionList_, [&](const auto& held) { return held && held->id == session->id; });
  if (same == sessionList_.end()) {
    sessionList_.push_back(session);
  } else {
    *same = session;
  }
}

// Drops each entry with this id and keeps null entries; an unknown id changes nothing.
// CancelSession passes its own copy of the id, which stays valid while the entry that held the
// original is erased.
void LandExploreController::RemoveSession(const std::string& sessionId) {
  std::erase_if(sessionList_, [&](const auto& session) { return session && session->id == sessionId; });
}

void LandExploreController::InitiateScouting(Handle<InlineBusyTarget> busyTarget) {
  // The list is fetched only when empty, so an index chosen against a filled list still refers to
  // that same list.
  if (ziboList_.empty()) ziboList_ = GetZiboList();
  // std::ssize is signed, so the int index compares without conversion. An empty list stops here
  // as well: index 0 fails because 0 >= 0.
  if (selectedZiboIndex < 0 || selectedZiboIndex >= std::ssize(ziboList_)) return;
  InitiateScoutingRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                  .ziboId = ziboList_[static_cast<size_t>(selectedZiboIndex)]->id};
  // The same request key goes with every action in this file, single or mass, so they all count as
  // one kind of explore change.
  ServerAction(*lobby, this, ExploreMutationRequestKey, &APIHelper::initiateScoutingResponse)
      .Busy(busyTarget)
      .Call(APIHelper::InitiateScouting, request)
      .RequireData()
      .Touches(SESSION_CHANGE, [this] { ShowReloadedSessions(); })
      .TouchesList(SessionsShown())
      .Then([this](const GenericScoutingResponse& reply) {
        // The new session has to be in sessionList_ before the later step calls
        // RefreshLandExplore, or the redraw would run on the old list.
        UpsertSession(reply.data);
        ZiboSessionHelper::UpdateEnergyUsage(scoutEnergyRequired);
        ZiboSessionHelper::UpdateScoutCount(1);
      })
      .Refresh(HUB_REFRESH)
      .Then([this] { RefreshLandExplore(); })
      .Run();
}

// Needs no data from the reply: the id captured when the request is built is enough to take the
// session out of the list.
void LandExploreController::CancelSession(const Ref<ScoutSessionObj>& session, Handle<InlineBusyTarget> busyTarget) {
  if (!session) return;
  ServerAction(*lobby, this, ExploreMutationRequestKey, &APIHelper::cancelSessionResponse)
      .Busy(busyTarget)
      .Call(APIHelper::CancelSession, ScoutingRequest(*session))
      .Touches(LobbyUiScope::Explore, [this] { ShowReloadedSessions(); })
      .TouchesList(SessionsShown())
      .Then([this, id = session->id] {
        // Removal comes first so that both refreshes below already work without the cancelled
        // session.
        RemoveSession(id);
        RefreshLandExplore();
        UpdateExploreInfo();
      })
      .Run();
}

// Differs from InitiateScouting in asking first and in naming an existing session instead of the
// selected creature. The reply goes through UpsertSession: the same id replaces the old entry, a
// new id is added beside it.
void LandExploreController::AttemptInitiateRescouting(const Ref<ScoutSessionObj>& session,
                                                      Handle<InlineBusyTarget> busyTarget) {
  if (!session) return;
  ServerAction(*lobby, this, ExploreMutationRequestKey, &APIHelper::initiateScoutingResponse)
      .Busy(busyTarget)
      .Confirm("Are you sure?")
      .Call(APIHelper::InitiateRescouting, ScoutingRequest(*session))
      .RequireData()
      .Touches(SESSION_CHANGE, [this] { ShowReloadedSessions(); })
      .TouchesList(SessionsShown())
      .Then([this](const GenericScoutingResponse& reply) {
        UpsertSession(reply.data);
        ZiboSessionHelper::UpdateEnergyUsage(scoutEnergyRequired);
        ZiboSessionHelper::UpdateScoutCount(1);
      })
      .Refresh(HUB_REFRESH)
      .Then([this] { RefreshLandExplore(); })
      .Run();
}

void LandExploreController::AttemptInitiateSpeedScout(const Ref<ScoutSessionObj>& session,
                                                      Handle<InlineBusyTarget> busyTarget) {
  if (!session) return;
  // The price is put into the question before the action is built, so the player sees it before
  // agreeing.
  const std::string question =
      Format("Spend {0:N0} Rainbow Gems to speed up?", ZiboFormulaHelper::GetSpeedScoutGemCost());
  ServerAction(*lobby, this, ExploreMutationRequestKey, &APIHelper::initiateScoutingResponse)
      .Busy(busyTarget)
      .Confirm(question)
      .Call(APIHelper::InitiateSpeedScout, ScoutingRequest(*session))
      .RequireData()
      .Touches(SESSION_CHANGE, [this] { ShowReloadedSessions(); })
      .TouchesList(SessionsShown())
      .Then([this](const GenericScoutingResponse& reply) {
        // The reply's session takes the place of the one still counting down if it carries the
        // same id, and the redraw that follows shows it.
        UpsertSession(reply.data);
        ZiboSessionHelper::UpdateGemSpent(ZiboFormulaHelper::GetSpeedScoutGemCost());
        ZiboSessionHelper::UpdateSpeedUpCount(1);
      })
      .Refresh(HUB_REFRESH)
      .Then([this] { RefreshLandExplore(); })
      .Run();
}

// With nothing to speed up, no question is shown. The list is passed by value, so RunMassAction
// works on its own copy.
void LandExploreController::AttemptInitiateMassSpeedScout() {
  if (massSpeedUpSessionIdList_.empty()) return;
  RunMassAction(true, massSpeedUpSessionIdList_);
}

// Same path as the mass speed-up, with false selecting the scouting-again operation, its button
// and its plain question.
void LandExploreController::AttemptInitiateMassRescouting() {
  if (massRescoutSessionIdList_.empty()) return;
  RunMassAction(false, massRescoutSessionIdList_);
}

// The counts and the follow-up come from the list that was sent: a countdown that ends meanwhile rebuilds the
// panel's own lists.
void LandExploreController::RunMassAction(bool speedUp, std::vector<std::string> ids) {
  // Taken from the sent ids once and captured below, so the question and the counters use one
  // number.
  const int sessions = static_cast<int>(ids.size());
  const int speedScoutCost = ZiboFormulaHelper::GetSpeedScoutGemCost();
  const Handle<InlineBusyTarget> button = speedUp ? massSpeedScoutBusyTarget_ : massRescoutBusyTarget_;
  // The total is capped at the integer limit instead of overflowing. At an example cost of 5 gems,
  // 12 sessions give 60 in the question.
  const std::string question =
      speedUp ? Format("Spend {0:N0} Rainbow Gems to speed up all?", SaturatingMultiply(speedScoutCost, sessions))
              : std::string("Are you sure?");
  GenericMassScoutingRequest request;
  // The ids are copied, not moved, because the success handler captures them again further down.
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(), .scoutSessionIds = ids};
  const auto operation = speedUp ? APIHelper::InitiateMassSpeedScout : APIHelper::InitiateMassRescouting;
  ServerAction(*lobby, this, ExploreMutationRequestKey, &APIHelper::initiateMassScoutingResponse)
      .Busy(button)
      .Confirm(question)
      .Call(operation, request)
      .Touches(SESSION_CHANGE, [this] { ShowReloadedSessions(); })
      .TouchesList(SessionsShown())
      .Then([this, speedUp, sessions, ids] {
        // Only a speed-up leaves ids to be resolved, with one refresh retry allowed. They are
        // stored before the reload started in the last step, so that it can find them.
        if (speedUp) {
          ZiboSessionHelper::UpdateGemSpent(SaturatingMultiply(sessions, ZiboFormulaHelper::GetSpeedScoutGemCost()));
          ZiboSessionHelper::UpdateSpeedUpCount(sessions);
          pendingMassSpeedScoutResolutionSessionIds_ = ids;
          pendingMassSpeedScoutRefreshRetries_ = 1;
        } else {
          ZiboSessionHelper::UpdateEnergyUsage(sessions);
          ZiboSessionHelper::UpdateScoutCount(sessions);
        }
      })
      .Refresh(HUB_REFRESH)
      .Then([this] {
        // Set before the refresh starts, so the flag already holds when the reload ends. It goes
        // together with KeepKeyOpen below: the change counts as finished with the reload, not with
        // the reply.
        deferExploreMutationCompletionUntilRefresh_ = true;
        RefreshExploreSessions(false, landExplorePanel->IsActiveInHierarchy());
      })
      .KeepKeyOpen()
      .OnFailure([this] {
        // Undoes all the follow-up state for both kinds of mass action, so no later refresh waits
        // for or resolves sessions of a failed request.
        pendingMassSpeedScoutResolutionSessionIds_.clear();
        pendingMassSpeedScoutRefreshRetries_ = 0;
        deferExploreMutationCompletionUntilRefresh_ = false;
      })
      .Run();
}

void LandExploreController::InitiateExplore(const Ref<ScoutSessionObj>& session, bool useHonorPlates,
                                            Handle<InlineBusyTarget> busyTarget) {
  if (!session) return;
  // Worked out before sending and captured by value, so the amount booked on success is the price
  // at the time of the press, even if energyRequired changes meanwhile.
  const int cost = ExploreCostOf(*session, energyRequired);
  InitiateExploreRequest request;
  request.data = {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                  .scoutSessionId = session->id,
                  .useHonorPlates = useHonorPlates ? 1 : 0};
  ServerAction(*lobby, this, ExploreMutationRequestKey, &APIHelper::initiateExploreResponse)
      .Busy(busyTarget)
      .Call(APIHelper::InitiateExplore, request)
      .Touches(SESSION_CHANGE | LobbyUiScope::Items, [this, id = session->id] { ShowReloadedSessions(id); })
      .TouchesList(SessionsShown())
      .RequireData([](const InitiateExploreResponseData& data) { return data.scoutSession != nullptr; })
      .Then([this, useHonorPlates, cost](const InitiateExploreResponse& reply) {
        ZiboSessionHelper::UpdateExploreCount(1);
        // Checked again although RequireData asks for a session: a null here is skipped by
        // UpsertSession and opens no map.
        const Ref<ScoutSessionObj> started = reply.data ? reply.data->scoutSession : nullptr;
        UpsertSession(started);
        if (useHonorPlates) {
          // An account without this item skips only the local quantity; the usage counter below is
          // still raised by the full cost.
          if (const auto plates = ZiboSessionHelper::GetAccountItemByType(ItemBaseType::AuthBadge)) {
            plates->quantity = SaturatingSubtract(plates->quantity, cost);
          }
          ZiboSessionHelper::UpdateHonorPlateUsage(cost);
        } else {
          ZiboSessionHelper::UpdateEnergyUsage(cost);
        }
        // The list is redrawn with the started session before its map opens on top.
        RefreshLandExplore();
        if (started) OpenMap(started);
      })
      .Refresh(HUB_REFRESH)
      .Then([this] { UpdateExploreInfo(); })
      .Run();
}

// Needs no server call, as the exploration is already under way. The click sounds even when there
// is no session to open.
void LandExploreController::ContinueExplore(const Ref<ScoutSessionObj>& session) {
  PlayClick();
  if (session) OpenMap(session);
}

// Shared by starting and continuing. The map panel is displayed only after its data has been set
// up; otherwise the player gets an error and the panel stays as it was.
void LandExploreController::OpenMap(const Ref<ScoutSessionObj>& session) {
  if (!landExploreMapController->InitializeLandExploreMap(session)) {
    return lobby->DisplayErrorPanel("This exploration's map cannot be read.");
  }
  landExploreMapController->DisplayLandExploreMapPanel();
}

void LandExploreController::RemoveHarvestedSession(const Ref<ScoutSessionObj>& session) {
  const auto found =
      std::ranges::find_if(sessionList_, [&](const auto& held) { return held && held->id == session->id; });
  if (found != sessionList_.end()) {
    // Fetched anew so that the index stored below refers to the current list. A creature in third
    // place gives index 2; one that is not found leaves the earlier index alone.
    ziboList_ = GetZiboList();
    const auto zibo =
        std::ranges::find_if(ziboList_, [&](const auto& zibo) { return zibo->id == session->scoutZiboId; });
    if (zibo != ziboList_.end()) recentlyHarvestedZiboIndex = static_cast<int>(zibo - ziboList_.begin());
    // Erased last: `found` stays valid until here because only ziboList_ was replaced, not
    // sessionList_.
    sessionList_.erase(found);
  }
  RefreshLandExplore();
}

// Without energy nothing is asked. Yes runs InitiateScouting with an empty busy target, as no
// button was pressed for it; no sets the harvested index to -1, which matches no creature.
void LandExploreController::AskImmediateScout() {
  if (ZiboSessionHelper::GetAvailableEnergy() <= 0) return;
  lobby->confirmationController->GetConfirmation("Scout with same Zibo?",
                                                 Callback(this, [this] { InitiateScouting({}); }),
                                                 Callback(this, [this] { recentlyHarvestedZiboIndex = -1; }));
}

}  // namespace wendle
