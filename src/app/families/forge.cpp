#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/lab/lab_research_controller.h"
#include "screens/forge/mana/mana_forge_controller.h"
#include "screens/forge/morph/spirit_morph_controller.h"
#include "screens/forge/spirit/spirit_forge_controller.h"
#include "screens/forge/temple/spirit_temple_controller.h"
#include "screens/forge/transfusion/transfusion_controller.h"

namespace wendle {
namespace {

// The spirit stations, transfusion, the booster lab and the mana-core forge.
void AttachSpiritStations(ZiboLobbyController& lobby) {
  lobby.screens.Attach(Screen::Temple, BuildSpiritTemple(lobby));
  lobby.screens.Attach(Screen::SpiritForge, BuildSpiritForge(lobby));
  SpiritMorphController& morph = BuildSpiritMorph(lobby);
  lobby.screens.Attach(Screen::Morph, morph);
  lobby.hooks.showEventMorph = {&morph, &SpiritMorphController::DisplaySpiritMorphPanel};
  TransfusionController& transfusion = BuildTransfusion(lobby);
  lobby.screens.Attach(Screen::Transfusion, transfusion);
  lobby.hooks.displayTransfusion = {&transfusion, &TransfusionController::DisplayTransfusion};
  LabResearchController& lab = BuildLabResearch(lobby);
  lobby.screens.Attach(Screen::Lab, lab);
  lobby.hooks.displayLabResearch = {&lab, &LabResearchController::DisplayLabResearch};
  lobby.screens.Attach(Screen::ManaForge, BuildManaForge(lobby));
}

}  // namespace

void AttachForge(ZiboLobbyController& lobby) { AttachSpiritStations(lobby); }

}  // namespace wendle
