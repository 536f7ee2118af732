/*
 * Builds the skill card and fills it from catalogue data. AddSkillCard lays out the nodes once and
 * returns a SkillCard of pointers to them; SetSkillBase can then be called again and again to show
 * another skill in the same nodes. The free functions choose the gem pictures and hold no state.
 */
#include "screens/team/skills/skill_card.h"

#include <utility>

#include "base/format.h"
#include "data/catalogue/bases.h"
#include "data/catalogue/zibo_database_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr std::string_view NO_EFFECT = "None";

// A description that is empty or exactly "None" hides the whole row, icon and caption included.
// The root is switched both ways, as the same row is used again for the next skill.
void ShowEffect(const SkillCard::Effect& effect, const std::string& text) {
  const bool shown = !text.empty() && text != NO_EFFECT;
  effect.root->SetActive(shown);
  effect.text->SetText(shown ? text : "");
}

SkillCard::Effect AddEffect(Node& column, std::string name, std::string_view icon, std::string_view caption) {
  Node& row = AddPlate(column, std::move(name), Plate::Row).AsRow({.spacing = 10, .padding = {14, 10}});
  Node& heading = AddColumn(row, "Kind", {.spacing = 2}).Width(96);
  AddIcon(heading, "Icon", icon, 48);
  AddLabel(heading, "Caption", caption, Type::Plain(18, Palette::MUTED)).Height(22);
  Label& text = AddLabel(row, "TextDesc", "", Type::Plain(22)).SetAlign(Align::Left).Wrap().Flex();
  return {&row, &text};
}

}  // namespace

// Only one cost is reported even if several are set, and the order of the tests decides which:
// with a star cost of 2 and a sun cost of 1 the result is the star gem and 2.
SkillCost GetSkillCost(const ZiboSkillBase& skill) {
  if (skill.moonReq > 0) return {"Gems/Moon", skill.moonReq};
  if (skill.starReq > 0) return {"Gems/Star", skill.starReq};
  if (skill.sunReq > 0) return {"Gems/Sun", skill.sunReq};
  return {};
}

std::string GetAffinitySprite(ZiboGemType affinity) {
  switch (affinity) {
    case ZiboGemType::Moon: return "Gems/Moon";
    case ZiboGemType::Sun: return "Gems/Sun";
    case ZiboGemType::Star: return "Gems/Star";
    default: return {};
  }
}

// The first gem has the class colour at any stage. Stage 1 gives coloured, plain, plain; stage 2
// gives coloured, coloured, plain; stage 3 colours all three.
std::array<std::string, 3> GetStageGemSprites(const PartBase& partBase, int stage) {
  const std::string coloured = ZiboDatabaseHelper::GetPartGemSprite(partBase.partClass);
  const std::string plain = ZiboDatabaseHelper::GetPartGemSprite(ZiboClass::None);
  return {coloured, stage == 2 || stage == 3 ? coloured : plain, stage == 3 ? coloured : plain};
}

// Const because it changes the nodes and not the pointers, so a copy of the card drives the same
// nodes. Every field is written on each call, which keeps anything of the previous skill from
// remaining. All pointers except the footer's must be set.
void SkillCard::SetSkillBase(const ZiboSkillBase& skill, const PartBase& partBase, int stage, bool isMorph) const {
  skillLevelText->SetText("Lv " + FormatNumber(skill.level));
  partImage->SetPath(partBase.image);
  skillNameText->SetText(partBase.partName);
  const auto gems = GetStageGemSprites(partBase, stage);
  for (std::size_t gem = 0; gem < gems.size(); ++gem) skillEvoGemImages[gem]->SetPath(gems[gem]);
  scrollOnRoot->SetActive(isMorph);

  ShowEffect(active, skill.GetActiveSkillEffectDesc());
  ShowEffect(passive, skill.GetPassiveSkillEffectDesc());
  ShowEffect(trigger, skill.GetTriggerSkillEffectDesc());

  const SkillCost cost = GetSkillCost(skill);
  // An empty sprite is how GetSkillCost says that the skill is free, and the whole pill is then
  // hidden.
  skillReqRoot->SetActive(!cost.sprite.empty());
  skillReqImage->SetPath(cost.sprite);
  skillReqText->SetText(cost.sprite.empty() ? "" : FormatCount(cost.amount));
}

SkillCard AddSkillCard(Node& parent, std::string name, float width) {
  SkillCard card;
  Node& root = AddPlate(parent, std::move(name), Plate::Card)
                   .AsColumn({.spacing = Measure::SMALL_GAP, .padding = {22, 20}, .align = Align::Top});
  // A width of 0 or less sets none.
  if (width > 0) root.Width(width);
  card.root = &root;

  Node& title = AddRow(root, "Title", {.spacing = Measure::SMALL_GAP}).Height(96);
  Picture& well = AddPlate(title, "PartWell", Plate::Well).Sized(96, 96);
  card.partImage = &AddPicture(well, "PartImage").Stretch(8);
  // Anchored over the corner of the part's picture and switched by `isMorph` in SetSkillBase.
  card.scrollOnRoot = &AddIcon(well, "ScrollOn", "Icons/EventScroll", 40).Anchor(Align::TopRight, {6, -6}).GetNode();
  Node& names = AddColumn(title, "Names", {.spacing = 4, .align = Align::Left}).Flex();
  card.skillNameText = &AddLabel(names, "Text_Name", "", Type::CAPTION).SetAlign(Align::Left).Height(34);
  card.skillLevelText = &AddLabel(names, "Text_Level", "", Type::Outlined(26, Palette::GOLD)).SetAlign(Align::Left);
  Node& gems = AddRow(names, "Gems", {.spacing = 4, .align = Align::Left}).Height(30);
  for (std::size_t gem = 0; gem < card.skillEvoGemImages.size(); ++gem)
    card.skillEvoGemImages[gem] = &AddIcon(gems, "Gem" + std::to_string(gem + 1), "", 28);

  Node& cost = AddPlate(title, "Cost", Plate::Pill).AsRow({.spacing = 6, .padding = {12, 6}}).Sized(104, 52);
  card.skillReqRoot = &cost;
  card.skillReqImage = &AddIcon(cost, "Gem", "", 36);
  card.skillReqText = &AddLabel(cost, "Text_Cost", "", Type::NUMBER).Flex();

  card.active = AddEffect(root, "ActiveSkill", "Effect/Damage", "Active");
  card.passive = AddEffect(root, "PassiveSkill", "Effect/Shield", "Passive");
  card.trigger = AddEffect(root, "TriggerSkill", "Icons/Speed", "Trigger");
  // The spacer stands between the effects and the footer, to take up the height that hidden effect
  // rows leave free.
  AddSpacer(root);
  card.footer = &AddRow(root, "Footer", {.spacing = Measure::SMALL_GAP, .align = Align::Center}).Height(80);
  return card;
}

}  // namespace wendle
