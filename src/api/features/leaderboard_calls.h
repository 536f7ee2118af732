// The calls that read the leaderboards and the arena history.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/replies/battle_replies.h"
#include "data/records/replies/leaderboard_replies.h"

namespace wendle {

struct LeaderboardCalls {
  // A leaderboard that arrives counts as a success whatever its code, and may have no rows.
  static void GetLeaderboard(const Callback& callback, const std::string& accountWalletId);
  static void GetArenaLeaderboard(const Callback& callback, const std::string& accountWalletId);
  static void GetValorLeaderboard(const Callback& callback, const std::string& accountWalletId);
  static void GetAirdropLeaderboard(const Callback& callback, const std::string& accountWalletId);
  static void GetDojoLeaderboard(const Callback& callback, const std::string& accountWalletId);
  static void GetExploreLeaderboard(const Callback& callback, const std::string& accountWalletId);
  static void GetHunterLeaderboard(const Callback& callback, const std::string& accountWalletId, bool force);
  static void GetArenaHistory(const Callback& callback, const std::string& accountWalletId);

  Ref<GetLeaderboardResponse> getLeaderboardResponse;
  Ref<GetArenaLeaderboardResponse> getArenaLeaderboardResponse;
  Ref<GetValorLeaderboardResponse> getValorLeaderboardResponse;
  Ref<GetValorLeaderboardResponse> getAirdropLeaderboardResponse;
  Ref<GetDojoLeaderboardResponse> getDojoLeaderboardResponse;
  Ref<GetExploreLeaderboardResponse> getExploreLeaderboardResponse;
  Ref<GetHunterLeaderboardResponse> getHunterLeaderboardResponse;
  Ref<GetArenaHistoryResponse> getArenaHistoryResponse;

  // How many rows are asked for.
  static constexpr int MAX_LEADERBOARD = 50;
  static constexpr int MAX_VALOR_LEADERBOARD = 100;
  static constexpr int MAX_AIRDROP_LEADERBOARD = 200;
  static constexpr int MAX_HISTORY = 20;
};

}  // namespace wendle
