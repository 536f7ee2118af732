#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/boards/leaderboard_controllers.h"

namespace wendle {
namespace {

template <class Controller>
Controller& BuildBoard(ZiboLobbyController& lobby, const BoardDesign& design) {
  BoardPanel& board = BuildBoardPanel(*lobby.windowLayer, design);
  auto& controller = board.GetNode().Add<Controller>();
  controller.board = &board;
  return controller;
}

}  // namespace

ArenaLeaderboardController& BuildArenaLeaderboard(ZiboLobbyController& lobby) {
  return BuildBoard<ArenaLeaderboardController>(
      lobby, {.name = "ArenaLeaderboardPanel",
              .title = "Arena Leaderboard",
              .columns = {{"Text_ArenaPoints", "Arena Points", 260, "Item/ArenaPoint"}}});
}

DojoChallengeLeaderboardController& BuildDojoChallengeLeaderboard(ZiboLobbyController& lobby) {
  return BuildBoard<DojoChallengeLeaderboardController>(
      lobby, {.name = "DojoLeaderboardPanel",
              .title = "Dojo Leaderboard",
              .columns = {{"Text_DojoPoints", "Dojo Points", 260, "Item/DojoPoint"}}});
}

AirdropLeaderboardController& BuildAirdropLeaderboard(ZiboLobbyController& lobby) {
  return BuildBoard<AirdropLeaderboardController>(lobby, {.name = "AirdropLeaderboardPanel",
                                                          .title = "Airdrop Leaderboard",
                                                          .columns = {{"Text_Valor", "Valor", 220, "Icons/Valor"},
                                                                      {"Text_Reward", "Reward", 260, "Item/HonorCore"}},
                                                          .summaryCaption = "Total Reward"});
}

}  // namespace wendle
