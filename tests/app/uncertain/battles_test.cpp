#include "uncertain_outcome.h"

#include "app/game_health.h"
#include "devserver/rules/raids.h"
#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle::uncertain {
namespace {

// From the lobby, as the stage map, the arena and the dojo start theirs.
template <BattleType TYPE>
void Launch(Game& game) {
  BattleDriver(game).Launch(TYPE);
}

// A start that the server made is never made twice, and a battle that the client plays is the server's own. One left
// in the lobby is explained: as failed, or as made without its battle.
template <BattleType TYPE>
void ExpectOneStart(Game& game) {
  const auto held = game.server.Account("veteran").battle;
  if (Engine::SceneName() != Scene::BATTLE) {
    EXPECT_NE(game.IsShown("ErrorPanel"), game.IsShown("MessagePanel"));
    return;
  }
  ASSERT_TRUE(held && ZiboSessionHelper::GetBattleSession());
  EXPECT_EQ(ZiboSessionHelper::GetBattleSession()->id, held->id);
  EXPECT_EQ(ZiboSessionHelper::GetBattleType(), TYPE);
}

template <BattleType TYPE>
void StartAndAwaitTurn(Game& game) {
  BattleDriver(game).Start(TYPE);
}

void Win(Game& game) { BattleDriver(game).Decide(true); }

// The result is the one that the server settled, and back in the lobby the client holds what the server paid.
template <const char* RESULT>
void ExpectResultThenLobby(Game& game) {
  EXPECT_TRUE(game.IsShown(RESULT));
  EXPECT_EQ(game.server.Account("veteran").battle->status, "Completed");
  EXPECT_EQ(ZiboSessionHelper::GetBattleSession().OrEmpty().result, game.server.Account("veteran").battle->result);
  game.Press(std::string(RESULT) + "/Button_Lobby");
  ASSERT_TRUE(game.RunUntilScene(Scene::LOBBY));
  game.Settle();
  ExpectCacheMatchesServer(game);
}

// The veteran's own raid, with its boss beaten and its rewards ready.
void ABeatenRaid(TestServer& server) {
  devserver::Realm& realm = server.Realm();
  devserver::Raid& raid = devserver::Summon(realm, server.Account("veteran"), *realm.world.Boss("Bramblehorn"));
  devserver::DealDamage(realm, raid, server.Account("veteran"), raid.maxHp);
  raid.claimTimestamp = realm.Now() - 1;
}

void OpenAnActiveRaid(Game& game) {
  PressAndSettle(game, "Button_BossRaid");
  PressAndSettle(game, "Button_TabActive");
  PressAndSettle(game, "BossRaidNode_0");
}

void ExpectRaidBattle(Game& game) {
  ASSERT_EQ(Engine::SceneName(), Scene::BATTLE) << "The server started the attack, and the client plays it";
  ExpectOneStart<BattleType::BossRaid>(game);
}

void ExpectObtained(Game& game) { EXPECT_TRUE(game.IsShown("ObtainedPopup")); }

constexpr char STORY_WON[] = "VictoryPopup";
constexpr char ARENA_WON[] = "ArenaVictoryPopup";
constexpr char DOJO_WON[] = "DojoVictoryPopup";

// The ends are tried from a battle under way; while it lasts, the client patches nothing of the account.
const std::vector<Change>& BattleChanges() {
  static const std::vector<Change> changes = {
      {"initiate-battle", "veteran", Scope::Header, Nothing, [](Game&) {}, Launch<BattleType::WildHunt>, true,
       ExpectOneStart<BattleType::WildHunt>},
      {"initiate-arena", "veteran", Scope::Header | Scope::Items, Nothing, [](Game&) {}, Launch<BattleType::Arena>,
       true, ExpectOneStart<BattleType::Arena>},
      // A challenge that starts leaves the badges that it took to the lobby's next load, after the battle.
      {"challenge-dojo", "veteran", Scope::Header, Nothing, [](Game&) {}, Launch<BattleType::ChallengeDojo>, true,
       ExpectOneStart<BattleType::ChallengeDojo>},
      {"end-battle", "veteran", Scope::None, Nothing, StartAndAwaitTurn<BattleType::WildHunt>, Win, true,
       ExpectResultThenLobby<STORY_WON>},
      {"end-arena", "veteran", Scope::None, Nothing, StartAndAwaitTurn<BattleType::Arena>, Win, true,
       ExpectResultThenLobby<ARENA_WON>},
      {"end-challenge", "veteran", Scope::None, Nothing, StartAndAwaitTurn<BattleType::ChallengeDojo>, Win, true,
       ExpectResultThenLobby<DOJO_WON>},
      // Every raid call carries a request id, under which a repeat gets the server's first answer.
      // A summon and a claim leave the account's counters to the lobby's next load, as on a plain success.
      {"open-boss-raid",
       "veteran",
       Scope::Items,
       Nothing,
       [](Game& game) {
         PressAndSettle(game, "Button_BossRaid");
         PressAndSettle(game, "Button_Summon");
       },
       [](Game& game) { game.Press("BossRaidSummonPopup/Button_Summon"); },
       true,
       {},
       {},
       "BossRaidPanel"},
      {"initiate-boss-raid-attack", "veteran", Scope::Header, Nothing, OpenAnActiveRaid,
       [](Game& game) { game.Press("Button_Battle"); }, true, ExpectRaidBattle},
      {"claim-boss-raid-reward",
       "veteran",
       Scope::Items | Scope::Mailbox,
       ABeatenRaid,
       [](Game& game) {
         PressAndSettle(game, "Button_BossRaid");
         PressAndSettle(game, "Button_TabCompleted");
       },
       [](Game& game) { game.Press("BossRaidNode_0/Button_Claim"); },
       true,
       ExpectObtained,
       {},
       "BossRaidPanel"},
  };
  return changes;
}

// The starts made from the screens that stay on show when the battle does not come.
const std::vector<Change>& StageMapChanges() {
  static const std::vector<Change> changes = {
      // The stage map stays on show after a start that the server made without its battle reaching the client: with
      // the last point of energy spent, it offers no more retries.
      {"initiate-battle",
       "veteran",
       Scope::Header,
       [](TestServer& server) {
         devserver::Account& veteran = server.Account("veteran");
         veteran.AccountStat->dailyEnergyCount = veteran.energyLimit - 1;
       },
       [](Game& game) { PressAndSettle(game, "Button_WildHunt"); },
       [](Game& game) { game.Press("StagePopup/Button_Battle"); },
       true,
       {},
       {},
       "StageMapPanel"},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Battles, BattleChanges);
WENDLE_UNCERTAIN_OUTCOMES(StageMap, StageMapChanges);

}  // namespace wendle::uncertain
