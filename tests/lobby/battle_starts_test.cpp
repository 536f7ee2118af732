/*
 * Starts battles from the lobby in each mode and checks what was sent to the server, what was paid
 * and what the session holds at the hand-over. The fixture signs in, picks stage 1 and replaces
 * the battle scene with a counter, so no battle is played. Requests stay open until the game is
 * settled or advanced, and several tests use that gap to tap again or change the selection.
 */
#include <functional>

#include "api/api_helper.h"
#include "api/core/calls/call_options.h"
#include "base/date_util.h"
#include "data/catalogue/zibo_database_helper.h"
#include "lobby_test.h"

namespace wendle {
namespace {

class BattleStart : public LobbyTest {
 protected:
  void SetUp() override {
    // The hand-over is all that these tests look at.
    game.engine.AddScene(std::string(Scene::BATTLE), [this](Node&) { ++battlesLoaded; });
    game.SignIn("veteran");
    ZiboSessionHelper::SetZiboStage(ZiboDatabaseHelper::GetZiboStage(1));
  }

  // The account counts energy used, not energy left, so the value is turned round: with a limit of
  // 60, 9 left is stored as 51.
  void SetEnergy(int left) {
    ZiboSessionHelper::GetAccountStat()->dailyEnergyCount = ZiboSessionHelper::GetAccountWallet()->energyLimit - left;
  }

  Ref<GymObj> ChooseDojo() {
    game.Await(APIHelper::GetGymListService);
    // Takes the second gym of the list, so the server must offer at least two; at throws
    // otherwise.
    ZiboSessionHelper::SetTrainingGym(APIHelper::Instance().getGymListResponse->GetGymList().at(1));
    return ZiboSessionHelper::GetTrainingGym();
  }

  int battlesLoaded = 0;
};

TEST_F(BattleStart, ADoubleTapStartsOneBattle) {
  // The session begins in arena mode, so the wild hunt expected at the end can only come from the
  // start itself.
  ZiboSessionHelper::SetArena();
  Lobby().AttemptInitiateBattle(nullptr);
  // The second tap falls while the first request is open, the third after it has settled, and
  // LoadBattle is then called directly. None of them may send or load again.
  Lobby().AttemptInitiateBattle(nullptr);
  game.Settle();
  Lobby().AttemptInitiateBattle(nullptr);
  Lobby().LoadBattle();
  game.Advance(3);

  EXPECT_EQ(game.server.Calls("initiate-battle"), 1);
  EXPECT_EQ(battlesLoaded, 1);
  EXPECT_TRUE(ZiboSessionHelper::IsWildHunt() && ZiboSessionHelper::GetBattleSession());
}

TEST_F(BattleStart, NeedsAStageAndHandsOverTheOneThatWasSent) {
  // Without a stage both entry points must return before they open a request, or the lobby would
  // stay blocked.
  ZiboSessionHelper::SetZiboStage(nullptr);
  Lobby().AttemptInitiateBattle(nullptr);
  Lobby().InitiateBattle();
  EXPECT_FALSE(Lobby().HasPendingBlockingRequests());

  ZiboSessionHelper::SetZiboStage(ZiboDatabaseHelper::GetZiboStage(1));
  Lobby().AttemptInitiateBattle(nullptr);
  // The selection changes after sending and before the reply; the battle must still get stage 1.
  ZiboSessionHelper::SetZiboStage(ZiboDatabaseHelper::GetZiboStage(2));
  ASSERT_TRUE(Reaches(Scene::BATTLE));
  EXPECT_EQ(ZiboSessionHelper::GetZiboStage()->stageNo, 1);
}

TEST_F(BattleStart, AsksAboutAnUnusualMultiplierAndSendsIt) {
  struct Case {
    int premium;
    int energy;
    std::string_view question;
    int multiplier;
  };
  // A refusal keeps the lobby open, so the same test can try one case after another.
  game.server.Refuse("initiate-battle", "Not now");
  ZiboSessionHelper::SetAutoRetry(5);

  // With premium off, 9 energy gives the plain multiplier of 1 and no question. With premium on, 3
  // energy gives 3, and no energy gives 0; both ask first.
  for (const Case& test :
       {Case{0, 9, "", 1}, {1, 3, "Battle with Multiplier x3?", 3}, {0, 0, "Proceed with no Rewards?", 0}}) {
    ZiboSessionHelper::GetAccountStat()->autoBattlePremiumEnabled = test.premium;
    SetEnergy(test.energy);
    Lobby().AttemptInitiateBattle(nullptr);
    game.Settle();
    if (!test.question.empty()) {
      EXPECT_EQ(game.TextOf("Text_Question"), test.question);
      game.Press("Button_Yes");
    }
    DismissError("Not now");
    EXPECT_EQ(game.server.LastData("initiate-battle")["multiplier"], Json(test.multiplier));
  }
  // Refused starts leave the auto retry count as it was.
  EXPECT_EQ(ZiboSessionHelper::GetAutoRetry(), 5);
  EXPECT_FALSE(Lobby().HasPendingBlockingRequests());
}

TEST_F(BattleStart, TheArenaHandsOverBothProfiles) {
  Lobby().InitiateArena(nullptr);
  ASSERT_TRUE(Reaches(Scene::BATTLE));
  EXPECT_TRUE(ZiboSessionHelper::IsArena());
  EXPECT_NE(ZiboSessionHelper::GetOffArenaProfile()->id, ZiboSessionHelper::GetDefArenaProfile()->id);
}

TEST_F(BattleStart, ADojoChallengeKeepsTheCreatureThatWasSent) {
  // The id is copied before the challenge, so the later comparison does not depend on which gym
  // object the session holds by then.
  const std::string gymId = ChooseDojo()->id;
  const auto zibos = ZiboSessionHelper::GetDefaultTeamZibos();
  Lobby().InitiateChallengeDojoSolo(zibos[0]->id, nullptr);
  // The second creature is offered while the first challenge is open and must not replace the one
  // already sent.
  Lobby().InitiateChallengeDojoSolo(zibos[1]->id, nullptr);
  ASSERT_TRUE(Reaches(Scene::BATTLE));

  EXPECT_TRUE(ZiboSessionHelper::IsDojo() && ZiboSessionHelper::GetTrainingGym()->gymBaseObj);
  EXPECT_EQ(ZiboSessionHelper::GetTrainingGym()->id, gymId);
  EXPECT_EQ(ZiboSessionHelper::GetSoloZiboId(), zibos[0]->id);
}

// The battle started, but its answer never came. A story battle and an arena battle are not asked for again, since
// each start pays; the dojo refuses the challenges that follow, so that one is tried as often as ever and paid once.
TEST_F(BattleStart, AStartWhoseReplyIsLostIsPaidOnce) {
  struct Case {
    const char* endpoint;
    // The cost is returned by the start itself, because the dojo's is known only once a gym has
    // been chosen.
    std::function<int()> start;  // answers what one start costs in energy and badges
    int sent;
  };
  const Case cases[] = {
      {"initiate-battle",
       [] {
         Lobby().AttemptInitiateBattle(nullptr);
         return 1;
       },
       1},
      {"initiate-arena",
       [] {
         Lobby().InitiateArena(nullptr);
         return 1;
       },
       1},
      {"challenge-dojo",
       [this] {
         const int cost = ChooseDojo()->gymBaseObj->challengeCost;
         Lobby().InitiateChallengeDojoSolo(ZiboSessionHelper::GetDefaultTeamZibos()[0]->id, nullptr);
         return cost;
       },
       MAX_RETRY},
  };
  devserver::Account& account = game.server.Account("veteran");
  const auto paid = [&] {
    // Energy used goes up and badges go down, so the difference rises by one for either. With 18
    // used and 7 badges it is 11; spending a badge makes it 18 - 6 = 12.
    return account.AccountStat->dailyEnergyCount - game.server.Stack("veteran", "AuthBadge").quantity;
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.endpoint);
    // Taken anew for each case, since the account keeps what the earlier cases paid.
    const int before = paid();
    game.server.DropReply(test.endpoint);
    const int cost = test.start();
    // Leaves time for the repeated attempts to run out before the calls are counted.
    game.Advance(10);
    game.TryPress("ErrorPanel/Button_Ok");
    game.Settle();
    EXPECT_EQ(game.server.Calls(test.endpoint), test.sent);
    EXPECT_EQ(paid(), before + cost);
    EXPECT_EQ(battlesLoaded, 0);
    EXPECT_FALSE(Lobby().HasPendingBlockingRequests());
    // Ends the lost replies, so the next case begins with a working server.
    game.server.Heal();
  }
}

TEST_F(BattleStart, ASparGoesThroughThePickerAndNotTheServer) {
  const Ref<GymObj> gym = ChooseDojo();
  // The hook reports that a picker was opened, which makes the lobby wait for a choice instead of
  // leaving.
  Lobby().hooks.tryOpenSparPicker = {&Lobby(), [](bool& opened) { opened = true; }};
  Lobby().InitiateSparDojo();
  EXPECT_FALSE(Lobby().IsLeaving());

  Lobby().InitiateSparDojoSolo("7");
  // No server reply sets this date, so the lobby works it out: now plus the lock in minutes,
  // turned into milliseconds. The comparison is exact and needs the clock to read the same in both
  // places.
  EXPECT_EQ(gym->nextChallengeDate,
            DateUtil::GetCurrentUnixTimestamp() + gym->gymBaseObj->challengeLock * MS_PER_MINUTE);
  ASSERT_TRUE(Reaches(Scene::BATTLE));
  EXPECT_TRUE(ZiboSessionHelper::IsSparDojo());
  EXPECT_EQ(game.server.Calls("challenge-dojo"), 0);
}

}  // namespace
}  // namespace wendle
