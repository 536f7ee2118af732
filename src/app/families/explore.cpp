#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"

namespace wendle {

void AttachExplore(ZiboLobbyController& /*lobby*/) {}

}  // namespace wendle
