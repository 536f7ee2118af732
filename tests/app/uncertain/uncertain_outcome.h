// Every change that the screens make, with its reply lost after the server made it, lost before the request arrived,
// and, where a success may come without its record, answered "0" without it; and over real sockets, on a connection
// that earlier calls kept open, closed by the server after it made the change and before a byte of the reply.
// Afterwards the player is told nothing that contradicts the server, and the client holds what a fresh load of the
// account holds.
//
// Each file beside this one holds the changes of one part of the game as a table, and instantiates the one test over
// it; uncertain_outcome.cpp names the changes that no table tries, and why.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/screens/lobby_ui_scope.h"
#include "support/game/game_test.h"

namespace wendle::uncertain {

using Scope = LobbyUiScope;

// One panel or a few, by name: a table names one as a plain text.
struct Panels {
  Panels() = default;
  Panels(const char* one) {
    if (one) names.push_back(one);
  }
  Panels(std::initializer_list<const char*> several) : names(several.begin(), several.end()) {}

  std::vector<std::string> names;
};

struct Change {
  const char* endpoint;
  const char* username;
  Scope touches;                             // what the client's cache must agree on with the server afterwards
  std::function<void(TestServer&)> prepare;  // before signing in
  std::function<void(Game&)> open;           // from the lobby to the press that sends the change
  std::function<void(Game&)> press;
  bool mayLackRecord = false;
  std::function<void(Game&)> check = {};  // what else must hold afterwards
  // What the server holds of the change outside the account (the dojos held, the listings, say), to tell whether it
  // was made.
  std::function<std::string(TestServer&)> heldElsewhere = {};
  // A panel that stays on show through the change, from which it was made. Afterwards it must draw what it draws when
  // `open` leads to it afresh after a clean load: its numbers and texts, its pictures, and which buttons can be
  // pressed.
  const char* panel = nullptr;
  // The popup that tells of the change made, as after an answered press: it shows exactly when the server made it.
  const char* shows = nullptr;
  // The panels that a press leaves otherwise than it found them (a filter, a selection, a quantity, what a creature
  // says of it): after a press whose reply was lost and which the reload finds made, they must draw what they draw
  // after an answered press.
  Panels leftAsAnswered = {};
  // Tells apart in the tests' names two changes sent to one endpoint.
  const char* variant = nullptr;
};

enum class Fault {
  LostAfterApplied,
  LostBeforeArrival,
  WithoutRecord,
  // The game's own HTTP client against the server on a port of its own: nothing beneath the call engine may send the
  // change again, so the server makes it once, however often the engine's rules send it.
  ClosedOnKeptConnection,
};

struct Case {
  const Change* change;
  Fault fault;

  friend void PrintTo(const Case& tried, std::ostream* out);
};

// Each change with its reply lost after and before, on a kept connection, and without its record where it may lack
// one. The changes must outlive the test run: keep them in a static table.
std::vector<Case> CasesOf(const std::vector<Change>& changes);

std::string ChangeName(const Change* change);
std::string NameOf(const testing::TestParamInfo<Case>& info);

class UncertainOutcome : public testing::Test, public testing::WithParamInterface<Case> {
 protected:
  Game game{{.overSockets = GetParam().fault == Fault::ClosedOnKeptConnection}};

  std::string TouchedStateOfServer(const Change& change);
  // The fault of the case, on the next request of its change.
  void Strike();
  // On a kept connection: the change went out on one, and the server made it once, whatever the engine sent after.
  void ExpectMadeOnce();
  // What was lost stands in the log, without a secret.
  void ExpectLossLogged();
  void ExpectPanelDrawnAfresh(const Change& change);
};

// Steps that several tables take.
void Nothing(TestServer&);
void PressAndSettle(Game& game, std::string_view path);
void PressAndConfirm(Game& game, std::string_view path);
// The amounts that the reward popup shows, in its order: its list, or the slots of one letter's rewards.
std::vector<std::string> RewardsShown(Game& game);
// The adventurer's creature sets out to scout, and is still away, or is back with a land found.
void Scout(TestServer& server, const std::string& ziboId, bool back);
void OpenScouting(Game& game);
// The veteran has spent more energy today than the largest pack gives back, so that a pack is used without a question;
// once the server has used it, the popup on show lists the energy that it gave back, and nothing else.
void SpendEnergy(TestServer& server);
void ExpectEnergyGivenBackShown(Game& game);

// The same change pressed on two fresh games, answered and then with its reply lost after the server made it.
class SettledAsAnswered : public testing::TestWithParam<const Change*> {
 protected:
  // What the change's panel and any popup on show draw once the press has settled.
  std::string DrawnAfter(bool replyLost);
};

std::vector<const Change*> LeftAsAnswered(const std::vector<Change>& changes);

}  // namespace wendle::uncertain

// Tries every change of `table` (a function returning a static table) under the name `Suite`.
#define WENDLE_UNCERTAIN_OUTCOMES(Suite, table)                                                               \
  INSTANTIATE_TEST_SUITE_P(Suite, UncertainOutcome, testing::ValuesIn(::wendle::uncertain::CasesOf(table())), \
                           ::wendle::uncertain::NameOf)

// Likewise those of its changes that name a panel `leftAsAnswered`.
#define WENDLE_SETTLED_AS_ANSWERED(Suite, table)                                                                      \
  INSTANTIATE_TEST_SUITE_P(Suite, SettledAsAnswered, testing::ValuesIn(::wendle::uncertain::LeftAsAnswered(table())), \
                           [](const auto& info) { return ::wendle::uncertain::ChangeName(info.param); })
