#include "uncertain_outcome.h"

#include "devserver/rules/dojos.h"
#include "engine/ui/label.h"
#include "screens/modes/arena/arena_armory_controller.h"
#include "session/zibo_session_helper.h"

namespace wendle::uncertain {
namespace {

// Every dojo that the adventurer holds has earned for five hours.
void LetHoldingsEarn(TestServer& server) {
  for (const auto& holding : devserver::RunningHoldingsOf(server.Realm(), server.Account("adventurer")))
    holding->lastCollectionDate -= 5 * MS_PER_HOUR;
}

// Nothing is pending, so that a dojo can be left.
void CollectEverything(TestServer& server) {
  for (const auto& holding : devserver::RunningHoldingsOf(server.Realm(), server.Account("adventurer")))
    holding->lastCollectionDate = server.Realm().Now();
}

// The dojos that the adventurer still holds, which the account does not carry.
std::string HeldDojos(TestServer& server) {
  std::string held;
  for (const auto& holding : devserver::RunningHoldingsOf(server.Realm(), server.Account("adventurer")))
    held += holding->id + ";";
  return held;
}

// The client's holdings that still run are the server's.
void ExpectHeldDojosMatchServer(Game& game) {
  std::string held;
  for (const auto& session : ZiboSessionHelper::GetGymOwnerSessionList()) {
    if (session->endDate <= 0) held += session->id + ";";
  }
  EXPECT_EQ(held, HeldDojos(game.server));
}

void OpenManage(Game& game) {
  PressAndSettle(game, "Button_Dojo");
  PressAndSettle(game, "ButtonManageDojo");
}

// The lobby collects all by itself when it opens, and a collect-all rests for five minutes after that.
void OpenManageAfterTheLobbysCollectAll(Game& game) {
  OpenManage(game);
  const float frame = game.frameSeconds;
  game.frameSeconds = 1;
  game.Advance(5 * 60 + 1);
  game.frameSeconds = frame;
  LetHoldingsEarn(game.server);
  // The list closes back to the dojo's menu.
  PressAndSettle(game, "DojoManagePanel/Button_Close");
  PressAndSettle(game, "ButtonManageDojo");
}

// The challenge panel on the dojo that the adventurer holds in the development world; chosen by its name, so that
// the panel can be opened on it again once it is left.
void ChooseOwnDojo(Game& game) {
  PressAndSettle(game, "Button_Dojo");
  PressAndSettle(game, "ButtonChallengeDojo");
  for (Node* row : game.FindAll("DojoChallengeNode")) {
    if (row->FindDescendant("Text_DojoName")->Get<Label>()->Text() != "Panda Porch") continue;
    if (row->FindDescendant("Lock", Search::ActiveOnly)) break;
    game.Press(*row);
    return game.Settle();
  }
  FAIL() << "the adventurer's dojo cannot be chosen";
}

constexpr Scope EARNED = Scope::Header | Scope::Items | Scope::Quests;

const std::vector<Change>& DojoChanges() {
  static const std::vector<Change> changes = {
      {"collect-gym-earning",
       "adventurer",
       EARNED,
       LetHoldingsEarn,
       OpenManage,
       [](Game& game) { game.Press("DojoManageNode/Button_Collect"); },
       true,
       ExpectHeldDojosMatchServer,
       {},
       "DojoManagePanel"},
      {"collect-all-gym-earning", "adventurer", EARNED, Nothing, OpenManageAfterTheLobbysCollectAll,
       [](Game& game) { game.Press("Button_CollectAll"); }, true},
      {"abandon-gym", "adventurer", EARNED, CollectEverything, OpenManage,
       [](Game& game) { PressAndConfirm(game, "DojoManageNode/Button_Abandon"); }, false, ExpectHeldDojosMatchServer,
       HeldDojos, "DojoManagePanel"},
  };
  return changes;
}

// The same holding is left from the challenge panel, which pays what it earned.
const std::vector<Change>& DojoChallengeChanges() {
  static const std::vector<Change> changes = {
      {"abandon-gym", "adventurer", EARNED, LetHoldingsEarn, ChooseOwnDojo,
       [](Game& game) { PressAndConfirm(game, "Button_Abandon"); }, false, ExpectHeldDojosMatchServer, HeldDojos,
       "DojoChallengePanel"},
  };
  return changes;
}

void OpenArmory(Game& game) {
  PressAndSettle(game, "Button_Arena");
  PressAndSettle(game, "Button_Armory");
}

const std::vector<Change>& ArenaChanges() {
  static const std::vector<Change> changes = {
      {"set-arena-def-team",
       "veteran",
       Scope::Team,
       Nothing,
       [](Game& game) {
         OpenArmory(game);
         PressAndSettle(game, "Button_ChangeTeam");
       },
       [](Game& game) { game.Press("TeamSelectPopup/Button_Select"); },
       false,
       {},
       {},
       "ArenaArmoryPanel"},
      {"set-team-name",
       "veteran",
       Scope::Team,
       Nothing,
       OpenArmory,
       [](Game&) { Engine::Find<ArenaArmoryController>()->HandleSetTeamName(0, "Acorns"); },
       false,
       {},
       {},
       "ArenaArmoryPanel"},
      // A start that the server made without its battle reaching the client leaves the menu on show, with the battle
      // counted and the plate spent.
      {"initiate-arena",
       "veteran",
       Scope::Header | Scope::Items,
       Nothing,
       [](Game& game) { PressAndSettle(game, "Button_Arena"); },
       [](Game& game) { game.Press("ArenaModeSelectPopup/Button_RankedBattle"); },
       true,
       {},
       {},
       "ArenaModeSelectPopup"},
  };
  return changes;
}

}  // namespace

WENDLE_UNCERTAIN_OUTCOMES(Dojo, DojoChanges);
WENDLE_UNCERTAIN_OUTCOMES(DojoChallenge, DojoChallengeChanges);
WENDLE_UNCERTAIN_OUTCOMES(Arena, ArenaChanges);

}  // namespace wendle::uncertain
