/*
 * Puts the parts of a battle scene on one root node and ties them together. The controller comes
 * first, because ending and restart are built with a reference to it; it then gets pointers back
 * to both. Their methods become the commands of the buttons, and the view is built last, from
 * those commands and the session's battle type.
 */
#include "battle/scene/battle_scene.h"

#include <utility>

#include "battle/scene/battle_commands.h"
#include "battle/scene/flow/battle_ending.h"
#include "battle/scene/flow/battle_restart.h"
#include "battle/scene/flow/zibo_battle_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle {

void BuildBattleScene(Node& root, StartCheck startCheck) {
  auto& controller = root.Add<ZiboBattleController>();
  auto& ending = root.Add<BattleEnding>(controller);
  auto& restart = root.Add<BattleRestart>(controller, std::move(startCheck));
  controller.ending = &ending;
  controller.restart = &restart;

  // Giving up with a retry is offered in a wild hunt only; elsewhere its handler stays empty.
  const BattleCommands commands{
      .toggleAutoBattle = HANDLER(controller, ToggleAutoBattle),
      .toggleBlitzMode = HANDLER(controller, ToggleBlitzMode),
      .giveUp = HANDLER(ending, EndAndLoadLobby),
      .giveUpAndRetry = ZiboSessionHelper::IsWildHunt() ? HANDLER(ending, AttemptEndAndRetry) : Handler(),
      .backToLobby = HANDLER(restart, BackToLobby),
      .retryStage = HANDLER(restart, AttemptRetryBattle),
      .nextStage = HANDLER(restart, AttemptNextBattle),
      .retryArena = HANDLER(restart, RetryArenaBattle),
      .toggleAutoRetry = HANDLER(restart, ToggleAutoRetry),
      .addAutoRetry = HANDLER(restart, AddAutoRetry),
      .minusAutoRetry = HANDLER(restart, MinusAutoRetry)};
  controller.view = &BuildBattleView(root, ZiboSessionHelper::GetBattleType(), commands);
}

}  // namespace wendle
