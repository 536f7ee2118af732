// The fixture of every test that plays the game.
#pragma once

#include <gmock/gmock.h>

#include "support/base/test_environment.h"
#include "support/game/game.h"
#include "widgets/transitions/transition_helper.h"

namespace wendle {

class GameTest : public testing::Test {
 protected:
  Game game;
};

}  // namespace wendle
