// The stage, exploration, hunter and valor leaderboards, on the shared board panel.
#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/board_loading.h"
#include "widgets/boards/board_panel.h"

namespace wendle {

class ZiboLobbyController;

// The hub fetches the rows and hands them over; a board never calls the server.
template <class Row>
class ProgressBoard : public Component, public BoardScreen<Row> {
 public:
  BoardPanel* board = nullptr;

  void DisplayLeaderboard() override { board->DisplayLeaderboard(); }
  void SetLoading(bool loading) override { board->SetLoading(loading); }
};

class WildHuntLeaderboardController final : public ProgressBoard<LeaderboardNodeObj> {
 public:
  void LoadLeaderboard(const std::vector<Ref<LeaderboardNodeObj>>& rows) override;
};

class WildExploreLeaderboardController final : public ProgressBoard<WildExploreLeaderboardNodeObj> {
 public:
  void LoadLeaderboard(const std::vector<Ref<WildExploreLeaderboardNodeObj>>& rows) override;
};

// Lists the top fifty alone, while the player's own row shows the true rank, however far down.
class HunterLeaderboardController final : public ProgressBoard<HunterLeaderboardNodeObj> {
 public:
  static constexpr int TopListSize = 50;

  void LoadLeaderboard(const std::vector<Ref<HunterLeaderboardNodeObj>>& rows) override;
};

// With each player's share of the season's pool, and the pool itself.
class ValorLeaderboardController final : public ProgressBoard<ValorLeaderboardNodeObj> {
 public:
  void LoadLeaderboard(const std::vector<Ref<ValorLeaderboardNodeObj>>& rows) override;
};

// "WildHuntLeaderboardPanel", "WildExploreLeaderboardPanel", "HunterLeaderboardPanel" and "ValorLeaderboardPanel".
WildHuntLeaderboardController& BuildWildHuntLeaderboard(ZiboLobbyController& lobby);
WildExploreLeaderboardController& BuildWildExploreLeaderboard(ZiboLobbyController& lobby);
HunterLeaderboardController& BuildHunterLeaderboard(ZiboLobbyController& lobby);
ValorLeaderboardController& BuildValorLeaderboard(ZiboLobbyController& lobby);

}  // namespace wendle
