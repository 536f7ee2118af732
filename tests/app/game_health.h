// What must hold of the game whatever the player and the server have done to it.
#pragma once

#include "support/game/game.h"

namespace wendle {

// The errors that an upset server is meant to cause, each by its words; any other error fails the test.
void AllowUpsetServerErrors();

// Errors in the log are to be expected of a bad server. An exception that the engine had to catch is not, nor a secret.
void ExpectCleanLog(Game& game);

// Mends the server, and leads the player to the lobby as plainly as the screens allow. No request key may stay open.
void ExpectWayBackToLobby(Game& game);

}  // namespace wendle
