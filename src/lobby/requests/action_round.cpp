#include "lobby/requests/action_round.h"

#include <memory>
#include <set>
#include <utility>

#include "api/api_helper.h"
#include "api/core/calls/lost_reply.h"
#include "base/format.h"
#include "base/handle.h"
#include "base/lists.h"
#include "base/log.h"
#include "engine/guarded.h"
#include "lobby/requests/touched_state.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "widgets/items/item_rewards.h"
#include "widgets/popups/confirmation_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

// The account as it was held when a reload after an uncertain outcome failed: the server may have made a change that
// the cache does not show. A full load since has replaced it.
WeakRef<AccountWalletObj>& LaggingAccount() {
  static WeakRef<AccountWalletObj> lagging;
  return lagging;
}

bool CacheLags() {
  const Ref<AccountWalletObj> lagging = LaggingAccount().Lock();
  return lagging && lagging == ZiboSessionHelper::GetAccountWallet();
}

void MarkCacheLagging() { LaggingAccount() = ZiboSessionHelper::GetAccountWallet(); }

// Likewise the lists, which the account does not carry, whose load after an uncertain outcome failed, by name: while
// the same lobby lives.
std::set<std::string>& LaggingLists(ZiboLobbyController& lobby) {
  static Handle<ZiboLobbyController> of;
  static std::set<std::string> lagging;
  if (of.Get() != &lobby) {
    of = &lobby;
    lagging.clear();
  }
  return lagging;
}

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

  bool Reconciles() const { return plan_.touches != LobbyUiScope::None || plan_.shownList; }

  void Send() {
    if (!plan_.owner || (plan_.opensKey && !lobby_.BeginRequest(plan_.key, plan_.feedback))) return;
    keyOpen_ = plan_.opensKey;
    // What the cache holds is what an uncertain outcome is measured against: one known to lag is brought up first.
    if (plan_.touches != LobbyUiScope::None && CacheLags()) {
      return AccountSync::RequestFullAccount(Later(&Round::CaughtUp));
    }
    CatchUpList();
  }

  // A change that went out now could not be told from the one before, whose outcome is still unknown.
  void CaughtUp() {
    if (!lobby_.TryApplyAccountWalletFullData()) return Fail(ACCOUNT_NOT_LOADED);
    lobby_.RefreshZiboData();
    lobby_.RefreshUi(LobbyUiScope::Header | plan_.touches);
    if (!plan_.owner) return CloseKey(false);
    CatchUpList();
  }

  void CatchUpList() {
    if (!plan_.shownList || !LaggingLists(lobby_).contains(plan_.shownList->name)) return Go();
    plan_.shownList->load(Later(&Round::ListCaughtUp));
  }

  void ListCaughtUp() {
    if (!plan_.owner) return CloseKey(false);
    const std::optional<std::string> loaded = plan_.shownList->loaded();
    if (!loaded) return Fail(ACCOUNT_NOT_LOADED);
    LaggingLists(lobby_).erase(plan_.shownList->name);
    listBefore_ = *loaded;
    listCaughtUp_ = true;
    Go();
  }

  void Go() {
    if (plan_.touches != LobbyUiScope::None) before_ = HeldAccount();
    if (plan_.gives) yield_ = plan_.gives();
    if (plan_.shownList && !listCaughtUp_) listBefore_ = plan_.shownList->held();
    plan_.call(Later(&Round::Receive));
  }

  void Receive() {
    reply_ = plan_.readReply();
    endpoint_ = EndpointOf(reply_.Get(), plan_.key);
    const bool accepted = reply_ && Contains(plan_.acceptedCodes, reply_->resultCode);
    const bool complete = accepted && !(plan_.repeatYesIsUncertain && reply_->answersARepeat) &&
                          (!plan_.isComplete || plan_.isComplete(*reply_));
    if (Reconciles() && !complete && IsUncertain(accepted)) return Reconcile();
    // Settled without a reload: by a yes to the repeat of a try that went unanswered, by a yes without the record that
    // the steps do without, or left as it stands.
    if (Changes()) {
      LogAnswerSettled(endpoint_, reply_.Get(), complete && (!plan_.holdsRecord || plan_.holdsRecord(*reply_)),
                       "answer");
    }
    if (!reply_ && !plan_.noReplyMessage.empty()) return Fail(plan_.noReplyMessage);
    if (!accepted) return Fail(Refusal());
    if (!complete) return Fail(GeneralFailure());
    BeginStep();
  }

  // A list that loads changes nothing, so what was lost on the way to it leaves no outcome to tell of in the log.
  bool Changes() const { return plan_.feedback.visualMode != LobbyRequestVisualMode::PanelRefresh; }

  bool IsUncertain(bool accepted) const { return accepted || MayHaveBeenMade(reply_); }

  // The server is asked what it holds, rather than the player told a refusal or a failure that may be untrue.
  void Reconcile() {
    reconciling_ = true;
    if (plan_.touches == LobbyUiScope::None) return ReloadList();
    AccountSync::RequestFullAccount(Later(&Round::AccountReloaded));
  }

  // What the player is told when the server holds no trace of the change.
  std::string Failure() const {
    if (!reply_ && !plan_.noReplyMessage.empty()) return plan_.noReplyMessage;
    return reply_ && reply_->resultCode != ResultCode::SUCCESS ? Refusal() : GeneralFailure();
  }

  // The words for what failed, or the action's text for their absence.
  std::string Refusal() const { return FailureMessage(reply_, GeneralFailure()); }

  std::string GeneralFailure() const { return plan_.noWordsMessage.empty() ? UNKNOWN_FAILURE : plan_.noWordsMessage; }

  void AccountReloaded() {
    if (!lobby_.TryApplyAccountWalletFullData()) {
      lobby_.MarkDirty(plan_.touches);
      MarkCacheLagging();
      LogSettled(FOUND_UNCHECKED);
      return Fail(UNCHECKED_CHANGE);
    }
    lobby_.RefreshZiboData();
    lobby_.RefreshUi(LobbyUiScope::Header | plan_.touches);
    after_ = HeldAccount();
    const std::string touched = TouchedState(*after_, plan_.touches);
    // Parts that the account does not carry cannot show the change; without a list to look at, it counts as made.
    changed_ = touched.empty() ? !plan_.shownList : touched != TouchedState(before_.OrEmpty(), plan_.touches);
    plan_.shownList ? ReloadList() : Conclude();
  }

  void ReloadList() {
    if (!plan_.owner) return CloseKey(false);
    plan_.shownList->load(Later(&Round::ListReloaded));
  }

  void ListReloaded() {
    if (!plan_.owner) return CloseKey(false);
    const std::optional<std::string> listAfter = plan_.shownList->loaded();
    if (!listAfter) {
      LaggingLists(lobby_).insert(plan_.shownList->name);
      LogSettled("of the list " + plan_.shownList->name + " " + FOUND_UNCHECKED);
      return Fail(UNCHECKED_CHANGE);
    }
    LaggingLists(lobby_).erase(plan_.shownList->name);
    changed_ = changed_ || *listAfter != listBefore_;
    Conclude();
  }

  void Conclude() {
    if (!changed_) {
      LogSettled(FOUND_NO_TRACE);
      return Fail(Failure());
    }
    const Ref<GenericItemResponseData> gains =
        after_ ? Gains(before_.OrEmpty(), *after_, yield_) : MakeRef<GenericItemResponseData>();
    // The account changed, but not by what this change gives: what changed it came from elsewhere, and the refusal
    // was not that of a repeat.
    if (reply_ && reply_->refusedAfterLoss && yield_.Promises() && !gains->HoldsAnything()) {
      LogSettled("shows none of what the change gives, and the refusal stands");
      return Fail(Refusal());
    }
    LogSettled(FOUND_MADE);
    CloseKey(true);
    if (plan_.afterReload) plan_.afterReload(gains);
    // The screen is left as an answered press leaves it: what the steps draw from the cache runs here as there.
    for (const ActionPlan::Step& step : plan_.steps) Show(step);
    if (plan_.showsSuccess) return;
    if (!plan_.afterReload && gains->HoldsAnything() && lobby_.obtainedController) {
      ShowRewards(*lobby_.obtainedController, gains);
    }
  }

  void BeginStep() {
    if (!plan_.owner) return CloseKey(true);
    if (step_ == plan_.steps.size()) {
      if (!plan_.keepsKeyOpen) CloseKey(true);
      return LetGoOfList();
    }
    const ActionPlan::Step& step = plan_.steps[step_];
    step.call ? step.call(Later(&Round::FinishStep)) : FinishStep();
  }

  void FinishStep() {
    const ActionPlan::Step& step = plan_.steps[step_++];
    if (step.run && plan_.owner) step.run(*reply_);
    Show(step);
    if (step.closesKey) CloseKey(true);
    BeginStep();
  }

  void Show(const ActionPlan::Step& step) {
    if (!step.show || !plan_.owner) return;
    // Only a change that gives items can have made one, and the account is held as the request went only for a
    // change that touches it.
    const bool finds = before_ && plan_.gives;
    const Ref<AccountWalletObj> now = finds && step.readsGains ? HeldAccount() : nullptr;
    step.show(finds && step.readsMade ? Made(*before_, ZiboSessionHelper::GetAccountItemsList(), yield_)
                                      : std::vector<Ref<AccountItemObj>>(),
              now ? Gains(*before_, *now, yield_) : MakeRef<GenericItemResponseData>());
  }

  // One line for each outcome left uncertain: the endpoint, what was lost, and what the reload found.
  void LogSettled(std::string_view found) const {
    if (reconciling_) wendle::LogSettled(endpoint_, reply_.Get(), "reload", found);
  }

  void Fail(const std::string& message) {
    CloseKey(false);
    std::exchange(plan_.onFailure, {})();
    if (plan_.showsFailure) lobby_.DisplayErrorPanel(message);
    LetGoOfList();
  }

  // A list that loads is the screen's once its steps have run, and its reply, which may be large, is not kept beside
  // the screen's copy until the next one comes.
  void LetGoOfList() {
    if (!Changes() && reply_ && plan_.dropReply) plan_.dropReply(reply_.Get());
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
  Ref<AccountWalletObj> after_;   // as the reload after an uncertain outcome brought it
  Yield yield_;                   // what the change can give, as the request went
  std::string listBefore_;        // likewise the screen's list, or the server's when it was known to lag
  bool listCaughtUp_ = false;
  bool changed_ = false;
  bool reconciling_ = false;  // the outcome was uncertain, and the server is being asked
  std::string endpoint_;      // that answered, or the action for a reply that no call made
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

bool MayHaveBeenMade(const Ref<const Reply>& reply) { return !reply || reply->resultCode == ResultCode::UNANSWERED; }

void TellUnanswered(ZiboLobbyController& lobby, const Ref<const Reply>& reply) {
  if (MayHaveBeenMade(reply)) lobby.DisplayErrorPanel(FailureMessage(reply));
}

}  // namespace wendle
