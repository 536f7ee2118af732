/*
 * Builds the scouting window, the card for one session and the popup in which a creature is
 * chosen. Nodes are created from code, and pointers to the ones that change later are stored in
 * the fields of the panel, row or picker that owns them. Each controller is therefore added to its
 * node before the parts are built, since those parts fill its fields and bind their buttons to it.
 * Texts that depend on data start empty. BuildLandExplore makes the window and its popups once,
 * while BuildLandExploreNode makes a single card under whatever parent it is given.
 */
#include "engine/ui/fade_group.h"
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/explore/index/accessories_index_popup_controller.h"
#include "screens/explore/index/land_drop_index_popup_controller.h"
#include "screens/explore/index/land_scout_index_popup_controller.h"
#include "screens/explore/map/land_explore_map_controller.h"
#include "screens/explore/sessions/land_explore_controller.h"
#include "screens/explore/sessions/land_explore_node_controller.h"
#include "screens/explore/sessions/land_explore_zibo_select_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Has to hold two actions side by side: less 16 of padding at each side, 388 remain, and two
// buttons of 186 with a gap of 12 take 384. Change this, ACTION and the grid's spacing together.
constexpr float CARD_WIDTH = 420;
// Used for both the creature's area and the figure inside it, so the two stay equal.
constexpr float FIGURE_HEIGHT = 150;
constexpr Vec2 ACTION{186, 76};
// Two actions share a line of the card: their captions keep one size, with a smaller icon than a full button's.
constexpr TextStyle ACTION_TEXT = Type::Outlined(28);
// Sets the icon's size and, through AddAction, where the caption begins.
constexpr float ACTION_ICON = 44;

// On the button's corner. The buttons of a card stand close beside and below each other, so their costs are smaller
// and stand out less, clear of the short captions all the same.
Label& AddCost(Node& button) { return AddCornerBadge(button, "Cost", {46, 30}, Vec2{14, 16}); }

// Returns the node, not the button, because the row's fields hold nodes to show and hide. The name
// and the handler are moved into the button and must not be used afterwards.
Node& AddAction(Node& column, std::string name, std::string_view caption, Tone tone, Handler handler,
                std::string_view icon = {}) {
  Button& button = AddTextButton(column, std::move(name), caption, tone, std::move(handler), icon);
  // The "Icon" child is looked up only when an icon was asked for, since the result is
  // dereferenced at once.
  if (!icon.empty()) button.GetNode().FindChild("Icon")->Anchor(Align::Left, {14, 6}, {ACTION_ICON, ACTION_ICON});
  // With an icon the caption starts at 20 + 44 = 64; the icon covers 14 to 58, which leaves a gap
  // of 6. Without one it starts at 12. The inset of 12 at the bottom moves the caption's middle by
  // 6, the same amount as the icon's offset.
  CaptionOf(button).SetStyle(ACTION_TEXT).Stretch({icon.empty() ? 12 : 20 + ACTION_ICON, 0, 12, 12});
  return button.GetNode();
}

// Returns only the value label, the one part that changes. The icon covers 6 to 48, so the text
// begins at 50. Flex lets the pills of a row share its width.
Label& AddStatPill(Node& row, std::string name, std::string_view icon) {
  Picture& pill = AddPlate(row, std::move(name), Plate::Pill);
  pill.Flex().Height(52);
  AddIcon(pill, "Icon", icon, 42).Anchor(Align::Left, {6, 0});
  return AddLabel(pill, "Text_Value", "", Type::CAPTION).Stretch({50, 0, 8, 0});
}

void AddLandArea(Node& card, LandExploreNodeController& row) {
  Picture& area = AddPlate(card, "LandArea", Plate::Well);
  // The parts below are fitted to this height: the art gets 150 - 8 - 60 = 82, enough for the icon
  // of 76, and the status pill with its margin takes 58 of the 60 left free under it.
  area.Height(150);
  // The land's picture, or the faint map of an empty slot, stands whole above the name.
  Node& art = area.GetNode().AddChild("Art").Stretch({10, 8, 10, 60});
  // The faint icon and the land's mask are siblings filling the same space, so one can be hidden
  // while the other shows.
  row.backdrop = &AddIcon(art, "Backdrop", "Icons/Explore", 76).GetNode();
  row.backdrop->Add<FadeGroup>().alpha = 0.3f;
  // The picture is a child of the mask, so hiding the mask hides the picture too.
  row.landMask = &art.AddChild("LandMask").Stretch();
  row.landImage = &AddPicture(*row.landMask, "LandImage").Stretch();
  // The root is kept beside its label so that the whole pill can be hidden, not just its text.
  row.statusRoot = &AddPlate(area, "Status", Plate::Pill).Dock(Edge::Bottom, 50, {12, 0, 12, 8}).GetNode();
  row.statusText = &AddLabel(*row.statusRoot, "Text_Status", "", Type::CAPTION).Stretch({12, 0, 12, 0});
  // Lies over the same area as the art and the status instead of taking space of its own. Its two
  // lines need 40 + 2 + 56 = 98 of the 118 between the insets.
  row.timerRoot = &AddColumn(area, "Timer", {.spacing = 2}).Stretch({10, 16, 10, 16});
  row.timerStatusText = &AddLabel(*row.timerRoot, "Text_TimerStatus", "", Type::Plain(26, Palette::MUTED)).Height(40);
  row.timerText = &AddLabel(*row.timerRoot, "Text_Timer", "", Type::HEADING).Height(56);
  row.dropRateInfoButton =
      &AddIconButton(area, "Button_DropRates", "Icons/Info", Tone::Other, HANDLER(row, DisplayDropRateInfo), 64)
           .Anchor(Align::TopRight, {8, 8})
           .GetNode();
}

void AddCreatureArea(Node& card, LandExploreNodeController& row) {
  Node& area = card.AddChild("Creature").Height(FIGURE_HEIGHT);
  // Figure, question mark and missing note occupy the same area. Each has its own root in the row,
  // so that the controller can show the one that applies.
  row.ziboMixerRoot = &area.AddChild("Figure").Stretch();
  row.ziboMixer = &AddFigure(*row.ziboMixerRoot, "ZiboMixer", FIGURE_HEIGHT, FigureMotion::Idle);
  row.placeholderZiboRoot = &AddIcon(area, "Placeholder", "Icons/Question", 140).GetNode();
  row.missingZiboRoot = &AddPlate(area, "Missing", Plate::Bubble).Anchor(Align::Center, {}, {300, 90}).GetNode();
  row.missingZiboText = &AddLabel(*row.missingZiboRoot, "Text_Missing", "", Type::Plain(24, Palette::INK)).Stretch();
}

void AddStats(Node& card, LandExploreNodeController& row) {
  // The root is stored as well, so all three values can be hidden with one node.
  row.mapStatsRoot = &AddRow(card, "MapStats", {.spacing = 8}).Height(52);
  row.mapSizeStatText = &AddStatPill(*row.mapStatsRoot, "MapSize", "Stats/MapSize");
  row.staminaText = &AddStatPill(*row.mapStatsRoot, "Stamina", "Stats/Stamina");
  row.healthText = &AddStatPill(*row.mapStatsRoot, "Hearts", "Stats/Heart");
}

void AddActions(Node& card, LandExploreNodeController& row) {
  // Two to a line; hidden buttons leave no gap.
  Node& actions = AddGrid(card, "Actions", {.cell = ACTION, .spacing = {12, 10}, .align = Align::Top, .columns = 2});
  // Takes the height the fixed parts of the card leave over.
  actions.Flex();
  row.selectButton =
      &AddAction(actions, "Button_Select", "Choose Zibo", Tone::Other, HANDLER(row, DisplayZiboSelection));
  row.scoutButton =
      &AddAction(actions, "Button_Scout", "Scout", Tone::Confirm, HANDLER(row, InitiateScouting), "Item/Energy");
  // Kept for the buttons that can be visible yet not pressable. GetOrAdd reuses a group the button
  // may already have instead of adding a second one.
  row.scoutButtonCanvasGroup = &row.scoutButton->GetOrAdd<FadeGroup>();
  row.scoutEnergyRequiredText = &AddCost(*row.scoutButton);
  row.speedScoutButton =
      &AddAction(actions, "Button_SpeedScout", "Speed Up", Tone::Main, HANDLER(row, InitiateSpeedScout));
  row.speedScoutGemCostText = &AddCost(*row.speedScoutButton);
  // The two Explore buttons call the same handler and differ in its argument: false here pays with
  // energy, true on the next one pays with honor plates. Each has its own fade group, which the
  // guidance checks before it points at the button.
  row.exploreButton = &AddAction(actions, "Button_Explore", "Explore", Tone::Confirm,
                                 HANDLER(row, InitiateExplore, false), "Item/Energy");
  row.exploreButtonCanvasGroup = &row.exploreButton->GetOrAdd<FadeGroup>();
  row.energyRequiredText = &AddCost(*row.exploreButton);
  row.exploreHonorPlatesButton = &AddAction(actions, "Button_ExploreHonorPlates", "Explore", Tone::Other,
                                            HANDLER(row, InitiateExplore, true), "Item/AuthBadge");
  row.exploreHonorPlatesButtonCanvasGroup = &row.exploreHonorPlatesButton->GetOrAdd<FadeGroup>();
  row.honorPlatesRequiredText = &AddCost(*row.exploreHonorPlatesButton);
  row.rescoutButton =
      &AddAction(actions, "Button_Rescout", "Scout Again", Tone::Quiet, HANDLER(row, InitiateRescouting));
  row.rescoutButtonCanvasGroup = &row.rescoutButton->GetOrAdd<FadeGroup>();
  row.continueButton = &AddAction(actions, "Button_Continue", "Continue", Tone::Main, HANDLER(row, ContinueExplore));
  // Reveal and Reload both refresh the panel. They are separate nodes so that the card can offer
  // the refresh under the caption that suits its state.
  row.revealButton = &AddAction(actions, "Button_Reveal", "Reveal", Tone::Other, HANDLER(row, RefreshLandExplore));
  row.reloadButton = &AddAction(actions, "Button_Reload", "Reload", Tone::Other, HANDLER(row, RefreshLandExplore));
  row.cancelButton = &AddAction(actions, "Button_Cancel", "Cancel", Tone::Danger, HANDLER(row, CancelSession));
}

// The header's long captions reach near its buttons' ends, and there is room above them.
constexpr Vec2 HEADER_COST_OUT{36, 30};

// AddCounter returns more than the label; only the amount is kept, as the panel changes nothing
// else.
Label& AddCounterOf(Node& row, std::string name, std::string_view icon) {
  return AddCounter(row, std::move(name), icon, 200).amount;
}

void AddHeader(Node& body, LandExploreController& panel) {
  Node& header = AddRow(body, "Header", {.spacing = Measure::GAP}).Height(Measure::BUTTON_HEIGHT);
  panel.dailyLimitText = &AddCounterOf(header, "DailyLimit", "Icons/Explore");
  panel.maxScoutText = &AddCounterOf(header, "Slots", "Stats/Enlist");
  panel.explorePointText = &AddCounterOf(header, "ExplorePoints", "Item/ExplorePoint");
  // Pushes everything added after it to the right, so the counters stay at the left end. The order
  // of the calls is the order on screen.
  AddSpacer(header);
  AddIconButton(header, "Button_AccessoryIndex", "Stats/AddStamina", Tone::Quiet,
                HANDLER(panel, DisplayWildExploreAccessoryBenefits));
  AddIconButton(header, "Button_ScoutRates", "Stats/Dice", Tone::Quiet, HANDLER(panel, DisplayWildExploreScoutRates));
  AddIconButton(header, "Button_DropRates", "Icons/Chest", Tone::Quiet,
                HANDLER(panel, DisplayWildExploreDropRates, nullptr));
  Button& rescout = AddTextButton(header, "Button_MassRescout", "Scout All", Tone::Other,
                                  HANDLER(panel, AttemptInitiateMassRescouting), "Item/Energy");
  // The node is stored for showing and hiding the button, while the label of its cost is stored
  // separately to be rewritten.
  panel.massRescoutButton = &rescout.Width(240).GetNode();
  panel.massRescoutCostText = &AddCornerBadge(rescout, "Cost", {60, 40}, HEADER_COST_OUT);
  Button& speedUp = AddTextButton(header, "Button_MassSpeedScout", "Speed All", Tone::Main,
                                  HANDLER(panel, AttemptInitiateMassSpeedScout), "Item/Gem");
  panel.massSpeedScoutButton = &speedUp.Width(240).GetNode();
  // The badge reaches past the button by this offset, whose x is also part of the clearance below:
  // 70 + 36 = 106. Changing the offset moves both.
  panel.massSpeedUpCostText = &AddCornerBadge(speedUp, "Cost", {60, 40}, HEADER_COST_OUT);
  // The window's close button hangs over the header's right end, where the last cost would stand.
  header.AddChild("CloseClearance").Width(70 + HEADER_COST_OUT.x);
}

// Returns the pointers by value; the nodes themselves stay under the row. The index only makes the
// name distinct, as in "Accessory_0".
LandExploreZiboSelectController::AccessorySlot AddAccessorySlot(Node& row, int index) {
  LandExploreZiboSelectController::AccessorySlot slot;
  Picture& plate = AddPlate(row, "Accessory_" + std::to_string(index), Plate::Card);
  // The height fits the column inside: 230 less 20 of padding leaves 210, and the parts need 76 +
  // 30 + 84 plus two gaps of 4, so 198.
  plate.Sized(196, 230);
  slot.root = &plate.GetNode();
  plate.GetNode().AsColumn({.spacing = 4, .padding = {10, 10}});
  slot.image = &AddIcon(plate, "Image", "", 76);
  slot.name = &AddLabel(plate, "Text_Name", "", Type::Plain(22)).Height(30);
  // Across, 196 less 20 of padding leaves 176. The icon and the values take 40 each and the gaps
  // 8, so the wrapped names get the remaining 88.
  Node& stats = AddRow(plate, "Stats", {.spacing = 4}).Height(84);
  slot.statImage = &AddIcon(stats, "StatImage", "", 40);
  slot.statNames = &AddLabel(stats, "Text_StatNames", "", Type::Plain(18, Palette::MUTED)).Wrap();
  slot.statNames->GetNode().Flex();
  slot.statValues = &AddLabel(stats, "Text_StatValues", "", Type::Outlined(20)).Wrap().Width(40);
  return slot;
}

LandExploreZiboSelectController& BuildZiboPicker(ZiboLobbyController& lobby, LandExploreController& panel) {
  // Placed in the popup layer, while the scouting window stands in the window layer.
  Node& holder = lobby.popupLayer->AddChild("LandExploreZiboSelect");
  auto& picker = holder.Add<LandExploreZiboSelectController>();
  // The way back to the panel that opened the picker, set before any button that may need it
  // exists.
  picker.landExploreController = &panel;
  const PanelFrame popup = AddPopup(holder, "LandExploreZiboSelectPanel", "Choose a Scout",
                                    {.width = 1120, .close = HANDLER(picker, CloseLandExploreZiboSelectPanel)});
  picker.landExploreZiboSelectPanel = &popup.root;
  // Tall enough for the figure of 240 and for the facts beside it, which need 56 + 3 x 52 + 3 x 10
  // = 242.
  Node& stage = AddRow(popup.body, "Stage", {.spacing = Measure::GAP}).Height(260);
  AddIconButton(stage, "Button_Prev", "Icons/ArrowLeft", Tone::Quiet, HANDLER(picker, PrevChar));
  Node& figure = stage.AddChild("Figure").Flex();
  picker.ziboMixer = &AddFigure(figure, "ZiboMixer", 240, FigureMotion::Lively);
  // Has a fixed width, so the figure's Flex takes what the arrows and facts leave, and the arrows
  // do not shift with the length of a name.
  Node& facts = AddColumn(stage, "Facts", {.spacing = 10}).Width(360);
  picker.ziboName = &AddLabel(facts, "Text_Name", "", Type::HEADING).Height(56);
  Node& energy = AddRow(facts, "Energy", {.spacing = 8}).Height(52);
  AddIcon(energy, "Icon", "Item/Energy", 44);
  picker.exploreEnergyText = &AddLabel(energy, "Text_Value", "", Type::NUMBER).SetAlign(Align::Left);
  picker.exploreEnergyText->GetNode().Flex();
  Node& stamina = AddRow(facts, "Stamina", {.spacing = 8}).Height(52);
  AddIcon(stamina, "Icon", "Stats/Stamina", 44);
  picker.staminaText = &AddLabel(stamina, "Text_Value", "", Type::NUMBER).SetAlign(Align::Left);
  picker.staminaText->GetNode().Flex();
  Node& hearts = AddRow(facts, "Hearts", {.spacing = 8}).Height(52);
  AddIcon(hearts, "Icon", "Stats/Heart", 44);
  picker.healthText = &AddLabel(hearts, "Text_Value", "", Type::NUMBER).SetAlign(Align::Left);
  picker.healthText->GetNode().Flex();
  AddIconButton(stage, "Button_Next", "Icons/ArrowRight", Tone::Quiet, HANDLER(picker, NextChar));

  Node& accessories = AddRow(popup.body, "Accessories", {.spacing = 10, .align = Align::Center}).Height(230);
  // Builds as many slots as the controller's array holds, so each entry has its nodes before the
  // picker is first shown.
  for (int index = 0; index < LandExploreZiboSelectController::AccessorySlots; ++index) {
    picker.accessorySlots[static_cast<size_t>(index)] = AddAccessorySlot(accessories, index);
  }
  // Shares the row with the slots, so the controller can hide those and show this note for a
  // creature that wears nothing.
  picker.noAccessoriesText = &AddLabel(accessories, "Text_NoAccessories", "No accessories worn", Type::NOTE).Width(400);

  Node& buttons = AddButtonRow(popup.body);
  AddTextButton(buttons, "Button_Accessories", "Accessories", Tone::Quiet,
                HANDLER(picker, DisplayWildExploreAccessoryBenefits));
  Button& select = AddTextButton(buttons, "Button_SelectZibo", "Select", Tone::Confirm, HANDLER(picker, SelectZibo));
  // Both are kept: the node to show or hide the button, the group to dim or block it while it
  // stays visible.
  picker.selectButton = &select.GetNode();
  picker.selectCanvasGroup = &select.GetNode().GetOrAdd<FadeGroup>();
  return picker;
}

}  // namespace

// Returns the row still without a session. The four calls below run from top to bottom of the
// card, so swapping them swaps the areas on screen; the row must be added first because they write
// into it.
LandExploreNodeController& BuildLandExploreNode(Node& parent) {
  Picture& card = AddPlate(parent, "SessionNode", Plate::Card);
  card.GetNode().Width(CARD_WIDTH).AsColumn({.spacing = Measure::SMALL_GAP, .padding = {16, 16}});
  auto& row = card.GetNode().Add<LandExploreNodeController>();
  AddLandArea(card, row);
  AddCreatureArea(card, row);
  AddStats(card, row);
  AddActions(card, row);
  return row;
}

// Returns the panel with its window, list and popups connected, but with no cards in the list yet.
LandExploreController& BuildLandExplore(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("LandExplore");
  auto& panel = holder.Add<LandExploreController>();
  // Set before the rest is built, so that handlers bound below find the lobby once they run.
  panel.lobby = &lobby;
  const PanelFrame window =
      AddWindow(holder, "LandExplorePanel", "Wild Discovery", HANDLER(panel, CloseLandExplorePanel));
  panel.landExplorePanel = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP});
  AddHeader(window.body, panel);
  panel.scrollView = &AddScrollList(window.body, "Sessions", Axes::Horizontal);
  // The list takes the height left under the header.
  panel.scrollView->GetNode().Flex();
  // The cards go under this content node, not under the scroll view itself; as a row it lines them
  // up along the scrolling direction.
  panel.sessionListContentRoot = &panel.scrollView->Content().AsRow({.spacing = Measure::GAP, .padding = {18, 16}});

  panel.landExploreMapController = &BuildLandExploreMap(lobby, panel);
  panel.landExploreZiboSelectController = &BuildZiboPicker(lobby, panel);
  // Built before the scout index, which takes a reference to it. The panel keeps a pointer to the
  // same popup, so both open one instance.
  LandDropIndexPopupController& drops = BuildLandDropIndexPopup(lobby);
  panel.landDropIndexPopupController = &drops;
  panel.landScoutIndexPopupController = &BuildLandScoutIndexPopup(lobby, drops);
  panel.accessoriesIndexPopupController = &BuildAccessoriesIndexPopup(lobby);
  return panel;
}

}  // namespace wendle
