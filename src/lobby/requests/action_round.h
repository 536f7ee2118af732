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
#include "lobby/requests/touched_state.h"
#include "lobby/screens/lobby_ui_scope.h"
#include "widgets/popups/error_popup.h"

namespace wendle {

class ZiboLobbyController;

// What the player reads when the outcome of a change stays unknown, because the server could not be asked what it
// holds. The next change loads the account before it is sent.
inline constexpr const char* UNCHECKED_CHANGE =
    "Your change may have been made, but it could not be checked. It will be checked at your next change.";
// What the player reads when that load (of the account, or of a list that the change touches) fails: the change is not
// sent, since its outcome could not be told from that of the change before.
inline constexpr const char* ACCOUNT_NOT_LOADED =
    "Your account could not be loaded. Check your connection and try again.";

struct ActionPlan {
  using ServerCall = std::function<void(const Callback& done)>;

  // Each of the four is optional. They happen in this order. `run` reads the reply, or patches the cache by what the
  // request was sent for, and so runs only after a good reply; `show` draws what the screen shows from the cache and
  // the screen's own state, and runs after a reload that finds the change made too, where no reply tells of it. What
  // it is given, when it `readsMade`, are the pieces that the change made, as the cache holds them (see Made): the
  // reply's, once the steps before have patched the cache, or the reload's; and when it `readsGains`, what the
  // account gained within `gives` (see Gains), alike on both paths.
  struct Step {
    ServerCall call;
    std::function<void(const Reply& firstReply)> run;
    std::function<void(const std::vector<Ref<AccountItemObj>>& made, const Ref<GenericItemResponseData>& gained)> show;
    bool readsMade = false;
    bool readsGains = false;
    bool closesKey = false;
  };

  Handle<const Tracked> owner;
  std::string key;
  bool opensKey = true;  // a screen that guards the action by a flag of its own opens no key of the lobby
  RequestOptions feedback;
  bool clicks = true;
  std::optional<std::string> question;

  ServerCall call;
  std::function<Ref<const Reply>()> readReply;
  // Takes the reply out of where the call kept it, if it is still there.
  std::function<void(const Reply*)> dropReply;
  std::vector<std::string> acceptedCodes{ResultCode::SUCCESS};
  std::function<bool(const Reply&)> isComplete;
  std::function<bool(const Reply&)> holdsRecord;  // for a reply that can carry one record: whether it does
  bool repeatYesIsUncertain = false;  // a yes to a repeat says what the repeat did, not what the first try did

  std::vector<Step> steps;
  bool keepsKeyOpen = false;

  // What the change touches. When its outcome is uncertain (no reply after the request may have arrived, a refusal of a
  // repeat that follows an unanswered try, a success without its record, a payout's yes to a repeat), the account is
  // loaded again and applied, these areas are refreshed, and the player is told what the load shows: `afterReload` runs
  // with what the account gained within `gives` when the change was made (or where the account does not show it), and
  // without one the reward popup shows those gains; the failure shows when the server holds no trace of the change.
  // When the server cannot be asked, the player reads UNCHECKED_CHANGE.
  LobbyUiScope touches = LobbyUiScope::None;
  CallbackOf<const Ref<GenericItemResponseData>&> afterReload;
  // After such a reload the steps' `show` parts follow `afterReload`, in the order in which they are written. One of
  // them is the action's popup of success, read from the cache, which then stands in place of the reward popup.
  bool showsSuccess = false;
  // What the change can give, read as the request goes; nothing for a change that gives nothing. After a refusal that
  // may be the refusal of a repeat, a change that promises something and whose gain the reload does not show was
  // refused.
  std::function<Yield()> gives;

  // A list that the change touches and the account does not carry (the scouting sessions, a map, a quest list, the
  // dojos held, the listings on the market). When the outcome is uncertain it is loaded (after the account, when the
  // change touches that too), before `afterReload`, and the change counts as made when the server's list differs from
  // what the screen held as the request went. A list that cannot be loaded leaves the outcome unknown, and the failure
  // shows. Each is called only while the owner lives.
  // When such a load fails, the next action that touches the same list (by `name`) loads it before it sends, and takes
  // the server's copy as what it held.
  struct ShownList {
    std::string name;                                    // the same for every action that touches the list
    std::function<std::string()> held;                   // the screen's copy, written so that two can be compared
    ServerCall load;                                     // asks the server for its copy
    std::function<std::optional<std::string>()> loaded;  // the server's copy, written alike; nothing when it failed
  };
  std::optional<ShownList> shownList;

  Callback onFailure;
  bool showsFailure = true;
  std::string noReplyMessage;  // in place of the general error, when no reply was stored at all
  std::string noWordsMessage;  // in place of the general error, whenever the server's reply gives no words of its own
};

void RunActionRound(ZiboLobbyController& lobby, ActionPlan plan);

// Whether a reply that does not say yes leaves the change unknown: none came, or a refusal followed a try that went
// unanswered (the refusal of a repeat of a change that was made). A screen outside the lobby asks the server then too.
bool MayHaveBeenMade(const Ref<const Reply>& reply);

// For a quiet reload of a list on show, whose refusals are not told: a reply that never came is told all the same, for
// the player has watched the list load until the call gave up, and the list from before is all there is.
void TellUnanswered(ZiboLobbyController& lobby, const Ref<const Reply>& reply);

// The follow-up requests that many actions share. A reload that fails runs `otherwise` in place of applying its reply.
ActionPlan::Step AccountReloadStep(ZiboLobbyController& lobby, std::function<void(const Reply&)> otherwise);
ActionPlan::Step ItemReloadStep(std::function<void(const Reply&)> otherwise);

}  // namespace wendle
