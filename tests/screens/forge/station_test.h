// What the tests of the spirit stations share: the veteran, a station opened by pointer, and its creatures.
#pragma once

#include <string>
#include <string_view>

#include "data/records/creature/zibo.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/zibo_session_helper.h"
#include "support/game/game_test.h"

namespace wendle {

class StationTest : public GameTest {
 protected:
  // "ButtonSpiritTemple" and the others of the laboratory's choice.
  void OpenFromLab(std::string_view button) {
    if (!signedIn_) game.SignIn("veteran");
    signedIn_ = true;
    PressAndSettle("Button_Laboratory");
    PressAndSettle(button);
  }

  // "ButtonSpirit" or "ButtonMana" of the forge choice.
  void OpenFromForge(std::string_view button) {
    if (!signedIn_) game.SignIn("veteran");
    signedIn_ = true;
    PressAndSettle("Button_Forge");
    PressAndSettle(button);
  }

  void PressAndSettle(std::string_view path) {
    game.Press(path);
    game.Settle();
  }

  // The roster ends with the two creatures that the world keeps for the spirit work.
  static constexpr std::string_view CINDERPAW = "260";   // level 40, spirit grade 2, a morphed Eyes
  static constexpr std::string_view PEBBLEWICK = "261";  // level 40, spirit grade 0
  static constexpr std::string_view OLD_OAK = "201";     // the first, at the highest spirit grade

  static Zibo& Cached(std::string_view ziboId) { return *ZiboSessionHelper::GetZiboById(std::string(ziboId)); }
  static bool IsWaiting() { return Engine::Find<ZiboLobbyController>()->HasPendingInlineRequests(); }

  devserver::Account& Veteran() { return game.server.Account("veteran"); }

  void ExpectError(std::string_view message) {
    game.RunUntilShown("ErrorPanel");
    game.Settle();
    EXPECT_THAT(game.TextOf("ErrorPanel/Error_Message"), testing::HasSubstr(std::string(message)));
    PressAndSettle("ErrorPanel/Button_Ok");
    EXPECT_FALSE(IsWaiting());
  }

 private:
  bool signedIn_ = false;
};

}  // namespace wendle
