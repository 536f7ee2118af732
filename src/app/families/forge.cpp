#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/choice/forge_mode_select_controller.h"
#include "screens/forge/meta/forge_controller.h"
#include "screens/forge/primal/primal_enchant_controller.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "screens/forge/scroll/scroll_forge_controller.h"
#include "screens/forge/temple/spirit_temple_controller.h"

namespace wendle {
namespace {

// The forge choice, the crystal, scroll and core forges, and enchanting.
void AttachForgeWorkshops(ZiboLobbyController& lobby) {
  lobby.screens.Attach(Screen::ForgeChoice, BuildForgeModeSelect(lobby));

  ForgeController& meta = BuildMetaForge(lobby);
  lobby.screens.Attach(Screen::MetaForge, meta);
  lobby.hooks.displayForgePanel = {&meta, &ForgeController::DisplayForgePanel};
  lobby.screens.Attach(Screen::ScrollForge, BuildScrollForge(lobby));

  PrimalForgeController& primal = BuildPrimalForge(lobby);
  PrimalEnchantController& enchant = BuildPrimalEnchant(lobby);
  primal.enchantController = &enchant;
  enchant.forge = &primal;
  lobby.screens.Attach(Screen::PrimalForge, primal);
  lobby.screens.Attach(Screen::PrimalEnchant, enchant);
  lobby.hooks.displayDirectPrimal = {&primal, &PrimalForgeController::DisplayDirectPrimal};
}

// The spirit stations, transfusion, the booster lab and the mana-core forge.
void AttachSpiritStations(ZiboLobbyController& lobby) {
  lobby.screens.Attach(Screen::Temple, BuildSpiritTemple(lobby));
}

}  // namespace

void AttachForge(ZiboLobbyController& lobby) {
  AttachForgeWorkshops(lobby);
  AttachSpiritStations(lobby);
}

}  // namespace wendle
