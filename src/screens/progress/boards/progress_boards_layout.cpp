/*
 * Builds the four leaderboard panels on the lobby's window layer. Each function only describes its
 * panel (node name, title, columns) and leaves the nodes to BuildPanelBoard, so the builders
 * differ in data alone. The rows come later, through each controller's LoadLeaderboard, which
 * gives one text per column in the order listed here.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/boards/progress_boards.h"

namespace wendle {

WildHuntLeaderboardController& BuildWildHuntLeaderboard(ZiboLobbyController& lobby) {
  return BuildPanelBoard<WildHuntLeaderboardController>(
      *lobby.windowLayer, {.name = "WildHuntLeaderboardPanel",
                           .title = "Wild Hunt Leaderboard",
                           .columns = {{"Text_LatestStage", "Furthest Stage", 300, "Icons/WildHunt"}}});
}

WildExploreLeaderboardController& BuildWildExploreLeaderboard(ZiboLobbyController& lobby) {
  return BuildPanelBoard<WildExploreLeaderboardController>(
      *lobby.windowLayer, {.name = "WildExploreLeaderboardPanel",
                           .title = "Explorers",
                           .columns = {{"Text_ExplorePoints", "Explore Points", 280, "Icons/Explore"}}});
}

HunterLeaderboardController& BuildHunterLeaderboard(ZiboLobbyController& lobby) {
  return BuildPanelBoard<HunterLeaderboardController>(
      *lobby.windowLayer, {.name = "HunterLeaderboardPanel",
                           .title = "Hunters",
                           .columns = {{"Text_HunterPoints", "Hunter Points", 300, "Icons/BossRaid"}}});
}

// The order must match ValorColumn in progress_boards.cpp: ShowValorRewards hides and repaints the
// item and gem columns by index, 2 and 3. The item picture here is only the starting one, replaced
// on rows with a quantity above 0. The caption goes with the summary text that LoadLeaderboard
// sets.
ValorLeaderboardController& BuildValorLeaderboard(ZiboLobbyController& lobby) {
  return BuildPanelBoard<ValorLeaderboardController>(*lobby.windowLayer,
                                                     {.name = "ValorLeaderboardPanel",
                                                      .title = "Season Valor",
                                                      .columns = {{"Text_Valor", "Valor", 190, "Icons/Valor"},
                                                                  {"Text_Reward", "Reward", 190, ""},
                                                                  {"Text_ItemReward", "Item", 170, "Item/Shard"},
                                                                  {"Text_GemReward", "Gems", 170, "Item/Gem"}},
                                                      .summaryCaption = "Reward Pool"});
}

}  // namespace wendle
