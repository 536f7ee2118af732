/*
 * Refreshes the boss-raid lobby, board, detail and the account's own raids, and opens, attacks and
 * claims raids. All endpoints read through ReadRaidReply, so an empty body becomes a failure reply
 * and not a null one. The overloads without a view forward to those with one and pass an empty
 * view, which is then left out of the address.
 */
#include "api/core/endpoints/boss_raid_calls.h"

#include "api/core/calls/endpoint.h"

namespace wendle {
namespace {

// An empty body is answered with a failure reply and not with a BadReply exception, so it does not
// fail the try. Its message is the bare word, without the "Exception [...]" wrapping that
// ReadStart gives to an empty battle start.
Ref<BossRaidResponse> ReadRaidReply(std::string_view body) {
  const auto reply = ReadRecord<BossRaidResponse>(body);
  return reply ? reply : Failure<BossRaidResponse>("EmptyResponse");
}

// The same wallet id is sent under two keys. For the wallet "w1" and the view "ACTIVE", WriteQuery
// makes "?accountWalletId=w1&id=w1&view=ACTIVE"; with an empty view the last pair is missing.
Query BuildBossRaidAccountQuery(const std::string& accountWalletId, const std::string& view) {
  Query query{{"accountWalletId", accountWalletId}, {"id", accountWalletId}};
  if (!view.empty()) query.push_back({"view", view});
  return query;
}

constexpr Endpoint REFRESH_BOSS_RAID_LOBBY{"refresh-boss-raid-lobby", &APIHelper::refreshBossRaidLobbyResponse,
                                           FORM_READ, ReadRaidReply};
constexpr Endpoint REFRESH_BOSS_RAID_BOARD{"refresh-boss-raid-board", &APIHelper::refreshBossRaidBoardResponse,
                                           FORM_READ, ReadRaidReply};
// The one refresh that is posted: its ids travel in a request record and not in the address.
constexpr Endpoint REFRESH_BOSS_RAID_DETAIL{"refresh-boss-raid-detail", &APIHelper::refreshBossRaidDetailResponse, READ,
                                            ReadRaidReply};
constexpr Endpoint REFRESH_MY_BOSS_RAIDS{"refresh-my-boss-raids", &APIHelper::refreshMyBossRaidsResponse, FORM_READ,
                                         ReadRaidReply};
constexpr Endpoint OPEN_BOSS_RAID{"open-boss-raid", &APIHelper::openBossRaidResponse, {}, ReadRaidReply};
constexpr Endpoint INITIATE_BOSS_RAID_ATTACK{
    "initiate-boss-raid-attack", &APIHelper::initiateBossRaidAttackResponse, {}, ReadRaidReply};
// The end of an attack is the raid call that is marked ENCRYPTED, like the ends of the other
// battles.
constexpr Endpoint END_BOSS_RAID_ATTACK{"end-boss-raid-attack", &APIHelper::endBossRaidAttackResponse, ENCRYPTED,
                                        ReadRaidReply};
constexpr Endpoint CLAIM_BOSS_RAID_REWARD{
    "claim-boss-raid-reward", &APIHelper::claimBossRaidRewardResponse, {}, ReadRaidReply};

}  // namespace

void BossRaidCalls::RefreshBossRaidLobby(const std::string& accountWalletId, const Callback& callback) {
  RefreshBossRaidLobby(accountWalletId, "", callback);
}

void BossRaidCalls::RefreshBossRaidLobby(const std::string& accountWalletId, const std::string& view,
                                         const Callback& callback) {
  Get(REFRESH_BOSS_RAID_LOBBY, BuildBossRaidAccountQuery(accountWalletId, view), callback);
}

// The board has no choice of view, so its query holds nothing but the two id keys.
void BossRaidCalls::RefreshBossRaidBoard(const std::string& accountWalletId, const Callback& callback) {
  Get(REFRESH_BOSS_RAID_BOARD, BuildBossRaidAccountQuery(accountWalletId, ""), callback);
}

void BossRaidCalls::RefreshBossRaidDetail(const std::string& accountWalletId, const std::string& bossRaidId,
                                          const Callback& callback) {
  // The request is put together here from the two ids, whereas ClaimBossRaidReward posts the same
  // type but receives it ready-made.
  Post(REFRESH_BOSS_RAID_DETAIL, BossRaidDetailRequest(accountWalletId, bossRaidId), callback);
}

void BossRaidCalls::RefreshMyBossRaids(const std::string& accountWalletId, const Callback& callback) {
  RefreshMyBossRaids(accountWalletId, "", callback);
}

void BossRaidCalls::RefreshMyBossRaids(const std::string& accountWalletId, const std::string& view,
                                       const Callback& callback) {
  Get(REFRESH_MY_BOSS_RAIDS, BuildBossRaidAccountQuery(accountWalletId, view), callback);
}

void BossRaidCalls::OpenBossRaid(const BossRaidOpenRequest& request, const Callback& callback) {
  Post(OPEN_BOSS_RAID, request, callback);
}

// A raid attack takes no part in the transaction id of SignInState: none is added to the request
// here, and none is stored from the reply.
void BossRaidCalls::InitiateBossRaidAttack(const BossRaidAttackRequest& request, const Callback& callback) {
  Post(INITIATE_BOSS_RAID_ATTACK, request, callback);
}

void BossRaidCalls::EndBossRaidAttack(const BossRaidEndAttackRequest& request, const Callback& callback) {
  Post(END_BOSS_RAID_ATTACK, request, callback);
}

void BossRaidCalls::ClaimBossRaidReward(const BossRaidDetailRequest& request, const Callback& callback) {
  Post(CLAIM_BOSS_RAID_REWARD, request, callback);
}

}  // namespace wendle
