// How the end of a battle is reported to the server.
#include "api/api_helper.h"
#include "api/ask_again.h"
#include "api/boss_raid_api.h"
#include "base/log.h"
#include "battle/rules/record/battle_record.h"
#include "battle/scene/flow/battle_ending.h"
#include "battle/scene/flow/zibo_battle_controller.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "battle/scene/raid_damage.h"
#include "session/zibo_session_helper.h"

namespace wendle {
namespace {

// A raid's damage is shared with other players, so its report is worth more tries than the API client gives it.
constexpr int BOSS_RAID_END_RETRY_LIMIT = 2;

// The record reads the same data that made a failed battle fail, and the player must still be able to leave.
std::string RecordOf(const Battle& battle) {
  try {
    return EncodeBattleRecord(battle.battleState);
  } catch (const std::exception& error) {
    Log::Warning(std::string("The battle record could not be written: ") + error.what());
    return {};
  }
}

bool IsAccepted(const Ref<const Reply>& reply) { return reply && reply->IsSuccess(); }

}  // namespace

std::string ResolveBossRaidId() {
  const BattleSessionObj& session = ZiboSessionHelper::GetBattleSession().OrEmpty();
  const std::string& fromContext = ZiboSessionHelper::GetBossRaidContext().OrEmpty().bossRaid.OrEmpty().id;
  return !fromContext.empty() ? fromContext : !session.bossRaidID.empty() ? session.bossRaidID : session.bossRaidId;
}

void BattleEnding::Report(int result, Step then) {
  if (report_ != ReportState::NotSent) return;
  report_ = ReportState::UnderWay;
  controller_.Hud().ClosePopups();
  controller_.Hud().DisplayConnectingPanel();
  if (ZiboSessionHelper::IsBossRaid()) return ReportRaid(result, std::move(then));

  const EndBattleRequest request{
      {.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
       .battleSessionId = ZiboSessionHelper::GetBattleSession()->id,
       .battleData = ZiboSessionHelper::IsWildHunt() ? "" : RecordOf(controller_.GetBattle()),
       .result = result}};
  SendReport(request, std::move(then));
}

// A report that the server took without saying how it settled the battle is sent once more: the server answers a
// report that it has seen with the same settlement, so the result shows what it gave, and nothing is given twice.
void BattleEnding::SendReport(const EndBattleRequest& request, Step then) {
  const auto sendBy = [&](auto call, auto reply) {
    SendAskingAgainOnce(
        *this, [call, request](const Callback& answered) { call(request, answered); },
        [reply] { return Ref<const Reply>(APIHelper::Instance().*reply); },
        [reply] {
          const auto& answer = APIHelper::Instance().*reply;
          return answer->data && answer->data->battleSession;
        },
        {this, [this, reply, then] { Conclude(IsAccepted(APIHelper::Instance().*reply), then); }});
  };
  if (ZiboSessionHelper::IsArena()) {
    sendBy(APIHelper::EndArena, &APIHelper::endArenaResponse);
  } else if (ZiboSessionHelper::IsDojo()) {
    sendBy(APIHelper::EndChallenge, &APIHelper::endChallengeResponse);
  } else {
    sendBy(APIHelper::EndBattle, &APIHelper::endBattleResponse);
  }
}

void BattleEnding::ReportRaid(int result, Step then) {
  controller_.Hud().FinalizeBossDamageCounter();
  const std::string raidId = ResolveBossRaidId();
  // No report can be made, and the player hears so as after one that the server refused.
  if (ZiboSessionHelper::GetAccountWalletId().empty() || raidId.empty()) return Conclude(false, then);

  const Battle& battle = controller_.GetBattle();
  const int damage = GetCurrentBossRaidDamage(battle.battleState, ZiboSessionHelper::GetBossRaidContext());
  const BossRaidEndAttackRequest request(ZiboSessionHelper::GetAccountWalletId(), raidId,
                                         ZiboSessionHelper::GetBattleSession().OrEmpty().id, result, damage,
                                         RecordOf(battle));
  SubmitBossRaidEnd(request, 0, then);
}

// Every try carries the same request id, so the server counts the attack once.
void BattleEnding::SubmitBossRaidEnd(const BossRaidEndAttackRequest& request, int retriesUsed, const Step& then) {
  const auto check = [=, this] {
    const auto reply = BossRaidApiProvider::Current().EndResponse();
    if (!IsAccepted(reply) && retriesUsed < BOSS_RAID_END_RETRY_LIMIT) {
      StartRoutine(RetryPendingBossRaidEnd(request, retriesUsed + 1, then));
      return;
    }
    if (IsAccepted(reply) && reply->data) {
      ZiboSessionHelper::SetBossRaidContext(reply->data);
      if (reply->data->battleSession) ZiboSessionHelper::SetBattleSession(reply->data->battleSession);
    }
    Conclude(IsAccepted(reply), then);
  };
  BossRaidApiProvider::Current().End(request, {this, check});
}

Routine BattleEnding::RetryPendingBossRaidEnd(BossRaidEndAttackRequest request, int retry, Step then) {
  co_await RealSeconds(retry);
  SubmitBossRaidEnd(request, retry, then);
}

void BattleEnding::Conclude(bool accepted, const Step& then) {
  if (!accepted) {
    if (ZiboSessionHelper::IsDojo()) Log::Error("Error ending battle");
    // The battle was started, and paid for, on a server that never heard how it ended: the player is told why it is
    // gone.
    ZiboSessionHelper::LeaveSignInNotice({"Result Not Sent", "The battle's result could not be sent to the server."});
    return controller_.BackToLogin();
  }
  report_ = ReportState::Accepted;
  then();
}

}  // namespace wendle
