// What the claims of quests, login days and season rewards share: the reward popup, and the round of a claim-all.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/api_helper.h"
#include "base/handle.h"
#include "lobby/requests/touched_state.h"
#include "lobby/screens/lobby_ui_scope.h"

namespace wendle {

class InlineBusyTarget;
class ObtainedController;
class ZiboLobbyController;
struct QuestBaseObj;

// What a claimed quest may have changed, apart from the screen that claimed it.
inline constexpr LobbyUiScope QUEST_REWARD_SCOPES = LobbyUiScope::Header | LobbyUiScope::DailyLogin |
                                                    LobbyUiScope::Items | LobbyUiScope::Shop | LobbyUiScope::Forge |
                                                    LobbyUiScope::Profile | LobbyUiScope::Season;

// A reply without rewards opens nothing.
void ShowClaimReward(ObtainedController& popup, const Ref<GenericItemResponseData>& data);

// What claiming the quest gives, as its catalogue entry names it.
Yield YieldOf(const QuestBaseObj& quest);

// Claims one quest of the catalogue and counts it claimed; `refreshScreen` follows that change of the cache, and the
// lobby's refresh of `scopes` follows it. After a reload of the account, the refresh of `scopes` and the quests alone
// redraws the screens on show. The popup shows what was won once the key is closed.
struct ClaimOneRound {
  ZiboLobbyController& lobby;
  const Tracked* owner;
  std::string_view key;
  Handle<InlineBusyTarget> busyTarget;
  std::function<void()> refreshScreen;
  LobbyUiScope scopes;
  bool clicks = false;  // For a press that has not clicked already.

  void Run(const QuestBaseObj& quest) const;
};

// Claims every due quest at once and loads the whole account again. When that load fails, the claim's own reply
// patches the cache instead: its rewards, and one more claimed quest of the kind of each that `claimable` answers,
// read from the cache as the claim's reply comes. What they give, read as the claim goes, bounds what a reload after an
// uncertain outcome shows.
struct ClaimAllRound {
  ZiboLobbyController& lobby;
  const Tracked* owner;
  std::string_view key;
  Ref<GenericItemResponse> QuestCalls::*reply;
  void (*call)(const std::string& accountWalletId, const Callback& callback);
  Handle<InlineBusyTarget> busyTarget;
  std::function<std::vector<Ref<const QuestBaseObj>>()> claimable;
  std::function<void()> refreshScreen;  // After a patch, before the lobby's refresh of `scopes`.
  LobbyUiScope scopes;

  void Run() const;
};

}  // namespace wendle
