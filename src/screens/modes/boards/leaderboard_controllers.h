// The arena, dojo and airdrop leaderboards: the shared board panel, filled with the columns of each.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "lobby/screens/panel_board.h"

namespace wendle {

class ZiboLobbyController;

template <class Row>
using LeaderboardController = PanelBoard<Row>;

class ArenaLeaderboardController final : public LeaderboardController<ArenaLeaderboardNodeObj> {
 public:
  void LoadLeaderboard(const std::vector<Ref<ArenaLeaderboardNodeObj>>& rows) override;
};

class DojoChallengeLeaderboardController final : public LeaderboardController<DojoLeaderboardNodeObj> {
 public:
  void LoadLeaderboard(const std::vector<Ref<DojoLeaderboardNodeObj>>& rows) override;
};

// Each row also shows what the airdrop pays it, and the board the whole prize.
class AirdropLeaderboardController final : public LeaderboardController<ValorLeaderboardNodeObj> {
 public:
  void LoadLeaderboard(const std::vector<Ref<ValorLeaderboardNodeObj>>& rows) override;
};

// "ArenaLeaderboardPanel", "DojoLeaderboardPanel" and "AirdropLeaderboardPanel", on the hub's window layer.
ArenaLeaderboardController& BuildArenaLeaderboard(ZiboLobbyController& lobby);
DojoChallengeLeaderboardController& BuildDojoChallengeLeaderboard(ZiboLobbyController& lobby);
AirdropLeaderboardController& BuildAirdropLeaderboard(ZiboLobbyController& lobby);

}  // namespace wendle
