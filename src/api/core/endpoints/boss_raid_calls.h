// The boss-raid calls. Screens reach them through `BossRaidApiProvider`.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/replies/raid_replies.h"
#include "data/records/requests/raid_requests.h"

namespace wendle {

// The calls are static and the replies are members that the endpoints address through APIHelper,
// so a screen sends without an object of its own and finds the outcome in the shared one.
struct BossRaidCalls {
  // A view is "ACTIVE" or "COMPLETED". The stored replies are never absent after a call.
  static void RefreshBossRaidLobby(const std::string& accountWalletId, const Callback& callback);
  // An empty view does the same as the overload without one: no view is sent.
  static void RefreshBossRaidLobby(const std::string& accountWalletId, const std::string& view,
                                   const Callback& callback);
  static void RefreshBossRaidBoard(const std::string& accountWalletId, const Callback& callback);
  // Asks for one raid and therefore needs its id besides the wallet's.
  static void RefreshBossRaidDetail(const std::string& accountWalletId, const std::string& bossRaidId,
                                    const Callback& callback);
  static void RefreshMyBossRaids(const std::string& accountWalletId, const Callback& callback);
  static void RefreshMyBossRaids(const std::string& accountWalletId, const std::string& view, const Callback& callback);
  static void OpenBossRaid(const BossRaidOpenRequest& request, const Callback& callback);
  static void InitiateBossRaidAttack(const BossRaidAttackRequest& request, const Callback& callback);
  static void EndBossRaidAttack(const BossRaidEndAttackRequest& request, const Callback& callback);
  // Takes the same kind of request that RefreshBossRaidDetail builds from a wallet id and a raid
  // id.
  static void ClaimBossRaidReward(const BossRaidDetailRequest& request, const Callback& callback);

  // One reply is kept for each kind of call, and overloads share theirs, so a later reply replaces
  // the earlier one. A stored reply may be a failure, for example after an empty body, so look at
  // its result code before using its data.
  Ref<BossRaidLobbyResponse> refreshBossRaidLobbyResponse;
  Ref<BossRaidBoardResponse> refreshBossRaidBoardResponse;
  Ref<BossRaidDetailResponse> refreshBossRaidDetailResponse;
  Ref<BossRaidMyRaidsResponse> refreshMyBossRaidsResponse;
  Ref<BossRaidOpenResponse> openBossRaidResponse;
  Ref<BossRaidInitiateAttackResponse> initiateBossRaidAttackResponse;
  Ref<BossRaidEndAttackResponse> endBossRaidAttackResponse;
  Ref<BossRaidClaimRewardResponse> claimBossRaidRewardResponse;
};

}  // namespace wendle
