/*
 * Builds the forge and spirit screens, attaches each to the lobby under its screen id, and fills
 * the hooks through which other parts of the lobby open them or ask for guidance targets. A screen
 * is kept in a local reference only when a hook or another screen needs it; the others go straight
 * from their builder to Attach. The work is split into two groups, and the core forge and its
 * enchanting screen are also linked to each other.
 */
#include "app/families/families.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/choice/forge_mode_select_controller.h"
#include "screens/forge/lab/lab_research_controller.h"
#include "screens/forge/mana/mana_forge_controller.h"
#include "screens/forge/meta/forge_controller.h"
#include "screens/forge/morph/spirit_morph_controller.h"
#include "screens/forge/primal/primal_enchant_controller.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "screens/forge/scroll/scroll_forge_controller.h"
#include "screens/forge/spirit/spirit_forge_controller.h"
#include "screens/forge/temple/spirit_temple_controller.h"
#include "screens/forge/transfusion/transfusion_controller.h"

namespace wendle {
namespace {

// Turns a member query that returns a node into a guidance hook. The node is looked up at each
// call, and `target` is left untouched when there is none, so the caller can tell that nothing was
// found by starting with an empty one.
template <class Screen, class Query>
GuidanceTarget PointAt(Screen& screen, Query query) {
  return {&screen, [&screen, query](std::optional<Rect>& target) {
            if (const Node* element = (screen.*query)()) target = element->WorldRect();
          }};
}

// What the quest guidance asks of the crystal and core forges.
void OfferForgeGuidance(LobbyHooks& hooks, ForgeController& meta, PrimalForgeController& primal) {
  hooks.guidanceCraftTabTarget = PointAt(meta, &ForgeController::GetGuidanceCraftTabTarget);
  // A yes-or-no question needs no rectangle, so it does not go through PointAt; unlike a target,
  // `selected` is written on every call.
  hooks.isGuidanceCraftTabSelected = {&meta, [&meta](bool& selected) { selected = meta.IsGuidanceCraftTabSelected(); }};
  hooks.guidanceCraftableMetaTargetForFirstTeamZibo =
      PointAt(meta, &ForgeController::GetGuidanceCraftableMetaTargetForFirstTeamZibo);
  hooks.guidanceCraftButtonTarget = PointAt(meta, &ForgeController::GetGuidanceCraftButtonTarget);
  hooks.guidanceUpgradeablePrimalTarget = PointAt(primal, &PrimalForgeController::GetGuidanceUpgradeablePrimalTarget);
  hooks.guidanceUpgradeButtonTarget = PointAt(primal, &PrimalForgeController::GetGuidanceUpgradeButtonTarget);
  hooks.guidanceSalvageablePrimalTarget = PointAt(primal, &PrimalForgeController::GetGuidanceSalvageablePrimalTarget);
  hooks.guidanceSalvageButtonTarget = PointAt(primal, &PrimalForgeController::GetGuidanceSalvageButtonTarget);
}

// The forge choice, the crystal, scroll and core forges, and enchanting.
void AttachForgeWorkshops(ZiboLobbyController& lobby) {
  lobby.screens.Attach(Screen::ForgeChoice, BuildForgeModeSelect(lobby));

  ForgeController& meta = BuildMetaForge(lobby);
  lobby.screens.Attach(Screen::MetaForge, meta);
  // The hook names the method itself, so whatever the lobby passes reaches DisplayForgePanel
  // unchanged, and the two signatures have to stay in step.
  lobby.hooks.displayForgePanel = {&meta, &ForgeController::DisplayForgePanel};
  ScrollForgeController& scroll = BuildScrollForge(lobby);
  lobby.screens.Attach(Screen::ScrollForge, scroll);
  lobby.hooks.showEventMorph = {&scroll, &ScrollForgeController::DisplayDirectEventMorph};

  PrimalForgeController& primal = BuildPrimalForge(lobby);
  PrimalEnchantController& enchant = BuildPrimalEnchant(lobby);
  // Each of the two screens points at the other, so both must be built before either link can be
  // set. The pointers are plain ones and own nothing.
  primal.enchantController = &enchant;
  enchant.forge = &primal;
  lobby.screens.Attach(Screen::PrimalForge, primal);
  lobby.screens.Attach(Screen::PrimalEnchant, enchant);
  lobby.hooks.displayDirectPrimal = {&primal, &PrimalForgeController::DisplayDirectPrimal};
  // Needs both forges, hence its place after the second one is built.
  OfferForgeGuidance(lobby.hooks, meta, primal);
}

// The spirit stations, transfusion, the booster lab and the mana-core forge.
void AttachSpiritStations(ZiboLobbyController& lobby) {
  lobby.screens.Attach(Screen::Temple, BuildSpiritTemple(lobby));
  lobby.screens.Attach(Screen::SpiritForge, BuildSpiritForge(lobby));
  lobby.screens.Attach(Screen::Morph, BuildSpiritMorph(lobby));
  TransfusionController& transfusion = BuildTransfusion(lobby);
  lobby.screens.Attach(Screen::Transfusion, transfusion);
  lobby.hooks.displayTransfusion = {&transfusion, &TransfusionController::DisplayTransfusion};
  LabResearchController& lab = BuildLabResearch(lobby);
  lobby.screens.Attach(Screen::Lab, lab);
  lobby.hooks.displayLabResearch = {&lab, &LabResearchController::DisplayLabResearch};
  // Written out because the button is a field of the lab's card and not the result of a query
  // method. It is read at each call, so a button that is set later is still found.
  lobby.hooks.guidanceAuthCharmActivateTarget = {&lab, [&lab](std::optional<Rect>& target) {
                                                   const Node* button = lab.authCharmCard.activateButton;
                                                   // A button that exists but is hidden yields no
                                                   // target, so guidance does not point at an empty
                                                   // spot. PointAt above makes no such check and leaves
                                                   // it to the query.
                                                   if (button && button->IsActiveInHierarchy()) {
                                                     target = button->WorldRect();
                                                   }
                                                 }};
  lobby.screens.Attach(Screen::ManaForge, BuildManaForge(lobby));
}

}  // namespace

void AttachForge(ZiboLobbyController& lobby) {
  // The two groups share nothing but the lobby: neither uses a screen that the other has built.
  AttachForgeWorkshops(lobby);
  AttachSpiritStations(lobby);
}

}  // namespace wendle
