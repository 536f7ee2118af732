/*
 * Runs the battle scene for the different battle types, from its setup to the report of its result
 * and the way out. The parameterized tests take a type with its server endpoint and go through
 * winning, losing, giving up and a refused report. The others cover how teams are built, how a
 * raid's damage is counted and what happens at the deadline. They share the session and the test
 * server: a test arranges those first, lets the scene act, and then reads the screen, the scene
 * name and the calls made.
 */
#include "base/text.h"
#include "battle/scene/flow/battle_ending.h"
#include "battle/scene/raid_damage.h"
#include "battle/scene/setup/battle_setups.h"
#include "battle_scene_test.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/raid/boss_raid.h"
#include "engine/ui/label.h"

namespace wendle {
namespace {

// A battle type with the endpoint that takes its result.
struct Road {
  BattleType type;
  const char* endpoint;  // Empty for a spar, which reports nothing.
};

// The suite names its tests with this text, so it must be unique for each road and hold only
// characters that a test name allows.
void PrintTo(const Road& road, std::ostream* out) { *out << EnumName(road.type); }

class EachBattleType : public BattleSceneTest, public testing::WithParamInterface<Road> {
 protected:
  // Keeps the screenshots of the types apart, with an ending such as "-won" for the moment.
  std::string Name(std::string_view moment) const {
    return "battle-" + ToLower(EnumName(GetParam().type)) + std::string(moment);
  }

  void ExpectOneReport(int result) {
    const auto [type, endpoint] = GetParam();
    if (!*endpoint) return;
    EXPECT_EQ(game.server.Calls(endpoint), 1);
    // The fallback of -1 keeps a missing result from passing for a loss, which is 0.
    EXPECT_EQ(game.server.LastData(endpoint)["result"].AsInt(-1), result);
    // A stage sends its result without the battle record, while the other reporting types include
    // it.
    EXPECT_EQ(game.server.LastBattleRecord(endpoint).IsObject(), type != BattleType::WildHunt);
  }
};

TEST_P(EachBattleType, IsPlayedWonAndLeftForTheLobby) {
  StartAs("veteran", GetParam().type, 200);
  // Two moves are played by dragging, fewer if the battle ends sooner. After each, the wait lasts
  // until the player may move again, which includes the opponent's turn.
  for (int move = 0; move < 2 && !driver.GetBattle().IsEnded(); ++move) {
    driver.Drag(driver.BestMove());
    game.RunUntil([this] { return driver.GetBattle().input1.IsActive() || driver.GetBattle().IsEnded(); }, 120);
  }
  game.Screenshot(Name(""));

  Finish(true);
  game.Screenshot(Name("-won"));
  ExpectOneReport(1);
  // After a raid the way back leads to the raid, and the button says so.
  EXPECT_EQ(game.TextOf("Button_Lobby"), GetParam().type == BattleType::BossRaid ? "Back to Raid" : "Lobby");
  game.Press("Button_Lobby");
  EXPECT_TRUE(game.RunUntilScene(Scene::LOBBY));
}

TEST_P(EachBattleType, IsLost) {
  StartAs("veteran", GetParam().type);
  Finish(false);
  game.Screenshot(Name("-lost"));
  ExpectOneReport(0);
}

// Give Up asks first: No plays on, reporting nothing; Yes reports the battle lost, once however often it is pressed.
TEST_P(EachBattleType, IsGivenUpAfterAQuestionAndOnceHoweverOftenThePlayerPresses) {
  StartAs("veteran", GetParam().type);
  PressAndSettle("Button_Menu");
  PressAndSettle("Button_GiveUp");
  // A spar has nothing to lose, so it asks a different question and has no calls to count.
  const bool spar = !*GetParam().endpoint;
  EXPECT_TRUE(game.ShowsText(spar ? "Leave this spar?" : "Give up this battle? It counts as a loss."));
  game.Screenshot(Name("-giving-up"));
  PressAndSettle("ConfirmationPopup/Button_No");
  EXPECT_FALSE(driver.GetBattle().IsEnded());
  if (!spar) {
    EXPECT_EQ(game.server.Calls(GetParam().endpoint), 0);
  }

  // With the replies held, the report of the first Yes is still under way when giving up is called
  // again. That is the moment at which a second report could go out.
  game.server.HoldReplies();
  PressAndSettle("Button_GiveUp");
  game.Press("ConfirmationPopup/Button_Yes");
  game.Find<BattleEnding>("Battle").EndAndLoadLobby();
  game.server.Release();
  EXPECT_TRUE(game.RunUntilScene(Scene::LOBBY));
  ExpectOneReport(0);
}

// Both spars are included with an empty endpoint, so they go through the same screens without a
// report.
INSTANTIATE_TEST_SUITE_P(, EachBattleType,
                         testing::Values(Road{BattleType::WildHunt, "end-battle"},
                                         Road{BattleType::BossRaid, "end-boss-raid-attack"},
                                         Road{BattleType::Arena, "end-arena"},
                                         Road{BattleType::ChallengeDojo, "end-challenge"},
                                         Road{BattleType::SparDojo, ""}, Road{BattleType::SparArena, ""}),
                         testing::PrintToStringParamName());

using Setups = BattleSceneTest;

TEST_F(Setups, ADojoCapsCopiesAndLeavesTheCachedCreatureAlone) {
  StartAs("veteran", BattleType::SparDojo);
  const GymBaseObj& limits = *ZiboSessionHelper::GetTrainingGym()->gymBaseObj;
  const Ref<Zibo> cached = ZiboSessionHelper::GetZiboById(ZiboSessionHelper::GetSoloZiboId());
  const ZiboState& fighter = State().player1.zibos[0];
  // Without a creature above the cap the test would prove nothing. As the battle has already been
  // set up, this also shows that the cached creature kept its level.
  ASSERT_GT(cached->level, limits.maxBaseLevel);
  EXPECT_EQ(fighter.zibo->id, cached->id);
  EXPECT_EQ(fighter.zibo->level, limits.maxBaseLevel);
  EXPECT_LE(fighter.zibo->spiritGrade, limits.maxSpiritGrade);
  EXPECT_LE(fighter.zibo->GetPrimalCoreObj()->grade, limits.maxPrimalGrade);
  // A dojo is fought by a single creature, so the second slot stays empty.
  EXPECT_FALSE(State().player1.zibos[1].hasZibo);
}

TEST_F(Setups, AnArenaSparRaisesWeakCreatures) {
  StartAs("adventurer", BattleType::SparArena);
  // The session's creature stays below 20 while the one in battle is raised, so the battle works
  // on a copy.
  EXPECT_LT(ZiboSessionHelper::GetDefaultTeamZibos()[0]->level, 20);
  EXPECT_EQ(State().player1.zibos[0].zibo->level, 20);
  EXPECT_EQ(State().player2.zibos[2].zibo->level, 20);
}

TEST_F(Setups, ACreatureBehindAnEmptySlotKeepsItsOwnEquipmentAndSkills) {
  StartAs("veteran", BattleType::SparDojo);
  // This refers to the session's own team, so the setups built below see each change.
  TeamSetupObj& team = *ZiboSessionHelper::GetDefaultTeam();
  const TeamSlots::Slots ids = TeamSlots::Split(team.ziboIds);
  // No creature has the id "sold", so the middle slot counts as empty. The side closes the gap,
  // and the third creature moves to index 1. Its core, config and skill must move with it, not be
  // taken from the second slot.
  team.ziboIds = TeamSlots::Join({ids[0], "sold", ids[2]});
  team.configs = "first,second,third";
  team.skills = "1,2,3";

  const SideSetup side = BuildSparArenaSetup().player1;
  ASSERT_EQ(side.zibos.size(), 2u);
  EXPECT_EQ(side.zibos[1]->id, ids[2]);
  EXPECT_EQ(side.primalCores[1]->accountItemObj->id, TeamSlots::Split(team.primalCoreIds)[2]);
  EXPECT_EQ(side.configs, "first,third");
  EXPECT_EQ(side.skills, "1,3");

  ZiboSessionHelper::SetSoloZiboId(ids[2]);
  // The solo creature likewise brings the config of its own slot, the third.
  EXPECT_EQ(BuildSparDojoSetup()->player1.configs, "third");
  team.ziboIds = "null,null,null";
  // With no creature left there is no setup at all, which callers have to test for.
  EXPECT_FALSE(BuildSparDojoSetup());
}

TEST_F(Setups, AFailedStartUpLeadsToTheLobbyOrTheSignIn) {
  game.SignIn("adventurer");
  // All three tries must fail, or the start would go through.
  game.server.Disconnect("get-account-full", 3);
  ExpectError("Unable to refresh the battle wallet: ConnectionError.");
  AllowErrors("get-account");
  driver.Launch(BattleType::WildHunt);
  // Waiting for the battle scene first shows that the lobby is reached by coming back from it, not
  // by never having left.
  game.RunUntil([] { return Engine::SceneName() == Scene::BATTLE; });
  ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));

  // Entering the battle scene directly, without the lobby before it, must end at the sign-in.
  ZiboSessionHelper::SetArena();
  game.Start(Scene::BATTLE);
  EXPECT_TRUE(game.RunUntilScene(Scene::MAIN_MENU));
}

TEST_F(Setups, AWalletReplyWithoutAnAccountSaysSo) {
  game.SignIn("adventurer");
  // This time a reply arrives but is empty inside, so the error must name that cause and not the
  // connection.
  game.server.Rewrite(
      "get-account-full", [](Json& reply) { reply.Remove("data"); }, 1);
  ExpectError("Unable to refresh the battle wallet: the reply holds no account.");
  driver.Launch(BattleType::WildHunt);
  game.RunUntil([] { return Engine::SceneName() == Scene::BATTLE; });
  EXPECT_TRUE(game.RunUntilScene(Scene::LOBBY));
}

using Raid = BattleSceneTest;

TEST_F(Raid, TheReportSurvivesLostRepliesAndCountsOnce) {
  StartAs("veteran", BattleType::BossRaid);
  const int healthBefore = ZiboSessionHelper::GetBossRaidContext()->GetRemainingHp();
  // A raid's damage is the boss's starting health less what it has now, so lowering the health
  // stands for 12,345 damage. One step lets the label catch up.
  State().player2.currentHealth = State().bossRaidStartingHealth - 12'345;
  game.Step();
  EXPECT_EQ(game.TextOf("BossDamage"), "12,345");

  // Two whole calls, of three tries each. The report is kept and sent again, with no error logged.
  game.server.DropReply("end-boss-raid-attack", 6);
  Finish(false);
  EXPECT_TRUE(game.ShowsText("DEFEATED") && game.ShowsText("12,345 DAMAGE"));
  // However many times the report was sent, the damage comes off the raid's health once.
  EXPECT_EQ(ZiboSessionHelper::GetBossRaidContext()->GetRemainingHp(), healthBefore - 12'345);
}

// The attempt is spent, and a raid's damage lost: the sign-in says why in one line at every size, and waits for the
// player rather than sign in again.
struct RefusedRoad {
  BattleType type;
  const char* endpoint;
  int tries;  // A raid's report is sent twice more by the battle itself.
};

void PrintTo(const RefusedRoad& road, std::ostream* out) { *out << EnumName(road.type); }

class RefusedReport : public BattleSceneTest, public testing::WithParamInterface<RefusedRoad> {};

TEST_P(RefusedReport, LeadsToTheSignInWhichSaysSoAndWaits) {
  const auto [type, endpoint, tries] = GetParam();
  StartAs("veteran", type);
  // A launch token would allow signing in without the player, which is exactly what the notice has
  // to hold back.
  game.platform.application.arguments = {"-token", game.server.LauncherToken("veteran")};
  game.server.Refuse(endpoint, "The request is malformed.");
  // Only the dojo challenge logs an error here. For the others, none is announced.
  if (type == BattleType::ChallengeDojo) ExpectError("Error ending battle");
  // Finish would wait for a result screen, and a refused report never shows one.
  driver.Decide(false);
  ASSERT_TRUE(game.RunUntilScene(Scene::MAIN_MENU));
  game.Settle();
  EXPECT_EQ(game.server.Calls(endpoint), tries);
  game.AtEverySize("title-battle-result-not-sent-" + ToLower(EnumName(type)), [&](PixelSize) {
    EXPECT_TRUE(game.IsShown("ErrorPanel") && game.ShowsText("Result Not Sent"));
    const Label& notice = game.Find<Label>("Error_Message");
    EXPECT_EQ(notice.Text(), "The battle's result could not be sent to the server.");
    EXPECT_EQ(notice.Lines().LineCount(), 1);
    EXPECT_TRUE(game.CanPress("ErrorPanel/Button_Close"));
  });

  // Clearing the record first means that a single call of any kind in the next 30 seconds shows
  // up.
  game.server.ForgetRequests();
  game.Advance(30);
  EXPECT_EQ(game.server.Calls(TestServer::ANY_ENDPOINT), 0);
  game.server.Heal();
  PressAndSettle("ErrorPanel/Button_Close");
  game.Press("Button_UseVelderHub");
  EXPECT_TRUE(game.RunUntilScene(Scene::LOBBY));
}

// The spars are left out, as they send no report that could be refused. The raid's three tries are
// the first and the two more that the battle makes.
INSTANTIATE_TEST_SUITE_P(, RefusedReport,
                         testing::Values(RefusedRoad{BattleType::BossRaid, "end-boss-raid-attack", 3},
                                         RefusedRoad{BattleType::Arena, "end-arena", 1},
                                         RefusedRoad{BattleType::ChallengeDojo, "end-challenge", 1},
                                         RefusedRoad{BattleType::WildHunt, "end-battle", 1}),
                         testing::PrintToStringParamName());

// Without a raid to name, no report can be made: the player hears so as after one that the server refused.
TEST_F(Raid, OneThatNamesNoRaidSendsNoReportAndTheSignInSaysSo) {
  StartAs("veteran", BattleType::BossRaid);
  // The raid's id is held in three places, two of them in the session, and all are cleared so that
  // none can still name it.
  ZiboSessionHelper::GetBossRaidContext()->bossRaid->id.clear();
  BattleSessionObj& session = *ZiboSessionHelper::GetBattleSession();
  session.bossRaidID.clear();
  session.bossRaidId.clear();
  driver.Decide(false);
  ASSERT_TRUE(game.RunUntilScene(Scene::MAIN_MENU));
  game.Settle();
  EXPECT_EQ(game.server.Calls("end-boss-raid-attack"), 0);
  EXPECT_TRUE(game.IsShown("ErrorPanel") && game.ShowsText("Result Not Sent"));
  EXPECT_EQ(game.TextOf("Error_Message"), "The battle's result could not be sent to the server.");
}

TEST_F(Raid, NoDamageIsReportedBeforeTheBossHasItsHealth) {
  StartAs("veteran", BattleType::BossRaid);
  // This battle is built but not started, so its boss has no health yet. Taking that for lost
  // health would report the entire boss as damage.
  const Battle fresh(BuildPVESetup());
  EXPECT_EQ(GetCurrentBossRaidDamage(fresh.battleState, ZiboSessionHelper::GetBossRaidContext()), 0);
}

using Deadline = BattleSceneTest;

TEST_F(Deadline, EndsAStageWithoutAReport) {
  StartAs("adventurer", BattleType::WildHunt);
  // The expiry is in milliseconds. 247,900 before it is 247.9 seconds, which the timer cuts to 247
  // and shows as 04:07.
  TestClock().Set(ZiboSessionHelper::GetBattleSession()->expiryDate - 247'900);
  game.Step();
  EXPECT_EQ(game.TextOf("Text_Timer"), "04:07");

  // Leaves less than a second of the time.
  TestClock().Advance(247);
  game.Settle();
  game.Screenshot("battle-expired");
  EXPECT_EQ(game.server.Calls("end-battle"), 0);
  game.Press("ExpiredPopup/Button_Lobby");
  EXPECT_TRUE(game.RunUntilScene(Scene::LOBBY));
}

TEST_F(Deadline, ReportsARaidsDamageFirst) {
  StartAs("veteran", BattleType::BossRaid);
  TestClock().Set(ZiboSessionHelper::GetBattleSession()->expiryDate);
  EXPECT_TRUE(game.RunUntilShown("ExpiredPopup"));
  // The popup has only just appeared, so the report must have been sent before it or together with
  // it. A stage sends none at its deadline.
  EXPECT_EQ(game.server.Calls("end-boss-raid-attack"), 1);
}

}  // namespace
}  // namespace wendle
