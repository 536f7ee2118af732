#include "lobby/actions/battle_starts.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/date_util.h"
#include "base/format.h"
#include "data/catalogue/zibo_database_helper.h"
#include "lobby/requests/server_action.h"
#include "session/modes/battle_hand_over.h"
#include "session/zibo_session_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

constexpr std::string_view WILD_BATTLE_KEY = "lobby.wild-battle";
constexpr std::string_view ARENA_BATTLE_KEY = "lobby.arena-battle";
constexpr std::string_view DOJO_CHALLENGE_KEY = "lobby.dojo-challenge";

void HandOverFirstWildHunt(const Ref<const ZiboStage>& stage, const InitiateBattleResponseData& start) {
  // The player may have chosen another stage, or none, while the request was on its way.
  ZiboSessionHelper::SetZiboStage(stage);
  // The count that the stage map showed has been spent as the multiplier.
  ZiboSessionHelper::SetAutoRetry(0);
  HandOverWildHunt(start);
}

// The key stays open after a success, so nothing can start a second battle while the scene changes. When the reply is
// lost, or comes without the battle, the account says whether the server started one: if it did, the lobby shows what
// that start spent and the player stays there and is told why, rather than be told that it failed; a second start is
// never sent by itself, since the server would charge for it again.
template <class Request, class Start, class HandOver>
void StartOnServer(ZiboLobbyController& lobby, std::string_view key, Handle<InlineBusyTarget> busyTarget,
                   void (*call)(const Request&, const Callback&), Request request,
                   Ref<DataReply<Start>> BattleCalls::*replyField, LobbyUiScope spends, HandOver handOver,
                   std::optional<ActionPlan::ShownList> shown = {}) {
  ServerAction start(lobby, &lobby, key, replyField);
  // The screen's list that the start changes, such as a dojo's lock, is asked for again when the outcome is uncertain.
  auto& action = shown ? start.TouchesList(std::move(*shown)) : start;
  action.Busy(busyTarget)
      .Blocking()
      .Call(call, std::move(request))
      .RequireData()
      .Touches(spends,
               [&lobby] { lobby.DisplayMessagePanel(BattleStarts::UNOPENED_TITLE, BattleStarts::UNOPENED_MESSAGE); })
      .Then([handOver](const auto& reply) { handOver(*reply.data); })
      .Then([&lobby] { lobby.LoadBattle(); })
      .KeepKeyOpen()
      .Run();
}

}  // namespace

void BattleStarts::AttemptInitiateBattle(Handle<InlineBusyTarget> busyTarget) {
  if (!ZiboSessionHelper::GetZiboStage()) return;
  pendingWildBattleBusyTarget_ = busyTarget;
  const Callback start{&lobby_, [this] { InitiateBattle(); }};
  const int multiplier = GetMultiplier();

  if (ZiboSessionHelper::GetAvailableEnergy() <= 0) {
    lobby_.confirmationController->GetConfirmation("Proceed with no Rewards?", start);
  } else if (multiplier > 1) {
    lobby_.confirmationController->GetConfirmation(Format("Battle with Multiplier x{0}?", multiplier), start);
  } else {
    start();
  }
}

void BattleStarts::InitiateBattle() {
  const Ref<const ZiboStage> stage = ZiboSessionHelper::GetZiboStage();
  if (!stage) return;
  const InitiateBattleRequest request{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                                       .stageId = stage->id,
                                       .multiplier = GetMultiplier()}};
  StartOnServer(lobby_, WILD_BATTLE_KEY, std::exchange(pendingWildBattleBusyTarget_, nullptr),
                APIHelper::InitiateBattle, request, &APIHelper::initiateBattleResponse, BattleStarts::STORY_START,
                std::bind_front(HandOverFirstWildHunt, stage));
}

int BattleStarts::GetMultiplier() {
  const bool premium = ZiboSessionHelper::GetAccountStat().OrEmpty().autoBattlePremiumEnabled >= 1;
  const int wanted = premium ? ZiboSessionHelper::GetAutoRetry() : 1;
  return wanted < 1 ? 1 : std::min(wanted, ZiboSessionHelper::GetAvailableEnergy());
}

void BattleStarts::InitiateArena(Handle<InlineBusyTarget> busyTarget) {
  const InitiateArenaRequest request{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId()}};
  StartOnServer(lobby_, ARENA_BATTLE_KEY, busyTarget, APIHelper::InitiateArena, request,
                &APIHelper::initiateArenaResponse, BattleStarts::BADGED_START, HandOverArena);
}

void BattleStarts::InitiateChallengeDojo() { ChallengeDojo("", nullptr, {}); }

void BattleStarts::InitiateChallengeDojoSolo(const std::string& ziboId, Handle<InlineBusyTarget> busyTarget,
                                             std::optional<ActionPlan::ShownList> shown) {
  // A second pick must not change the creature that the running request names.
  if (lobby_.IsRequestActive(DOJO_CHALLENGE_KEY)) return;
  ZiboSessionHelper::SetSoloZiboId(ziboId);
  ChallengeDojo(ziboId, busyTarget, std::move(shown));
}

void BattleStarts::ChallengeDojo(const std::string& soloZiboId, Handle<InlineBusyTarget> busyTarget,
                                 std::optional<ActionPlan::ShownList> shown) {
  const ChallengeDojoRequest request{{.accountWalletId = ZiboSessionHelper::GetAccountWalletId(),
                                      .gymId = ZiboSessionHelper::GetTrainingGym()->id,
                                      .ziboIds = soloZiboId}};
  StartOnServer(lobby_, DOJO_CHALLENGE_KEY, busyTarget, APIHelper::ChallengeDojo, request,
                &APIHelper::challengeDojoResponse, BattleStarts::BADGED_START, HandOverDojo, std::move(shown));
}

void BattleStarts::InitiateSparDojo() {
  bool pickerOpened = false;
  lobby_.hooks.tryOpenSparPicker(pickerOpened);
  if (!pickerOpened) StartSparDojoBattle();
}

void BattleStarts::InitiateSparDojoSolo(const std::string& ziboId) {
  PlayClick();
  ZiboSessionHelper::SetSoloZiboId(ziboId);
  StartSparDojoBattle();
}

void BattleStarts::StartSparDojoBattle() {
  // The battle takes this date as its deadline.
  const Ref<GymObj> gym = ZiboSessionHelper::GetTrainingGym();
  gym->nextChallengeDate =
      DateUtil::AddMinutesToUnixTimestamp(DateUtil::GetCurrentUnixTimestamp(), gym->gymBaseObj->challengeLock);
  ZiboSessionHelper::SetSparDojo();
  ZiboSessionHelper::SetBattleSession(nullptr);
  LoadBattle();
}

void BattleStarts::InitiateSparArena() {
  ZiboSessionHelper::SetSparArena();
  ZiboSessionHelper::SetBattleSession(nullptr);
  LoadBattle();
}

void BattleStarts::LoadBattle() { lobby_.LeaveFor(Scene::BATTLE); }

}  // namespace wendle
