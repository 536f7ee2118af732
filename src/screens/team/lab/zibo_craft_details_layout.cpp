/*
 * Builds the preview window and stores in the details controller a pointer to each node that it
 * later fills. Most texts and pictures start empty here, as PopulateZibo and RefreshZibo set them
 * once a creature is chosen. The left column holds the figure, the steppers, the stats and the
 * skill cost; the right one holds the tabs and a row for each part. Controls carry their tab or
 * part index in the handler, and the same index picks the row and the choice in the controller.
 * The controller uses these pointers without checking them, so all of them must be set before a
 * creature is previewed.
 */
#include "figure/zibo_mixer_controller.h"
#include "screens/team/lab/zibo_craft_details_controller.h"
#include "widgets/controls/cyclic_stepper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// The left column must hold four stat cells side by side: 4 * 138 plus three gaps of 8 is 576,
// which leaves 24 of the 600. A wider cell or a fifth column has to be checked against this.
constexpr float LEFT_WIDTH = 600;
constexpr float STAT_WIDTH = 138;

// Returns the label of the value alone, because the caption never changes. The two lines take 34 +
// 22 = 56 of the cell's height of 66, and the rest is left for padding.
Label& AddStat(Node& grid, std::string name, std::string_view icon, std::string_view caption) {
  Node& cell = AddPlate(grid, std::move(name), Plate::Row).AsColumn({.spacing = 0, .padding = {6, 4}});
  Node& top = AddRow(cell, "Top", {.spacing = 4, .align = Align::Center}).Height(34);
  AddIcon(top, "Icon", icon, 30);
  Label& value = AddLabel(top, "Text_Value", "", Type::Outlined(24)).Flex();
  AddLabel(cell, "Caption", caption, Type::Plain(18, Palette::MUTED)).Height(22);
  return value;
}

void AddCreature(Node& column, ZiboCraftDetailsController& details) {
  Picture& well = AddPlate(column, "Figure", Plate::Well).Height(250);
  AddPicture(well, "Light", "UI/Glow").Stretch(20);
  // The figure is added after the glow and before the icons and the name, so that it stands in
  // front of the one and behind the others.
  details.ziboMixer = &AddFigure(well, "ZiboMixer", 190).Anchor(Align::Bottom, {0, 6});
  details.ziboClassImage = &AddIcon(well, "Class", "", 52).Anchor(Align::TopLeft, {12, -12});
  details.ziboAffinityGemImage = &AddIcon(well, "Affinity", "", 48).Anchor(Align::TopRight, {-12, -12});
  // The insets of 80 keep the name clear of the corner icons, which reach 12 + 52 = 64 in from the
  // left and 12 + 48 = 60 from the right.
  details.ziboName = &AddLabel(well, "Text_Name", "", Type::HEADING).Dock(Edge::Top, 48, {80, 10, 80, 0});
  details.ziboId =
      &AddLabel(well, "Text_Id", "", Type::NOTE).SetAlign(Align::Left).Dock(Edge::Bottom, 30, {16, 0, 0, 10});

  Node& steps = AddRow(column, "Steppers", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT);
  // The handler for stepping down comes first and the one for stepping up second. Each stepper is
  // (600 - 12) / 2 = 294 wide, so the pair leaves 12 for the gap between them.
  const CyclicStepper level = AddCyclicStepper(steps, "BaseLevel", HANDLER(details, PrevBaseLevel),
                                               HANDLER(details, NextBaseLevel), (LEFT_WIDTH - 12) / 2);
  details.ziboLevel = level.text;
  const CyclicStepper grade = AddCyclicStepper(steps, "SpiritGrade", HANDLER(details, PrevSpiritGrade),
                                               HANDLER(details, NextSpiritGrade), (LEFT_WIDTH - 12) / 2);
  details.ziboSpiritGrade = grade.text;
  // The stepper hands back its text, so the icon is hung on that text's parent to sit inside the
  // stepper.
  AddIcon(*level.text->GetNode().Parent(), "Icon", "Stats/Level", 34).Anchor(Align::Left, {10, 0});
  AddIcon(*grade.text->GetNode().Parent(), "Icon", "Stats/Grade", 34).Anchor(Align::Left, {10, 0});
}

void AddStats(Node& column, ZiboCraftDetailsController& details) {
  // Thirteen stats in four columns make four rows, the last with a single cell, and a height of 4
  // * 66 + 3 * 8 = 288.
  Node& grid = AddGrid(column, "Stats", {.cell = {STAT_WIDTH, 66}, .spacing = {8, 8}, .columns = 4});
  details.ziboHealth = &AddStat(grid, "Health", "Stats/Health", "Health");
  details.ziboSpeed = &AddStat(grid, "Speed", "Stats/Speed", "Speed");
  details.ziboSkill = &AddStat(grid, "Skill", "Stats/Skill", "Skill");
  details.ziboMorale = &AddStat(grid, "Morale", "Stats/Morale", "Morale");
  details.ziboHP = &AddStat(grid, "HP", "Stats/Heart", "Battle HP");
  details.ziboDamage = &AddStat(grid, "Damage", "Stats/Damage", "Damage");
  details.ziboShielding = &AddStat(grid, "Shielding", "Stats/Shield", "Shielding");
  details.ziboHealing = &AddStat(grid, "Healing", "Stats/Heal", "Healing");
  details.ziboAffinity = &AddStat(grid, "Affinity", "Stats/Affinity", "Affinity");
  details.ziboDodge = &AddStat(grid, "Dodge", "Stats/Dodge", "Dodge");
  details.ziboAccuracy = &AddStat(grid, "Accuracy", "Stats/Accuracy", "Accuracy");
  details.ziboCrit = &AddStat(grid, "Crit", "Stats/Critical", "Critical");
  details.ziboDefense = &AddStat(grid, "Defense", "Stats/Defense", "Defense");

  Node& cost = AddRow(column, "SkillCost", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(48);
  AddLabel(cost, "Caption", "Skill cost", Type::Plain(22, Palette::MUTED)).Width(130);
  // The position of each gem here is its index in the skill requirement's gemModifiers, which
  // RefreshZibo reads by the same number; reordering the icons alone would put costs under the
  // wrong gem.
  const char* gems[] = {"Gems/Moon", "Gems/Star", "Gems/Sun", "Gems/Power"};
  for (std::size_t gem = 0; gem < details.activeGemRequirement.size(); ++gem) {
    AddIcon(cost, "Gem" + std::to_string(gem), gems[gem], 40);
    details.activeGemRequirement[gem] = &AddLabel(cost, "Text_Cost" + std::to_string(gem), "", Type::NUMBER).Width(60);
  }
}

void AddPartRow(Node& column, ZiboCraftDetailsController& details, int index) {
  // The row lives in a fixed array inside the controller, so the pointers stored through this
  // reference stay where RefreshZibo looks for them.
  ZiboCraftDetailsController::PartRow& row = details.partRows[index];
  Node& plate = AddPlate(column, "Part_" + std::to_string(index), Plate::Row)
                    .AsRow({.spacing = Measure::SMALL_GAP, .padding = {12, 6}})
                    .Height(84);
  // The plate is the root that RefreshZibo switches on and off, so the row's buttons come and go
  // with its texts.
  row.root = &plate;
  row.image = &AddIcon(plate, "PartImage", "", 68);
  Node& names = AddColumn(plate, "Names", {.spacing = 2, .align = Align::Left}).Width(190);
  row.name = &AddLabel(names, "Text_Name", "", Type::CAPTION).SetAlign(Align::Left).Height(30);
  Node& line = AddRow(names, "Line", {.spacing = 6, .align = Align::Left}).Height(30);
  row.level = &AddLabel(line, "Text_Level", "", Type::Outlined(22, Palette::GOLD)).Width(64);
  // Node names count from 1 and the array from 0, so gems[0] is the node Gem1.
  for (std::size_t gem = 0; gem < row.gems.size(); ++gem)
    row.gems[gem] = &AddIcon(line, "Gem" + std::to_string(gem + 1), "", 24);
  row.skillDesc = &AddLabel(plate, "Text_Skill", "", Type::Plain(21)).SetAlign(Align::Left).Wrap().Flex();
  // The part's index is bound into the handler, so the three buttons of row 2 change only the
  // choices at index 2.
  AddIconButton(plate, "Button_PrevLevel", "Icons/Minus", Tone::Quiet, HANDLER(details, PrevPartLevel, index), 56);
  AddIconButton(plate, "Button_NextLevel", "Icons/Plus", Tone::Quiet, HANDLER(details, NextPartLevel, index), 56);
  AddIconButton(plate, "Button_Evolve", "Icons/Upgrade", Tone::Other, HANDLER(details, ToggleEvoLevel, index), 56);
}

}  // namespace

ZiboCraftDetailsController& BuildZiboCraftDetails(Node& parent) {
  Node& holder = parent.AddChild("ZiboCraftDetails");
  // The controller sits on the holder, not on the panel, which is the node that gets shown and
  // hidden.
  auto& details = holder.Add<ZiboCraftDetailsController>();
  const PanelFrame window =
      AddWindow(holder, "ZiboCraftDetailsPanel", "Preview", HANDLER(details, CloseZiboCraftDetailsPanel));
  details.ziboCraftDetailsPanel = &window.root;
  window.body.AsRow({.spacing = Measure::GAP});

  Node& left = AddColumn(window.body, "Left", {.spacing = Measure::SMALL_GAP}).Width(LEFT_WIDTH);
  AddCreature(left, details);
  AddStats(left, details);

  Node& right = AddPlate(window.body, "Parts", Plate::Well).AsColumn({.spacing = 8, .padding = {18, 16}}).Flex();
  Node& tabs = AddRow(right, "Tabs", {.spacing = Measure::SMALL_GAP}).Height(Measure::CONTROL_HEIGHT);
  // The order matters, not just the wording: the index of a caption is passed to SetSkillView and
  // then picks the kind of effect text shown in the rows.
  const char* captions[] = {"Active", "Passive", "Trigger"};
  for (int tab = 0; tab < ZiboCraftDetailsController::TAB_COUNT; ++tab)
    details.tabs[tab] =
        &AddTab(tabs, std::string("Tab_") + captions[tab], captions[tab], HANDLER(details, SetSkillView, tab));
  // Six rows of 84 with five gaps of 8 need 544 of the column's height, below the tabs.
  for (int index = 0; index < ZiboCraftDetailsController::PART_COUNT; ++index) AddPartRow(right, details, index);
  return details;
}

}  // namespace wendle
