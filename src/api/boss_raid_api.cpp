/*
 * Puts the boss raid calls of the API helper behind an interface, so that a test can swap in its
 * own. Refreshes pass straight through, while the four changes go by way of the repeat for a
 * missing record. Replies are not kept here: they stay in the helper's fields, and the getters
 * read them from there.
 */
#include "api/boss_raid_api.h"

#include "api/api_helper.h"
#include "api/ask_again.h"

namespace wendle {
namespace {

// The pointer to member lets one function serve all the reply fields. Without a helper the answer
// is null, the same as for a reply that is absent.
Ref<BossRaidResponse> Stored(Ref<BossRaidResponse> APIHelper::*field) {
  return APIHelper::Exists() ? APIHelper::Instance().*field : nullptr;
}

template <class Request>
using RaidCall = void (*)(const Request&, const Callback&);

// A call that changes a raid goes under its request id, so a repeat gets the server's first answer and the change is
// made only once. One that the server took without its record is therefore asked once more, and the caller hears only
// the second answer: the summon, the attack, its end or the reward as the server made them.
class BossRaidApiAdapter final : public IBossRaidApi, public Tracked {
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
  // The call and the field must belong together: the field is where the reply to this call is
  // looked for, and another one would have the change judged by the wrong reply.
  void Open(const BossRaidOpenRequest& request, const Callback& callback) override {
    SendUntilRecorded(APIHelper::OpenBossRaid, &APIHelper::openBossRaidResponse, request, callback);
  }
  void Initiate(const BossRaidAttackRequest& request, const Callback& callback) override {
    SendUntilRecorded(APIHelper::InitiateBossRaidAttack, &APIHelper::initiateBossRaidAttackResponse, request, callback);
  }
  void End(const BossRaidEndAttackRequest& request, const Callback& callback) override {
    SendUntilRecorded(APIHelper::EndBossRaidAttack, &APIHelper::endBossRaidAttackResponse, request, callback);
  }
  void Claim(const BossRaidDetailRequest& request, const Callback& callback) override {
    SendUntilRecorded(APIHelper::ClaimBossRaidReward, &APIHelper::claimBossRaidRewardResponse, request, callback);
  }

 private:
  // Ties a call to its reply field for the repeat. The field is read afresh after each answer, so
  // the second round sees the second reply.
  template <class Request>
  void SendUntilRecorded(RaidCall<Request> call, Ref<BossRaidResponse> APIHelper::*field, const Request& request,
                         const Callback& callback) {
    // The request is captured by copy, since the second sending happens after this function has
    // returned and the caller's reference may be gone. The last check reads `data` without a null
    // test, which holds because it is asked only once the same field has given a successful reply.
    SendAskingAgainOnce(
        *this, [call, request](const Callback& answered) { call(request, answered); },
        [field] { return Ref<const Reply>(Stored(field)); }, [field] { return Stored(field)->data != nullptr; },
        callback);
  }
};

}  // namespace

IBossRaidApi& BossRaidApiProvider::Current() {
  // Being static, it lives until the program ends, so as the owner of the callbacks it does not
  // cut them off when a screen goes.
  static BossRaidApiAdapter adapter;  // it has no state
  IBossRaidApi* standIn = APIHelper::Exists() ? APIHelper::Instance().bossRaidApiForTests_ : nullptr;
  return standIn ? *standIn : adapter;
}

void BossRaidApiProvider::SetForTests(IBossRaidApi* api) { APIHelper::Instance().bossRaidApiForTests_ = api; }

}  // namespace wendle
