#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/temple/spirit_temple_controller.h"

namespace wendle {
namespace {

// The spirit stations, transfusion, the booster lab and the mana-core forge.
void AttachSpiritStations(ZiboLobbyController& lobby) {
  lobby.screens.Attach(Screen::Temple, BuildSpiritTemple(lobby));
}

}  // namespace

void AttachForge(ZiboLobbyController& lobby) { AttachSpiritStations(lobby); }

}  // namespace wendle
