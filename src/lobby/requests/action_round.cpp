#include "lobby/requests/action_round.h"

#include <memory>
#include <utility>

#include "api/api_helper.h"
#include "base/lists.h"
#include "engine/guarded.h"
#include "lobby/requests/touched_state.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// Lives as long as the question or the call that it waits for. Those callbacks belong to the hub and not to the plan's
// owner, so that the key is closed whatever becomes of the screen.
class Round : public std::enable_shared_from_this<Round> {
 public:
  Round(ZiboLobbyController& lobby, ActionPlan plan) : lobby_(lobby), plan_(std::move(plan)) {}

  void Begin() {
    if (plan_.clicks) PlayClick();
    const Callback send = Later(&Round::Send);
    plan_.question ? lobby_.confirmationController->GetConfirmation(*plan_.question, send) : send();
  }

 private:
  using Stage = void (Round::*)();

  void Send() {
    if (!plan_.owner || !lobby_.BeginRequest(plan_.key, plan_.feedback)) return;
    keyOpen_ = true;
    if (plan_.touches != LobbyUiScope::None) before_ = HeldAccount();
    if (plan_.shownList) listBefore_ = plan_.shownList->held();
    plan_.call(Later(&Round::Receive));
  }

  void Receive() {
    reply_ = plan_.readReply();
    const bool accepted = reply_ && Contains(plan_.acceptedCodes, reply_->resultCode);
    const bool complete = accepted && (!plan_.isComplete || plan_.isComplete(*reply_));
    const bool reconciles = plan_.touches != LobbyUiScope::None || plan_.shownList;
    if (reconciles && !complete && IsUncertain(accepted)) return Reconcile();
    if (!reply_ && !plan_.noReplyMessage.empty()) return Fail(plan_.noReplyMessage);
    if (!accepted) return Fail(FailureMessage(reply_));
    if (!complete) return Fail(UNKNOWN_FAILURE);
    BeginStep();
  }

  bool IsUncertain(bool accepted) const { return !reply_ || accepted || reply_->resultCode == ResultCode::UNANSWERED; }

  // The server is asked what it holds, rather than the player told a refusal or a failure that may be untrue.
  void Reconcile() { AccountSync::RequestFullAccount(Later(plan_.shownList ? &Round::LoadList : &Round::Reconciled)); }

  void LoadList() { plan_.shownList->load(Later(&Round::Reconciled)); }

  void Reconciled() {
    const std::string failure = !reply_ && !plan_.noReplyMessage.empty()              ? plan_.noReplyMessage
                                : reply_ && reply_->resultCode != ResultCode::SUCCESS ? FailureMessage(reply_)
                                                                                      : UNKNOWN_FAILURE;
    if (!lobby_.TryApplyAccountWalletFullData()) {
      lobby_.MarkDirty(plan_.touches);
      return Fail(failure);
    }
    lobby_.RefreshZiboData();
    lobby_.RefreshUi(LobbyUiScope::Header | plan_.touches);
    const Ref<AccountWalletObj> after = HeldAccount();
    const AccountWalletObj& before = before_.OrEmpty();
    const std::string touched = TouchedState(*after, plan_.touches);
    const bool accountKnows = !touched.empty();
    const bool accountChanged = accountKnows && touched != TouchedState(before, plan_.touches);
    if (plan_.shownList) {
      const std::optional<std::string> listAfter = plan_.shownList->loaded();
      if (!listAfter) return Fail(failure);
      if (!accountChanged && *listAfter == listBefore_) return Fail(failure);
    } else if (accountKnows && !accountChanged) {
      return Fail(failure);
    }
    CloseKey(true);
    const Ref<GenericItemResponseData> gains = Gains(before, *after);
    if (plan_.afterReload) return plan_.afterReload(gains);
    if (gains->HoldsAnything() && lobby_.obtainedController) ShowRewards(*lobby_.obtainedController, gains);
  }

  void BeginStep() {
    if (!plan_.owner) return CloseKey(true);
    if (step_ == plan_.steps.size()) {
      if (!plan_.keepsKeyOpen) CloseKey(true);
      return;
    }
    const ActionPlan::Step& step = plan_.steps[step_];
    step.call ? step.call(Later(&Round::FinishStep)) : FinishStep();
  }

  void FinishStep() {
    const ActionPlan::Step& step = plan_.steps[step_++];
    if (step.run && plan_.owner) step.run(*reply_);
    if (step.closesKey) CloseKey(true);
    BeginStep();
  }

  void Fail(const std::string& message) {
    CloseKey(false);
    std::exchange(plan_.onFailure, {})();
    if (plan_.showsFailure) lobby_.DisplayErrorPanel(message);
  }

  // Only once: by a second time, the key may belong to the next round.
  void CloseKey(bool success) {
    if (std::exchange(keyOpen_, false)) lobby_.EndRequest(plan_.key, success);
  }

  Callback Later(Stage stage) {
    return {&lobby_, [self = shared_from_this(), stage] { self->RunGuarded(stage); }};
  }

  void RunGuarded(Stage stage) {
    try {
      (this->*stage)();
    } catch (...) {
      LogCaughtException(plan_.key, nullptr);
      Fail(UNKNOWN_FAILURE);
    }
  }

  ZiboLobbyController& lobby_;
  ActionPlan plan_;
  Ref<const Reply> reply_;
  Ref<AccountWalletObj> before_;  // as the cache held it when the request went
  std::string listBefore_;        // likewise the screen's list
  std::size_t step_ = 0;
  bool keyOpen_ = false;
};

// A list counts only when the server's own answer inside the envelope says it succeeded too.
Ref<AccountItemObjList> ReloadedItems() {
  const auto& wrapper = APIHelper::Instance().getAccountItemsResponseWrapper.OrEmpty();
  const auto& reply = wrapper.response.OrEmpty();
  return wrapper.IsSuccess() && reply.IsSuccess() ? reply.data.OrEmpty().listAccountItems : nullptr;
}

}  // namespace

void RunActionRound(ZiboLobbyController& lobby, ActionPlan plan) {
  std::make_shared<Round>(lobby, std::move(plan))->Begin();
}

ActionPlan::Step AccountReloadStep(ZiboLobbyController& lobby, std::function<void(const Reply&)> otherwise) {
  const auto apply = [&lobby, otherwise](const Reply& firstReply) {
    AccountSync::HasFullAccountReply() ? lobby.SetAccountWalletFullDataAndSyncLobbySilently() : otherwise(firstReply);
  };
  return {.call = AccountSync::RequestFullAccount, .run = apply};
}

ActionPlan::Step ItemReloadStep(std::function<void(const Reply&)> otherwise) {
  const auto request = [](const Callback& done) {
    APIHelper::GetAccountItems(ZiboSessionHelper::GetAccountWalletId(), done);
  };
  const auto apply = [otherwise](const Reply& firstReply) {
    const Ref<AccountItemObjList> reloaded = ReloadedItems();
    reloaded ? ZiboSessionHelper::SetAccountItemsList(reloaded->items) : otherwise(firstReply);
  };
  return {.call = request, .run = apply};
}

}  // namespace wendle
