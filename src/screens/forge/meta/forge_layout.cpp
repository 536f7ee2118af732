/*
 * Builds the node tree of the meta-crystal forge once and hands the created widgets to the
 * controller through its public fields. BuildMetaForge creates the controller first, because the
 * button handlers are bound to it, then the shared window, then the list side and the details
 * side. Pictures and texts that depend on the selection start empty and are filled by the
 * controller later. The three action blocks are all created here, one under the other, and their
 * roots are stored so that they can be switched on and off separately.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/meta/forge_controller.h"
#include "screens/forge/shared/forge_controls.h"
#include "screens/forge/shared/item_forge_window.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float DETAILS_WIDTH = 660;
// The rows are created once with the panel, so these counts set how many traits and specials the
// details have room for.
constexpr int TRAIT_ROWS = 4;
constexpr int SPECIAL_ROWS = 2;

// The order of the two push_back calls matters, since the controller treats a button's position in
// tabs as its tab number. The 0 and 1 given to the handlers are OWNED_TAB and CRAFT_TAB.
void AddTabs(Node& column, ForgeController& forge) {
  Node& tabs = AddRow(column, "Tabs", {.spacing = Measure::SMALL_GAP, .align = Align::Left}).Height(72);
  forge.tabs.push_back(&AddTab(tabs, "Tab_Owned", "Crystals", HANDLER(forge, SelectModeType, 0)).Width(240));
  forge.tabs.push_back(&AddTab(tabs, "Tab_Craft", "Craft", HANDLER(forge, SelectModeType, 1)).Width(240));
  AddSpacer(tabs);
  AddIconButton(tabs, "Button_TraitInfo", "Icons/Question", Tone::Other, HANDLER(forge, DisplayTraitInfoImage), 64);
}

// Both filter rows hang under filterPanel, so BuildList can hide them on the craft tab with a
// single SetActive.
void AddFilters(Node& column, ForgeController& forge) {
  forge.filterPanel = &AddColumn(column, "Filters", {.spacing = 8});
  Node& steppers = AddRow(*forge.filterPanel, "Steppers", {.spacing = Measure::SMALL_GAP}).Height(64);
  forge.effectFilter =
      AddFilterStepper(steppers, "Filter_Effect", HANDLER(forge, PrevEffectFilter), HANDLER(forge, NextEffectFilter));
  forge.typeFilter =
      AddFilterStepper(steppers, "Filter_Type", HANDLER(forge, PrevTypeFilter), HANDLER(forge, NextTypeFilter));
  // Left empty here. RefreshTabsAndFilters adds one button per grade and destroys the row's
  // children before it rebuilds them, so nothing else should be placed in this row.
  forge.gradeRow = &AddRow(*forge.filterPanel, "Grades", {.spacing = 6}).Height(56);
}

// The three window pointers are copied after AddGrid has been called. Copying them earlier would
// risk handing the controller pointers that are not filled yet.
void AddList(ItemForgeWindow& window, ForgeController& forge) {
  AddTabs(*window.listColumn, forge);
  AddFilters(*window.listColumn, forge);
  window.AddGrid("Crystals", "No meta crystals", "Item/MetaCrystal");
  forge.scrollView = window.scrollView;
  forge.grid = window.grid;
  forge.emptyNotice = window.emptyNotice;
}

// SelectMeta and SelectMetaBase both write to these widgets, so the head has to suit an owned
// crystal as well as a kind that is not owned.
void AddHead(Node& details, ForgeController& forge) {
  Node& head = AddRow(details, "Head", {.spacing = 20}).Height(140);
  Picture& frame = AddPlate(head, "Frame", Plate::Card);
  frame.GetNode().Sized(140, 140);
  forge.metaImage = &AddIcon(frame, "Image", "", 110);
  // A child of the same frame as the large image and added after it, as a 44 unit badge in the
  // lower right corner of the 140 unit plate.
  forge.affinityImage = &AddIcon(frame, "Affinity", "", 44).Anchor(Align::BottomRight, {6, 6});
  Node& names = AddColumn(head, "Names", {.spacing = 4, .align = Align::Left}).Flex();
  forge.nameText = &AddLabel(names, "Text_Name", "", Type::Outlined(34)).SetAlign(Align::Left).Wrap();
  forge.rankText = &AddLabel(names, "Text_Rank", "", Type::Plain(28, Palette::GOLD)).SetAlign(Align::Left).Height(36);
  forge.favouriteStar = AddFavouriteStar(head, "Button_Favourite", HANDLER(forge, ToggleFavouriteSelectedMeta));
}

void AddCraft(Node& details, ForgeController& forge) {
  forge.craftButtonRoot = &AddColumn(details, "Craft", {.spacing = 8});
  Node& costs = AddRow(*forge.craftButtonRoot, "Costs", {.spacing = Measure::SMALL_GAP}).Height(64);
  // Created without a picture, unlike the shard row beside it, whose icon is the same for all
  // crystals.
  forge.essenceCost = AddCostRow(costs, "EssenceCost", "", 260);
  forge.shardCost = AddCostRow(costs, "ShardCost", "Item/Shard", 300);
  forge.craftButton =
      &AddForgeAction(*forge.craftButtonRoot, "Button_Craft", "Craft", Tone::Main, HANDLER(forge, CraftMeta));
}

// The block for crafting several at once. The row of steps takes 4 x 96 for the buttons, 100 for
// the number and 4 x 10 for the gaps, 524 in all, which stays below DETAILS_WIDTH.
void AddEssenceCraft(Node& details, ForgeController& forge) {
  forge.essenceCraftButtonRoot = &AddColumn(details, "EssenceCraft", {.spacing = 8});
  Node& steps = AddRow(*forge.essenceCraftButtonRoot, "Quantity", {.spacing = 10, .align = Align::Center}).Height(72);
  // Captures the row by reference, which holds because the lambda is used only inside this
  // function. It returns the node, not the button, as the controller's fields and the busy looks
  // work on nodes.
  const auto step = [&steps](std::string name, std::string_view caption, Handler handler) {
    return &AddTextButton(steps, std::move(name), caption, Tone::Quiet, std::move(handler)).Sized(96, 68).GetNode();
  };
  // Both minus buttons pass a positive amount, 10 or 1. The direction comes from calling
  // MinusQuantity instead of AddQuantity, so a negative number here would turn it round.
  forge.minusTenButton = step("Button_MinusTen", "-10", HANDLER(forge, MinusQuantity, 10));
  forge.minusOneButton = step("Button_MinusOne", "-1", HANDLER(forge, MinusQuantity, 1));
  // Added between the minus and the plus buttons because the row lays its children out in the
  // order of creation.
  forge.quantityText = &AddLabel(steps, "Text_Quantity", "", Type::NUMBER).Width(100);
  forge.addOneButton = step("Button_AddOne", "+1", HANDLER(forge, AddQuantity, 1));
  forge.addTenButton = step("Button_AddTen", "+10", HANDLER(forge, AddQuantity, 10));
  Node& costs = AddRow(*forge.essenceCraftButtonRoot, "Costs", {.spacing = Measure::SMALL_GAP}).Height(64);
  forge.fragmentCost = AddCostRow(costs, "FragmentCost", "Item/MetaFragment", 260);
  forge.fragmentShardCost = AddCostRow(costs, "FragmentShardCost", "Item/Shard", 300);
  forge.essenceCraftButton = &AddForgeAction(*forge.essenceCraftButtonRoot, "Button_EssenceCraft", "Craft", Tone::Main,
                                             HANDLER(forge, CraftMeta));
}

// The block for an owned crystal: the upgrade preview with its costs on top, the salvage, unequip
// and upgrade buttons below.
void AddManage(Node& details, ForgeController& forge) {
  forge.manageButtonRoot = &AddColumn(details, "Manage", {.spacing = 8});
  // The icons, the arrow and the two costs take 60 + 36 + 60 + 150 + 240, and four gaps of 10
  // bring that to 586 of the 660 units. Widening a cost row has to stay within what is left.
  forge.upgradeStatsRoot = &AddRow(*forge.manageButtonRoot, "UpgradeStats", {.spacing = 10}).Height(64);
  Node& stats = *forge.upgradeStatsRoot;
  forge.oldMetaImage = &AddIcon(stats, "Image_Old", "", 60);
  AddIcon(stats, "Arrow", "Icons/ArrowRight", 36);
  forge.newMetaImage = &AddIcon(stats, "Image_New", "", 60);
  forge.upgradeEssenceCost = AddCostRow(stats, "UpgradeEssenceCost", "", 150);
  forge.upgradeShardCost = AddCostRow(stats, "UpgradeShardCost", "Item/Shard", 240);
  Node& buttons =
      AddRow(*forge.manageButtonRoot, "Buttons", {.spacing = Measure::SMALL_GAP}).Height(FORGE_ACTION_HEIGHT + 8);
  // Salvage and upgrade each get a flexible column of their own, so either can be hidden as a
  // whole. The unequip button sits in the row directly and is its own root.
  forge.salvageButtonRoot = &AddColumn(buttons, "Salvage").Flex();
  forge.salvageButton = &AddForgeAction(*forge.salvageButtonRoot, "Button_Salvage", "Salvage", Tone::Danger,
                                        HANDLER(forge, InitiateSalvageMeta));
  // The gain is a child of the salvage button, docked to its lower edge, so it disappears with the
  // button and needs no switching of its own.
  Node& gain =
      AddRow(*forge.salvageButton, "Gain", {.spacing = 4, .align = Align::Center}).Dock(Edge::Bottom, 26, {0, 0, 0, 2});
  forge.salvageEssenceImage = &AddIcon(gain, "Image_Essence", "", 24);
  forge.salvageGainText = &AddLabel(gain, "Text_Gain", "", Type::Outlined(22, Palette::GREEN));
  forge.unequipButton =
      &AddForgeAction(buttons, "Button_Unequip", "Unequip", Tone::Other, HANDLER(forge, AttemptRemoveEquip));
  forge.upgradeButtonRoot = &AddColumn(buttons, "Upgrade").Flex();
  forge.upgradeButton = &AddForgeAction(*forge.upgradeButtonRoot, "Button_Upgrade", "Upgrade", Tone::Confirm,
                                        HANDLER(forge, UpgradeMeta));
  // Docked inside the upgrade button in the same way as the salvage gain, with the same height of
  // 26.
  forge.successRateText = &AddLabel(*forge.upgradeButton, "Text_Rate", "", Type::Outlined(22, Palette::GOLD))
                               .Dock(Edge::Bottom, 26, {0, 0, 0, 2});
}

// The order of the calls is the order from top to bottom. The spacer takes up the free height
// between the trait rows and the action blocks.
void AddDetails(const ItemForgeWindow& window, ForgeController& forge) {
  forge.detailsPanel = window.details;
  forge.choosePrompt = window.choosePrompt;
  Node& details = *forge.detailsPanel;
  AddHead(details, forge);
  forge.traitRows = AddDetailRows(details, "Trait", TRAIT_ROWS);
  forge.specialRows = AddDetailRows(details, "Special", SPECIAL_ROWS);
  AddSpacer(details);
  AddCraft(details, forge);
  AddEssenceCraft(details, forge);
  AddManage(details, forge);
}

}  // namespace

// The controller sits on the holder and not on the panel, so hiding forgePanel does not switch off
// the controller's own node. The returned reference belongs to the holder node, which lives under
// the lobby's window layer.
ForgeController& BuildMetaForge(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("MetaForge");
  auto& forge = holder.Add<ForgeController>();
  forge.lobby = &lobby;

  ItemForgeWindow window = AddItemForgeWindow(
      holder, {"MetaForgePanel", "Meta Forge", "Choose a crystal", "Item/MetaCrystal", DETAILS_WIDTH},
      HANDLER(forge, CloseForgePanel), HANDLER(forge, DisplayForgeInfoImage));
  forge.forgePanel = window.root;
  AddList(window, forge);
  AddDetails(window, forge);
  return forge;
}

}  // namespace wendle
