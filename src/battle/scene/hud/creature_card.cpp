/*
 * Builds one creature's card in the constructor and keeps pointers to the nodes that change during
 * the battle. The creature is held by reference, so its ZiboState must outlive the card. Portrait,
 * level, grade, enchant and primal badges are read once, at building. Sync reads the skill's need,
 * the stock and the mana core anew, and MarkTurn moves the turn's frame, so both have to be called
 * whenever those change.
 */
#include "battle/scene/hud/creature_card.h"

#include "base/format.h"
#include "base/numbers.h"
#include "battle/scene/gem_looks.h"
#include "data/catalogue/bases.h"
#include "data/rules/equipment_desc_helpers.h"
#include "engine/motion/animator.h"
#include "figure/zibo_mixer_controller.h"
#include "session/resource_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr TextStyle SMALL = Type::Outlined(20);
// Further primal effects get no badge on the card.
constexpr std::size_t PRIMAL_BADGES = 2;
// What a creature without a primal core does with power gems.
constexpr float DEFAULT_DAMAGE_FACTOR = 0.3f;
// A bar shows this share of the need from the start, so that its colour can be told while the stock is empty.
constexpr float BAR_HEAD_START = 0.1f;

Node& AddChip(Node& parent, std::string name, std::string_view icon, std::string_view text) {
  Node& chip = AddRow(parent, std::move(name), {.spacing = 1, .align = Align::Center});
  AddIcon(chip, "Icon", icon, 26);
  AddLabel(chip, "Text", text, SMALL);
  return chip;
}

// The effect's type picks the number format and the icon alike. The icon is looked up by the
// enumerator's name, so renaming an enumerator changes which sprite is asked for.
void AddPrimalBadge(Node& row, PrimalEffectType type, float factor) {
  const std::string text = Format(PrimalCoreDescHelper::GetPrimalEffectFactorFormat(type), factor);
  AddChip(row, "PrimalEffect", ResourceHelper::LoadEffectSprite(EnumName(type)), text).Flex();
}

}  // namespace

// The order of the calls is the order in the card's column. The turn's frame and the skill button
// ignore the layout, so showing or hiding them does not move the rest. Without `castSkill` no
// button is made and skillCastButton_ stays null.
CreatureCard::CreatureCard(Node& row, const ZiboState& creature, Handler showInfo, Handler castSkill)
    : creature_(creature) {
  Node& card =
      AddButton(row, "Button_Card", std::move(showInfo)).Sized(SIZE.x, SIZE.y).AsColumn({.spacing = 4, .padding = 10});
  SetPlate(card.Add<Picture>(), Plate::Card);
  AddPortrait(card);
  AddRequirements(card);
  AddPrimalEffects(card);
  manaCore_.emplace(card);
  turnIndicator_ = &AddPlate(card, "TurnIndicator", Plate::SelectionGold).IgnoreLayout().Stretch(-7).Hidden().GetNode();
  if (castSkill) AddSkillButton(card, std::move(castSkill));
}

void CreatureCard::AddPortrait(Node& card) {
  const Zibo& zibo = *creature_.zibo;
  const Color fill = Lerp(zibo.ziboBase->baseColor, Palette::INK, 0.35f);
  Node& portrait = AddPicture(card, "Portrait", "UI/RoundedRect").SetSlice(20).SetColor(fill).Height(112);
  auto& figure = AddFigure(portrait, "Figure", 96, FigureMotion::Still).Anchor(Align::Bottom, {0, 6});
  ShowCreature(figure.Scaled(Facing(SideOf(*creature_.playerState)), 1), creature_.zibo);

  AddLabel(portrait, "Text_Level", FormatNumber(zibo.level), Type::CAPTION).SetAlign(Align::TopLeft).Stretch({6, 2});
  AddIcon(portrait, "Class", zibo.ziboBase->classSprite, 34).Anchor(Align::TopRight, {2, 2});
  if (zibo.spiritGrade >= 1) {
    AddChip(portrait, "SpiritGrade", "Stats/Grade", FormatNumber(zibo.spiritGrade))
        .Anchor(Align::BottomLeft)
        .FitContent();
  }
  // The badge needs both an enchant with an id and at least one primal effect. OrEmpty lets the id
  // be read even when there is no enchant.
  const auto enchant = creature_.GetPrimalEnchantBase();
  if (!enchant.OrEmpty().id.empty() && !creature_.GetPrimalEffectBases().empty()) {
    AddChip(portrait, "Enchant", ResourceHelper::LoadEnchantSprite(enchant->type), Format("{0}", enchant->factor))
        .Anchor(Align::BottomRight, {-4, 0})
        .FitContent();
  }
}

void CreatureCard::AddRequirements(Node& card) {
  Node& column = AddColumn(card, "Requirements", {.spacing = 2, .align = Align::Center}).Flex();
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    // One hidden bar for each resource is made up front, and SyncSkillReqNumbers shows those that
    // the skill needs. The same index reads GEM_LOOKS, gemModifiers and resources, so all three
    // must keep one order of colours.
    Bar& bar = AddBar(column, "Requirement", GEM_LOOKS[color].barFill, 26).Hidden();
    requirements_[color] = {&bar, &AddLabel(bar, "Text", "", SMALL)};
  }
}

void CreatureCard::AddPrimalEffects(Node& card) {
  Node& row = AddRow(card, "PrimalEffects").Height(28);
  const auto effects = creature_.GetPrimalEffectBases();
  // Without effects the loop below adds nothing, so the row holds this default badge alone;
  // otherwise it holds one or two badges.
  if (effects.empty()) AddPrimalBadge(row, PrimalEffectType::Damage, DEFAULT_DAMAGE_FACTOR);
  for (const auto& effect : effects | std::views::take(PRIMAL_BADGES))
    AddPrimalBadge(row, effect->GetEffectType(), effect->factor);
}

void CreatureCard::AddSkillButton(Node& card, Handler castSkill) {
  skillCastButton_ =
      &AddTextButton(card, "Button_Skill", "READY", Tone::Main, std::move(castSkill)).IgnoreLayout().Hidden();
  skillCastButton_->Anchor(Align::Bottom, {0, 54}, {SIZE.x - 8, 100}).PivotAt(Align::Center);
  CaptionOf(*skillCastButton_).SetStyle(Type::Outlined(32)).Stretch({12, 0, 12, 12});
  skillCastButton_->GetNode().Add<Animator>().Define("Glow", AnimationClip::Pulse(0.7f, 1.07f)).PlayWhenEnabled("Glow");
}

// Addresses are compared, not contents: it takes the very object that the card was built with, and
// a copy would not match.
void CreatureCard::MarkTurn(const ZiboState& currentZibo) { turnIndicator_->SetActive(&currentZibo == &creature_); }

void CreatureCard::Sync(bool canCast) {
  SyncSkillReqNumbers();
  // Null on a card that was built without a cast handler.
  if (skillCastButton_) skillCastButton_->SetActive(canCast);
  manaCore_->Sync(creature_);
}

void CreatureCard::SyncSkillReqNumbers() {
  for (int color = 0; color < GemColor::RESOURCE_COUNT; ++color) {
    const auto& [slider, amount] = requirements_[color];
    const int need = creature_.realTimeSkillRequirement.gemModifiers[color];
    const int stock = creature_.playerState->resources[color];
    slider->SetActive(need != 0);
    // Skipping the rest also avoids a range from 0 to 0.
    if (need == 0) continue;

    // Range and value are shifted by the same amount, so the bar is full exactly when the stock
    // meets the need. A need of 12 gives a bonus of 1: the range is 0 to 13, a stock of 0 stands
    // at 1 and a stock of 12 at 13. A need of 4 rounds to a bonus of 0. The text shows the numbers
    // without the bonus.
    const float bonus = std::nearbyint(static_cast<float>(need) * BAR_HEAD_START);
    slider->SetRange(0, static_cast<float>(need) + bonus).SetValue(static_cast<float>(stock) + bonus);
    amount->SetText(FormatCountOf(stock, need));
  }
}

}  // namespace wendle
