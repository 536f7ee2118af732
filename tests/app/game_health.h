// What must hold of the game whatever the player and the server have done to it.
#pragma once

#include "data/records/account/account_wallet.h"
#include "lobby/screens/lobby_ui_scope.h"
#include "support/game/game.h"

namespace wendle {

// The errors that an upset server is meant to cause, each by its words; any other error fails the test.
void AllowUpsetServerErrors();

// Errors in the log are to be expected of a bad server. An exception that the engine had to catch is not, nor a secret.
void ExpectCleanLog(Game& game);

// The signed-in account as the server holds it now, loaded as the lobby loads it; fails the test when it cannot be had.
Ref<AccountWalletObj> FreshAccount(Game& game);

// What the client holds of those parts of the account equals a fresh load of it from the server.
void ExpectCacheMatchesServer(Game& game, LobbyUiScope parts = LobbyUiScope::All);

// The scouting sessions that the client lists, if it has listed them, are those that the server holds.
void ExpectSessionsMatchServer(Game& game);

// Mends the server, and leads the player to the lobby as plainly as the screens allow. No request key may stay open.
void ExpectWayBackToLobby(Game& game);

}  // namespace wendle
