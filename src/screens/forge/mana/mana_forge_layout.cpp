/*
 * Builds the node tree of the mana-rune forge and hands the controller a pointer to each widget it
 * later writes to or switches on and off. BuildManaForge adds the controller to a holder node
 * under the lobby's window layer, has the shared forge window made there, then fills that window's
 * list column and its details. Labels and pictures that depend on the selection start empty, and
 * the controller fills them when a core is selected. The buttons are bound to controller methods
 * as they are made, so the controller has to exist before them. PrepareBusyLooks comes last, since
 * it uses the grid and the action buttons stored by the earlier steps.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/mana/mana_forge_controller.h"
#include "screens/forge/shared/forge_controls.h"
#include "screens/forge/shared/item_forge_window.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/controls/favourite_star.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

using Forge = ManaForgeController;

// The head has to fit in this: the picture takes 150 with a gap of 20 after it, and the row of
// tier badges needs 140 + 8 + 150 = 298 of what is left beside the star.
constexpr float DETAILS_WIDTH = 640;

// Of each stepper only the text label is kept, for RefreshFilterLabels to write. The arrows go
// through StepFilter, which rebuilds the list.
void AddList(ItemForgeWindow& window, Forge& forge) {
  Node& filters = AddRow(*window.listColumn, "Filters", {.spacing = Measure::SMALL_GAP}).Height(72);
  forge.effectFilterText =
      AddFilterStepper(filters, "Filter_Effect", HANDLER(forge, PrevEffectFilter), HANDLER(forge, NextEffectFilter))
          .text;
  forge.colorFilterText =
      AddFilterStepper(filters, "Filter_Color", HANDLER(forge, PrevColorFilter), HANDLER(forge, NextColorFilter)).text;
  forge.gradeFilterText =
      AddFilterStepper(filters, "Filter_Grade", HANDLER(forge, PrevGradeFilter), HANDLER(forge, NextGradeFilter)).text;
  window.AddGrid("Runes", "No mana runes", "Item/ManaCore");
  // PrepareBusyLooks initializes the grid with this scroll view, so both pointers must be set
  // before it runs.
  forge.scrollView = window.scrollView;
  forge.grid = window.grid;
}

// A pill that names one thing about the selected rune; its text is written with the selection.
Label& AddBadge(Node& parent, std::string name, std::string text, float width) {
  // The label has to stay a direct child of the pill: the controller shows and hides a badge
  // through the parent of its text.
  Node& badge = AddPlate(parent, std::move(name), Plate::Pill).Sized(width, 38).GetNode();
  return AddLabel(badge, std::move(text), "", Type::Plain(24, Palette::TEXT)).ShrinkTo(14).Stretch({10, 0});
}

void AddHead(Node& details, Forge& forge) {
  Node& head = AddRow(details, "Head", {.spacing = 20}).Height(150);
  forge.rankBorderImage = &AddIcon(head, "Frame", "", 150);
  // The core's picture is a child of the frame, 110 inside 150, so the rank border stays visible
  // around it.
  forge.coreImage = &AddIcon(*forge.rankBorderImage, "ManaCore", "", 110);
  Node& names = AddColumn(head, "Names", {.spacing = 6, .align = Align::Left}).Flex();
  // Long names shrink rather than run under the star; none grows past the heading size.
  forge.nameText = &AddLabel(names, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).ShrinkTo(22).Height(48);
  Node& badges = AddRow(names, "Badges", {.spacing = 8, .align = Align::Left}).Height(44);
  // The plate is kept apart from its text because the whole badge is hidden for a core of grade 0.
  forge.gradeRoot = &AddPlate(badges, "Grade", Plate::Badge).Sized(84, 42).GetNode();
  forge.gradeText = &AddLabel(*forge.gradeRoot, "TextGrade", "", Type::NUMBER).ShrinkTo(16).Stretch({6, 0});
  forge.manaColorText = &AddBadge(badges, "Badge_ManaColor", "Text_ManaColor", 96);
  Node& tiers = AddRow(names, "Tiers", {.spacing = 8, .align = Align::Left}).Height(40);
  forge.chargeTiersText = &AddBadge(tiers, "Badge_ChargeTiers", "Text_ChargeTiers", 140);
  forge.activeTiersText = &AddBadge(tiers, "Badge_ActiveTiers", "Text_ActiveTiers", 150);
  forge.favouriteStar = AddFavouriteStar(head, "FavouriteButton", HANDLER(forge, ToggleFavouriteSelectedMana));
}

void AddTiers(Node& details, Forge& forge) {
  Node& panel = AddColumn(details, "ManaTierPanel", {.spacing = 6});
  // The number of rows follows the size of effectRows. Node names count from 1, so index 0 becomes
  // "Mana Tier 1".
  for (std::size_t index = 0; index < forge.effectRows.size(); ++index) {
    Node& row = AddPlate(panel, "Mana Tier " + std::to_string(index + 1), Plate::Row)
                    .AsRow({.spacing = 10, .padding = {16, 0}});
    row.Height(58);
    Forge::EffectRow& view = forge.effectRows[index];
    view.root = &row;
    view.typeImage = &AddIcon(row, "EffectIcon", "", 44);
    view.chargeText = &AddLabel(row, "ChargeText", "", Type::Plain(26, Palette::MUTED)).Width(96);
    view.thresholdText = &AddLabel(row, "ThresholdMin", "", Type::NUMBER).Width(50);
    // The icon, the two fixed texts and the three gaps take 44 + 96 + 50 + 30 = 220 before
    // padding; the effect text gets the rest of the row.
    view.effectText =
        &AddLabel(row, "BaseFactor", "", Type::Outlined(28, Palette::GREEN)).SetAlign(Align::Right).Flex();
  }
}

void AddActions(Node& details, Forge& forge) {
  Node& manage = AddColumn(details, "ManageButtonGroup", {.spacing = 10});
  // The quantity row and the action row share this parent, so one switch hides them both when
  // there is no usable selection.
  forge.manageButtonRoot = &manage;
  Node& steps = AddRow(manage, "QuantityCount", {.spacing = 12}).Height(72);
  forge.quantityRoot = &steps;
  forge.minusButton =
      &AddIconButton(steps, "Button_Minus", "Icons/Minus", Tone::Quiet, HANDLER(forge, MinusQuantity, 1), 68).GetNode();
  forge.quantityText = &AddLabel(steps, "Text_Qty", "", Type::NUMBER).Width(110);
  forge.addButton =
      &AddIconButton(steps, "Button_Plus", "Icons/Plus", Tone::Quiet, HANDLER(forge, AddQuantity, 1), 68).GetNode();
  AddSpacer(steps);
  Node& cost = AddPlate(steps, "Cost", Plate::Pill).Sized(250, 60);
  AddIcon(cost, "Icon", "Item/ManaDust", 50).Anchor(Align::Left, {6, 0});
  // The left inset of 62 keeps the number clear of the icon: 6 of offset, 50 of picture and 6 of
  // gap.
  forge.costText = &AddLabel(cost, "Text_SlotCount", "", Type::NUMBER).Stretch({62, 0, 16, 0});

  Node& actions = AddRow(manage, "Actions", {.spacing = Measure::SMALL_GAP}).Height(FORGE_ACTION_HEIGHT + 8);
  forge.upgradeRoot = &AddForgeAction(actions, "Button_Upgrade", "Upgrade", Tone::Confirm, HANDLER(forge, UpgradeItem));
  forge.upgradeActionText = &CaptionOf(*forge.upgradeRoot->Get<Button>());
  forge.resetRoot = &AddForgeAction(actions, "Button_Reset", "Reset", Tone::Quiet, HANDLER(forge, ResetItem));
  forge.resetReturnText = &AddActionReturn(*forge.resetRoot);
  forge.salvageRoot = &AddForgeAction(actions, "Button_Salvage", "Salvage", Tone::Danger, HANDLER(forge, SalvageItem));
  forge.salvageReturnText = &AddActionReturn(*forge.salvageRoot);
  forge.unequipRoot =
      &AddForgeAction(actions, "Button_Unequip", "Unequip", Tone::Other, HANDLER(forge, AttemptRemoveEquip));
}

void AddDetails(ItemForgeWindow& window, Forge& forge) {
  // RefreshSelectedManaCore shows exactly one of these two at a time.
  forge.detailsRoot = window.details;
  forge.choosePrompt = window.choosePrompt;
  Node& details = *window.details;
  AddHead(details, forge);
  AddTiers(details, forge);
  AddSpacer(details);
  AddActions(details, forge);
}

}  // namespace

ManaForgeController& BuildManaForge(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("ManaForge");
  auto& forge = holder.Add<ManaForgeController>();
  // The handlers reach popups and messages through this pointer, so it is set before any button
  // exists.
  forge.lobby = &lobby;

  ItemForgeWindow window = AddItemForgeWindow(holder,
                                              {.panel = "ManaForgePanel",
                                               .title = "Rune Forge",
                                               .prompt = "No mana rune to show",
                                               .icon = "Item/ManaCore",
                                               .detailsWidth = DETAILS_WIDTH},
                                              HANDLER(forge, HideForgePanel), HANDLER(forge, DisplayForgeInfoImage));
  forge.manaForgePanel = window.root;
  AddList(window, forge);
  AddDetails(window, forge);
  forge.PrepareBusyLooks();
  return forge;
}

}  // namespace wendle
