/*
 * Fills a fixed set of prepared rows with a mana core's effects, one tier a row from the lowest
 * charge up. An account item is first turned into a core, then the overload that takes an item
 * name does the work: it clears the view, filters and sorts the effects, and hands them to the
 * rows. The view holds bare pointers to widgets that the builder at the end makes, so a view has
 * to be built before it is bound or cleared.
 */
#include "screens/market/details/mana_core_stats_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/named_enum.h"
#include "base/text.h"
#include "data/records/enums/item_enums.h"
#include "data/records/equipment/mana_core.h"
#include "data/rules/equipment_desc_helpers.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "session/resource_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float ROW_HEIGHT = 58;

// Ignores case, so "moon" matches "Moon". The cast to unsigned char is needed because std::tolower
// is undefined for a negative char value.
bool SameColour(std::string_view colour, std::string_view name) {
  return colour.size() == name.size() && std::ranges::equal(colour, name, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// A gem gain shows its gem; any other effect the gem of the core's colour, or its own picture for a colour without
// one.
std::string EffectIcon(const ManaCoreEffectBaseObj& effect, const ManaCoreBaseObj& core) {
  switch (effect.GetEffectType()) {
    case ManaCoreEffectType::GainStar: return ResourceHelper::LoadGemSprite("Star");
    case ManaCoreEffectType::GainSun: return ResourceHelper::LoadGemSprite("Sun");
    case ManaCoreEffectType::GainRandom: return ResourceHelper::LoadGemSprite("Rainbow");
    case ManaCoreEffectType::GainMoon: return ResourceHelper::LoadGemSprite("Moon");
    default: break;
  }
  for (const char* gem : {"Moon", "Star", "Sun"}) {
    if (SameColour(core.manaColor, gem)) return ResourceHelper::LoadGemSprite(gem);
  }
  for (const char* all : {"All", "Prism", "Rainbow"}) {
    if (SameColour(core.manaColor, all)) return ResourceHelper::LoadGemSprite("Rainbow");
  }
  return ResourceHelper::LoadEffectSprite(EnumName(effect.GetEffectType()));
}

void BindRow(const MarketplaceManaCoreStatRowView& row, const Ref<const ManaCoreEffectBaseObj>& effect,
             const ManaCoreBaseObj& core) {
  row.effectIcon->SetPath(EffectIcon(*effect, core));
  // A threshold of 0 or less leaves the charge blank instead of writing a zero.
  row.thresholdText->SetText(effect->threshold > 0 ? Format("{0:N0}", effect->threshold) : "");
  row.factorText->SetText(ManaCoreDescHelper::FormatFactor(effect));
  row.root->SetActive(true);
}

}  // namespace

void MarketplaceManaCoreStatsView::Bind(const Ref<AccountItemObj>& accountItem) {
  if (!accountItem || !accountItem->ItemBase || accountItem->ItemBase->type != EnumName(ItemBaseType::ManaCore)) {
    return Clear();
  }
  ManaCoreObj core;
  core.ConvertFromAccountItem(accountItem);
  Bind(&core, accountItem->ItemBase->name);
}

void MarketplaceManaCoreStatsView::Bind(ManaCoreObj* manaCore, const std::string& itemName) {
  // Clearing comes first so that the early return below leaves an empty view, not the last core's
  // tiers.
  Clear();
  if (!manaCore || !manaCore->manaCoreBase || rows.empty()) return;
  std::vector<Ref<const ManaCoreEffectBaseObj>> effects;
  // Null and None effects are dropped before the count, so they take no row and cannot set off the
  // warning below.
  for (const auto& effect : manaCore->GetManaCoreEffectBases()) {
    if (effect && effect->GetEffectType() != ManaCoreEffectType::None) effects.push_back(effect);
  }
  // Stable, so effects with equal thresholds keep the core's order: 300, 100, 100 becomes 100,
  // 100, 300 with the two hundreds as they were.
  std::ranges::stable_sort(effects, {}, [](const auto& effect) { return effect->threshold; });
  // The smaller size bounds both lists. With ten effects and eight rows, the eight lowest charges
  // show and the two highest are left to the warning.
  const std::size_t shown = std::min(effects.size(), rows.size());
  for (std::size_t index = 0; index < shown; ++index) BindRow(rows[index], effects[index], *manaCore->manaCoreBase);
  if (effects.size() > rows.size()) {
    Log::Warning(Format("Mana Core marketplace stats has {0} effects but only {1} serialized rows for {2}.",
                        effects.size(), rows.size(), itemName));
  }
  root->SetActive(shown > 0);
}

// The name serves the warning about too few rows; for a missing core the fallback text goes
// unread, since the other overload returns first.
void MarketplaceManaCoreStatsView::Bind(ManaCoreObj* manaCore) {
  const bool named = manaCore && manaCore->manaCoreBase;
  Bind(manaCore, named ? manaCore->manaCoreBase->name : std::string("Mana Core"));
}

void MarketplaceManaCoreStatsView::Clear() {
  for (const auto& row : rows) {
    row.effectIcon->SetPath("");
    row.thresholdText->SetText("");
    row.factorText->SetText("");
    row.root->SetActive(false);
  }
  root->SetActive(false);
}

MarketplaceManaCoreStatsView AddManaCoreStatsView(Node& parent, int count) {
  MarketplaceManaCoreStatsView view;
  view.root = &AddColumn(parent, "ManaStats", {.spacing = 6});
  Node& head = AddRow(*view.root, "Head", {.spacing = 12, .padding = {16, 0}}).Height(34);
  AddLabel(head, "Text_Effect", "Effect", Type::CAPTION).SetAlign(Align::Left).Flex();
  // The widths 140 and 200 are repeated in the rows below, which keeps the captions in line with
  // their columns.
  AddLabel(head, "Text_Charge", "Charge", Type::CAPTION).Width(140);
  AddLabel(head, "Text_Factor", "Power", Type::CAPTION).Width(200).SetAlign(Align::Right);
  for (int index = 0; index < count; ++index) {
    Picture& plate = AddPlate(*view.root, Format("ManaRow_{0}", index), Plate::Row);
    Node& row = plate.GetNode().Height(ROW_HEIGHT).AsRow({.spacing = 12, .padding = {16, 6}});
    MarketplaceManaCoreStatRowView rowView{.root = &row};
    rowView.effectIcon = &AddIcon(row, "Icon", "", 42);
    AddSpacer(row);
    rowView.thresholdText = &AddLabel(row, "Text_Threshold", "", Type::Plain(26, Palette::GOLD)).Width(140);
    rowView.factorText =
        &AddLabel(row, "Text_Factor", "", Type::Outlined(26, Palette::GREEN)).SetAlign(Align::Right).Width(200);
    view.rows.push_back(rowView);
  }
  // Starts hidden and blank, so nothing shows until a Bind fills a row.
  view.Clear();
  return view;
}

}  // namespace wendle
