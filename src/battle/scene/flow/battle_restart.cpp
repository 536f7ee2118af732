/*
 * Chains the server calls that lead from a result to the next battle: the settings are fetched
 * first, then the start of a stage or an arena battle is sent, and an accepted reply is handed
 * over before the battle scene is loaded. The flag stopAPI_ is taken at the settings gate and held
 * along the chain, so a second press cannot send a second start. A start that brought no battle
 * goes to Settle, which either leaves for the lobby or ends in Refuse, where the flag is released
 * and the message shown.
 */
#include "battle/scene/flow/battle_restart.h"

#include <utility>

#include "api/api_helper.h"
#include "api/core/calls/lost_reply.h"
#include "battle/scene/flow/zibo_battle_controller.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "data/catalogue/zibo_database_helper.h"
#include "session/modes/battle_hand_over.h"
#include "session/zibo_session_helper.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/popups/error_popup.h"
#include "widgets/theme/theme.h"

namespace wendle {

void BattleRestart::RetryArenaBattle() {
  // Checked before the click sound, so a press during a start under way is silent. The gate tests
  // the flag again.
  if (stopAPI_) return;
  PlayClick();
  PassSettingsGate(&BattleRestart::InitiateArenaCall);
}

void BattleRestart::BackToLobby() {
  PlayClick();
  controller_.LoadLobby();
}

void BattleRestart::AskUnlessRewarded(const Callback& proceed) {
  PlayClick();
  if (ZiboSessionHelper::GetAvailableEnergy() > 0) return proceed();
  controller_.Hud().confirmationController->GetConfirmation("Proceed with no Rewards?", proceed);
}

void BattleRestart::PassSettingsGate(Step postCallback) {
  // Stopped ahead of the flag test, so the countdown ends even when this call turns out to be the
  // second one.
  StopCountdown();
  // Tests and sets in one step: the first caller finds false and goes on, later ones find true and
  // return until the flag is released.
  if (std::exchange(stopAPI_, true)) return;
  controller_.Hud().DisplayConnectingPanel();
  APIHelper::ListSettings({this, [=, this] { CheckListSettingsAndCallback(postCallback); }});
}

void BattleRestart::CheckListSettingsAndCallback(Step postCallback) {
  const auto reply = APIHelper::Instance().listSettingsResponse;
  if (!reply || !reply->IsSuccess()) return Refuse(FailureMessage(reply));
  ZiboSessionHelper::SetClientSettings(reply->data.OrEmpty().listClientSettings);

  // The sign-in scene explains both.
  if (ZiboSessionHelper::IsClientOutdated() || ZiboSessionHelper::IsUnderMaintenance())
    return controller_.BackToLogin();
  (this->*postCallback)();
}

void BattleRestart::InitiateBattleCall() {
  const int count = ZiboSessionHelper::GetAutoRetry();
  // The multiplier is the auto-retry count, capped by the energy at hand: a count of 3 with 5
  // energy gives 3, a count of 5 with 2 energy gives 2, and a count of 0 gives 1.
  InitiateStage(count <= 0 ? 1 : std::min(count, ZiboSessionHelper::GetAvailableEnergy()));
}

void BattleRestart::InitiateBattleNextStageCall() {
  const int stageNo = ZiboSessionHelper::GetZiboStage()->stageNo;
  const auto next =
      stageNo < ZiboDatabaseHelper::GetMaxStageLevel() ? ZiboDatabaseHelper::GetZiboStage(stageNo + 1) : nullptr;
  // There is no next stage when the current one is the highest or the catalogue returns none.
  if (!next) return controller_.LoadLobby();
  // Must be taken before the two lines below change the stage and the auto-retry count, or a
  // refusal would put back the changed values.
  stageBeforeNext_ = {ZiboSessionHelper::GetZiboStage(), ZiboSessionHelper::GetAutoRetry()};
  ZiboSessionHelper::SetZiboStage(next);
  ConsumeAutoRetry();
  InitiateStage(1);
}

// The stage id is read from the session, so a caller that wants another stage must set it there
// first. The request is copied into the lambda because Send may run it later, after the account
// has loaded.
void BattleRestart::InitiateStage(int multiplier) {
  const InitiateBattleRequest request{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                                       .stageId = ZiboSessionHelper::GetZiboStage()->id,
                                       .multiplier = multiplier}};
  Send(StartSpends::Energy, [this, request] {
    APIHelper::InitiateBattle(request, {this, &BattleRestart::CheckAndLoadBattle});
  });
}

void BattleRestart::CheckAndLoadBattle() {
  // Emptied whatever the outcome, so that a later retry of the same stage cannot restore values
  // kept for an earlier start.
  const auto reply = APIHelper::Instance().initiateBattleResponse;
  // The player stays on the result, where the same button tries the same stage again.
  const auto before = std::exchange(stageBeforeNext_, std::nullopt);
  if (!reply || !reply->IsSuccess() || !reply->data) {
    // The undo sits inside the refusal, so it is skipped when Settle finds that the server did
    // make the start.
    return Settle(StartSpends::Energy, reply, [this, before, message = FailureMessage(reply)] {
      if (before) {
        ZiboSessionHelper::SetZiboStage(before->stage);
        ZiboSessionHelper::SetAutoRetry(before->autoRetry);
      }
      Refuse(message);
    });
  }
  HandOverWildHunt(*reply->data);
  controller_.LoadBattle();
}

void BattleRestart::InitiateArenaCall() {
  Send(StartSpends::Badges, [this] {
    APIHelper::InitiateArena({{.accountWalletId = ZiboSessionHelper::GetAccountWalletId()}},
                             {this, &BattleRestart::CheckAndLoadArenaBattle});
  });
}

void BattleRestart::CheckAndLoadArenaBattle() {
  const auto reply = APIHelper::Instance().initiateArenaResponse;
  if (!reply || !reply->IsSuccess() || !reply->data) {
    // Nothing to undo here, for an arena start changes neither the stage nor the auto-retry count.
    return Settle(StartSpends::Badges, reply, [this, message = FailureMessage(reply)] { Refuse(message); });
  }
  HandOverArena(*reply->data);
  controller_.LoadBattle();
}

// A start is never sent twice by itself, since the server would charge for it again. So the account is read as the
// start goes, and read again when its reply is lost or comes without the battle: a start that the server made takes the
// player to the lobby, which shows what it spent and says why, rather than be reported as failed.
void BattleRestart::Send(StartSpends spends, std::function<void()> send) {
  // Cleared first, so that Settle cannot compare this start with what the account held before an
  // earlier one.
  heldBeforeStart_.clear();
  if (!check_) return send();
  // The start waits for the account to load. It goes out even if `held` comes back empty; Settle
  // then has nothing to compare with and refuses.
  check_.hold(*this, spends, [this, send = std::move(send)](std::string held) {
    heldBeforeStart_ = std::move(held);
    send();
  });
}

void BattleRestart::Settle(StartSpends spends, const Ref<const Reply>& reply, const std::function<void()>& refuse) {
  // A reply that plainly says no is certain and is refused at once. Doubt remains when there is no
  // reply, when the call went unanswered, or when a success came without the battle, since callers
  // bring a success here just for that.
  const bool uncertain = !reply || reply->IsSuccess() || reply->resultCode == ResultCode::UNANSWERED;
  if (!check_ || !uncertain) return refuse();
  const std::string endpoint =
      EndpointOf(reply.Get(), spends == StartSpends::Badges ? "initiate-arena" : "initiate-battle");
  // Without the account as it stood when the start went, no reload can tell whether the start was made.
  if (heldBeforeStart_.empty()) {
    LogSettled(endpoint, reply.Get(), "account's load as the start went", FOUND_UNCHECKED);
    return refuse();
  }
  check_.settle(*this, spends, heldBeforeStart_, [this, refuse, endpoint, reply](std::optional<bool> made) {
    const std::string_view found = !made ? FOUND_UNCHECKED : *made ? FOUND_MADE : FOUND_NO_TRACE;
    LogSettled(endpoint, reply.Get(), "account's reload", found);
    // An account that could not be reloaded is logged as unchecked, but for the player it counts
    // as not made.
    if (!made.value_or(false)) return refuse();
    stopAPI_ = false;
    ZiboSessionHelper::QueueUnopenedStartNotice();
    controller_.LoadLobby();
  });
}

void BattleRestart::Refuse(const std::string& message) {
  // Released so that the buttons of the result work again; the connecting panel has been up since
  // the settings gate.
  stopAPI_ = false;
  controller_.Hud().HideConnectingPanel();
  controller_.Hud().DisplayErrorMessage(message);
}

}  // namespace wendle
