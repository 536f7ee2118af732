/*
 * Builds the stage map, raid, dojo and arena screens and connects them to the lobby in three ways.
 * Screens that the lobby opens by id are attached, actions that it starts go into hooks, and the
 * leaderboards and the arena history are stored as plain pointers on the lobby. The hooks refer to
 * the controllers, which must therefore outlive their use.
 */
#include <functional>

#include "app/families/families.h"
#include "data/catalogue/progress_records.h"
#include "engine/ui/fade_group.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/arena/arena_armory_controller.h"
#include "screens/modes/arena/arena_mode_select_controller.h"
#include "screens/modes/boards/arena_history_controller.h"
#include "screens/modes/boards/leaderboard_controllers.h"
#include "screens/modes/boss_raid/boss_raid_controller.h"
#include "screens/modes/dojo/dojo_challenge_controller.h"
#include "screens/modes/dojo/dojo_manage_controller.h"
#include "screens/modes/dojo/dojo_mode_select_controller.h"
#include "screens/modes/dojo/dojo_selection_controller.h"
#include "screens/modes/stage_map/auto_retry_controller.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"

namespace wendle {
namespace {

// Accepts any function that finds a node, as the buttons here are fields of their controllers and
// not results of query methods. Only a node that is active in the hierarchy sets `target`; a null
// or hidden one leaves it as it was.
GuidanceTarget PointAt(const Tracked& owner, std::function<Node*()> find) {
  return {&owner, [find = std::move(find)](std::optional<Rect>& target) {
            if (const Node* button = find(); button && button->IsActiveInHierarchy()) target = button->WorldRect();
          }};
}

}  // namespace

void AttachModes(ZiboLobbyController& lobby) {
  ZiboStageSelectController& stageMap = BuildStageMap(lobby);
  lobby.screens.Attach(Screen::StageMap, stageMap);
  // Bound to the retry controller that the stage map holds, not to the map, so BuildStageMap must
  // have set `autoRetry` by now. The pointer is copied here, and a later change of the field would
  // not reach the hook.
  lobby.hooks.refreshAutoRetry = {stageMap.autoRetry, &AutoRetryController::RefreshAutoRetry};

  BossRaidController& raids = BuildBossRaid(lobby);
  lobby.screens.Attach(Screen::BossRaid, raids);
  lobby.hooks.showRaid = {&raids, &BossRaidController::DisplayBossRaidAfterAttack};

  DojoModeSelectController& dojoMode = BuildDojoModeSelect(lobby);
  lobby.screens.Attach(Screen::DojoMode, dojoMode);
  lobby.hooks.populateDojoInfo = {&dojoMode, &DojoModeSelectController::PopulateDojoInfo};
  DojoSelectionController& dojoSelection = BuildDojoSelection(lobby);
  lobby.screens.Attach(Screen::DojoSelection, dojoSelection);
  lobby.hooks.openDojoSelection = {&dojoSelection, &DojoSelectionController::InitializeDojoSelection};
  DojoChallengeController& dojoChallenge = BuildDojoChallenge(lobby);
  lobby.screens.Attach(Screen::DojoChallenge, dojoChallenge);
  lobby.hooks.tryOpenSparPicker = {&dojoChallenge, &DojoChallengeController::TryOpenSparPicker};
  lobby.screens.Attach(Screen::DojoManage, BuildDojoManage(lobby));
  // Not attached under a screen id: the hook below is the only way to it that is set up here.
  DojoResultController& dojoResult = BuildDojoResult(lobby);
  lobby.hooks.showDojoResult = {&dojoResult, [&dojoResult](const ZiboPartExtDataObj& before) {
                                  // The result is filled from the state before the battle and only
                                  // then shown, so the order matters: the other way round, it
                                  // would appear before it had its data.
                                  dojoResult.InitializeDojoResult(before);
                                  dojoResult.DisplayDojoResult();
                                }};

  // The canvas group is dereferenced when the hook is called, without a null check, so it must be
  // set by then. The address of its node is never null, which leaves the active check in PointAt
  // to decide.
  lobby.hooks.guidanceStageBattleTarget =
      PointAt(stageMap, [&stageMap] { return &stageMap.battleButtonCanvasGroup->GetNode(); });

  ArenaModeSelectController& arena = BuildArenaModeSelect(lobby);
  lobby.screens.Attach(Screen::ArenaMode, arena);
  // The field is read at each call through the captured reference, so null simply means no target
  // for now.
  lobby.hooks.guidanceRankedBattleTarget = PointAt(arena, [&arena] { return arena.rankedBattleButtonGroup; });
  lobby.screens.Attach(Screen::Armory, BuildArenaArmory(lobby));

  // The builders return references and the lobby keeps only their addresses, so it does not own
  // these controllers through these fields.
  lobby.arenaLeaderboardController = &BuildArenaLeaderboard(lobby);
  lobby.dojoChallengeLeaderboardController = &BuildDojoChallengeLeaderboard(lobby);
  lobby.airdropLeaderboardController = &BuildAirdropLeaderboard(lobby);
  lobby.arenaHistoryController = &BuildArenaHistory(lobby);
}

}  // namespace wendle
