#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/mana/mana_forge_controller.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/controls/favourite_star.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/items/item_cell.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

using Forge = ManaForgeController;

constexpr float DETAILS_WIDTH = 640;
constexpr float ACTION_HEIGHT = 84;

Label& AddFilter(Node& row, std::string name, Handler prev, Handler next) {
  return *AddCyclicStepper(row, std::move(name), std::move(prev), std::move(next))
              .root->Flex()
              .FindChild("Value/Text_Value")
              ->Get<Label>();
}

void AddList(Node& row, Forge& forge) {
  Node& column = AddColumn(row, "Inventory", {.spacing = Measure::SMALL_GAP}).Flex();
  Node& filters = AddRow(column, "Filters", {.spacing = Measure::SMALL_GAP}).Height(72);
  forge.effectFilterText =
      &AddFilter(filters, "Filter_Effect", HANDLER(forge, PrevEffectFilter), HANDLER(forge, NextEffectFilter));
  forge.colorFilterText =
      &AddFilter(filters, "Filter_Color", HANDLER(forge, PrevColorFilter), HANDLER(forge, NextColorFilter));
  forge.gradeFilterText =
      &AddFilter(filters, "Filter_Grade", HANDLER(forge, PrevGradeFilter), HANDLER(forge, NextGradeFilter));
  forge.scrollView = &AddScrollList(column, "Runes").Flex();
  Node& content = forge.scrollView->Content();
  content.AsGrid({.cell = {ItemCell::SIZE, ItemCell::SIZE}, .spacing = {14, 14}, .padding = 20, .align = Align::Top});
  forge.grid = &content.Add<VirtualizedGridView>();
}

void AddHead(Node& details, Forge& forge) {
  Node& head = AddRow(details, "Head", {.spacing = 20}).Height(150);
  forge.rankBorderImage = &AddIcon(head, "Frame", "", 150);
  forge.coreImage = &AddIcon(*forge.rankBorderImage, "ManaCore", "", 110);
  Node& names = AddColumn(head, "Names", {.spacing = 6, .align = Align::Left}).Flex();
  forge.nameText = &AddLabel(names, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Height(52);
  Node& badges = AddRow(names, "Badges", {.spacing = 10}).Height(50);
  forge.gradeRoot = &AddPlate(badges, "Grade", Plate::Badge).Sized(90, 46).GetNode();
  forge.gradeText = &AddLabel(*forge.gradeRoot, "TextGrade", "", Type::NUMBER).Stretch({6, 0});
  forge.manaTypeImage = &AddIcon(badges, "Mana", "", 46);
  forge.favouriteStar = AddFavouriteStar(head, "FavouriteButton", HANDLER(forge, ToggleFavouriteSelectedMana));
}

void AddTiers(Node& details, Forge& forge) {
  Node& panel = AddColumn(details, "ManaTierPanel", {.spacing = 6});
  for (std::size_t index = 0; index < forge.effectRows.size(); ++index) {
    Node& row = AddPlate(panel, "Mana Tier " + std::to_string(index + 1), Plate::Row)
                    .AsRow({.spacing = 10, .padding = {16, 0}});
    row.Height(58);
    Forge::EffectRow& view = forge.effectRows[index];
    view.root = &row;
    view.typeImage = &AddIcon(row, "EffectIcon", "", 44);
    view.chargeText = &AddLabel(row, "ChargeText", "", Type::Plain(26, Palette::MUTED)).Width(96);
    view.thresholdText = &AddLabel(row, "ThresholdMin", "", Type::NUMBER).Width(50);
    view.effectText =
        &AddLabel(row, "BaseFactor", "", Type::Outlined(28, Palette::GREEN)).SetAlign(Align::Right).Flex();
  }
}

Node& AddAction(Node& parent, std::string name, std::string_view caption, Tone tone, Handler handler) {
  return AddTextButton(parent, std::move(name), caption, tone, std::move(handler))
      .Height(ACTION_HEIGHT)
      .Flex()
      .GetNode();
}

Label& AddReturn(Node& button) {
  return AddLabel(button, "Text_Return", "", Type::Outlined(22, Palette::GREEN)).Dock(Edge::Bottom, 26, {0, 0, 0, 4});
}

void AddActions(Node& details, Forge& forge) {
  Node& manage = AddColumn(details, "ManageButtonGroup", {.spacing = 10});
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
  forge.costText = &AddLabel(cost, "Text_SlotCount", "", Type::NUMBER).Stretch({62, 0, 16, 0});

  Node& actions = AddRow(manage, "Actions", {.spacing = Measure::SMALL_GAP}).Height(ACTION_HEIGHT + 8);
  forge.upgradeRoot = &AddAction(actions, "Button_Upgrade", "Upgrade", Tone::Confirm, HANDLER(forge, UpgradeItem));
  forge.upgradeActionText = &CaptionOf(*forge.upgradeRoot->Get<Button>());
  forge.resetRoot = &AddAction(actions, "Button_Reset", "Reset", Tone::Quiet, HANDLER(forge, ResetItem));
  forge.resetReturnText = &AddReturn(*forge.resetRoot);
  forge.salvageRoot = &AddAction(actions, "Button_Salvage", "Salvage", Tone::Danger, HANDLER(forge, SalvageItem));
  forge.salvageReturnText = &AddReturn(*forge.salvageRoot);
  forge.unequipRoot = &AddAction(actions, "Button_Unequip", "Unequip", Tone::Other, HANDLER(forge, AttemptRemoveEquip));
}

void AddDetails(Node& row, Forge& forge) {
  Node& side = AddPlate(row, "ManaGroupRight", Plate::Well).GetNode().Width(DETAILS_WIDTH);
  forge.detailsRoot = &AddColumn(side, "ManaCoreNode", {.spacing = 14, .padding = {24, 22}}).Stretch();
  Node& details = *forge.detailsRoot;
  AddHead(details, forge);
  AddTiers(details, forge);
  AddSpacer(details);
  AddActions(details, forge);
  forge.choosePrompt = &AddNotice(side, "No mana rune to show", "Item/ManaCore");
}

}  // namespace

ManaForgeController& BuildManaForge(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("ManaForge");
  auto& forge = holder.Add<ManaForgeController>();
  forge.lobby = &lobby;

  const PanelFrame window = AddWindow(holder, "ManaForgePanel", "Rune Forge", HANDLER(forge, HideForgePanel));
  forge.manaForgePanel = &window.root;
  AddIconButton(window.frame, "Button_Info", "Icons/Info", Tone::Other, HANDLER(forge, DisplayForgeInfoImage), 72)
      .Anchor(Align::TopRight, {-150, -30});
  Node& row = AddRow(window.body, "Content", {.spacing = Measure::GAP}).Stretch();
  AddList(row, forge);
  AddDetails(row, forge);
  forge.PrepareBusyLooks();
  return forge;
}

}  // namespace wendle
