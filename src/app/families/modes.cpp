#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/boards/arena_history_controller.h"
#include "screens/modes/boards/leaderboard_controllers.h"
#include "screens/modes/stage_map/auto_retry_controller.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"

namespace wendle {

void AttachModes(ZiboLobbyController& lobby) {
  ZiboStageSelectController& stageMap = BuildStageMap(lobby);
  lobby.screens.Attach(Screen::StageMap, stageMap);
  lobby.hooks.refreshAutoRetry = {stageMap.autoRetry, &AutoRetryController::RefreshAutoRetry};

  lobby.arenaLeaderboardController = &BuildArenaLeaderboard(lobby);
  lobby.dojoChallengeLeaderboardController = &BuildDojoChallengeLeaderboard(lobby);
  lobby.airdropLeaderboardController = &BuildAirdropLeaderboard(lobby);
  lobby.arenaHistoryController = &BuildArenaHistory(lobby);
}

}  // namespace wendle
