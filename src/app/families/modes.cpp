#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/stage_map/auto_retry_controller.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"

namespace wendle {

void AttachModes(ZiboLobbyController& lobby) {
  ZiboStageSelectController& stageMap = BuildStageMap(lobby);
  lobby.screens.Attach(Screen::StageMap, stageMap);
  lobby.hooks.refreshAutoRetry = {stageMap.autoRetry, &AutoRetryController::RefreshAutoRetry};
}

}  // namespace wendle
