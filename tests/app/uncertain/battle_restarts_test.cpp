#include "uncertain_outcome.h"

#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"

namespace wendle::uncertain {
namespace {

// A battle won, its result on screen and settled with the server. The story's first stages offer no retry.
template <BattleType TYPE, const char* RESULT, int STAGE = 1>
void WinAndAwaitResult(Game& game) {
  BattleDriver driver(game);
  driver.Start(TYPE, STAGE);
  driver.Decide(true);
  game.Advance(10);
  ASSERT_TRUE(game.IsShown(RESULT));
}

template <const char* RESULT>
void PressRetry(Game& game) {
  game.Press(std::string(RESULT) + "/Button_Retry");
}

// A start that the server made, whose battle the client never got, leaves the player in the lobby, told why; one that
// it did not make leaves the player on the result, where the failure shows.
void ExpectLobbyOnlyIfMade(Game& game) {
  const auto held = game.server.Account("veteran").battle;
  ASSERT_TRUE(held && ZiboSessionHelper::GetBattleSession());
  const bool made = held->id != ZiboSessionHelper::GetBattleSession()->id;
  EXPECT_EQ(Engine::SceneName(), made ? Scene::LOBBY : Scene::BATTLE);
  EXPECT_EQ(game.IsShown("MessagePanel"), made);
}

constexpr char STORY_WON[] = "VictoryPopup";
constexpr char ARENA_WON[] = "ArenaVictoryPopup";

// Started again from a battle's result, in the battle scene; what it spends is the lobby's to show.
const std::vector<Change>& RestartChanges() {
  static const std::vector<Change> changes = {
      {"initiate-battle", "veteran", Scope::None, Nothing, WinAndAwaitResult<BattleType::WildHunt, STORY_WON, 8>,
       PressRetry<STORY_WON>, true, ExpectLobbyOnlyIfMade},
      {"initiate-arena", "veteran", Scope::None, Nothing, WinAndAwaitResult<BattleType::Arena, ARENA_WON>,
       PressRetry<ARENA_WON>, true, ExpectLobbyOnlyIfMade},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(BattleRestarts, RestartChanges);

// When the account could not be read as the start went, a start whose answer is lost cannot be checked: the log's line
// says so rather than nothing.
TEST(BattleRestart, ALostStartThatCannotBeCheckedIsToldInTheLog) {
  Game game;
  game.SignIn("veteran");
  WinAndAwaitResult<BattleType::WildHunt, STORY_WON, 8>(game);
  game.server.Disconnect("get-account-full");
  game.server.DropReply("initiate-battle", 1);
  PressRetry<STORY_WON>(game);
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  EXPECT_EQ(CountLogged("initiate-battle: "), 1);
  EXPECT_EQ(CountLogged("initiate-battle: no answer came; the account's load as the start went failed"), 1);
}

}  // namespace wendle::uncertain
