/*
 * Builds the node tree of the spirit temple panel and wires it to its controller.
 * BuildSpiritTemple creates the controller under the lobby's window layer, sets the colours its
 * preview uses, and adds the creature stand beside a column of hint, stat table, costs and reborn
 * button. The value and cost labels start empty and are kept as pointers in the controller, which
 * writes them at each refresh. The build must therefore be complete before the controller first
 * draws.
 */
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/temple/spirit_temple_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

using Temple = SpiritTempleController;

constexpr float SIDE_WIDTH = 760;
// The head of 40, six rows of 54, six gaps of 4 and the padding of 12 above and below come to 412
// for the stat card.
constexpr float ROW_HEIGHT = 54;

struct StatRow {
  Temple::Stat stat;
  std::string_view name;
  std::string_view icon;
  std::string_view caption;
};

// Each Stat below STAT_COUNT needs a row here: the preview writes to both labels of its line
// without a null check. The order sets just the order on screen, since statLines is indexed by the
// stat.
constexpr StatRow STAT_ROWS[] = {
    {Temple::SpiritGrade, "Row_SpiritGrade", "Item/SpiritStone", "Spirit Grade"},
    {Temple::Health, "Row_Health", "Stats/Health", "Health"},
    {Temple::Speed, "Row_Speed", "Stats/Speed", "Speed"},
    {Temple::Skill, "Row_Skill", "Stats/Skill", "Skill"},
    {Temple::Morale, "Row_Morale", "Stats/Morale", "Morale"},
    {Temple::MorphCount, "Row_Morph", "Icons/Morph", "Morph Slots"},
};

void AddStatPanel(Node& column, Temple& temple) {
  Node& panel = AddPlate(column, "StatPanel", Plate::Card).AsColumn({.spacing = 4, .padding = {24, 12}});
  temple.statPanel = &panel;
  Node& head = AddRow(panel, "Head", {.spacing = Measure::SMALL_GAP, .padding = {14, 0}}).Height(40);
  // An empty caption that takes up the free width, as the captions do in the rows below. With the
  // same padding, gap and widths of 170, it puts "Now" and "Reborn" over their columns.
  AddLabel(head, "Caption", "", Type::NOTE).Flex();
  AddLabel(head, "Now", "Now", Type::Outlined(26, Palette::MUTED)).Width(170);
  AddLabel(head, "After", "Reborn", Type::Outlined(26, Palette::GOLD)).Width(170);
  for (const StatRow& row : STAT_ROWS) {
    Node& line =
        AddPlate(panel, std::string(row.name), Plate::Row).AsRow({.spacing = Measure::SMALL_GAP, .padding = {14, 0}});
    line.Height(ROW_HEIGHT);
    AddIcon(line, "Icon", row.icon, 46);
    AddLabel(line, "Caption", row.caption, Type::Plain(28)).SetAlign(Align::Left).Flex();
    temple.statLines[row.stat].from = &AddLabel(line, "Text_From", "", Type::NUMBER).Width(170);
    temple.statLines[row.stat].to = &AddLabel(line, "Text_To", "", Type::NUMBER).Width(170);
  }
}

Label& AddCost(Node& row, std::string name, std::string_view icon) {
  Node& pill = AddPlate(row, std::move(name), Plate::Pill).Sized(340, Measure::CONTROL_HEIGHT);
  AddIcon(pill, "Icon", icon, 56).Anchor(Align::Left, {6, 0});
  // The text starts at 70 to clear the icon, which covers 6 to 62.
  return AddLabel(pill, "Text_Cost", "", Type::NUMBER).Stretch({70, 0, 20, 0});
}

void AddRefineSide(Node& row, Temple& temple) {
  Node& column = AddColumn(row, "Refine", {.spacing = 18, .align = Align::Center}).Width(SIDE_WIDTH);
  AddLabel(column, "Text_Hint", "A Zibo at the top level can be reborn with a stronger spirit.", Type::NOTE).Height(36);
  AddStatPanel(column, temple);
  Node& costs = AddRow(column, "Costs", {.spacing = Measure::GAP, .align = Align::Center});
  temple.spiritStoneText = &AddCost(costs, "Cost_SpiritStone", "Item/SpiritStone");
  temple.shardText = &AddCost(costs, "Cost_Shard", "Item/Shard");
  temple.rebornButton =
      &AddTextButton(column, "Button_Reborn", "REBORN", Tone::Main, HANDLER(temple, RefineSpirit), "Icons/Temple")
           .Sized(440, Measure::BUTTON_HEIGHT)
           .GetNode();
}

}  // namespace

SpiritTempleController& BuildSpiritTemple(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("SpiritTemple");
  auto& temple = holder.Add<SpiritTempleController>();
  temple.lobby = &lobby;
  temple.normalColor = Palette::TEXT;
  temple.positiveColor = Palette::GREEN;

  const PanelFrame window = AddWindow(holder, "SpiritTemplePanel", "Spirit Temple", HANDLER(temple, CloseSpiritTemple));
  temple.spiritTemplePanel = &window.root;
  window.body.AsRow({.spacing = 60, .padding = {40, 30}, .align = Align::Center});
  temple.stand = AddCreatureStand(window.body, "Creature",
                                  {.prev = HANDLER(temple, PrevZibo),
                                   .next = HANDLER(temple, NextZibo),
                                   .details = HANDLER(temple, DisplayZiboDetail)});
  AddRefineSide(window.body, temple);
  // AddRefineSide must have set rebornButton by now, since the busy look is prepared on it.
  temple.PrepareBusyLooks();
  return temple;
}

}  // namespace wendle
