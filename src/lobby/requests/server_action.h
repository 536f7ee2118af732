// Describes one action against the server in a few lines.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include "api/api_helper.h"
#include "lobby/requests/action_round.h"
#include "lobby/zibo_lobby_controller.h"
#include "widgets/busy/lobby_busy_button_utility.h"
#include "widgets/popups/confirmation_controller.h"

namespace wendle {

// When a blocking action covers the lobby with "Connecting".
enum class Overlay { Never, WhenSlow, AtOnce };

// The round is: click, question, request key with its busy look, call. After a good reply the steps run in the order
// in which they are written, and the key closes. After any other, the key closes and the error panel says why.
//
//   ServerAction(*lobby, this, "mailbox.remove", &APIHelper::removeMailResponse)
//       .Busy(button)
//       .Call(APIHelper::RemoveMail, ZiboSessionHelper::GetAccountWalletId(), mail->id)
//       .Then([mail] { LobbyMutationHelper::ApplyMailRemoved(mail); })
//       .Refresh(LobbyUiScope::Header | LobbyUiScope::Mailbox)
//       .Run();
//
// A step takes the reply as `const Response&`, or nothing. It captures by value what the action was sent for. The key
// closes even when a step throws, or when the steps are dropped because their owner is gone.
template <class Response>
class ServerAction {
 public:
  template <class Calls>
  ServerAction(ZiboLobbyController& lobby, const Tracked* owner, std::string_view key, Ref<Response> Calls::*reply)
      : lobby_(lobby),
        plan_{.owner = owner,
              .key = std::string(key),
              .readReply = [reply] { return APIHelper::Instance().*reply; },
              .dropReply =
                  [reply](const Reply* read) {
                    Ref<Response>& kept = APIHelper::Instance().*reply;
                    if (kept.Get() == read) kept = nullptr;
                  },
              .holdsRecord = RecordCheck()} {}
  // For an operation that hands its reply to its callback rather than keeping it: the call puts it in `kept`.
  ServerAction(ZiboLobbyController& lobby, const Tracked* owner, std::string_view key,
               std::shared_ptr<Ref<Response>> kept)
      : lobby_(lobby),
        plan_{.owner = owner,
              .key = std::string(key),
              .readReply = [kept] { return *kept; },
              .holdsRecord = RecordCheck()} {}

  // Before the call.

  [[nodiscard]] ServerAction& WithoutClick() { return Set(plan_.clicks, false); }
  // For a screen that guards the action by a flag of its own: the key is then only the action's name in the log.
  [[nodiscard]] ServerAction& WithoutKey() { return Set(plan_.opensKey, false); }
  [[nodiscard]] ServerAction& Busy(Handle<InlineBusyTarget> target) { return Set(plan_.feedback.busyTarget, target); }
  [[nodiscard]] ServerAction& Busy(Node& button, std::string_view busyText = {}) {
    return Busy(LobbyBusyButtonUtility::Prepare(button, busyText));
  }
  // The key opens only after a yes.
  [[nodiscard]] ServerAction& Confirm(std::string_view question = ConfirmationController::DEFAULT_TEXT) {
    return Set(plan_.question, std::string(question));
  }
  // For a list that loads, rather than a change: the log then tells nothing of an answer lost on the way.
  [[nodiscard]] ServerAction& AsPanelRefresh() {
    return Set(plan_.feedback.visualMode, LobbyRequestVisualMode::PanelRefresh);
  }
  [[nodiscard]] ServerAction& Blocking(Overlay overlay = Overlay::WhenSlow) {
    plan_.feedback.allowEscalation = overlay != Overlay::Never;
    plan_.feedback.showOverlayImmediately = overlay == Overlay::AtOnce;
    return Set(plan_.feedback.visualMode, LobbyRequestVisualMode::BlockingOperation);
  }

  // The call: an operation of the API client and its arguments, which are copied now. The callback is added last; an
  // operation that takes it elsewhere, or is overloaded, needs a lambda.

  template <class Operation, class... Arguments>
  [[nodiscard]] ServerAction& Call(Operation operation, Arguments... arguments) {
    return Set(plan_.call, std::bind_front(operation, std::move(arguments)...));
  }
  [[nodiscard]] ServerAction& AlsoAccept(std::string resultCode) {
    plan_.acceptedCodes.push_back(std::move(resultCode));
    return *this;
  }
  // A success without its `data` is then a failure, and the steps may rely on it.
  [[nodiscard]] ServerAction& RequireData() {
    return RequireData([](const auto&) { return true; });
  }
  // Likewise when `data` lacks what `holds` looks for in it.
  template <class Holds>
  [[nodiscard]] ServerAction& RequireData(Holds holds) {
    return Set(plan_.isComplete, [holds = std::move(holds)](const Reply& reply) {
      const auto& data = static_cast<const Response&>(reply).data;
      return data != nullptr && holds(*data);
    });
  }

  // For a payout, whose reply tells what that try paid: a yes to a repeat after a lost answer is then uncertain too.
  [[nodiscard]] ServerAction& RepeatAnswersAnew() { return Set(plan_.repeatYesIsUncertain, true); }

  // What the change touches, reloaded when its outcome is uncertain; `afterReload` then tells the player what the
  // reload shows was done where no reply does (what the account gained, say), and may take that gain. The `Show`
  // steps follow it. See ActionPlan::touches.
  [[nodiscard]] ServerAction& Touches(LobbyUiScope touches) { return Set(plan_.touches, touches); }
  template <class Step>
  [[nodiscard]] ServerAction& Touches(LobbyUiScope touches, Step afterReload) {
    return AfterReload(std::move(afterReload)).Touches(touches);
  }
  // What the change can give, read from the cache as the request goes: after a reload, only that counts as its gain.
  // See ActionPlan::gives.
  [[nodiscard]] ServerAction& Gives(std::function<Yield()> gives) { return Set(plan_.gives, std::move(gives)); }
  [[nodiscard]] ServerAction& Gives(Yield gives) {
    return Gives([gives = std::move(gives)] { return gives; });
  }
  // Likewise for a list that the screen shows and the account does not carry. See ActionPlan::ShownList. With
  // Touches too, both are reloaded.
  [[nodiscard]] ServerAction& TouchesList(ActionPlan::ShownList list) { return Set(plan_.shownList, std::move(list)); }
  template <class Step>
  [[nodiscard]] ServerAction& TouchesList(ActionPlan::ShownList list, Step afterReload) {
    return AfterReload(std::move(afterReload)).TouchesList(std::move(list));
  }

  // The steps after a good reply. A step that reads the reply, or patches the cache by what the request was sent for,
  // is a `Then`: it runs only after a good reply, since a reload brings the server's own account. What the press
  // leaves on the screen (a filter, a selection, a panel hidden, a popup of success) is a `Show`, drawn from the cache
  // and the screen's own state: it runs in its place after a good reply, and after a reload that finds the change
  // made, so that a press whose reply was lost ends on the screen that an answered one leaves.

  template <class Step>
  [[nodiscard]] ServerAction& Then(Step step) {
    return Add({.run = Adapt(std::move(step))});
  }
  // A `Show` may take the pieces that the change made (`const std::vector<Ref<AccountItemObj>>&`), found by their new
  // ids among the kinds that `Gives` names: a crafted piece to select, whose id only the reply or the reload tells.
  // It may take besides what the account gained of those kinds (`const Ref<GenericItemResponseData>&`), as the cache
  // shows it against what it held as the request went: the dust that grew on a stack held before, say.
  template <class Step>
  [[nodiscard]] ServerAction& Show(Step show) {
    using Made = const std::vector<Ref<AccountItemObj>>&;
    using Gained = const Ref<GenericItemResponseData>&;
    static_assert(std::invocable<Step> || std::invocable<Step, Made> || std::invocable<Step, Made, Gained>,
                  "what a reload shows is in the cache, not in a reply");
    if constexpr (std::invocable<Step>) {
      return Add({.show = [show = std::move(show)](Made, Gained) { show(); }});
    } else if constexpr (std::invocable<Step, Made>) {
      return Add({.show = [show = std::move(show)](Made made, Gained) { show(made); }, .readsMade = true});
    } else {
      return Add({.show = std::move(show), .readsMade = true, .readsGains = true});
    }
  }
  [[nodiscard]] ServerAction& Refresh(LobbyUiScope scope) {
    return Show([&lobby = lobby_, scope] { lobby.RefreshUi(scope); });
  }
  // The action's own word of its success (a Success or Training Complete popup), drawn from the cache as the change
  // left it, once the steps before have patched it: after a reload it stands in place of the reward popup.
  template <class Step>
  [[nodiscard]] ServerAction& Success(Step show) {
    plan_.showsSuccess = true;
    return Show(std::move(show));
  }
  // For steps that are to follow the end of the busy look.
  [[nodiscard]] ServerAction& CloseKey() { return Add({.closesKey = true}); }
  // Another request under the same key. Whatever its outcome, the next step runs and may read its reply.
  template <class Operation, class... Arguments>
  [[nodiscard]] ServerAction& FollowUp(Operation operation, Arguments... arguments) {
    return Add({.call = std::bind_front(operation, std::move(arguments)...)});
  }
  // Loads the whole account and refreshes the whole lobby; when that fails, the step `otherwise` runs instead.
  template <class Step>
  [[nodiscard]] ServerAction& ReloadAccount(Step otherwise) {
    return Add(AccountReloadStep(lobby_, Adapt(std::move(otherwise))));
  }
  // Likewise replaces the cached items, and refreshes nothing.
  template <class Step>
  [[nodiscard]] ServerAction& ReloadItems(Step otherwise) {
    return Add(ItemReloadStep(Adapt(std::move(otherwise))));
  }
  // For an action that ends by leaving the scene.
  [[nodiscard]] ServerAction& KeepKeyOpen() { return Set(plan_.keepsKeyOpen, true); }

  // After any other reply.

  // Runs once the key is closed, before the error shows.
  [[nodiscard]] ServerAction& OnFailure(std::function<void()> handler) {
    return Set(plan_.onFailure, Callback(plan_.owner.Get(), std::move(handler)));
  }
  [[nodiscard]] ServerAction& ShowFailure(bool shown) { return Set(plan_.showsFailure, shown); }
  // What the error panel says when the call stored no reply at all.
  [[nodiscard]] ServerAction& WhenNoReply(std::string_view message) {
    return Set(plan_.noReplyMessage, std::string(message));
  }
  // Likewise whenever the general error would show: no reply, a refusal without a message, a yes without its record.
  [[nodiscard]] ServerAction& WhenNoWords(std::string_view message) {
    return Set(plan_.noWordsMessage, std::string(message));
  }

  void Run() { RunActionRound(lobby_, std::move(plan_)); }

 private:
  static std::function<bool(const Reply&)> RecordCheck() {
    if constexpr (requires(const Response& reply) { reply.data != nullptr; }) {
      return [](const Reply& reply) { return static_cast<const Response&>(reply).data != nullptr; };
    } else {
      return {};
    }
  }

  template <class Step>
  static std::function<void(const Reply&)> Adapt(Step step) {
    return [step = std::move(step)]([[maybe_unused]] const Reply& reply) {
      if constexpr (std::invocable<Step>) {
        step();
      } else {
        step(static_cast<const Response&>(reply));
      }
    };
  }

  template <class Step>
  ServerAction& AfterReload(Step afterReload) {
    using Gained = const Ref<GenericItemResponseData>&;
    plan_.afterReload = {plan_.owner.Get(), [step = std::move(afterReload)]([[maybe_unused]] Gained gained) {
                           if constexpr (std::invocable<Step>) {
                             step();
                           } else {
                             step(gained);
                           }
                         }};
    return *this;
  }

  template <class Field, class Value>
  ServerAction& Set(Field& field, Value value) {
    field = std::move(value);
    return *this;
  }

  ServerAction& Add(ActionPlan::Step step) {
    plan_.steps.push_back(std::move(step));
    return *this;
  }

  ZiboLobbyController& lobby_;
  ActionPlan plan_;
};

}  // namespace wendle
