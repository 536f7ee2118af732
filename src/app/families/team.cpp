#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"

namespace wendle {

void AttachTeam(ZiboLobbyController& /*lobby*/) {}

}  // namespace wendle
