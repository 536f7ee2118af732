/*
 * Builds the scroll forge window and stores its parts in the controller, which fills and switches
 * them later. The left column holds the tabs, the two filters and the grid; the details hold the
 * scroll, the possible merge results, the skill preview and the buttons. Blocks for owned scrolls
 * and for merges are all built once into the same details column, each under its own root, so that
 * switching between them means showing and hiding roots. Handlers carry an index or a level as
 * their argument, and these must agree with the order in which the buttons are pushed into the
 * controller's vectors.
 */
#include "base/format.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/scroll/scroll_forge_controller.h"
#include "screens/forge/shared/forge_controls.h"
#include "screens/forge/shared/item_forge_window.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float DETAILS_WIDTH = 660;
// Six views of 92 with five gaps of 8 take 592, which fits the details' width of 660; a seventh
// would need 692.
constexpr int RESULT_VIEWS = 6;

void AddList(ItemForgeWindow& window, ScrollForgeController& forge) {
  Node& column = *window.listColumn;
  Node& tabs = AddRow(column, "Tabs", {.spacing = Measure::SMALL_GAP, .align = Align::Left}).Height(72);
  // The arguments 0 and 1 are OWNED_TAB and CRAFT_TAB, and the tabs are pushed in that order, so a
  // tab's place in the vector is also its mode.
  forge.tabs.push_back(&AddTab(tabs, "Tab_Owned", "Scrolls", HANDLER(forge, SelectModeType, 0)).Width(240));
  forge.tabs.push_back(&AddTab(tabs, "Tab_Craft", "Merge", HANDLER(forge, SelectModeType, 1)).Width(240));
  AddSpacer(tabs);
  AddIconButton(tabs, "Button_MergeInfo", "Icons/Question", Tone::Other, HANDLER(forge, DisplayMergeScrollInfoImage),
                64);
  // The filters have a root of their own, so they can be hidden without touching the tabs.
  forge.filterPanel = &AddRow(column, "Filters", {.spacing = Measure::SMALL_GAP}).Height(64);
  forge.classFilter = AddFilterStepper(*forge.filterPanel, "Filter_Class", HANDLER(forge, PrevClassFilter),
                                       HANDLER(forge, NextClassFilter));
  forge.typeFilter = AddFilterStepper(*forge.filterPanel, "Filter_Part", HANDLER(forge, PrevTypeFilter),
                                      HANDLER(forge, NextTypeFilter));
  // Runs before the grid's pointers are copied out of the window below.
  window.AddGrid("Scrolls", "No morph scrolls", "Item/MorphScroll");
  forge.scrollView = window.scrollView;
  forge.grid = window.grid;
  forge.emptyNotice = window.emptyNotice;
}

void AddSkill(Node& details, ScrollForgeController& forge) {
  forge.skillInfoRoot = &AddColumn(details, "SkillInfo", {.spacing = 8});
  forge.preview = AddSkillPreview(*forge.skillInfoRoot);
  Node& levels = AddRow(*forge.skillInfoRoot, "Levels", {.spacing = 4}).Height(52);
  // Levels count from 1 but the vector from 0: the button for level 3 sends 3 to SelectLevel and
  // lies at levelChoices[2].
  for (int level = 1; level <= ScrollForgeController::HIGHEST_PREVIEW_LEVEL; ++level) {
    Button& choice =
        AddTab(levels, Format("Level_{0}", level), Format("{0}", level), HANDLER(forge, SelectLevel, level));
    // The ten buttons share the row equally. Nine gaps of 4 take 36 of at most 660, so each is
    // about 62 wide at best.
    choice.GetNode().Flex();
    // Ten share the row: a narrow margin lets "10" stand as large as the single digits.
    CaptionOf(choice).Stretch({4, 0});
    forge.levelChoices.push_back(&choice);
  }
}

void AddResults(Node& details, ScrollForgeController& forge) {
  forge.craftScrollBaseRoot = &AddColumn(details, "Results", {.spacing = 6});
  forge.craftScrollTitleText =
      &AddLabel(*forge.craftScrollBaseRoot, "Text_ResultTitle", "", Type::Plain(26, Palette::MUTED));
  Node& row = AddRow(*forge.craftScrollBaseRoot, "Parts", {.spacing = 8, .align = Align::Center}).Height(110);
  for (int index = 0; index < RESULT_VIEWS; ++index) {
    // The index sent on a tap is the view's own place in forge.results, so the views must be
    // pushed in loop order.
    Button& choice = AddTab(row, Format("Result_{0}", index), "", HANDLER(forge, SelectScrollBase, index));
    choice.GetNode().Sized(92, 110);
    // The picture and the chance are children of the button, so hiding the button's node hides the
    // whole result.
    ScrollResultView view{.root = &choice};
    // The part stands above its chance, which runs along the lower edge.
    view.partImage = &AddIcon(choice.GetNode(), "Image_Part", "", 62).At({0, 14});
    view.chanceText = &AddLabel(choice.GetNode(), "Text_Chance", "", Type::Outlined(22, Palette::GOLD))
                           .Dock(Edge::Bottom, 28, {0, 0, 0, 6});
    forge.results.push_back(view);
  }
}

// Adds three blocks with separate roots: the Spirit Forge hint, the merge with its costs, and the
// salvage. RefreshMergeButtons shows the merge block and hides the salvage one, so neither may be
// nested in the other.
void AddButtons(Node& details, ScrollForgeController& forge) {
  forge.craftWithZiboRoot = &AddPlate(details, "CraftWithZibo", Plate::Card).GetNode().Height(120);
  AddLabel(*forge.craftWithZiboRoot, "Text_Hint", "This scroll is made from a creature's part in the Spirit Forge.",
           Type::Plain(26, Palette::MUTED))
      .Wrap()
      .Stretch({24, 12});

  forge.craftButtonRoot = &AddColumn(details, "Craft", {.spacing = 8});
  Node& costs = AddRow(*forge.craftButtonRoot, "Costs", {.spacing = Measure::SMALL_GAP}).Height(64);
  // Both rows are stored because RefreshMergeButtons writes the owned and needed amounts into them
  // and enables the merge only if neither is short.
  forge.dustCost = AddCostRow(costs, "DustCost", "Item/SpiritDust", 260);
  forge.shardCost = AddCostRow(costs, "ShardCost", "Item/Shard", 300);
  forge.craftButton =
      &AddTextButton(*forge.craftButtonRoot, "Button_Merge", "Merge", Tone::Main, HANDLER(forge, InitiateMergeScroll))
           .Height(FORGE_ACTION_HEIGHT)
           .GetNode();

  forge.manageButtonRoot = &AddRow(details, "Manage", {.spacing = Measure::SMALL_GAP}).Height(FORGE_ACTION_HEIGHT);
  forge.salvageButton = &AddTextButton(*forge.manageButtonRoot, "Button_Salvage", "Salvage", Tone::Danger,
                                       HANDLER(forge, InitiateSalvageScroll))
                             .Flex()
                             .GetNode();
}

// The calls run in the order of the blocks on screen, with the spacer holding the buttons at the
// lower end whichever blocks above are shown.
void AddDetails(const ItemForgeWindow& window, ScrollForgeController& forge) {
  forge.detailsPanel = window.details;
  forge.choosePrompt = window.choosePrompt;
  Node& details = *forge.detailsPanel;
  forge.scrollInfoRoot = &AddRow(details, "ScrollInfo", {.spacing = 16}).Height(100);
  Picture& frame = AddPlate(*forge.scrollInfoRoot, "Frame", Plate::Card);
  frame.GetNode().Sized(100, 100);
  forge.scrollImage = &AddIcon(frame, "Image", "", 80);
  forge.scrollNameText =
      &AddLabel(*forge.scrollInfoRoot, "Text_Scroll", "", Type::Outlined(32)).SetAlign(Align::Left).Flex();
  AddResults(details, forge);
  AddSkill(details, forge);
  AddSpacer(details);
  AddButtons(details, forge);
}

}  // namespace

ScrollForgeController& BuildScrollForge(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("ScrollForge");
  // Made before the window, since the close handler and those in AddList and AddDetails refer to
  // it.
  auto& forge = holder.Add<ScrollForgeController>();
  forge.lobby = &lobby;
  ItemForgeWindow window = AddItemForgeWindow(
      holder, {"ScrollForgePanel", "Scroll Forge", "Choose a scroll", "Item/MorphScroll", DETAILS_WIDTH},
      HANDLER(forge, CloseForgePanel));
  forge.forgePanel = window.root;
  AddList(window, forge);
  AddDetails(window, forge);
  return forge;
}

}  // namespace wendle
