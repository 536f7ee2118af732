#include "uncertain_outcome.h"

#include "app/game_health.h"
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

// A start that the server made is never made twice, and a battle that the client plays is the server's own.
template <BattleType TYPE>
void ExpectOneStart(Game& game) {
  const auto held = game.server.Account("veteran").battle;
  if (Engine::SceneName() != Scene::BATTLE) return;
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
      {"challenge-dojo", "veteran", Scope::Header, Nothing, [](Game&) {},
       Launch<BattleType::ChallengeDojo>, true, ExpectOneStart<BattleType::ChallengeDojo>},
      {"end-battle", "veteran", Scope::None, Nothing, StartAndAwaitTurn<BattleType::WildHunt>, Win, true,
       ExpectResultThenLobby<STORY_WON>},
      {"end-arena", "veteran", Scope::None, Nothing, StartAndAwaitTurn<BattleType::Arena>, Win, true,
       ExpectResultThenLobby<ARENA_WON>},
      {"end-challenge", "veteran", Scope::None, Nothing, StartAndAwaitTurn<BattleType::ChallengeDojo>, Win, true,
       ExpectResultThenLobby<DOJO_WON>},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Battles, BattleChanges);

}  // namespace wendle::uncertain
