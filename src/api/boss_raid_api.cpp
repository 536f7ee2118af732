#include "api/boss_raid_api.h"

#include "api/api_helper.h"

namespace wendle {
namespace {

Ref<BossRaidResponse> Stored(Ref<BossRaidResponse> APIHelper::*field) {
  return APIHelper::Exists() ? APIHelper::Instance().*field : nullptr;
}

class BossRaidApiAdapter final : public IBossRaidApi {
 public:
  Ref<BossRaidResponse> LobbyResponse() const override { return Stored(&APIHelper::refreshBossRaidLobbyResponse); }
  Ref<BossRaidResponse> BoardResponse() const override { return Stored(&APIHelper::refreshBossRaidBoardResponse); }
  Ref<BossRaidResponse> DetailResponse() const override { return Stored(&APIHelper::refreshBossRaidDetailResponse); }
  Ref<BossRaidResponse> MyRaidsResponse() const override { return Stored(&APIHelper::refreshMyBossRaidsResponse); }
  Ref<BossRaidResponse> OpenResponse() const override { return Stored(&APIHelper::openBossRaidResponse); }
  Ref<BossRaidResponse> InitiateResponse() const override { return Stored(&APIHelper::initiateBossRaidAttackResponse); }
  Ref<BossRaidResponse> EndResponse() const override { return Stored(&APIHelper::endBossRaidAttackResponse); }
  Ref<BossRaidResponse> ClaimResponse() const override { return Stored(&APIHelper::claimBossRaidRewardResponse); }

  void RefreshLobby(const std::string& accountWalletId, const std::string& view, const Callback& callback) override {
    APIHelper::RefreshBossRaidLobby(accountWalletId, view, callback);
  }
  void RefreshBoard(const std::string& accountWalletId, const Callback& callback) override {
    APIHelper::RefreshBossRaidBoard(accountWalletId, callback);
  }
  void RefreshDetail(const std::string& accountWalletId, const std::string& bossRaidId,
                     const Callback& callback) override {
    APIHelper::RefreshBossRaidDetail(accountWalletId, bossRaidId, callback);
  }
  void RefreshMyRaids(const std::string& accountWalletId, const std::string& view, const Callback& callback) override {
    APIHelper::RefreshMyBossRaids(accountWalletId, view, callback);
  }
  void Open(const BossRaidOpenRequest& request, const Callback& callback) override {
    APIHelper::OpenBossRaid(request, callback);
  }
  void Initiate(const BossRaidAttackRequest& request, const Callback& callback) override {
    APIHelper::InitiateBossRaidAttack(request, callback);
  }
  void End(const BossRaidEndAttackRequest& request, const Callback& callback) override {
    APIHelper::EndBossRaidAttack(request, callback);
  }
  void Claim(const BossRaidDetailRequest& request, const Callback& callback) override {
    APIHelper::ClaimBossRaidReward(request, callback);
  }
};

}  // namespace

IBossRaidApi& BossRaidApiProvider::Current() {
  static BossRaidApiAdapter adapter;  // it has no state
  IBossRaidApi* standIn = APIHelper::Exists() ? APIHelper::Instance().bossRaidApiForTests_ : nullptr;
  return standIn ? *standIn : adapter;
}

void BossRaidApiProvider::SetForTests(IBossRaidApi* api) { APIHelper::Instance().bossRaidApiForTests_ = api; }

}  // namespace wendle
