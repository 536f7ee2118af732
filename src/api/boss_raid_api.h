// The boss-raid service, as the raid screens and the battle scene see it.
#pragma once

#include <string>

#include "base/callback.h"
#include "data/records/replies/raid_replies.h"
#include "data/records/requests/raid_requests.h"

namespace wendle {

class IBossRaidApi {
 public:
  virtual ~IBossRaidApi() = default;

  // The last reply of each call; absent before the first.
  virtual Ref<BossRaidLobbyResponse> LobbyResponse() const = 0;
  virtual Ref<BossRaidBoardResponse> BoardResponse() const = 0;
  virtual Ref<BossRaidDetailResponse> DetailResponse() const = 0;
  virtual Ref<BossRaidMyRaidsResponse> MyRaidsResponse() const = 0;
  virtual Ref<BossRaidOpenResponse> OpenResponse() const = 0;
  virtual Ref<BossRaidInitiateAttackResponse> InitiateResponse() const = 0;
  virtual Ref<BossRaidEndAttackResponse> EndResponse() const = 0;
  virtual Ref<BossRaidClaimRewardResponse> ClaimResponse() const = 0;

  virtual void RefreshLobby(const std::string& accountWalletId, const std::string& view, const Callback& callback) = 0;
  virtual void RefreshBoard(const std::string& accountWalletId, const Callback& callback) = 0;
  virtual void RefreshDetail(const std::string& accountWalletId, const std::string& bossRaidId,
                             const Callback& callback) = 0;
  virtual void RefreshMyRaids(const std::string& accountWalletId, const std::string& view,
                              const Callback& callback) = 0;
  virtual void Open(const BossRaidOpenRequest& request, const Callback& callback) = 0;
  virtual void Initiate(const BossRaidAttackRequest& request, const Callback& callback) = 0;
  virtual void End(const BossRaidEndAttackRequest& request, const Callback& callback) = 0;
  virtual void Claim(const BossRaidDetailRequest& request, const Callback& callback) = 0;
};

struct BossRaidApiProvider {
  // The game server, unless a test has put something else in its place.
  static IBossRaidApi& Current();
  // Holds for as long as the API client lives; null is the same as `Reset`.
  static void SetForTests(IBossRaidApi* api);
  static void Reset() { SetForTests(nullptr); }
};

}  // namespace wendle
