// The fixture of the battle scene's tests.
#pragma once

#include "session/zibo_session_helper.h"
#include "support/game/battle_driver.h"
#include "support/game/game_test.h"

namespace wendle {

class BattleSceneTest : public GameTest {
 protected:
  BattleSceneTest() { game.frameSeconds = 0.05f; }

  void StartAs(std::string_view username, BattleType battleType, int stageNo = 1) {
    game.SignIn(username);
    driver.Start(battleType, stageNo);
  }

  void PressAndSettle(std::string_view button) {
    game.Press(button);
    game.Settle();
  }

  // The lobby button marks the result screen, which appears only after the outcome has been dealt
  // with. Tests that expect no result screen call the driver directly.
  void Finish(bool playerWins) {
    driver.Decide(playerWins);
    game.RunUntilShown("Button_Lobby");
    game.Settle();
  }

  // Through the screen loader into a new battle.
  void ExpectNextBattle() {
    // The old result screen must go first: it belongs to the battle scene too, so waiting for the
    // scene alone would succeed at once.
    ASSERT_TRUE(game.RunUntil([this] { return !game.IsShown("Button_Lobby") && !game.IsShown("ConnectingPanel"); }));
    ASSERT_TRUE(game.RunUntilScene(Scene::BATTLE));
    EXPECT_FALSE(driver.GetBattle().IsEnded());
  }

  BattleState& State() const { return driver.GetBattle().battleState; }

  // Refers to the base class's game, which is built before it and outlives it.
  BattleDriver driver{game};
};

}  // namespace wendle
