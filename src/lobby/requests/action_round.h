// Runs a server action from the press to the last step. Screens describe one with ServerAction.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "base/callback.h"
#include "data/records/account/account_item.h"
#include "data/records/envelopes.h"
#include "lobby/requests/lobby_request_feedback_controller.h"
#include "lobby/screens/lobby_ui_scope.h"
#include "widgets/popups/error_popup.h"

namespace wendle {

class ZiboLobbyController;

struct ActionPlan {
  using ServerCall = std::function<void(const Callback& done)>;

  // Each of the three is optional. They happen in this order.
  struct Step {
    ServerCall call;
    std::function<void(const Reply& firstReply)> run;
    bool closesKey = false;
  };

  Handle<const Tracked> owner;
  std::string key;
  RequestOptions feedback;
  bool clicks = true;
  std::optional<std::string> question;

  ServerCall call;
  std::function<Ref<const Reply>()> readReply;
  std::vector<std::string> acceptedCodes{ResultCode::SUCCESS};
  std::function<bool(const Reply&)> isComplete;

  std::vector<Step> steps;
  bool keepsKeyOpen = false;

  // What the change touches. When its outcome is uncertain (no reply after the request may have arrived, a refusal of a
  // repeat that follows an unanswered try, a success without its record), the account is loaded again and applied,
  // these areas are refreshed, and the player is told what the load shows: `afterReload` runs with what the account
  // gained when the change was made (or where the account does not show it), and without one the reward popup shows
  // those gains; the failure shows when the server holds no trace of the change.
  LobbyUiScope touches = LobbyUiScope::None;
  CallbackOf<const Ref<GenericItemResponseData>&> afterReload;

  // For a change that shows in a list that the screen loads rather than in the account. After an uncertain outcome
  // that list is loaded again too, and the change counts as made when what `state` writes of the screen's list then
  // differs from what it wrote when the request went. Each is called only while the owner lives.
  struct ListCheck {
    ServerCall reload;
    std::function<bool()> take;          // puts the reloaded list on the screen; false when none came
    std::function<std::string()> state;  // what the screen's list holds of what the change touches
  };
  std::optional<ListCheck> list;

  Callback onFailure;
  bool showsFailure = true;
  std::string noReplyMessage;  // in place of the general error, when no reply was stored at all
};

void RunActionRound(ZiboLobbyController& lobby, ActionPlan plan);

// The follow-up requests that many actions share. A reload that fails runs `otherwise` in place of applying its reply.
ActionPlan::Step AccountReloadStep(ZiboLobbyController& lobby, std::function<void(const Reply&)> otherwise);
ActionPlan::Step ItemReloadStep(std::function<void(const Reply&)> otherwise);

}  // namespace wendle
