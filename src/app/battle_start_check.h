// The lobby's reload-and-compare, for the battles that the battle scene starts again from a result.
#pragma once

#include "battle/scene/flow/start_check.h"

namespace wendle {

StartCheck LobbyStartCheck();

}  // namespace wendle
