// The battle controller's start-up: from the lobby's hand-over to the first event.
#include "api/api_helper.h"
#include "base/date_util.h"
#include "base/format.h"
#include "base/log.h"
#include "battle/scene/flow/zibo_battle_controller.h"
#include "battle/scene/hud/zibo_battle_ui_controller.h"
#include "battle/scene/setup/battle_setups.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/engine.h"
#include "session/zibo_session_helper.h"
#include "widgets/transitions/loading_controller.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {
namespace {

constexpr int SPAR_ARENA_MINUTES = 20;

// Whether the server has accepted the start of the battle. A spar does not ask it.
bool IsStartAccepted(BattleType battleType) {
  // Even a successful reply counts for nothing once the player is no longer logged in.
  const auto accepted = [](const auto& reply) { return ZiboSessionHelper::LoggedIn() && reply && reply->IsSuccess(); };
  const APIHelper& api = APIHelper::Instance();
  switch (battleType) {
    case BattleType::WildHunt: return accepted(api.initiateBattleResponse);
    case BattleType::BossRaid: return accepted(api.initiateBossRaidAttackResponse);
    case BattleType::Arena: return accepted(api.initiateArenaResponse);
    case BattleType::ChallengeDojo: return accepted(api.challengeDojoResponse);
    // Types without a case pass here as well; InitializeBattleScene turns the unsupported ones
    // away after its own switch.
    default: return true;
  }
}

// A dojo spar ends when the gym's next challenge is due, an arena spar 20 minutes from now, and
// other battles when the server's session expires. The arena spar's value moves with the clock, so
// it must be taken once and kept: begun at 12:00, it stays 12:20.
std::int64_t DeadlineOf(BattleType battleType) {
  switch (battleType) {
    case BattleType::SparDojo: return ZiboSessionHelper::GetTrainingGym()->nextChallengeDate;
    case BattleType::SparArena:
      return DateUtil::AddMinutesToUnixTimestamp(DateUtil::GetCurrentUnixTimestamp(), SPAR_ARENA_MINUTES);
    default: return ZiboSessionHelper::GetBattleSession()->expiryDate;
  }
}

void HandCreaturesToApi(const BattleSetup& setup) {
  // A copy, so that appending the second side leaves the setup's own list for player1 as it was.
  std::vector<Ref<Zibo>> currZiboList = setup.player1.zibos;
  currZiboList.insert(currZiboList.end(), setup.player2.zibos.begin(), setup.player2.zibos.end());
  APIHelper::SetZiboList(currZiboList);
}

}  // namespace

void ZiboBattleController::InitializeBattleScene() {
  Time::SetScale(1);
  const BattleType battleType = ZiboSessionHelper::GetBattleType();
  // Comes before any setup is built, because the deadline and the builders rely on what an
  // accepted start left in the session.
  if (!IsStartAccepted(battleType)) return BackToLogin();

  switch (battleType) {
    case BattleType::WildHunt:
      // A negative count is raised to 0 before the battle begins; the rest of the case is shared
      // with raids.
      if (ZiboSessionHelper::GetAutoRetry() < 0) ZiboSessionHelper::SetAutoRetry(0);
      [[fallthrough]];
    case BattleType::BossRaid:
      APIHelper::SetMonsterResponse(ZiboDatabaseHelper::GetMonsterBriefListResponse());
      return RefreshWallet("battle", "PVE", BuildPVESetup);
    case BattleType::ChallengeDojo: return RefreshWallet("Dojo", "Dojo", BuildDojoSoloSetup);
    case BattleType::Arena: BeginLoading(1); return CompleteLoading(BuildArenaSetup());
    case BattleType::SparArena: BeginLoading(1); return CompleteLoading(BuildSparArenaSetup());
    case BattleType::SparDojo: {
      BeginLoading(1);
      const std::optional<BattleSetup> setup = BuildSparDojoSetup();
      // Having no setup is not treated as a failure here: the player goes back to the lobby and no
      // error is logged.
      return setup ? CompleteLoading(*setup) : LoadLobby();
    }
  }
  // Reached just by types without a case, since each case above returns.
  FailBattleLoading("Unsupported or missing battle type: " + EnumName(battleType) + ".");
}

// The two names go into the messages of a failure.
void ZiboBattleController::RefreshWallet(std::string walletName, std::string battleName, BattleSetup (*buildSetup)()) {
  // Two steps: the refreshed wallet is the first and the prepared battle the second. Modes that
  // skip the refresh begin with 1.
  BeginLoading(2);
  if (ZiboSessionHelper::GetAccountWalletId().empty()) {
    return FailBattleLoading(
        Format("Unable to refresh the {0} wallet because the current account is missing.", walletName));
  }

  const auto build = [=, this] {
    const auto wrapper = APIHelper::Instance().getAccountWalletResponseWrapper;
    const auto wallet = wrapper.OrEmpty().response.OrEmpty().data.OrEmpty().getAccountWallet;
    // The order matters. Without a wrapper the chain above yields no wallet, so the first test
    // already holds and the null wrapper is not dereferenced.
    if (!wallet || !wrapper->IsSuccess()) {
      // A success without a wallet would otherwise be reported in the words "Success".
      const std::string reason = !wrapper               ? "No response"
                                 : wrapper->IsSuccess() ? "the reply holds no account"
                                                        : wrapper->resultMessage;
      return FailBattleLoading(Format("Unable to refresh the {0} wallet: {1}.", walletName, reason));
    }
    // Stored before the setup is built: the builder takes no arguments, so the fresh wallet can
    // reach it through the session but not through the call.
    ZiboSessionHelper::SetAccountWallet(wallet);
    Hud().loadingController->IncreaseLoadCount(1);
    CompleteLoading(buildSetup());
  };
  const std::string failure = Format("Unable to build the {0} battle from the refreshed wallet.", battleName);
  // The reply may arrive after OnStart's own Attempt has returned, so the callback needs another
  // around it. The strings are captured by value because this function's locals are gone by then.
  APIHelper::GetAccountWallet(ZiboSessionHelper::GetAccountWalletId(), /*full=*/true,
                              {this, [=, this] { Attempt(failure, build); }});
}

void ZiboBattleController::BeginLoading(int maxCount) { Hud().SyncLoadingUI(0, maxCount); }

void ZiboBattleController::CompleteLoading(const BattleSetup& setup) {
  HandCreaturesToApi(setup);
  Hud().RefreshGameModes(setup.gameModes);
  // Errors in preparing or starting the battle are caught here, so they carry this message even
  // when the call comes from within RefreshWallet's Attempt, whose message covers the building of
  // the setup.
  Attempt("Battle initialization failed while completing the loading sequence.",
          [&] { LoadingFinish(view->Prepare(setup, *this)); });
}

void ZiboBattleController::LoadingFinish(Battle& battle) {
  // Wild monsters play as wild things do; everyone else plays to win.
  if (ZiboSessionHelper::IsWildHunt()) battle.input2.computer.aiType = AIType::Easy;
  // Must be set before RefreshTimer, which measures the time left against it. The return value is
  // ignored there because OnUpdate deals with expiry.
  battleLimitDateTime_ = DeadlineOf(ZiboSessionHelper::GetBattleType());
  RefreshTimer();
  InitializeAutoBattle();
  InitializeBlitzMode();

  battle.Start();
  // Opens OnUpdate's check of the clock. Set any earlier, that check could run on a battle or a
  // deadline that is not there yet.
  loadingFinished_ = true;
  Hud().loadingController->IncreaseLoadCount(1);
}

// The set-up reads deep into records that the server may have left incomplete, and any gap ends it the same way.
void ZiboBattleController::Attempt(std::string_view failureMessage, const std::function<void()>& step) {
  try {
    step();
  } catch (const BattleSetupError& error) {
    // A setup error already says what is wrong, so its text stands alone; other exceptions get the
    // step's message on a line above their own.
    FailBattleLoading(error.what());
  } catch (const std::exception& error) {
    FailBattleLoading(Format("{0}\n{1}", failureMessage, error.what()));
  }
}

void ZiboBattleController::FailBattleLoading(const std::string& message) {
  // The first failure wins: later ones are neither logged nor allowed to load the lobby again.
  if (std::exchange(loadingFailed_, true)) return;
  Log::Error(message);
  Engine::LoadScene(Scene::LOBBY);
}

}  // namespace wendle
