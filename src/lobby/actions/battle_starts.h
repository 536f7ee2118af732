// Starts a battle, and leaves in the session cache what the battle scene needs to know.
#pragma once

#include <optional>
#include <string>
#include "base/handle.h"
#include "lobby/hub_facet.h"
#include "lobby/requests/action_round.h"
#include "lobby/screens/lobby_ui_scope.h"

namespace wendle {

class InlineBusyTarget;

class BattleStarts : private HubFacet {
 public:
  using HubFacet::HubFacet;

  // What a start spends: a story battle its energy, which the account's counters show; the arena and the dojo their
  // badges as well.
  static constexpr LobbyUiScope STORY_START = LobbyUiScope::Header;
  static constexpr LobbyUiScope BADGED_START = LobbyUiScope::Header | LobbyUiScope::Items;
  // What the player is told of a start that the server made but whose battle never came, so cannot be played.
  static constexpr const char* UNOPENED_TITLE = "Battle Not Opened";
  static constexpr const char* UNOPENED_MESSAGE =
      "The battle was started, but it did not reach this device. What the start spent stays spent.";

  // The stage that the session holds. Asks first when the battle would pay nothing, or cost more than one energy.
  void AttemptInitiateBattle(Handle<InlineBusyTarget> busyTarget);
  void InitiateBattle();
  // 0 or less when there is no energy left.
  static int GetMultiplier();

  void InitiateArena(Handle<InlineBusyTarget> busyTarget);
  // The dojo that the session holds, with the team or with one creature. `shown` is the dojo list on show, which a
  // challenge started locks and which the account does not carry: it is loaded again when the outcome is uncertain.
  void InitiateChallengeDojo();
  void InitiateChallengeDojoSolo(const std::string& ziboId, Handle<InlineBusyTarget> busyTarget,
                                 std::optional<ActionPlan::ShownList> shown = {});

  // Practice needs no server.
  void InitiateSparDojo();
  void InitiateSparDojoSolo(const std::string& ziboId);
  void StartSparDojoBattle();
  void InitiateSparArena();

  void LoadBattle();

 private:
  void ChallengeDojo(const std::string& soloZiboId, Handle<InlineBusyTarget> busyTarget,
                     std::optional<ActionPlan::ShownList> shown);

  Handle<InlineBusyTarget> pendingWildBattleBusyTarget_;
};

}  // namespace wendle
