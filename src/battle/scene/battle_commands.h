// What the buttons of the HUD and of the result panels do. A command that a scene leaves empty gets no button.
#pragma once

#include "engine/ui/handler.h"

namespace wendle {

struct BattleCommands {
  Handler toggleAutoBattle;
  Handler toggleBlitzMode;
  Handler giveUp;
  Handler giveUpAndRetry;

  Handler backToLobby;
  Handler retryStage;
  Handler nextStage;
  Handler retryArena;
  Handler toggleAutoRetry;
  Handler addAutoRetry;
  Handler minusAutoRetry;
};

}  // namespace wendle
