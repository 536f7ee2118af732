/*
 * Builds a small hidden plate of two rows and fills it from a creature's mana core, the upper row
 * with charge and tier, the lower with what the charge gives. After construction Sync does the
 * work: it reads the core's effects and the active ones, and the free functions below turn them
 * into a next goal, a tier, a type and a text. Those functions keep no state, while the badge
 * remembers the last charge it drew, so that an unchanged one costs no redraw.
 */
#include "battle/scene/hud/mana_core_indicator.h"

#include <algorithm>
#include <set>

#include "base/format.h"
#include "base/text.h"
#include "battle/rules/state/zibo_state.h"
#include "session/resource_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

Color GetManaCoreEffectColor(ManaCoreEffectType effectType) {
  switch (effectType) {
    case ManaCoreEffectType::Damage: return Color::Hex(0xff9920);
    case ManaCoreEffectType::Heal: return Color::Hex(0x70e848);
    case ManaCoreEffectType::Shield: return Color::Hex(0x30d6ff);
    default: return Color::Hex(0xbec8d7);
  }
}

std::string GetManaCoreEffectSprite(ManaCoreEffectType effectType) {
  return effectType == ManaCoreEffectType::None ? "" : ResourceHelper::LoadStatSprite(EnumName(effectType));
}

}  // namespace

ManaCoreIndicator::ManaCoreIndicator(Node& parent) {
  constexpr TextStyle SMALL = Type::Outlined(20);
  root_ = &AddPlate(parent, "ManaCore", Plate::Row)
               .SetSlice(20, 0.6f)
               .Height(58)
               .Hidden()
               .AsColumn({.padding = {5, 2}})
               .GetNode();

  Node& charge = AddRow(*root_, "Charge", {.spacing = 4}).Flex();
  manaCoreIcon_ = &AddIcon(charge, "Icon", "", 26);
  chargeText_ = &AddLabel(charge, "Text_Charge", "", SMALL).SetAlign(Align::Left).Flex();
  tierText_ = &AddLabel(charge, "Text_Tier", "", SMALL).SetColor(Palette::GOLD).Width(30);

  Node& effect = AddRow(*root_, "Effect", {.spacing = 4}).Flex();
  effectIcon_ = &AddIcon(effect, "Icon", "", 24);
  // Several active effects share this label, so it wraps and may shrink down to size 10.
  factorText_ = &AddLabel(effect, "Text_Effect", "", SMALL).SetAlign(Align::Left).Wrap().ShrinkTo(10).Flex();
}

void ManaCoreIndicator::Sync(const ZiboState& creature) {
  const Ref<ManaCoreObj> core = creature.zibo->manaCore;
  const std::string& name = core.OrEmpty().manaCoreBase.OrEmpty().name;
  root_->SetActive(!name.empty());
  const int charge = creature.GetManaCoreCharge();
  // The name is tested first, so a hidden badge records no charge. An empty shownCharge_ differs
  // from any number, which lets a first charge of 0 be drawn.
  if (name.empty() || std::exchange(shownCharge_, charge) == charge) return;

  const ManaCoreEffects effects = core->GetManaCoreEffectBases();
  const ManaCoreEffects active = creature.GetManaCoreActiveEffects();
  const auto next = GetNextManaCoreEffect(effects, charge);
  const ManaCoreEffectType shownType = GetDisplayedManaCoreEffectType(effects, active);
  const Color color = GetManaCoreEffectColor(shownType);

  manaCoreIcon_->SetPath(ResourceHelper::LoadManaSprite(name));
  // With thresholds 10 and 20, a charge of 15 is counted against 20; from 20 on there is no next
  // effect and the goal reads MAX.
  chargeText_->SetText(next ? FormatCountOf(charge, next->threshold) : FormatCount(charge) + "/MAX");
  tierText_->SetText("T" + FormatNumber(GetManaCoreTierIndex(effects, charge)));
  factorText_->SetText(FormatManaCoreEffects(active)).SetColor(active.size() == 1 ? color : Color());
  effectIcon_->SetPath(GetManaCoreEffectSprite(shownType)).SetColor(color);
}

Ref<const ManaCoreEffectBaseObj> GetNextManaCoreEffect(const ManaCoreEffects& effects, int charge) {
  Ref<const ManaCoreEffectBaseObj> next;
  for (const auto& effect : effects) {
    // An effect whose threshold equals the charge counts as reached. The list need not be sorted,
    // and among equal thresholds the first stays.
    if (effect->threshold > charge && (!next || effect->threshold < next->threshold)) next = effect;
  }
  return next;
}

int GetManaCoreTierIndex(const ManaCoreEffects& effects, int charge) {
  std::set<int> seen;
  int tier = 0;
  for (const auto& effect : effects) {
    // Thresholds 10, 10 and 20 at a charge of 20 make tier 2, since the second 10 is no longer
    // new. Start-gain effects add no tier.
    const bool isNew = seen.insert(effect->threshold).second;
    if (isNew && effect->threshold <= charge && !effect->IsStartGainEffect()) ++tier;
  }
  return tier;
}

ManaCoreEffectType GetDisplayedManaCoreEffectType(const ManaCoreEffects& effects,
                                                  const ManaCoreEffects& activeEffects) {
  using enum ManaCoreEffectType;
  // While nothing is active yet, the type previews what the core can give: damage before healing
  // before shield, whatever the order of the list.
  if (!activeEffects.empty()) return activeEffects.front()->GetEffectType();
  for (const ManaCoreEffectType type : {Damage, Heal, Shield}) {
    if (std::ranges::any_of(effects, [type](const auto& effect) { return effect->GetEffectType() == type; }))
      return type;
  }
  return None;
}

std::string FormatManaCoreEffects(const ManaCoreEffects& activeEffects) {
  std::vector<std::string> entries;
  for (const auto& effect : activeEffects) {
    const ManaCoreEffectType type = effect->GetEffectType();
    const std::string label = type == ManaCoreEffectType::Damage ? "DMG" : ToUpper(EnumName(type));
    // A damage factor of 0.15 reads DMG +15%.
    entries.push_back(Format("{0} +{1:0%}", label, effect->factor));
  }
  return entries.empty() ? "NO BUFF" : Join(entries, "  ");
}

}  // namespace wendle
