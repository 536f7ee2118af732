#include "app/lobby_scene.h"

#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/stage_map/auto_retry_controller.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"
#include "screens/progress/mailbox/mailbox_controller.h"

namespace wendle {
namespace {

void AttachModes(ZiboLobbyController& lobby) {
  ZiboStageSelectController& stageMap = BuildStageMap(lobby);
  lobby.screens.Attach(Screen::StageMap, stageMap);
  lobby.hooks.refreshAutoRetry = {stageMap.autoRetry, &AutoRetryController::RefreshAutoRetry};
}

void AttachProgress(ZiboLobbyController& lobby) { lobby.screens.Attach(Screen::Mailbox, BuildMailbox(lobby)); }

}  // namespace

void BuildLobbyScene(Node& root) {
  ZiboLobbyController& lobby = BuildLobby(root);
  AttachModes(lobby);
  AttachProgress(lobby);
}

}  // namespace wendle
