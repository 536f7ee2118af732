/*
 * Builds the widget trees of the primal forge window and of its enchant popup, and stores pointers
 * to the parts in their controllers. Control runs one way here: a Build function adds the
 * controller to a holder node, makes the frame, and fills it from top to bottom. Taps come back
 * through HANDLER, which names the controller, so the controller has to exist before the first
 * button. Labels and pictures that depend on a core start with an empty text or path and are
 * written later through the stored pointers. A new widget that the controller uses therefore needs
 * both its node and its assignment here.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/primal/primal_enchant_controller.h"
#include "screens/forge/primal/primal_forge_controller.h"
#include "screens/forge/shared/forge_controls.h"
#include "screens/forge/shared/item_forge_window.h"
#include "widgets/controls/cost_row.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/controls/favourite_star.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float DETAILS_WIDTH = 640;
// Shared by the forge's details and the enchant popup, so a core has the same number of effect
// rows in both.
constexpr int EFFECT_ROWS = 3;
// The row under the main actions names its batch ("Salvage 3 (Common)"): all of its captions share a smaller size, so
// that the batch's stands as large as its neighbour's.
constexpr TextStyle MANAGE_TEXT = Type::Outlined(30);

// Restyles the caption after AddForgeAction has made it. The style belongs to the label and not to
// its words, so a button made with an empty caption can be given its text later. The name and the
// handler are moved on and must not be read again here.
Node& AddManageAction(Node& row, std::string name, std::string_view caption, Tone tone, Handler handler) {
  Node& button = AddForgeAction(row, std::move(name), caption, tone, std::move(handler));
  CaptionOf(*button.Get<Button>()).SetStyle(MANAGE_TEXT);
  return button;
}

// The grade alone would be a bare number under the rarity ("0"), so a caption says what it counts.
Label& AddGradeLine(Node& names, float size) {
  // The row's height follows the text: size 28 gives 36, the height of the rank line above it in
  // the forge, and size 26 gives 34 in the popup.
  Node& line = AddRow(names, "Grade", {.spacing = 8, .align = Align::Left}).Height(size + 8);
  AddLabel(line, "Text_GradeCaption", "Grade", Type::Plain(size, Palette::MUTED));
  // Only the value's label is returned. The caption beside it is fixed and no controller keeps
  // hold of it.
  return AddLabel(line, "Text_Grade", "", Type::Outlined(size)).SetAlign(Align::Left);
}

// Fills the left column: the filters first, then the grid below them. The window is taken by
// non-const reference because AddGrid is called on it.
void AddList(ItemForgeWindow& window, PrimalForgeController& forge) {
  Node& column = *window.listColumn;
  Node& filters = AddRow(column, "Filters", {.spacing = Measure::SMALL_GAP}).Height(72);
  // The controller keeps just the text of each stepper, which RefreshFilterLabels writes. The
  // arrows need no pointer, as their handlers already lead to the controller.
  forge.effectFilterText =
      AddFilterStepper(filters, "Filter_Effect", HANDLER(forge, PrevEffectFilter), HANDLER(forge, NextEffectFilter))
          .text;
  forge.tierFilterText =
      AddFilterStepper(filters, "Filter_Tier", HANDLER(forge, PrevTierFilter), HANDLER(forge, NextTierFilter)).text;
  forge.gradeFilterText =
      AddFilterStepper(filters, "Filter_Grade", HANDLER(forge, PrevGradeFilter), HANDLER(forge, NextGradeFilter)).text;

  // Must come before the three assignments below, which copy the grid's parts out of the window.
  window.AddGrid("Cores", "No primal cores", "Item/PrimalCore");
  forge.scrollView = window.scrollView;
  forge.grid = window.grid;
  forge.emptyNotice = window.emptyNotice;
}

void AddHead(Node& details, PrimalForgeController& forge) {
  Node& head = AddRow(details, "Head", {.spacing = 20}).Height(150);
  forge.rankFrameImage = &AddIcon(head, "Frame", "", 150);
  // The picture is a child of the frame, so it moves and hides with it. At 110 inside 150 it
  // leaves 40 of the frame's width uncovered.
  forge.coreImage = &AddIcon(*forge.rankFrameImage, "Image", "", 110);
  Node& names = AddColumn(head, "Names", {.spacing = 4, .align = Align::Left}).Flex();
  forge.nameText = &AddLabel(names, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Height(52);
  forge.rankText = &AddLabel(names, "Text_Rank", "", Type::Plain(28, Palette::GOLD)).SetAlign(Align::Left).Height(36);
  forge.gradeText = &AddGradeLine(names, 28);
  forge.favouriteStar = AddFavouriteStar(head, "Button_Favourite", HANDLER(forge, ToggleFavouriteSelectedPrimal));
}

// Two rows under one root: the quantity with its cost, then the actions. The root is stored as
// well as the buttons because guidance points at it when the upgrade button itself is not active.
void AddUpgrade(Node& details, PrimalForgeController& forge) {
  forge.upgradeButtonRoot = &AddColumn(details, "Upgrade", {.spacing = 8});
  Node& steps = AddRow(*forge.upgradeButtonRoot, "Quantity", {.spacing = 12}).Height(72);
  // The trailing 1 is the argument handed to MinusQuantity, so one tap asks for a step of one; the
  // plus button does the same with AddQuantity.
  forge.minusButton =
      &AddIconButton(steps, "Button_Minus", "Icons/Minus", Tone::Quiet, HANDLER(forge, MinusQuantity, 1), 68).GetNode();
  forge.quantityText = &AddLabel(steps, "Text_Quantity", "", Type::NUMBER).Width(120);
  forge.addButton =
      &AddIconButton(steps, "Button_Plus", "Icons/Plus", Tone::Quiet, HANDLER(forge, AddQuantity, 1), 68).GetNode();
  AddSpacer(steps);
  forge.cost = AddCostRow(steps, "Cost", "Item/PrimalDust", 250);
  Node& actions =
      AddRow(*forge.upgradeButtonRoot, "Actions", {.spacing = Measure::SMALL_GAP}).Height(FORGE_ACTION_HEIGHT);
  // Enchant and Disenchant are stored one by one because Deselect switches each off by itself,
  // apart from the row that holds them.
  forge.enchantButton =
      &AddForgeAction(actions, "Button_Enchant", "Enchant", Tone::Other, HANDLER(forge, DisplayPrimalEnchant));
  forge.disenchantButton =
      &AddForgeAction(actions, "Button_Disenchant", "Disenchant", Tone::Quiet, HANDLER(forge, InitiateDisenchantItem));
  forge.upgradeButton =
      &AddForgeAction(actions, "Button_Upgrade", "Upgrade", Tone::Confirm, HANDLER(forge, UpgradePrimal));
}

// Puts all the management buttons in one row, and each is stored so that it can be shown or hidden
// alone. Deselect hides the whole row through manageButtonRoot.
void AddManage(Node& details, PrimalForgeController& forge) {
  forge.manageButtonRoot = &AddRow(details, "Manage", {.spacing = Measure::SMALL_GAP}).Height(FORGE_ACTION_HEIGHT + 8);
  Node& row = *forge.manageButtonRoot;
  forge.resetButtons = &AddManageAction(row, "Button_Reset", "Reset", Tone::Quiet, HANDLER(forge, InitiateResetItem));
  forge.resetReturnText = &AddActionReturn(*forge.resetButtons);
  forge.salvageButtons =
      &AddManageAction(row, "Button_Salvage", "Salvage", Tone::Danger, HANDLER(forge, InitiateSalvageItem));
  forge.salvageReturnText = &AddActionReturn(*forge.salvageButtons);
  // Runs the same handler as the plain salvage button but has room for two gains, dust and a
  // crystal with its picture. Guidance accepts whichever of the two is active, the plain one
  // first.
  forge.salvageCrystalButton =
      &AddManageAction(row, "Button_SalvageCrystal", "Salvage", Tone::Danger, HANDLER(forge, InitiateSalvageItem));
  Node& gains = AddRow(*forge.salvageCrystalButton, "Gains", {.spacing = 6}).Dock(Edge::Bottom, 28, {0, 0, 0, 2});
  forge.salvageCrystalDustText = &AddLabel(gains, "Text_Dust", "", Type::Outlined(22, Palette::GREEN));
  forge.salvageCrystalImage = &AddIcon(gains, "Image_Crystal", "", 26);
  forge.salvageCrystalQuantityText = &AddLabel(gains, "Text_Crystal", "", Type::Outlined(22, Palette::GREEN));
  // The caption is left empty because it names the batch. The controller writes it through
  // salvageAllActionText, which points at the label that AddManageAction has already given the
  // smaller style.
  forge.salvageAllButtons =
      &AddManageAction(row, "Button_SalvageAll", "", Tone::Danger, HANDLER(forge, InitiateSalvageAllItem));
  forge.salvageAllActionText = &CaptionOf(*forge.salvageAllButtons->Get<Button>());
  forge.salvageAllReturnText = &AddActionReturn(*forge.salvageAllButtons);
  forge.unequipButton =
      &AddManageAction(row, "Button_Unequip", "Unequip", Tone::Other, HANDLER(forge, AttemptRemoveEquip));
}

// The order of the calls is the order on screen. The spacer between the enchant row and the
// upgrade block takes up the spare height, which keeps the buttons at the lower end.
void AddDetails(const ItemForgeWindow& window, PrimalForgeController& forge) {
  forge.detailsPanel = window.details;
  forge.choosePrompt = window.choosePrompt;
  Node& details = *forge.detailsPanel;
  AddHead(details, forge);
  forge.effectRows = AddDetailRows(details, "Effect", EFFECT_ROWS);
  // A group of one row, of which only that row is kept; front() needs the count to stay at least
  // 1.
  forge.enchantRow = AddDetailRows(details, "EnchantRow", 1).rows.front();
  AddSpacer(details);
  AddUpgrade(details, forge);
  AddManage(details, forge);
}

}  // namespace

// The controller is a component of the holder node, so the returned reference is good only as long
// as that node lives.
PrimalForgeController& BuildPrimalForge(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("PrimalForge");
  auto& forge = holder.Add<PrimalForgeController>();
  forge.lobby = &lobby;

  ItemForgeWindow window = AddItemForgeWindow(
      holder, {"PrimalForgePanel", "Primal Forge", "Choose a core", "Item/PrimalCore", DETAILS_WIDTH},
      HANDLER(forge, CloseForgePanel), HANDLER(forge, DisplayForgeInfoImage));
  // The controller's OnCreated reads the grid, the scroll view and the buttons, so AddList and
  // AddDetails have to fill those fields before it runs.
  forge.forgePanel = window.root;
  AddList(window, forge);
  AddDetails(window, forge);
  return forge;
}

// Hangs on the popup layer, while the forge window hangs on the window layer. The left plate shows
// the core, the right side the crystal chooser and the list of enchants.
PrimalEnchantController& BuildPrimalEnchant(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("PrimalEnchant");
  auto& enchant = holder.Add<PrimalEnchantController>();
  enchant.lobby = &lobby;
  const PanelFrame popup =
      AddPopup(holder, "PrimalEnchantPanel", "Enchant", {.width = 1100, .close = HANDLER(enchant, ClosePanel)});
  enchant.panelRoot = &popup.root;

  Node& row = AddRow(popup.body, "Content", {.spacing = Measure::GAP}).Height(560);
  // Wide enough that a core's name ("Moon Thief Core II") keeps to one line beside its picture.
  Node& core = AddPlate(row, "Core", Plate::Well).GetNode().Width(450).AsColumn({.spacing = 12, .padding = 20});
  // Of the plate's 450, the padding takes 40 and the frame with its gap 146, which leaves 264 for
  // the name; a longer one wraps.
  Node& head = AddRow(core, "Head", {.spacing = 16}).Height(130);
  enchant.rankFrameImage = &AddIcon(head, "Frame", "", 130);
  enchant.coreImage = &AddIcon(*enchant.rankFrameImage, "Image", "", 96);
  Node& names = AddColumn(head, "Names", {.align = Align::Left}).Flex();
  enchant.nameText = &AddLabel(names, "Text_Name", "", Type::Outlined(30)).SetAlign(Align::Left).Wrap();
  enchant.gradeText = &AddGradeLine(names, 26);
  enchant.effectRows = AddDetailRows(core, "Effect", EFFECT_ROWS);
  enchant.enchantRow = AddDetailRows(core, "EnchantRow", 1).rows.front();

  Node& crystal = AddColumn(row, "Crystal", {.spacing = 12}).Flex();
  Node& chooser = AddPlate(crystal, "Chooser", Plate::Card).GetNode().Height(130).AsRow({.spacing = 8, .padding = 12});
  // The arrows are not stored, since the controller has no field for them here; they act through
  // their handlers alone.
  AddIconButton(chooser, "Button_Prev", "Icons/ArrowLeft", Tone::Quiet, HANDLER(enchant, PrevPrimeCrystal), 64);
  enchant.crystalRankFrame = &AddIcon(chooser, "Frame", "", 100);
  enchant.crystalImage = &AddIcon(*enchant.crystalRankFrame, "Image", "", 76);
  Node& texts = AddColumn(chooser, "Texts", {.align = Align::Left}).Flex();
  enchant.crystalNameText = &AddLabel(texts, "Text_Crystal", "", Type::Outlined(28)).SetAlign(Align::Left);
  enchant.crystalQuantityText = &AddLabel(texts, "Text_Quantity", "", Type::NUMBER).SetAlign(Align::Left);
  AddIconButton(chooser, "Button_Next", "Icons/ArrowRight", Tone::Quiet, HANDLER(enchant, NextPrimeCrystal), 64);
  ScrollView& list = AddScrollList(crystal, "Enchants");
  list.GetNode().Flex();
  // Just the empty container is made here, inside the scroll list's content, so rows added to it
  // scroll.
  enchant.enchantRows = &list.Content().AsColumn({.spacing = 8, .padding = 10});

  Node& buttons = AddButtonRow(popup.body);
  AddIconButton(buttons, "Button_Info", "Icons/Info", Tone::Other, HANDLER(enchant, DisplayEnchantInfoImage), 84);
  // Width is set on the button before GetNode, because the controller stores the node and not the
  // button.
  enchant.enchantButton =
      &AddTextButton(buttons, "Button_EnchantItem", "Enchant", Tone::Main, HANDLER(enchant, AttemptEnchantItem))
           .Width(360)
           .GetNode();
  return enchant;
}

}  // namespace wendle
