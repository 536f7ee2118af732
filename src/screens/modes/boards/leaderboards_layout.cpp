/*
 * Describes the three leaderboard windows and has the shared BuildPanelBoard make them on the
 * lobby's window layer. They differ in name, title and columns, and the airdrop board alone has a
 * summary line.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/boards/leaderboard_controllers.h"

namespace wendle {

ArenaLeaderboardController& BuildArenaLeaderboard(ZiboLobbyController& lobby) {
  return BuildPanelBoard<ArenaLeaderboardController>(
      *lobby.windowLayer, {.name = "ArenaLeaderboardPanel",
                           .title = "Arena Leaderboard",
                           .columns = {{"Text_ArenaPoints", "Arena Points", 260, "Item/ArenaPoint"}}});
}

DojoChallengeLeaderboardController& BuildDojoChallengeLeaderboard(ZiboLobbyController& lobby) {
  return BuildPanelBoard<DojoChallengeLeaderboardController>(
      *lobby.windowLayer, {.name = "DojoLeaderboardPanel",
                           .title = "Dojo Leaderboard",
                           .columns = {{"Text_DojoPoints", "Dojo Points", 260, "Item/DojoPoint"}}});
}

// The columns stand in the order of the values that AirdropLeaderboardController supplies, valor
// and then reward; the reward's icon here is replaced on loading when the airdrop item has a
// sprite.
AirdropLeaderboardController& BuildAirdropLeaderboard(ZiboLobbyController& lobby) {
  return BuildPanelBoard<AirdropLeaderboardController>(
      *lobby.windowLayer,
      {.name = "AirdropLeaderboardPanel",
       .title = "Airdrop Leaderboard",
       .columns = {{"Text_Valor", "Valor", 220, "Icons/Valor"}, {"Text_Reward", "Reward", 260, "Item/HonorCore"}},
       .summaryCaption = "Total Reward"});
}

}  // namespace wendle
