#include "uncertain_outcome.h"

#include "app/game_health.h"
#include "base/format.h"
#include "base/record_json.h"
#include "base/text.h"
#include "devserver/rules/expeditions.h"
#include "engine/ui/label.h"
#include "lobby/requests/touched_state.h"
#include "lobby/zibo_lobby_controller.h"
#include "session/account/sign_in_state.h"
#include "support/engine/inspection.h"

namespace wendle::uncertain {

// Left out of the tables, and why:
// - Tried with the same faults by their own screen's tests: transfer-exp, upgrade-item (the primal forge's, a success
//   without its record), harvest-explore, bid-item, collect-bid-return (without its record), and the lobby's own
//   collect-all-gym-earning as it opens (before any press; the dojo panel's is tried here).
// - Tried here from one screen, and made from others through the same round: remove-equip (from the meta forge and
//   the sell screen too), update-profile-icon-id (the header picks an icon for an account whose icon the catalogue
//   does not know, and says nothing of its outcome), set-default-team (after a new team is made, to make it the
//   default).
// - Sent by no screen: set-dojo-master (the end of a won challenge offers no other keeper than the one that fought).
// - end-boss-raid-attack: what it changes (the raid's damage) is not in the account, so this fixture cannot tell
//   whether it was made; raid_end_test.cpp tries it with the same three faults against the raid as the server holds it.

namespace {

constexpr const char* FAULT_NAMES[] = {"LostAfterApplied", "LostBeforeArrival", "WithoutRecord",
                                       "ClosedOnKeptConnection"};

}  // namespace

void PrintTo(const Case& tried, std::ostream* out) {
  *out << tried.change->endpoint << ", " << FAULT_NAMES[static_cast<int>(tried.fault)];
}

std::vector<Case> CasesOf(const std::vector<Change>& changes) {
  std::vector<Case> cases;
  for (const Change& change : changes) {
    cases.push_back({&change, Fault::LostAfterApplied});
    cases.push_back({&change, Fault::LostBeforeArrival});
    if (change.mayLackRecord) cases.push_back({&change, Fault::WithoutRecord});
    cases.push_back({&change, Fault::ClosedOnKeptConnection});
  }
  return cases;
}

std::string ChangeName(const Change* change) {
  std::string name = change->endpoint;
  if (change->variant) name += change->variant;
  std::erase_if(name, [](char c) { return c == '-' || c == '/'; });
  return name;
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  return ChangeName(info.param.change) + "_" + FAULT_NAMES[static_cast<int>(info.param.fault)];
}

std::vector<const Change*> LeftAsAnswered(const std::vector<Change>& changes) {
  std::vector<const Change*> compared;
  for (const Change& change : changes) {
    if (!change.leftAsAnswered.names.empty()) compared.push_back(&change);
  }
  return compared;
}

void Nothing(TestServer&) {}

void PressAndSettle(Game& game, std::string_view path) {
  game.Press(path);
  game.Settle();
}

void PressAndConfirm(Game& game, std::string_view path) {
  PressAndSettle(game, path);
  game.Press("ConfirmationPopup/Button_Yes");
}

std::vector<std::string> RewardsShown(Game& game) {
  std::vector<std::string> amounts;
  for (const char* cells : {"ObtainedPopup/Reward", "ObtainedPopup/ItemSlot"}) {
    for (Node* cell : game.FindAll(cells)) {
      if (cell->IsActiveInHierarchy()) amounts.push_back(cell->FindInChildren<Label>()->Text());
    }
  }
  return amounts;
}

void Scout(TestServer& server, const std::string& ziboId, bool back) {
  auto& scouting = *server.Account("adventurer").scoutings.emplace_back(MakeRef<devserver::Scouting>());
  scouting.id = server.Realm().NewId("scout");
  scouting.scoutZiboId = ziboId;
  scouting.completeDate = server.Realm().Now() + (back ? -1 : devserver::SCOUTING_MS);
  scouting.foundLand = "Meadow";
}

void OpenScouting(Game& game) { PressAndSettle(game, "Button_WildDiscovery"); }

namespace {

constexpr int ENERGY_SPENT = 40;

}  // namespace

void SpendEnergy(TestServer& server) { server.Account("veteran").AccountStat->dailyEnergyCount = ENERGY_SPENT; }

void ExpectEnergyGivenBackShown(Game& game) {
  const int givenBack = ENERGY_SPENT - game.server.Account("veteran").AccountStat->dailyEnergyCount;
  if (givenBack == 0) return;
  ASSERT_TRUE(game.IsShown("ObtainedPopup"));
  EXPECT_EQ(RewardsShown(game), std::vector<std::string>{FormatCount(givenBack)});
}

std::string UncertainOutcome::TouchedStateOfServer(const Change& change) {
  const Ref<AccountWalletObj> fresh = FreshAccount(game);
  std::string state = fresh ? TouchedState(*fresh, Scope::All) : std::string();
  // What the server holds of the player beside the account: the scouting sessions with their maps, and the Gem Quests
  // claimed.
  const devserver::Account& account = game.server.Account(change.username);
  for (const auto& scouting : account.scoutings) state += "\n" + ToJson(*scouting).Dump();
  for (const std::string& quest : account.gemQuestsClaimed) state += "\nclaimed " + quest;
  if (change.heldElsewhere) state += change.heldElsewhere(game.server);
  return state;
}

void UncertainOutcome::Strike() {
  const std::string endpoint = GetParam().change->endpoint;
  switch (GetParam().fault) {
    case Fault::LostAfterApplied: return game.server.DropReply(endpoint, 1);
    case Fault::LostBeforeArrival: return game.server.Disconnect(endpoint, 1);
    case Fault::WithoutRecord:
      return game.server.Rewrite(
          endpoint, [](Json& reply) { std::erase_if(reply.Members(), [](auto& m) { return m.key == "data"; }); }, 1);
    case Fault::ClosedOnKeptConnection:
      game.server.CountChanges(endpoint, GetParam().change->username);
      return game.server.DropReply(endpoint, 1);
  }
}

void UncertainOutcome::ExpectMadeOnce() {
  if (GetParam().fault != Fault::ClosedOnKeptConnection) return;
  const std::string endpoint = GetParam().change->endpoint;
  const std::vector<bool> kept = game.server.CameOnKeptConnection(endpoint);
  ASSERT_FALSE(kept.empty()) << endpoint << " was never sent";
  EXPECT_TRUE(kept.front()) << endpoint << " went out on a fresh connection, which no library sends again by itself";
  EXPECT_EQ(game.server.ChangesMade(), 1)
      << "Changes made by the " << game.server.Calls(endpoint) << " calls of " << endpoint;
}

void UncertainOutcome::ExpectLossLogged() {
  const std::string endpoint = GetParam().change->endpoint;
  // What the reload or the repeat found is told in one line, once for the press.
  EXPECT_EQ(CountLogged(endpoint + ": "), 1) << endpoint;
  if (GetParam().fault == Fault::ClosedOnKeptConnection) {
    // The library's refusal to send again is not the engine's verdict, which may send the change again itself.
    EXPECT_EQ(CountLogged("The connection closed before the answer to " + endpoint +
                          ", which the HTTP library did not send again"),
              1)
        << endpoint;
  }
  for (const std::string& secret :
       {SignInState::GetAccessToken(), SignInState::GetK(), SignInState::GetSessionId().value_or("")}) {
    if (!secret.empty()) {
      EXPECT_EQ(CountLogged(secret), 0) << "a secret stands in the log";
    }
  }
}

void UncertainOutcome::ExpectPanelDrawnAfresh(const Change& change) {
  // A battle that the server started and the client reached has left the lobby, and its panels, behind.
  if (!Engine::Find<ZiboLobbyController>()) return;
  ASSERT_TRUE(game.IsShown(change.panel)) << change.panel << " did not stay on show";
  const std::string kept = DrawnState(game.Find(change.panel));
  game.SignIn(change.username);
  change.open(game);
  EXPECT_EQ(kept, DrawnState(game.Find(change.panel))) << change.panel << " still draws what it drew before the change";
}

TEST_P(UncertainOutcome, EndsAsTheServerHoldsIt) {
  const Change& change = *GetParam().change;
  change.prepare(game.server);
  game.SignIn(change.username);
  change.open(game);
  ExpectCacheMatchesServer(game, change.touches);
  const std::string before = TouchedStateOfServer(change);

  Strike();
  change.press(game);
  // Long enough for every retry, and for the reload that follows an uncertain outcome.
  game.Advance(20);
  game.server.Heal();
  game.Settle();

  // A battle's start may leave the lobby for the battle, and its end is met in the battle; the enlisting is made in the
  // lab.
  if (const auto* lobby = Engine::Find<ZiboLobbyController>()) {
    EXPECT_FALSE(lobby->HasPendingInlineRequests());
  }
  const bool made = TouchedStateOfServer(change) != before;
  if (made) {
    EXPECT_FALSE(game.IsShown("ErrorPanel"))
        << "The server made the change, but the player is told: " << game.TextOf("ErrorPanel/Error_Message");
  } else {
    EXPECT_TRUE(game.IsShown("ErrorPanel")) << "The server holds no trace of the change, and the player is not told";
  }
  if (change.shows) {
    EXPECT_EQ(game.IsShown(change.shows), made) << change.shows << (made ? " is not shown" : " is shown for nothing");
  }
  ExpectMadeOnce();
  ExpectLossLogged();
  ExpectCacheMatchesServer(game, change.touches);
  if (change.check) change.check(game);
  if (change.panel) ExpectPanelDrawnAfresh(change);
}

std::string SettledAsAnswered::DrawnAfter(bool replyLost) {
  const Change& change = *GetParam();
  Game game;
  change.prepare(game.server);
  game.SignIn(change.username);
  change.open(game);
  if (replyLost) game.server.DropReply(change.endpoint, 1);
  change.press(game);
  game.Advance(20);
  game.server.Heal();
  game.Settle();
  EXPECT_FALSE(game.IsShown("ErrorPanel")) << game.TextOf("ErrorPanel/Error_Message");
  std::string drawn;
  for (const std::string& panel : change.leftAsAnswered.names) drawn += DrawnState(game.Find(panel));
  if (game.IsShown("ObtainedPopup")) drawn += DrawnState(game.Find("ObtainedPopup"));
  return drawn;
}

// The reload that finds the change made shows what the press changed on the screen, as the reply would have.
TEST_P(SettledAsAnswered, LeavesThePanelAsAnAnsweredPress) {
  const std::string answered = DrawnAfter(false);
  EXPECT_EQ(DrawnAfter(true), answered) << Join(GetParam()->leftAsAnswered.names, ", ") << " after a lost reply";
}

}  // namespace wendle::uncertain
