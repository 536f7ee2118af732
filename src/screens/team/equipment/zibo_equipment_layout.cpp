/*
 * Builds the node trees of the equipment panel and its three pickers, and stores pointers to the
 * widgets in the controllers' public fields. Texts and pictures that depend on the slot start
 * empty, for the controllers to fill in later. The panel is three columns, each added by its own
 * helper, while the pickers share one template that differs in filters, cell builder and cell
 * size. The caller still has to connect the results: the panel's picker pointers and the pickers'
 * editor and panel pointers are not set here.
 */
#include "engine/ui/scroll_view.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/team/editor/edit_team_controller.h"
#include "screens/team/equipment/equipment_pickers.h"
#include "screens/team/equipment/zibo_equipment_controller.h"
#include "widgets/cells/mana_core_select_node_controller.h"
#include "widgets/cells/meta_select_node_controller.h"
#include "widgets/cells/primal_core_select_node_controller.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/grid/virtualized_grid_view.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

using Priority = ZiboEquipmentController::Priority;

constexpr float SLOT_SIZE = 150;
// Six parts in two columns make three rows, so with gaps of 14 the grid takes 514 by 478.
constexpr Vec2 PART_SIZE{250, 150};
// The default for BuildPicker, whose list is 600 high: below the padding of 16, a row of 430 and a
// gap of 16, 138 of the next row shows, a hint that the list scrolls.
constexpr Vec2 PICKER_CELL{EquipmentCell::WIDTH, 430};
// The finest crystals hold four traits and a special one, whose long value takes two lines, above the cell's button.
constexpr Vec2 META_PICKER_CELL{EquipmentCell::WIDTH, 530};

// The empty names, paths and texts are placeholders that RefreshZiboUI replaces once the slot has
// a creature.
void AddCreature(Node& body, ZiboEquipmentController& panel) {
  Picture& well = AddPlate(body, "Creature", Plate::Well);
  well.Width(460).AsColumn({.spacing = Measure::SMALL_GAP, .padding = {20, 16}});
  Node& head = AddRow(well, "Head", {.spacing = 10}).Height(56);
  panel.ziboClassImage = &AddIcon(head, "Image_Class", "", 52);
  panel.ziboNameText = &AddLabel(head, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Flex();
  panel.ziboBaseAffinityImage = &AddIcon(head, "Image_Affinity", "", 52);
  Node& stand = well.GetNode().AddChild("Stand").Flex();
  panel.ziboMixer = &AddFigure(stand, "ZiboMixer", 330, FigureMotion::Lively).Anchor(Align::Bottom);
  Picture& level = AddPlate(stand, "Level", Plate::Pill);
  level.Anchor(Align::TopLeft, {0, 0}, {150, 52});
  AddLabel(level, "Text_Caption", "Lv", Type::Plain(24, Palette::MUTED)).Anchor(Align::Left, {18, 0}, {40, 40});
  panel.ziboLevelText = &AddLabel(level, "Text_Level", "", Type::NUMBER).Stretch({56, 0, 12, 0});

  Node& cost = AddRow(well, "Cost", {.spacing = 8}).Height(56);
  AddLabel(cost, "Text_Caption", "Skill", Type::Plain(24, Palette::MUTED)).Width(70);
  // The order matters: RefreshZiboUI fills label n from gemModifiers[n], so moving a gem here
  // would put another colour's cost beside its icon.
  constexpr std::array GEMS{"Gems/Moon", "Gems/Star", "Gems/Sun", "Gems/Power"};
  for (std::size_t colour = 0; colour < GEMS.size(); ++colour) {
    Node& gem = AddRow(cost, "Gem", {.spacing = 4}).Flex();
    AddIcon(gem, "Icon", GEMS[colour], 40);
    panel.activeGemRequirement[colour] = &AddLabel(gem, "Text", "", Type::NUMBER).SetAlign(Align::Left).Flex();
  }
  Node& pages = AddRow(well, "Pages", {.spacing = 10, .align = Align::Center}).Height(80);
  AddIconButton(pages, "Button_PrevChar", "Icons/ArrowLeft", Tone::Quiet, HANDLER(panel, PrevChar), 72);
  AddTextButton(pages, "Button_Detail", "Details", Tone::Other, HANDLER(panel, ViewDetail), "Icons/Info").Width(220);
  AddIconButton(pages, "Button_NextChar", "Icons/ArrowRight", Tone::Quiet, HANDLER(panel, NextChar), 72);
}

void AddParts(Node& body, ZiboEquipmentController& panel) {
  Node& column = AddColumn(body, "Parts", {.spacing = Measure::SMALL_GAP}).Flex();
  AddLabel(column, "Text_Title", "Parts and skills", Type::HEADING).SetAlign(Align::Left).Height(48);
  Node& grid = column.AddChild("Grid").Flex().AsGrid({.cell = PART_SIZE, .spacing = {14, 14}, .columns = 2});
  // The loop number is both the position in panel.parts and the argument bound to the button, and
  // RefreshParts uses it as the creature's part index. The three have to agree, or a button would
  // open the skills of another part.
  for (int p = 0; p < ZiboEquipmentController::PART_COUNT; ++p) {
    Button& button = AddButton(grid, "Button_Part", HANDLER(panel, DisplaySkillSelect, p));
    SetPlate(button.GetNode().GetOrAdd<Picture>(), Plate::Card);
    ZiboEquipmentController::PartView& view = panel.parts[static_cast<std::size_t>(p)];
    // The whole button's node is kept, since RefreshParts hides it when the creature lacks the
    // part.
    view.button = &button.GetNode();
    view.image = &AddIcon(button, "Image_Part", "", 96).Anchor(Align::Left, {16, 8});
    view.levelText = &AddLabel(button, "Text_Level", "", Type::NUMBER).Anchor(Align::TopRight, {-16, -12}, {110, 40});
    Node& gems = AddRow(button, "Stages", {.spacing = 4}).Anchor(Align::BottomRight, {-14, 12}, {120, 36});
    // Iterating by reference to the pointer stores each icon in the view itself; a copy would
    // leave stageGems null.
    for (Picture*& gem : view.stageGems) gem = &AddIcon(gems, "Stage", "", 36);
    view.scrollOnRoot = &AddIcon(button, "Morph", "Icons/EventScroll", 40).Anchor(Align::BottomLeft, {10, 8}).GetNode();
  }
}

// Background and image lie in the same button, so the guidance can reach the button from either.
// The plus is a child of the background and disappears with it when the slot is filled.
ZiboEquipmentController::EquipmentSlot AddSlot(Node& row, std::string name, std::string_view caption, Handler open) {
  Node& column = AddColumn(row, "Slot", {.spacing = 6}).Width(SLOT_SIZE);
  Button& button = AddButton(column, std::move(name), std::move(open));
  button.Sized(SLOT_SIZE, SLOT_SIZE);
  SetPlate(button.GetNode().GetOrAdd<Picture>(), Plate::Well);
  Picture& background = AddIcon(button, "Empty", "UI/CellEmpty", SLOT_SIZE - 16);
  AddIcon(background, "Plus", "Icons/Plus", 56);
  Picture& image = AddIcon(button, "Image", "", SLOT_SIZE - 30);
  AddLabel(column, "Text_Caption", caption, Type::CAPTION).Height(32);
  // The order follows EquipmentSlot, image before background. Both have the same type, so a swap
  // would still build, but ShowSlot would then put the piece's sprite on the background.
  return {&image, &background};
}

// The enumerator's value decides where the label is filed: Moon goes to priorityTexts[0] and Skill
// to priorityTexts[4], the positions that RefreshPriorityText writes.
void AddPriority(Node& column, ZiboEquipmentController& panel, Priority priority, std::string_view caption,
                 std::string name) {
  Node& row = AddRow(column, std::move(name), {.spacing = 8}).Height(Measure::CONTROL_HEIGHT);
  AddLabel(row, "Text_Caption", caption, Type::Plain(26, Palette::MUTED)).SetAlign(Align::Left).Width(110);
  const CyclicStepper stepper = AddCyclicStepper(row, "Stepper", HANDLER(panel, StepPriority, priority, -1),
                                                 HANDLER(panel, StepPriority, priority, 1));
  stepper.root->Flex();
  panel.priorityTexts[static_cast<std::size_t>(priority)] = stepper.text;
}

void AddGear(Node& body, ZiboEquipmentController& panel) {
  Node& column = AddColumn(body, "Gear", {.spacing = Measure::SMALL_GAP}).Width(520);
  AddLabel(column, "Text_Title", "Equipment", Type::HEADING).SetAlign(Align::Left).Height(48);
  // Three slots of 150 with two gaps of 20 need 490 of the column's 520. The height of 190 holds
  // the button, a gap of 6 and the caption of 32, together 188.
  Node& slots = AddRow(column, "Slots", {.spacing = 20, .align = Align::Center}).Height(SLOT_SIZE + 40);
  panel.primalSlot = AddSlot(slots, "Button_Primal", "Primal", HANDLER(panel, OpenPrimalCoreSelection));
  panel.metaSlot = AddSlot(slots, "Button_Meta", "Meta", HANDLER(panel, OpenMetaSelection));
  panel.manaCoreSlot = AddSlot(slots, "Button_Mana", "Mana", HANDLER(panel, OpenManaCoreSelection));
  AddLabel(column, "Text_Priorities", "Battle priorities", Type::HEADING).SetAlign(Align::Left).Height(48);
  AddPriority(column, panel, Priority::Moon, "Moon", "Priority_Moon");
  AddPriority(column, panel, Priority::Star, "Star", "Priority_Star");
  AddPriority(column, panel, Priority::Sun, "Sun", "Priority_Sun");
  AddPriority(column, panel, Priority::Power, "Power", "Priority_Power");
  AddPriority(column, panel, Priority::Skill, "Skill", "Priority_Skill");
}

// Cell is deduced from buildCell, so a caller names just the picker type. The picker component
// sits on the holder and the popup below it, which keeps the picker's node apart from selectRoot.
template <class Picker, class Cell>
Picker& BuildPicker(Node& parent, std::string name, std::string_view title, std::string_view closeMethod,
                    const std::vector<std::string>& filterNames, Cell& (*buildCell)(Node&), Vec2 cell = PICKER_CELL) {
  Node& holder = parent.AddChild(name + "Holder");
  auto& picker = holder.Add<Picker>();
  // The pickers share one Close, but each registers it under a name of its own. That name must
  // equal the class's CloseMethod(), which is protected and so cannot be asked here.
  const Handler close = Handler::Named(picker, closeMethod, [](Picker& target) { target.Close(); });
  const PanelFrame frame = AddPopup(holder, std::move(name), title, {.width = 1500, .close = close});
  picker.selectRoot = &frame.root;
  Node& filters = AddRow(frame.body, "Filters", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT + 4);
  // A filter's position in filterNames is the number StepFilter receives and the place of its
  // label in filterTexts. The names must therefore match the picker's FilterCount() in number and
  // its FilterLabels() in order.
  for (std::size_t i = 0; i < filterNames.size(); ++i) {
    const int filter = static_cast<int>(i);
    const CyclicStepper stepper =
        AddCyclicStepper(filters, "Filter_" + filterNames[i], HANDLER(picker, StepFilter, filter, -1),
                         HANDLER(picker, StepFilter, filter, 1));
    stepper.root->Flex();
    picker.filterTexts.push_back(stepper.text);
  }
  ScrollView& list = AddScrollList(frame.body, "Items");
  list.Height(600);
  Node& content = list.Content().AsGrid({.cell = cell, .spacing = {16, 16}, .padding = {16, 16}, .columns = 3});
  picker.scrollView = &list;
  picker.gridView = &content.Add<VirtualizedGridView>();
  // The notice hangs on the list and not on its content, where the grid would lay it out as a
  // cell.
  picker.emptyStateRoot = &AddNotice(list, "Nothing of this kind matches these filters", "Icons/Filter");
  // buildCell is captured by value because the parameter is gone by the time later cells are
  // built. The picker is captured by reference, which holds as long as the component stays on the
  // holder above this grid. BindCell receives a position in the grid, not in the picker's source
  // list.
  picker.gridView->Initialize(
      list,
      MakeRef<CellTemplate>(CellTemplate{.build = [buildCell](Node& c) -> Node& { return buildCell(c).GetNode(); }}),
      [&picker](Node& cell, int index) { picker.BindCell(cell, index); });
  return picker;
}

}  // namespace

PrimalCoreSelectController& BuildPrimalCoreSelect(Node& parent) {
  return BuildPicker<PrimalCoreSelectController>(parent, "PrimalCoreSelect", "Primal Cores", "ClosePrimalCoreSelect",
                                                 {"Effect"}, BuildPrimalCoreCell);
}

ManaCoreSelectController& BuildManaCoreSelect(Node& parent) {
  auto& picker = BuildPicker<ManaCoreSelectController>(parent, "ManaCoreSelect", "Mana Runes", "CloseManaCoreSelect",
                                                       {"Effect", "Colour", "Grade"}, BuildManaCoreCell);
  // Replaces the general notice that BuildPicker has just set.
  auto* notice = picker.emptyStateRoot->FindInChildren<Label>();
  if (notice) notice->SetText(ManaCoreSelectController::EMPTY_TEXT);
  return picker;
}

MetaSelectController& BuildMetaSelect(Node& parent) {
  return BuildPicker<MetaSelectController>(parent, "MetaSelect", "Meta Crystals", "CloseMetaSelect", {"Effect"},
                                           BuildMetaCell, META_PICKER_CELL);
}

// The controller sits on the holder, so hiding ziboEquipmentPanel switches off the window below it
// and not the controller's own node. The editor is kept as a plain pointer and has to outlive the
// panel's use of it.
ZiboEquipmentController& BuildZiboEquipment(Node& parent, EditTeamController& editor) {
  Node& holder = parent.AddChild("ZiboEquipment");
  auto& panel = holder.Add<ZiboEquipmentController>();
  panel.editTeamController = &editor;
  const PanelFrame window =
      AddWindow(holder, "ZiboEquipmentPanel", "Zibo Equipment", HANDLER(panel, CloseZiboEquipmentPanel));
  panel.ziboEquipmentPanel = &window.root;
  window.body.AsRow({.spacing = Measure::GAP});
  AddCreature(window.body, panel);
  AddParts(window.body, panel);
  AddGear(window.body, panel);
  return panel;
}

}  // namespace wendle
