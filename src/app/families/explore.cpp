#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/sessions/land_explore_controller.h"

namespace wendle {

void AttachExplore(ZiboLobbyController& lobby) { lobby.screens.Attach(Screen::Explore, BuildLandExplore(lobby)); }

}  // namespace wendle
