// The stage, exploration, hunter and valor leaderboards, on the shared board panel.
#pragma once

#include <vector>

#include "base/ref.h"
#include "lobby/screens/panel_board.h"

namespace wendle {

class ZiboLobbyController;

class WildHuntLeaderboardController final : public PanelBoard<LeaderboardNodeObj> {
 public:
  void LoadLeaderboard(const std::vector<Ref<LeaderboardNodeObj>>& rows) override;
};

class WildExploreLeaderboardController final : public PanelBoard<WildExploreLeaderboardNodeObj> {
 public:
  void LoadLeaderboard(const std::vector<Ref<WildExploreLeaderboardNodeObj>>& rows) override;
};

// Lists the top fifty alone, while the player's own row shows the true rank, however far down.
class HunterLeaderboardController final : public PanelBoard<HunterLeaderboardNodeObj> {
 public:
  static constexpr int TopListSize = 50;

  void LoadLeaderboard(const std::vector<Ref<HunterLeaderboardNodeObj>>& rows) override;
};

// With each player's share of the season's pool, and the pool itself.
class ValorLeaderboardController final : public PanelBoard<ValorLeaderboardNodeObj> {
 public:
  void LoadLeaderboard(const std::vector<Ref<ValorLeaderboardNodeObj>>& rows) override;
};

// "WildHuntLeaderboardPanel", "WildExploreLeaderboardPanel", "HunterLeaderboardPanel" and "ValorLeaderboardPanel".
WildHuntLeaderboardController& BuildWildHuntLeaderboard(ZiboLobbyController& lobby);
WildExploreLeaderboardController& BuildWildExploreLeaderboard(ZiboLobbyController& lobby);
HunterLeaderboardController& BuildHunterLeaderboard(ZiboLobbyController& lobby);
ValorLeaderboardController& BuildValorLeaderboard(ZiboLobbyController& lobby);

}  // namespace wendle
