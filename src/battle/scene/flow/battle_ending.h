// The end of a battle, however it comes: closes the play, reports it to the server once, and shows the result.
#pragma once

#include <functional>
#include <string>

#include "base/ref.h"
#include "data/records/replies/battle_replies.h"
#include "data/records/requests/battle_requests.h"
#include "data/records/requests/raid_requests.h"
#include "engine/nodes/component.h"

namespace wendle {

class PlayerState;
class ZiboBattleController;

class BattleEnding final : public Component {
 public:
  explicit BattleEnding(ZiboBattleController& controller) : controller_(controller) {}

  void InitiateEndGame(const PlayerState& loser);
  void EndExpiredGame();
  // Shows the result, once the events that were waiting have run.
  void EndGame();
  // An event has failed, so the queue will never get to a result that it was about to show.
  void NoteQueueFailed();

  // The two ways of giving up. Give Up asks first, for a press by mistake would cost the battle.
  void EndAndLoadLobby();
  void AttemptEndAndRetry();

 private:
  enum class ReportState { NotSent, UnderWay, Accepted };
  using Step = std::function<void()>;

  void EndAndRetry();
  void GiveUpAndLoadLobby();
  void GiveUp(Step then);

  // `then` follows only when the server accepts the report; otherwise the player is sent to the sign-in.
  void Report(int result, Step then);
  void SendReport(const EndBattleRequest& request, Step then);
  void ReportRaid(int result, Step then);
  void SubmitBossRaidEnd(const BossRaidEndAttackRequest& request, int retriesUsed, const Step& then);
  Routine RetryPendingBossRaidEnd(BossRaidEndAttackRequest request, int retry, Step then);
  void Conclude(bool accepted, const Step& then);

  void PrepareResult();
  bool PrepareStoryResult(const Ref<EndBattleResponseData>& data);
  bool PrepareArenaResult(const Ref<EndArenaResponseData>& data);
  bool PrepareDojoResult(const Ref<EndChallengeResponseData>& data);

  ZiboBattleController& controller_;
  ReportState report_ = ReportState::NotSent;
  bool awaitsQueue_ = false;
};

// The raid that this battle belongs to; empty when the hand-over names none.
std::string ResolveBossRaidId();
// By the server's word, in the stored battle session.
bool IsVictory();

}  // namespace wendle
