// The arena, dojo and airdrop leaderboards: the shared board panel, filled with the columns of each.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"
#include "lobby/screens/board_loading.h"
#include "widgets/boards/board_panel.h"

namespace wendle {

class ZiboLobbyController;

// The panels never call the server: the hub fetches, and hands the rows over.
template <class Row>
class LeaderboardController : public Component, public BoardScreen<Row> {
 public:
  BoardPanel* board = nullptr;

  void DisplayLeaderboard() override { board->DisplayLeaderboard(); }
  void SetLoading(bool loading) override { board->SetLoading(loading); }
  void HideLeaderboard() { board->HideLeaderboard(); }
};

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
