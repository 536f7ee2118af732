/*
 * Builds the editor's window under the lobby's window layer: the team column with its name, slots,
 * numbers and footer, and the roster column beside it. The builders store the nodes they make in
 * the public fields of the controller and of the slot cards, and tie the buttons to their methods
 * with HANDLER. Roster cards are not made one per creature; the grid gets a template and asks
 * BindRosterCell to fill each cell. Build order matters, because a field stays null until its
 * builder has run.
 */
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "widgets/cards/team_stats.h"
#include "widgets/cards/zibo_card.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr Vec2 SLOT_CARD{300, 236};
// Used both as the grid's cell size and as the size of the card built into it, so the two stay
// equal.
constexpr Vec2 ROSTER_CARD{196, 236};
constexpr float EFFECT_ROW_HEIGHT = 32;
constexpr int PRIMAL_ROWS = 3;
// The height of the effects area is worked out from PRIMAL_ROWS alone, so it fits the mana column
// only while this is no larger.
constexpr int MANA_ROWS = 3;
constexpr float PRIMAL_WIDTH = 82;
// Three cards of 196, two gaps of 14 and a padding of 14 on both sides take 644, which leaves 36
// to spare. Wider cards or a fourth column need a wider roster.
constexpr float ROSTER_WIDTH = 680;
// Three of the footer's buttons show at once with unsaved changes (Teams, Revert, Save), and the team's column beside
// the roster is at its narrowest some 920 wide.
constexpr float FOOTER_BUTTON_WIDTH = 280;

// A mana rune's rows say a threshold and a whole effect, so their text shrinks to fit rather than lose its end.
ZiboSelectedController::EffectRow AddEffectRow(Node& column, std::string name) {
  Picture& row = AddPlate(column, std::move(name), Plate::Row);
  row.Height(EFFECT_ROW_HEIGHT).AsRow({.spacing = 4, .padding = {4, 2}});
  Picture& icon = AddIcon(row, "Icon", "", 22);
  Label& text = AddLabel(row, "Text", "", Type::Plain(20)).SetAlign(Align::Left).ShrinkTo(11);
  text.GetNode().Flex();
  // Rows start hidden, so an effect row takes no notice of the player until the slot's card has
  // something to show in it.
  row.GetNode().SetActive(false);
  return {&row.GetNode(), &icon, &text};
}

void AddEffects(Node& filled, ZiboSelectedController& slot) {
  // The height is fixed at 3 * (32 + 4) + 8 = 116, so the buttons below do not move when rows are
  // shown or hidden.
  Node& effects = AddRow(filled, "Effects", {.spacing = 8}).Height(PRIMAL_ROWS * (EFFECT_ROW_HEIGHT + 4) + 8);
  // Wide enough for most factors at the rows' own size; the mana rows, which need it more, take the rest.
  Node& primal = AddColumn(effects, "Primal", {.spacing = 4}).Width(PRIMAL_WIDTH);
  for (int i = 0; i < PRIMAL_ROWS; ++i) slot.primalEffectRows.push_back(AddEffectRow(primal, "PrimalEffect"));
  // The enchantment's row stands under the primal rows but has its own field, so a loop over
  // primalEffectRows does not reach it.
  slot.enchantRow = AddEffectRow(primal, "Enchant");
  Node& mana = AddColumn(effects, "Mana", {.spacing = 4}).Flex();
  for (int i = 0; i < MANA_ROWS; ++i) slot.manaCoreEffectRows.push_back(AddEffectRow(mana, "ManaEffect"));
}

// Makes one slot with two panels on the same plate, one for the empty state and one for a chosen
// creature. The card gets pointers to both, and to the buttons it has to reach later.
ZiboSelectedController& AddSlot(Node& row, EditTeamController& editor, int index) {
  Picture& plate = AddPlate(row, "Slot", Plate::Well);
  plate.Flex().AsColumn({.spacing = 10, .padding = {14, 14}, .align = Align::Top});
  auto& slot = plate.GetNode().Add<ZiboSelectedController>();
  slot.editTeamController = &editor;
  slot.slotIndex = index;

  // Taken out of the column layout and stretched over the plate, so the empty panel takes no room
  // from the filled one.
  Node& empty = plate.GetNode().AddChild("Empty").IgnoreLayout().Stretch();
  AddIcon(empty, "Icon", "Icons/Plus", 120).At({0, -30});
  AddLabel(empty, "Text", "Pick a creature below", Type::Plain(26, Palette::MUTED))
      .Anchor(Align::Center, {0, 70}, {280, 40});
  slot.ziboEmptyPanel = &empty;

  Node& filled = AddColumn(plate, "Filled", {.spacing = 10});
  filled.Flex();
  slot.ziboRootPanel = &filled;
  slot.card = &AddZiboCard(filled, "ZiboCard", SLOT_CARD);
  AddEffects(filled, slot);
  Node& buttons = AddRow(filled, "Buttons", {.spacing = 10, .align = Align::Center}).Height(66);
  AddIconButton(buttons, "Button_Detail", "Icons/Info", Tone::Other, HANDLER(slot, ViewDetail), 60);
  slot.equipmentButton =
      &AddTextButton(buttons, "Button_Equipment", "Gear", Tone::Main, HANDLER(slot, ViewEquipment), "Icons/Armory")
           .Sized(190, 66)
           .GetNode();
  // This button hangs on the plate and not on the filled panel, so hiding that panel does not hide
  // it. That is why the card holds a pointer to it.
  slot.removeButton =
      &AddIconButton(plate, "Button_Remove", "Icons/Close", Tone::Danger, HANDLER(slot, RemoveSelectedZibo), 60)
           .IgnoreLayout()
           .Anchor(Align::TopRight, {-4, 4})
           .GetNode();
  // Puts the card in its empty state, and comes last because the card's panels and buttons must be
  // set by then. The editor's footer, team numbers and roster fields are still null at this point.
  slot.RemoveSelection();
  return slot;
}

// Returns only the text label, since StepFilter writes the chosen filter into it. Both steppers
// flex, so they share the row.
Label& AddStepper(Node& row, std::string name, Handler previous, Handler next) {
  const CyclicStepper stepper = AddCyclicStepper(row, std::move(name), std::move(previous), std::move(next));
  stepper.root->Flex();
  return *stepper.text;
}

Node& BuildRosterCard(Node& content) {
  Button& button = AddButton(content, "RosterCard");
  button.Sized(ROSTER_CARD.x, ROSTER_CARD.y);
  auto& view = button.GetNode().Add<RosterCardView>();
  view.rootButton = &button;
  view.card = &AddZiboCard(button, "ZiboCard", ROSTER_CARD);
  // The button gets no handler here, because a cell is reused for different creatures as the list
  // scrolls. The view keeps the button and learns its creature in Bind.
  view.detailButton =
      &AddIconButton(button, "Button_Detail", "Icons/Info", Tone::Other, {}, 52).Anchor(Align::TopRight, {-6, 6});
  return button.GetNode();
}

void AddRoster(Node& body, EditTeamController& editor) {
  Node& side = AddColumn(body, "Roster", {.spacing = Measure::SMALL_GAP}).Width(ROSTER_WIDTH);
  Node& head = AddRow(side, "Head", {.spacing = Measure::SMALL_GAP}).Height(48);
  AddLabel(head, "Text_Title", "Your Zibos", Type::HEADING).SetAlign(Align::Left).Flex();
  editor.countText =
      &AddLabel(head, "Text_Count", "", Type::Plain(26, Palette::MUTED)).SetAlign(Align::Right).Width(200);

  Node& filters = AddRow(side, "Filters", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT + 4);
  editor.classFilterText =
      &AddStepper(filters, "ClassFilter", HANDLER(editor, PrevClassFilter), HANDLER(editor, NextClassFilter));
  editor.levelFilterText =
      &AddStepper(filters, "LevelFilter", HANDLER(editor, PrevLevelFilter), HANDLER(editor, NextLevelFilter));

  ScrollView& list = AddScrollList(side, "RosterList");
  list.Flex();
  Node& content = list.Content().AsGrid({.cell = ROSTER_CARD, .spacing = {14, 14}, .padding = {14, 14}, .columns = 3});
  editor.rosterScrollView = &list;
  editor.rosterGrid = &content.Add<VirtualizedGridView>();
  // Both notices lie on the list and not in the grid's content, so they are not counted as cells.
  // RefreshZiboSelectionList shows at most one of them.
  editor.emptyRosterNotice = &AddNotice(list, "No Zibos match these filters", "Icons/Filter");
  editor.allInTeamNotice = &AddNotice(list, "Every Zibo is in the team", "Icons/Team");
  // The index given to the callback is a place among the shown cards, which BindRosterCell turns
  // into a roster position. The callback holds the editor by reference, so the editor must outlive
  // the grid.
  editor.rosterGrid->Initialize(list, MakeRef<CellTemplate>(CellTemplate{.build = BuildRosterCard}),
                                [&editor](Node& cell, int index) { editor.BindRosterCell(cell, index); });
}

void AddFooter(Node& team, EditTeamController& editor) {
  // Three buttons of 280 take 840 of the narrowest 920 and leave 80 for the gaps. All four would
  // need 1120, so they cannot all show at once at that width.
  Node& footer =
      AddRow(team, "Footer", {.spacing = Measure::GAP, .align = Align::Right}).Height(Measure::BUTTON_HEIGHT);
  editor.changeTeamButtonRoot = &AddTextButton(footer, "Button_ChangeTeam", "Teams", Tone::Other,
                                               HANDLER(editor, InitiateChangeTeamPanel), "Icons/Team")
                                     .Width(FOOTER_BUTTON_WIDTH)
                                     .GetNode();
  editor.cancelButtonRoot = &AddTextButton(footer, "Button_Cancel", "Cancel", Tone::Quiet,
                                           HANDLER(editor, LoadDefaultZibosAsCurrentEditZibos))
                                 .Width(FOOTER_BUTTON_WIDTH)
                                 .GetNode();
  // Keeps the buttons for changing or leaving the team apart from those that act on the unsaved
  // changes.
  AddSpacer(footer);
  editor.revertButtonRoot = &AddTextButton(footer, "Button_Revert", "Revert", Tone::Quiet,
                                           HANDLER(editor, LoadRevertZibosAsCurrentEditZibos), "Icons/Retry")
                                 .Width(FOOTER_BUTTON_WIDTH)
                                 .GetNode();
  editor.confirmButtonRoot = &AddTextButton(footer, "Button_Confirm", "Save", Tone::Confirm,
                                            HANDLER(editor, SaveCurrentEditTeam), "Icons/Check")
                                  .Width(FOOTER_BUTTON_WIDTH)
                                  .GetNode();
}

}  // namespace

EditTeamController& BuildEditTeam(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("EditTeam");
  auto& editor = holder.Add<EditTeamController>();
  editor.ziboLobbyController = &lobby;

  const PanelFrame window = AddWindow(holder, "EditTeamPanel", "Team", HANDLER(editor, InitiateCloseEditTeamPanel));
  editor.editTeamRoot = &window.root;
  // Found by name, so this must match the name that AddWindow gives its close button; the other
  // buttons are stored as they are made.
  editor.backButtonRoot = window.root.FindDescendant("Button_Close");
  window.body.AsRow({.spacing = Measure::GAP});

  Node& team = AddColumn(window.body, "Team", {.spacing = Measure::SMALL_GAP}).Flex();
  Node& head = AddRow(team, "Head", {.spacing = Measure::SMALL_GAP}).Height(48);
  editor.teamNameText = &AddLabel(head, "Text_TeamName", "", Type::HEADING).SetAlign(Align::Left).Flex();
  Node& slots = AddRow(team, "Slots", {.spacing = Measure::GAP}).Flex();
  // The array index and the card's slotIndex are the same number, and the slots stand in the row
  // in that order.
  for (int i = 0; i < EditTeamController::SLOT_COUNT; ++i)
    editor.ziboSelectedControllers[i] = &AddSlot(slots, editor, i);
  Node& stats = team.AddChild("Stats").Height(68);
  editor.teamDetailsController = &AddTeamStats(stats);
  editor.teamDetailsController->GetNode().Stretch();
  AddFooter(team, editor);

  // Added after the team column, so it comes second in the row. It has a fixed width, and the team
  // column takes what is left.
  AddRoster(window.body, editor);
  return editor;
}

}  // namespace wendle
