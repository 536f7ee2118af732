/*
 * Builds the node tree of the creature details window and hands its widgets to the two components
 * that use them, the controller and the equipment view. BuildZiboDetails makes the controller
 * first and the window next; the Add helpers then each build one part and store pointers to its
 * widgets in those components. Texts and pictures that depend on the creature start out empty. The
 * page of stats and parts and the page of equipment share one content area, and the view switches
 * between them through the roots registered here.
 */
#include "engine/ui/bar.h"
#include "figure/zibo_mixer_controller.h"
#include "screens/team/details/zibo_details_controller.h"
#include "screens/team/details/zibo_details_equipment_view.h"
#include "screens/team/editor/edit_team_controller.h"
#include "widgets/cells/mana_core_select_node_controller.h"
#include "widgets/cells/meta_select_node_controller.h"
#include "widgets/cells/primal_core_select_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// ShowSummary goes by the length of effectRows, so this number can change without touching it.
// With 5, a piece with eight effects lists five and counts three in the helper text.
constexpr int EFFECT_ROWS = 5;

// Returns the value label, the one part of the row that changes later. The caption takes the free
// width and the value has a set one, so the values line up at the right in all rows.
Label& AddStat(Node& column, std::string name, std::string_view icon, std::string_view caption) {
  Picture& row = AddPlate(column, std::move(name), Plate::Row);
  row.Height(40).AsRow({.spacing = 8, .padding = {10, 0}});
  AddIcon(row, "Icon", icon, 30);
  AddLabel(row, "Text_Caption", caption, Type::Plain(22, Palette::MUTED)).SetAlign(Align::Left).Flex();
  return AddLabel(row, "Text", "", Type::Outlined(24, Palette::GREEN)).SetAlign(Align::Right).Width(110);
}

void AddProfile(Node& body, ZiboDetailsController& panel) {
  Picture& well = AddPlate(body, "Profile", Plate::Well);
  well.Width(470).AsColumn({.spacing = 10, .padding = {20, 16}});
  Node& head = AddRow(well, "Head", {.spacing = 10}).Height(56);
  panel.ziboClassImage = &AddIcon(head, "Image_Class", "", 52);
  panel.ziboName = &AddLabel(head, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Flex();
  panel.ziboAffinityGemImage = &AddIcon(head, "Image_Affinity", "", 52);
  // The stand takes the height that the rows around it leave, and the figure is anchored to its
  // bottom edge.
  Node& stand = well.GetNode().AddChild("Stand").Flex();
  panel.ziboMixer = &AddFigure(stand, "ZiboMixer", 280, FigureMotion::Lively).Anchor(Align::Bottom);

  Node& numbers = AddRow(well, "Numbers", {.spacing = 8}).Height(48);
  // Hands back the label for the caller to store in the panel; the icon stays as given here.
  const auto addNumber = [&numbers](std::string name, std::string_view icon) -> Label* {
    Picture& pill = AddPlate(numbers, std::move(name), Plate::Pill);
    pill.Flex().AsRow({.spacing = 4, .padding = {10, 0}});
    AddIcon(pill, "Icon", icon, 32);
    return &AddLabel(pill, "Text", "", Type::NUMBER).Flex();
  };
  panel.ziboLevel = addNumber("Level", "Stats/Level");
  panel.ziboSpiritGrade = addNumber("SpiritGrade", "Icons/StarOn");
  panel.ziboMastery = addNumber("Mastery", "Icons/Medal1");

  // Gives back two widgets through its reference parameters, since the panel keeps both the bar
  // and its text. Both stretch over the same holder, and the label is added after the bar so that
  // it lies on top of the fill.
  const auto addBar = [&well](std::string name, std::string_view icon, std::string_view fill, Bar*& bar, Label*& text) {
    Node& row = AddRow(well, std::move(name), {.spacing = 8}).Height(40);
    AddIcon(row, "Icon", icon, 34);
    Node& holder = row.AddChild("Bar").Flex();
    bar = &AddBar(holder, "Bar", fill, 34);
    bar->GetNode().Stretch();
    text = &AddLabel(holder, "Text", "", Type::CAPTION).Stretch();
  };
  addBar("Experience", "Stats/Experience", "UI/BarFillGold", panel.ziboLevelExpSlider, panel.ziboLevelExpText);
  addBar("Zxp", "Stats/ZXP", "UI/BarFillBlue", panel.ziboZxpSlider, panel.ziboZxpText);

  Node& pages = AddRow(well, "Pages", {.spacing = 10, .align = Align::Center}).Height(80);
  AddIconButton(pages, "Button_Prev", "Icons/ArrowLeft", Tone::Quiet, HANDLER(panel, PrevChar), 72);
  // The node is kept, not the button, so the panel can switch the whole button; the other three
  // buttons of this row are not stored.
  panel.selectButton =
      &AddTextButton(pages, "Button_Select", "Select", Tone::Confirm, HANDLER(panel, SelectZibo)).Width(190).GetNode();
  AddIconButton(pages, "Button_Equipment", "Icons/Armory", Tone::Main, HANDLER(panel, OpenEquipmentDetails), 72);
  AddIconButton(pages, "Button_Next", "Icons/ArrowRight", Tone::Quiet, HANDLER(panel, NextChar), 72);
}

void AddStats(Node& row, ZiboDetailsController& panel) {
  Node& column = AddColumn(row, "Stats", {.spacing = 4}).Width(400);
  Node& modes = AddRow(column, "Modes", {.spacing = 8}).Height(Measure::CONTROL_HEIGHT);
  // Each mode stacks two tabs in one holder. The lower one has the plain look and carries the
  // handler; the upper one has the selected look and no handler. The panel gets both nodes, so a
  // mode can be marked by switching nodes, with no restyling.
  const auto addMode = [&](std::string name, std::string_view caption, int mode, Node*& button, Node*& focus) {
    Node& holder = modes.AddChild(std::move(name)).Flex();
    Button& tab = AddTab(holder, "Button", caption, HANDLER(panel, SetStatViewMode, mode));
    tab.Stretch();
    button = &tab.GetNode();
    Button& focused = AddTab(holder, "Focus", caption);
    focused.Stretch();
    SetTabSelected(focused, true);
    focus = &focused.GetNode();
  };
  // The number is passed to SetStatViewMode on a press, 0 for final and 1 for base. It has to stay
  // with its caption and its pair of fields.
  addMode("Button_Final", "Final", 0, panel.finalStatButton, panel.finalStatFocus);
  addMode("Button_Base", "Base", 1, panel.baseStatButton, panel.baseStatFocus);
  panel.ziboHealth = &AddStat(column, "Stat_Health", "Stats/Health", "Health");
  panel.ziboSpeed = &AddStat(column, "Stat_Speed", "Stats/Speed", "Speed");
  panel.ziboSkill = &AddStat(column, "Stat_Skill", "Stats/Skill", "Skill");
  panel.ziboMorale = &AddStat(column, "Stat_Morale", "Stats/Morale", "Morale");
  // A different row from ziboHealth above: that one is captioned "Health", this one "Max health".
  panel.ziboHP = &AddStat(column, "Stat_HP", "Stats/AddHealth", "Max health");
  panel.ziboDamage = &AddStat(column, "Stat_Damage", "Stats/Damage", "Damage");
  panel.ziboShielding = &AddStat(column, "Stat_Shielding", "Stats/Shield", "Shielding");
  panel.ziboHealing = &AddStat(column, "Stat_Healing", "Stats/Heal", "Healing");
  panel.ziboAffinity = &AddStat(column, "Stat_Affinity", "Stats/Affinity", "Affinity");
  panel.ziboDodge = &AddStat(column, "Stat_Dodge", "Stats/Dodge", "Dodge");
  panel.ziboAccuracy = &AddStat(column, "Stat_Accuracy", "Stats/Accuracy", "Accuracy");
  panel.ziboCrit = &AddStat(column, "Stat_Critical", "Stats/Critical", "Critical");
  panel.ziboDefense = &AddStat(column, "Stat_Defense", "Stats/Defense", "Defense");
  Node& cost = AddRow(column, "Cost", {.spacing = 6}).Height(44);
  constexpr std::array GEMS{"Gems/Moon", "Gems/Star", "Gems/Sun", "Gems/Power"};
  // One index ties the gem picture to its number: activeGemRequirement[2] is the label beside the
  // third picture. Reordering GEMS alone would put costs beside the wrong gem.
  for (std::size_t colour = 0; colour < GEMS.size(); ++colour) {
    Node& gem = AddRow(cost, "Gem", {.spacing = 4}).Flex();
    AddIcon(gem, "Icon", GEMS[colour], 36);
    panel.activeGemRequirement[colour] = &AddLabel(gem, "Text", "", Type::NUMBER).SetAlign(Align::Left).Flex();
  }
}

void AddParts(Node& row, ZiboDetailsController& panel) {
  Node& column = AddColumn(row, "Parts", {.spacing = 8}).Flex();
  Node& tabs = AddRow(column, "SkillTabs", {.spacing = 8}).Height(Measure::CONTROL_HEIGHT);
  constexpr std::array CAPTIONS{"Active", "Passive", "Trigger"};
  // The tab number picks the caption, goes to SetSkillView on a press and is the index in both tab
  // arrays. CAPTIONS therefore needs at least TAB_COUNT entries, in the order that SetSkillView
  // counts them.
  for (int tab = 0; tab < ZiboDetailsController::TAB_COUNT; ++tab) {
    Node& holder = tabs.AddChild(std::string("Tab_") + CAPTIONS[tab]).Flex();
    Button& off = AddTab(holder, "Off", CAPTIONS[tab], HANDLER(panel, SetSkillView, tab));
    off.Stretch();
    Button& on = AddTab(holder, "On", CAPTIONS[tab]);
    on.Stretch();
    SetTabSelected(on, true);
    panel.inactiveTabs[tab] = &off.GetNode();
    panel.focusedTabs[tab] = &on.GetNode();
  }
  // The rows are made from panel.parts, one for each view in it. The loop variable must stay a
  // reference, or the pointers would be stored in a copy and lost.
  for (ZiboDetailsController::PartView& view : panel.parts) {
    Picture& plate = AddPlate(column, "Part", Plate::Row);
    plate.Flex().AsRow({.spacing = 10, .padding = {10, 4}});
    view.image = &AddIcon(plate, "Image_Part", "", 64);
    // A child of the part's picture, so it keeps to the lower right corner of that picture
    // wherever the row places it.
    view.scrollRoot = &AddIcon(*view.image, "Morph", "Icons/EventScroll", 28).Anchor(Align::BottomRight).GetNode();
    Node& texts = AddColumn(plate, "Texts", {.spacing = 2}).Flex();
    Node& head = AddRow(texts, "Head", {.spacing = 8}).Height(30);
    view.name = &AddLabel(head, "Text_Name", "", Type::Outlined(24)).SetAlign(Align::Left).Flex();
    view.level = &AddLabel(head, "Text_Level", "", Type::Outlined(24, Palette::GOLD)).SetAlign(Align::Right).Width(90);
    view.skillDesc = &AddLabel(texts, "Text_Desc", "", Type::Plain(20, Palette::MUTED)).SetAlign(Align::Left).Wrap();
    view.skillDesc->GetNode().Flex();
  }
}

// kind is what a press sends to SetEquipmentView. The returned slot holds plain pointers to
// widgets below the button, so it is of use only as long as those nodes exist.
ZiboDetailsEquipmentView::SlotView AddGearSlot(Node& row, ZiboDetailsController& panel, std::string name, int kind) {
  Button& button = AddButton(row, std::move(name), HANDLER(panel, SetEquipmentView, kind));
  button.Sized(170, 200);
  SetPlate(button.GetNode().GetOrAdd<Picture>(), Plate::Card);
  ZiboDetailsEquipmentView::SlotView slot;
  // Added first, so the icon and the labels lie over it. The negative inset lets the frame stand
  // out by 6 units around the button, and PassPointer keeps it from catching the presses meant for
  // the button.
  slot.selectedRoot = &AddPlate(button, "Selected", Plate::SelectionGold).PassPointer().Stretch(-6).GetNode();
  // Has the same place as the icon below; Bind shows one of the two, depending on whether the slot
  // has a sprite.
  slot.emptyRoot = &AddIcon(button, "Empty", "UI/CellEmpty", 120).At({0, -18}).GetNode();
  slot.icon = &AddIcon(button, "Icon", "", 110).At({0, -18});
  slot.slotNameText = &AddLabel(button, "Text_Slot", "", Type::CAPTION).Dock(Edge::Bottom, 36, {0, 0, 0, 10});
  slot.gradeText = &AddLabel(button, "Text_Grade", "", Type::CAPTION).Anchor(Align::TopRight, {-10, 8}, {60, 30});
  return slot;
}

void AddGear(Node& content, ZiboDetailsController& panel, ZiboDetailsEquipmentView& view) {
  Node& gear = AddRow(content, "Gear", {.spacing = Measure::GAP}).Stretch();
  view.equipmentRoot = &gear;
  Node& slots = AddColumn(gear, "Slots", {.spacing = Measure::SMALL_GAP}).Width(170);
  // The numbers follow ZiboDetailsEquipmentKind, so a press on the mana slot sends 1. A new order
  // on the screen must keep each number with its slot.
  view.primalSlot = AddGearSlot(slots, panel, "Slot_Primal", 0);
  view.manaCoreSlot = AddGearSlot(slots, panel, "Slot_Mana", 1);
  view.metaCrystalSlot = AddGearSlot(slots, panel, "Slot_Meta", 2);

  Picture& inspector = AddPlate(gear, "Inspector", Plate::Well);
  inspector.Flex().AsColumn({.spacing = 10, .padding = {24, 20}});
  Node& head = AddRow(inspector, "Head", {.spacing = 14}).Height(110);
  view.itemIcon = &AddIcon(head, "Icon", "", 104);
  view.itemNameText = &AddLabel(head, "Text_Name", "", Type::HEADING).SetAlign(Align::Left).Flex();
  Node& badges = AddRow(inspector, "Badges", {.spacing = 8}).Height(48);
  // Text and root go to the same index, because ShowSummary fills badgeTexts[i] and then turns on
  // badgeRoots[i].
  for (std::size_t i = 0; i < view.badgeRoots.size(); ++i) {
    Picture& badge = AddPlate(badges, "Badge", Plate::Pill);
    badge.Flex();
    view.badgeTexts[i] = &AddLabel(badge, "Text", "", Type::CAPTION).Stretch({10, 0});
    view.badgeRoots[i] = &badge.GetNode();
  }
  Node& empty = AddColumn(inspector, "Empty", {.spacing = 8, .align = Align::Center}).Height(140);
  AddIcon(empty, "Icon", "Icons/Empty", 90);
  view.emptyInspectorText = &AddLabel(empty, "Text", "", Type::Plain(26, Palette::MUTED)).Height(40);
  view.emptyInspectorRoot = &empty;
  for (int i = 0; i < EFFECT_ROWS; ++i) {
    Picture& row = AddPlate(inspector, "Effect", Plate::Row);
    row.Height(48).AsRow({.spacing = 10, .padding = {14, 0}});
    Label& requirement = AddLabel(row, "Text_Requirement", "", Type::Plain(24)).SetAlign(Align::Left).Flex();
    Label& effect =
        AddLabel(row, "Text_Effect", "", Type::Outlined(24, Palette::GREEN)).SetAlign(Align::Right).Width(260);
    // Appended from top to bottom, which is the order in which ShowSummary fills the rows.
    view.effectRows.push_back({&row.GetNode(), &requirement, &effect});
  }
  // Takes the height left over, so the helper text sits at the bottom of the inspector however
  // many rows are shown.
  AddSpacer(inspector);
  view.helperText = &AddLabel(inspector, "Text_Helper", "", Type::NOTE).Wrap();

  // The pickers' full cards, over the inspector: a bound piece shows its own card, whole and only to be looked at,
  // and the summary above stays blank beneath it.
  Node& cards = inspector.GetNode().AddChild("Cards").IgnoreLayout().Stretch();
  // With this and the three cards below set, HasDetailCards is true and the view shows cards in
  // place of its summary; leaving one out brings the summary back. The widgets above are needed
  // either way, as ShowEmpty writes to them when no card can be shown.
  view.detailCardsRoot = &cards;
  view.primalDetailNode = &AddEquipmentCell<PrimalCoreSelectNodeController>(cards, "PrimalCard");
  view.manaCoreDetailNode = &AddEquipmentCell<ManaCoreSelectNodeController>(cards, "ManaCard");
  view.metaCrystalDetailNode = &AddEquipmentCell<MetaSelectNodeController>(cards, "MetaCard");
  // Outside a grid a card is as tall as what it holds.
  for (EquipmentCell* card : std::initializer_list<EquipmentCell*>{view.primalDetailNode, view.manaCoreDetailNode,
                                                                   view.metaCrystalDetailNode}) {
    // FitDetailCard reads this height after laying the card out and chooses the scale by it.
    card->GetNode().FitContent(Axes::Vertical);
  }
}

}  // namespace

// Adds the whole window below parent and returns its controller. The controller keeps a plain
// pointer to editor, so the editor has to live as long as the panel is used.
ZiboDetailsController& BuildZiboDetails(Node& parent, EditTeamController& editor) {
  Node& holder = parent.AddChild("ZiboDetails");
  // Made before any widget, because the handlers are bound to it and the helpers write into its
  // fields.
  auto& panel = holder.Add<ZiboDetailsController>();
  panel.editTeamController = &editor;
  const PanelFrame window =
      AddWindow(holder, "ZiboDetailsPanel", "Zibo Details", HANDLER(panel, CloseZiboDetailsPanel));
  panel.ziboDetailsPanel = &window.root;
  window.body.AsRow({.spacing = Measure::GAP});
  AddProfile(window.body, panel);

  Node& right = AddColumn(window.body, "Right", {.spacing = Measure::SMALL_GAP}).Flex();
  // Sits on the column that holds both pages, not on the equipment page, so hiding that page does
  // not switch off the component's own node.
  auto& view = right.Add<ZiboDetailsEquipmentView>();
  panel.equipmentView = &view;
  Node& modes = AddRow(right, "Modes", {.spacing = 8}).Height(Measure::CONTROL_HEIGHT);
  // Stacks two tabs like the stat modes, but only the node with the selected look is handed on.
  // The plain tab stays visible below it and is simply covered while its mode is chosen.
  const auto addMode = [&](std::string name, std::string_view caption, int mode, Node*& selected) {
    Node& holderNode = modes.AddChild(std::move(name)).Width(310);
    AddTab(holderNode, "Off", caption, HANDLER(panel, SetDetailsView, mode)).Stretch();
    Button& on = AddTab(holderNode, "On", caption);
    on.Stretch();
    SetTabSelected(on, true);
    selected = &on.GetNode();
  };
  addMode("Tab_Parts", "Parts and skills", 0, view.partsAndSkillsSelectedRoot);
  addMode("Tab_Gear", "Equipment", 1, view.equipmentSelectedRoot);

  Node& content = right.AddChild("Content").Flex();
  // This page and the one from AddGear both stretch over the same content node, so only one may be
  // active at a time; RefreshModeVisuals sees to that.
  Node& partsRoot = AddRow(content, "PartsAndSkills", {.spacing = Measure::GAP}).Stretch();
  // Stats and parts are both below this node, so one entry is enough to hide them together.
  view.partsAndSkillsRoots.push_back(&partsRoot);
  AddStats(partsRoot, panel);
  AddParts(partsRoot, panel);
  AddGear(content, panel, view);
  // No page has been chosen at this point. The view applies its mode to the nodes when
  // ResetForOpen, SetMode or Bind is called, so one of these has to run before the window is
  // shown.
  return panel;
}

}  // namespace wendle
