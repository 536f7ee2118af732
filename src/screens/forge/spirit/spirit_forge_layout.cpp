/*
 * Builds the node tree of the spirit forge panel and hands its parts to the controller.
 * BuildSpiritForge puts the controller on a new child of the lobby's window layer, then adds the
 * creature stand and a side column with the skill list, the costs and the craft button, storing in
 * the controller's public fields the nodes it fills later. The cost labels start empty. Skill rows
 * are not part of that build: BuildSpiritForgeSkillRow adds one to the parent it is given.
 */
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/fade_group.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/forge/spirit/spirit_forge_controller.h"
#include "widgets/controls/off_reason.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float SIDE_WIDTH = 860;
constexpr Vec2 SKILL_CELL{380, 72};
constexpr int EVOLUTION_GEMS = 3;
constexpr float UNSELECTED_ALPHA = 0.5f;

// Both arrays are read with the index of essenceCosts, so their order has to follow
// SpiritForgeController::ESSENCES; otherwise one essence's price would stand beside another's
// icon. A fourth essence needs an entry in each, or AddCosts would read past their end.
constexpr std::string_view ESSENCE_ICONS[] = {"Item/CresenceEssence", "Item/FieryEssence", "Item/GlacierEssence"};
constexpr std::string_view ESSENCE_NAMES[] = {"Cost_CresenceEssence", "Cost_FieryEssence", "Cost_GlacierEssence"};

// Returns the label to fill, and hands out the pill itself when root is given, as the essences
// need for EssenceCost::root. The label starts at 64 because the icon covers 6 to 58.
Label& AddCost(Node& row, std::string name, std::string_view icon, Node** root = nullptr, float width = 250) {
  Node& pill = AddPlate(row, std::move(name), Plate::Pill).Sized(width, Measure::CONTROL_HEIGHT);
  if (root) *root = &pill;
  AddIcon(pill, "Icon", icon, 52).Anchor(Align::Left, {6, 0});
  return AddLabel(pill, "Text_Cost", "", Type::NUMBER).Stretch({64, 0, 16, 0});
}

void AddSkillPanel(Node& column, SpiritForgeController& forge) {
  Node& panel =
      AddPlate(column, "SkillPanel", Plate::Card).AsColumn({.spacing = 8, .padding = {20, 14}}).Sized(SIDE_WIDTH, 440);
  forge.skillPanel = &panel;
  AddLabel(panel, "Text_Title", "Skills the scroll may carry", Type::Outlined(28, Palette::MUTED)).Height(40);
  forge.skillList = &AddScrollList(panel, "Skills").Flex();
  // Two cells of 380, the gap of 12 and the padding of 10 on each side come to 792, which fits the
  // 820 that the card leaves inside its own padding (860 less 2 x 20).
  forge.skillList->Content().AsGrid({.cell = SKILL_CELL, .spacing = {12, 10}, .padding = {10, 10}, .columns = 2});
}

void AddCosts(Node& column, SpiritForgeController& forge) {
  Node& essences = AddRow(column, "Essences", {.spacing = Measure::SMALL_GAP, .align = Align::Center});
  for (std::size_t index = 0; index < forge.essenceCosts.size(); ++index) {
    auto& cost = forge.essenceCosts[index];
    cost.text = &AddCost(essences, std::string(ESSENCE_NAMES[index]), ESSENCE_ICONS[index], &cost.root);
  }
  Node& others = AddRow(column, "Others", {.spacing = Measure::SMALL_GAP, .align = Align::Center});
  forge.spiritScrollText = &AddCost(others, "Cost_SpiritScroll", "Item/SpiritScroll");
  // Shards are held by the million: their pill is wide enough for a full purse over the price.
  forge.shardText = &AddCost(others, "Cost_Shard", "Item/Shard", nullptr, 330);
}

}  // namespace

void BuildSpiritForgeSkillRow(Node& parent, const SpiritForgeSkillRow& row) {
  Node& root = AddPlate(parent, "SkillRow", row.selected ? Plate::RowHighlight : Plate::Row)
                   .AsRow({.spacing = 10, .padding = {12, 0}});
  root.Add<FadeGroup>().alpha = row.selected ? 1 : UNSELECTED_ALPHA;
  AddIcon(root, "Image_Part", row.part->image, 64);
  // The gems stand under the name, so that the longest names keep the size of their neighbours.
  Node& words = AddColumn(root, "Words", {.spacing = 2, .align = Align::Left}).Flex();
  AddLabel(words, "Text_PartName", row.part->partName, Type::Plain(28)).SetAlign(Align::Left).ShrinkTo(18).Height(36);
  Node& gems = AddRow(words, "Gems", {.spacing = 2, .align = Align::Left}).Height(30);
  for (int gem = 0; gem < EVOLUTION_GEMS; ++gem) {
    // At evolution level 2 the first two gems take the sprite of the part's class and the third
    // that of ZiboClass::None. A level of 3 or more fills all three, and 0 or less fills none.
    const ZiboClass gemClass = gem < row.evolutionLevel ? row.part->partClass : ZiboClass::None;
    AddIcon(gems, "Gem", ZiboDatabaseHelper::GetPartGemSprite(gemClass), 28);
  }
  AddIcon(root, "Selected", "Icons/Check", 34).GetNode().SetActive(row.selected);
}

SpiritForgeController& BuildSpiritForge(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("SpiritForge");
  auto& forge = holder.Add<SpiritForgeController>();
  forge.lobby = &lobby;

  const PanelFrame window =
      AddWindow(holder, "SpiritForgePanel", "Spirit Forge", HANDLER(forge, CloseSpiritForgePanel));
  forge.spiritForgePanel = &window.root;
  window.body.AsRow({.spacing = 40, .padding = {30, 24}, .align = Align::Center});
  forge.stand = AddCreatureStand(window.body, "Creature",
                                 {.prev = HANDLER(forge, PrevZibo),
                                  .next = HANDLER(forge, NextZibo),
                                  .details = HANDLER(forge, DisplayZiboDetail)},
                                 340);
  Node& side = AddColumn(window.body, "Craft", {.spacing = 14, .align = Align::Center}).Width(SIDE_WIDTH);
  AddSkillPanel(side, forge);
  AddCosts(side, forge);
  Node& craftPlace =
      AddOffReasonPlace(side, "CraftPlace", 440, Measure::BUTTON_HEIGHT, HANDLER(forge, ExplainCraftOff));
  forge.craftButton =
      &AddTextButton(craftPlace, "Button_Craft", "CRAFT", Tone::Main, HANDLER(forge, CraftScroll), "Item/SpiritScroll")
           .Stretch()
           .GetNode();
  // Has to follow the assignment of craftButton, since the busy look is made for that button.
  forge.PrepareBusyLooks();
  return forge;
}

}  // namespace wendle
