/*
 * Builds the nodes of the creature popup and stores in CreaturePopup the pointers through which it
 * is filled later. The figure and the numbers stand in one column, the tabs and their page in the
 * other. No creature is read here: labels start empty, and each stat brings a function that reads
 * it on refresh. The skill list, two equipment cells and two notices share one page, and
 * CreaturePopup shows the one that suits the tab.
 */
#include "base/format.h"
#include "battle/rules/state/zibo_state.h"
#include "battle/scene/hud/creature_popup.h"
#include "figure/zibo_mixer_controller.h"
#include "widgets/cells/mana_core_select_node_controller.h"
#include "widgets/cells/meta_select_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The most parts that the popup can show, since rows are made only here and surplus ones are
// hidden on refresh.
constexpr int PART_ROWS = 6;

// The field is a template argument, so each instance is an ordinary function whose address fits
// Stat::read, with nothing to capture.
template <auto FIELD>
std::string Whole(const ZiboState& creature) {
  return FormatCount(creature.*FIELD);
}

// For fields that hold a share, where 0.25 means 25%.
template <auto FIELD>
std::string Percent(const ZiboState& creature) {
  return Format("{0:0%}", creature.*FIELD);
}

struct Stat {
  const char* name;  // Also its picture's.
  std::string (*read)(const ZiboState& creature);
};

// The grid is filled in this order. A new entry needs a reader and a picture under Stats/ that
// bears its name.
constexpr Stat STATS[] = {
    {"Health", Whole<&ZiboState::finalHealth>},        {"Speed", Whole<&ZiboState::finalSpeed>},
    {"Skill", Whole<&ZiboState::finalSkill>},          {"Morale", Whole<&ZiboState::finalMorale>},
    {"Damage", Whole<&ZiboState::damagePower>},        {"Shield", Whole<&ZiboState::shieldingPower>},
    {"Heal", Whole<&ZiboState::healingPower>},         {"Accuracy", Percent<&ZiboState::accuracyFactor>},
    {"Dodge", Percent<&ZiboState::dodgeFactor>},       {"Affinity", Percent<&ZiboState::skillAffinity>},
    {"Critical", Percent<&ZiboState::criticalFactor>}, {"Defense", Percent<&ZiboState::defenseFactor>},
};

void AddStats(Node& well, CreaturePopup& popup) {
  popup.figure = &AddFigure(well.AddChild("Portrait").Flex(), "Figure", 250).Anchor(Align::Center);
  Node& grid = AddGrid(well, "Stats", {.cell = {280, 62}, .spacing = {10, 8}, .columns = 2});
  for (const Stat& stat : STATS) {
    Node& row = AddPlate(grid, stat.name, Plate::Row).AsRow({.spacing = 8, .padding = {12, 0}});
    AddIcon(row, "Icon", std::string("Stats/") + stat.name, 44);
    AddLabel(row, "Text_Name", stat.name, Type::Plain(24)).SetAlign(Align::Left).Flex();
    // Label and reader are stored as a pair, so a refresh needs to know neither the names nor the
    // order of STATS.
    popup.statRows.push_back({&AddLabel(row, "Text_Value", "", Type::Outlined(28, Palette::GREEN)), stat.read});
  }
}

CreaturePopup::PartRow AddPartRow(Node& list) {
  Node& row = AddPlate(list, "Part", Plate::Row).Height(98).AsRow({.spacing = 16, .padding = {14, 6}});
  Picture& image = AddIcon(row, "Image", "", 84);
  Node& scroll = AddIcon(image, "Scroll", "Item/MorphScroll", 40).Anchor(Align::BottomRight, {8, -2});
  // Room for the longest part names at full size, so that no name is drawn smaller than its neighbours.
  Node& names = AddColumn(row, "Names", {.align = Align::Center}).Width(300);
  Label& name = AddLabel(names, "Text_Name", "", Type::Outlined(28)).SetAlign(Align::Left);
  Label& level = AddLabel(names, "Text_Level", "", Type::Plain(24, Palette::GOLD)).SetAlign(Align::Left);
  Label& description = AddLabel(row, "Text_Skill", "", Type::Plain(26)).SetAlign(Align::Left).Wrap().Flex();
  // The order must follow PartRow's members. The last three are all Label pointers, so swapping
  // them would still compile and put texts in the wrong places.
  return {&row, &image, &scroll, &name, &level, &description};
}

void AddPages(Node& column, CreaturePopup& popup) {
  Node& tabs = AddRow(column, "Tabs", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT);
  for (const std::string caption : {"Active", "Passive", "Trigger", "Crystal", "Rune"}) {
    // The index is the number of tabs made so far: Trigger comes when there are two and gets 2,
    // which is TRIGGER_SKILLS. The captions must therefore stand in the order of
    // CreaturePopup::Tab.
    const int index = static_cast<int>(popup.tabs.size());
    popup.tabs.push_back(&AddTab(tabs, "Tab_" + caption, caption, HANDLER(popup, SetSkillView, index)));
  }

  Node& page = AddPlate(column, "Page", Plate::Well).Flex();
  popup.skillRoot = &AddColumn(page, "Skills", {.spacing = 8, .padding = 16, .align = Align::Center});
  for (int row = 0; row < PART_ROWS; ++row) popup.partRows.push_back(AddPartRow(*popup.skillRoot));

  popup.metaNode = &BuildMetaCell(page);
  popup.manaCoreNode = &BuildManaCoreCell(page);
  for (EquipmentCell* cell : std::initializer_list<EquipmentCell*>{popup.metaNode, popup.manaCoreNode}) {
    cell->showFavouriteIcon = false;
    cell->GetNode().Anchor(Align::Center).Scaled(1.2f).FitContent(Axes::Vertical);
  }
  popup.noMetaRoot = &AddNotice(page, "No meta crystal");
  popup.noManaRoot = &AddNotice(page, "No mana rune");
}

}  // namespace

CreaturePopup& BuildCreaturePopup(Node& parent) {
  Node& root = parent.AddChild("CreatureInfo");
  // Made before the window and the tabs, because their handlers are bound to it.
  auto& popup = root.Add<CreaturePopup>();

  const PanelFrame window = AddWindow(root, "CreaturePopup", "", HANDLER(popup, ClosePopupInfo));
  window.frame.Anchor(Align::Center, {}, {1720, 910});
  popup.popupInfo = &window.root;
  popup.title = &window.title;

  window.body.AsRow({.spacing = Measure::GAP});
  // The width of 610 less a padding of 20 on both sides leaves 570, just what the grid takes: two
  // cells of 280 and a gap of 10.
  AddStats(AddPlate(window.body, "Numbers", Plate::Well).Width(610).AsColumn({.padding = 20}), popup);
  AddPages(AddColumn(window.body, "Pages", {.spacing = 16}).Flex(), popup);
  return popup;
}

}  // namespace wendle
