/*
 * Fills the marketplace's details panel for one item, for two hosts that differ in where stats
 * come from and in how the skill level is found. Fill drives it: it writes the header and
 * quantity, blanks the skill block and tries the scroll skill, then picks by the item's kind which
 * group of rows shows. The skill path runs from the scroll's Part entry to the catalogue's part,
 * to a skill at some level, then to a gem count and rows of text. Header and skill widgets may be
 * null and are tested before use, but the mana view must be built.
 */
#include "screens/market/details/market_item_details.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/named_enum.h"
#include "data/catalogue/bases.h"
#include "data/catalogue/zibo_database_helper.h"
#include "data/records/account/account_item.h"
#include "data/records/enums/item_enums.h"
#include "data/records/equipment/meta_crystal.h"
#include "data/records/equipment/primal_core.h"
#include "data/rules/equipment_desc_helpers.h"
#include "data/rules/skill_desc_helper.h"
#include "engine/ui/picture.h"
#include "screens/market/details/marketplace_helper.h"
#include "session/resource_helper.h"
#include "widgets/items/item_rewards.h"

namespace wendle {
namespace {

// The layout builds its rows from its own constant of the same value. A larger number here would
// give the sell screen null rows that ShowSkillRows still counts as usable, so text could go
// nowhere.
constexpr int SKILL_ROWS = 3;
constexpr int LOWEST_LEVEL = 1;
constexpr int HIGHEST_LEVEL = 10;
constexpr std::string_view NONE_TEXT = "None";

bool IsKind(const ItemBaseObj& kind, ItemBaseType type) { return kind.type == EnumName(type); }

Ref<AccountItemMetadataObj> EntryOf(const AccountItemObj& item, ItemMetadataName name) {
  return item.ItemMetadatas ? item.ItemMetadatas->GetMetadataByName(EnumName(name)) : nullptr;
}

// The part that a morph scroll carries, when the catalogue knows it.
Ref<const PartBase> ScrollPart(const AccountItemObj& item) {
  // Null stands for several cases at once: another kind of item, no Part entry, or an empty one.
  // Callers then fall back to the kind's own data or show no skill.
  if (!item.ItemBase || !IsKind(*item.ItemBase, ItemBaseType::MorphScroll)) return nullptr;
  const auto part = EntryOf(item, ItemMetadataName::Part);
  if (!part || part->value.empty()) return nullptr;
  return ZiboDatabaseHelper::GetPartBase(part->value);
}

std::string StatSprite(const std::string& name) { return name.empty() ? "" : ResourceHelper::LoadStatSprite(name); }

void SetShown(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

template <class T>
T* Under(Node* root, const std::string& path) {
  Node* node = root ? root->FindChild(path) : nullptr;
  return node ? node->Get<T>() : nullptr;
}

// "Damage 12% (+3%)" when the core rolled above the kind's base, else the entry's own text.
std::string PrimalValue(const Ref<AccountItemObj>& accountItem, const ItemBaseMetadataObj& entry) {
  PrimalCoreObj core;
  core.ConvertFromAccountItem(accountItem);
  for (const auto& effect : core.GetPrimalEffectBases()) {
    // The entry's imageUrl doubles as the effect type to look for; the first effect that matches
    // decides the text.
    if (!effect || effect->primalEffectType != entry.imageUrl) continue;
    const float gain = effect->factor - entry.factor;
    // Written as a negation so that a NaN gain also falls back to the entry's text. With a roll of
    // 0.15 on a base of 0.12 the gain is 0.03, and base and gain are written apart in the same
    // format.
    if (!(gain > 0)) return entry.value;
    const PrimalEffectType type = effect->GetEffectType();
    const std::string format = PrimalCoreDescHelper::GetPrimalEffectFactorFormat(type);
    return PrimalCoreDescHelper::GetPrimalCoreDesc(type) + " " + Format(format, entry.factor) + " (+" +
           Format(format, gain) + ")";
  }
  return entry.value;
}

}  // namespace

void MarketItemDetails::Fill(const Ref<AccountItemObj>& accountItem) {
  static const AccountItemObj NO_ITEM;
  // An empty record replaces a missing item, so the header and kind can be read without null
  // tests. The branches below still dereference accountItem itself, and are entered once a kind
  // has matched.
  const AccountItemObj& item = accountItem ? *accountItem : NO_ITEM;
  const ItemBaseObj& kind = item.ItemBase.OrEmpty();
  if (host == DetailsHost::SellScreen) FillHeader(item);
  if (quantityText) quantityText->SetText(accountItem ? MarketplaceHelper::QuantityText(item) : "");
  // The reset has to come before the attempt: an item without a skill would otherwise keep the
  // last scroll's text.
  ResetSkillDisplay();
  TryDisplayScrollSkill(accountItem);
  if (host == DetailsHost::BidPopup) ShowGroups(false, false);
  // Cleared for every item, since the view would otherwise keep the last core's tiers when another
  // kind follows.
  manaStatsView.Clear();
  if (host == DetailsHost::SellScreen) statRows.HideAll();

  if (IsKind(kind, ItemBaseType::PrimalCore)) {
    host == DetailsHost::BidPopup ? ShowKindStats(accountItem) : ShowCoreStats(accountItem);
    ShowGroups(true, false);
  } else if (IsKind(kind, ItemBaseType::MorphScroll)) {
    if (host == DetailsHost::BidPopup) ShowKindStats(accountItem);
    ShowGroups(host == DetailsHost::BidPopup, false);
  } else if (IsKind(kind, ItemBaseType::ManaCore)) {
    ShowGroups(false, false);
    manaStatsView.Bind(accountItem);
  } else if (IsKind(kind, ItemBaseType::MetaCrystal)) {
    ShowGroups(false, true);
    ShowMetaCrystal(accountItem);
  } else {
    ShowGroups(false, false);
  }
}

void MarketItemDetails::FillHeader(const AccountItemObj& item) {
  const ItemBaseObj& kind = item.ItemBase.OrEmpty();
  if (rankBorder) rankBorder->SetPath(ZiboDatabaseHelper::GetItemRankSprite(kind.rank));
  if (rankText) rankText->SetText(RankNameOf(kind.rank));
  if (itemImage) itemImage->SetPath(ResourceHelper::LoadItemSprite(item.ItemBase));
  if (nameText) nameText->SetText(kind.name);
}

void MarketItemDetails::ShowGroups(bool stats, bool meta) {
  SetShown(statGroupRoot, stats);
  SetShown(metaStatGroupRoot, meta);
}

// The kind's own entries in order; a "Feature" entry takes no row.
void MarketItemDetails::ShowKindStats(const Ref<AccountItemObj>& accountItem) {
  statRows.HideAll();
  const ItemBaseObj& kind = accountItem->ItemBase.OrEmpty();
  const bool primal = IsKind(kind, ItemBaseType::PrimalCore);
  const Ref<const PartBase> carried = ScrollPart(*accountItem);
  int slot = 0;
  for (const auto& entry : EntriesOf(kind.metadatas)) {
    if (!entry) continue;
    // Asked before the Feature test, so the loop ends as soon as the rows run out. The slot
    // advances after a row is shown, which leaves no gap: entries Damage, Feature, Part land in
    // slots 0 and 1.
    const DetailRow* row = statRows.At(slot);
    if (!row) break;
    if (entry->name == EnumName(ItemMetadataName::Feature)) continue;
    std::string image = StatSprite(entry->imageUrl);
    std::string value = entry->value;
    if (primal && entry->name == EnumName(ItemMetadataName::Primal)) value = PrimalValue(accountItem, *entry);
    // A known part replaces the scroll's generic text, and its image is used as it stands, without
    // going through StatSprite.
    if (entry->name == EnumName(ItemMetadataName::Part) && carried) {
      value = carried->partName;
      image = carried->image;
    }
    row->Show(image, entry->name, value);
    ++slot;
  }
}

// A core's rolled effects, then its enchant.
void MarketItemDetails::ShowCoreStats(const Ref<AccountItemObj>& accountItem) {
  PrimalCoreObj core;
  core.ConvertFromAccountItem(accountItem);
  ShowPrimalEffects(statRows, core);
  // The enchant goes in the slot after the effects: two effects take slots 0 and 1, so it asks for
  // slot 2. When the effects use up the rows, At gives null and the enchant is left out.
  if (const DetailRow* row = statRows.At(static_cast<int>(core.GetPrimalEffectBases().size()))) {
    ShowPrimalEnchant(*row, core.primalEnchantBase);
  }
}

void MarketItemDetails::ShowMetaCrystal(const Ref<AccountItemObj>& accountItem) {
  const MetaObj crystal(accountItem);
  ShowMetaTraits(traitRows, specialRows, crystal, nullptr, {baseColor, baseBorder}, {specialColor, specialBorder});
}

// Fills just the pointers that are still null, so wired pieces stay and repeated calls change
// nothing already found. Without a skill root, neither given nor found beside the stat group, it
// stops before the lists are sized.
void MarketItemDetails::ResolveSkillReferences() {
  if (!skillRoot && statGroupRoot && statGroupRoot->Parent())
    skillRoot = statGroupRoot->Parent()->FindChild("SkillRoot");
  if (!skillRoot) return;
  if (!skillPartNameText) skillPartNameText = Under<Label>(skillRoot, "Skill/TitleGroup/TextPartName");
  if (!skillResourceRoot) skillResourceRoot = skillRoot->FindChild("Skill/TitleGroup/Resource");
  if (!skillResourceImage) skillResourceImage = Under<Picture>(skillRoot, "Skill/TitleGroup/Resource/Mask/Resources");
  if (!skillResourceText) skillResourceText = Under<Label>(skillRoot, "Skill/TitleGroup/Resource/Amount");
  for (auto* list : {&skillTypeTexts, &skillDescTexts}) {
    if (list->size() < SKILL_ROWS) list->resize(SKILL_ROWS, nullptr);
  }
  if (skillRoots.size() < SKILL_ROWS) skillRoots.resize(SKILL_ROWS, nullptr);
  // Names count from 1 and lists from 0: "Skill1" fills index 0.
  for (int k = 1; k <= SKILL_ROWS; ++k) {
    const std::string path = Format("Skill/SkillGroup/Skill{0}", k);
    if (!skillRoots[k - 1]) skillRoots[k - 1] = skillRoot->FindChild(path);
    if (!skillTypeTexts[k - 1]) skillTypeTexts[k - 1] = Under<Label>(skillRoot, path + "/TextSkillType");
    if (!skillDescTexts[k - 1]) skillDescTexts[k - 1] = Under<Label>(skillRoot, path + "/TextDesc");
  }
}

void MarketItemDetails::ResetSkillDisplay() {
  if (host == DetailsHost::SellScreen) ResolveSkillReferences();
  SetShown(skillRoot, false);
  if (skillPartNameText) skillPartNameText->SetText("");
  if (skillResourceText) skillResourceText->SetText("");
  SetShown(skillResourceRoot, false);
  if (skillResourceImage) {
    skillResourceImage->SetPath("");
    skillResourceImage->GetNode().SetActive(false);
  }
  for (std::size_t row = 0; row < skillRoots.size(); ++row) {
    SetShown(skillRoots[row], false);
    if (row < skillTypeTexts.size() && skillTypeTexts[row]) skillTypeTexts[row]->SetText("");
    if (row < skillDescTexts.size() && skillDescTexts[row]) skillDescTexts[row]->SetText("");
  }
}

bool MarketItemDetails::TryDisplayScrollSkill(const Ref<AccountItemObj>& accountItem) {
  if (!accountItem) return false;
  const Ref<const PartBase> part = ScrollPart(*accountItem);
  if (!part) return false;
  if (host == DetailsHost::BidPopup) {
    const int level = ZiboDatabaseHelper::GetMaxPartLevel();
    const auto skill = ZiboDatabaseHelper::GetZiboSkillBase(part, level);
    if (!skill) return false;
    ShowSkill(*skill, part->partName, level);
    return skillRoot && skillRoot->IsActiveSelf();
  }
  ResolveSkillReferences();
  if (!skillRoot) {
    Log::Warning("MarketplaceSell skill display is missing SkillRoot reference.");
    return false;
  }
  // The highest level that the catalogue has a skill for.
  const int highest = std::clamp(ZiboDatabaseHelper::GetMaxPartLevel(), LOWEST_LEVEL, HIGHEST_LEVEL);
  // Counts down so that the highest level known wins. A catalogue maximum of 12 is clamped to 10,
  // then 10, 9, 8 and so on are tried until a skill is found.
  for (int level = highest; level >= LOWEST_LEVEL; --level) {
    const auto skill = ZiboDatabaseHelper::GetZiboSkillBase(part, level);
    if (!skill) continue;
    // The record's own level goes in the title when it is set; otherwise the level that found it.
    ShowSkill(*skill, part->partName, skill->level > 0 ? skill->level : level);
    // ShowSkill hides the root when no row was filled, so a skill without text answers false.
    return skillRoot->IsActiveSelf();
  }
  Log::Warning("MarketplaceSell skill display could not find skill data for " + part->id + ".");
  return false;
}

void MarketItemDetails::ShowSkill(const ZiboSkillBase& skill, const std::string& partName, int level) {
  if (skillPartNameText) skillPartNameText->SetText(partName + " (Level " + std::to_string(level) + ")");
  ShowResource(skill);
  SetShown(skillRoot, ShowSkillRows(skill));
}

// The first gem that the skill needs, with its count.
void MarketItemDetails::ShowResource(const ZiboSkillBase& skill) {
  if (!skillResourceRoot || !skillResourceImage || !skillResourceText) return;
  const bool sell = host == DetailsHost::SellScreen;
  if (sell) {
    // Loads what the layout or host left empty; the popup relies on paths set beforehand.
    for (auto [sprite, gem] : {std::pair{&moonSprite, "Moon"}, {&starSprite, "Star"}, {&sunSprite, "Sun"}}) {
      if (sprite->empty()) *sprite = ResourceHelper::LoadGemSprite(gem);
    }
  }
  const BoardModifier needs = skill.GetSkillRequirement();
  // The popup stops at Sun, so a skill that needs nothing but Power shows no gem there.
  const std::size_t last = sell ? BoardModifier::POWER : BoardModifier::SUN;
  for (std::size_t gem = BoardModifier::MOON; gem <= last; ++gem) {
    const int count = needs.gemModifiers[gem];
    if (count <= 0) continue;
    // Indexed by gem number, so the order here has to match BoardModifier's. Power has no place in
    // the array and is loaded apart.
    const std::array sprites{moonSprite, starSprite, sunSprite};
    const std::string image = gem == BoardModifier::POWER ? ResourceHelper::LoadGemSprite("Power") : sprites[gem];
    skillResourceImage->SetPath(image);
    skillResourceImage->GetNode().SetActive(!image.empty());
    skillResourceText->SetText(FormatCount(count));
    skillResourceRoot->SetActive(true);
    // One gem is shown: with no moon, two star and one sun, the star appears with a count of 2.
    return;
  }
  skillResourceText->SetText("");
  skillResourceImage->GetNode().SetActive(false);
  skillResourceRoot->SetActive(false);
}

// Active, passive and trigger effects, one a row while rows last; answers whether any row was filled.
bool MarketItemDetails::ShowSkillRows(const ZiboSkillBase& skill) {
  // The shortest list sets the limit, which lets one row number index the three of them.
  const int usable = static_cast<int>(std::min({skillRoots.size(), skillTypeTexts.size(), skillDescTexts.size()}));
  int row = 0;
  int count = 0;
  const auto add = [&](std::string_view type, const std::string& description) {
    // Counted before the test, so an effect without text still adds to the total in the warning
    // though it takes no row.
    ++count;
    if (row >= usable || description.empty() || description == NONE_TEXT) return;
    SetShown(skillRoots[row], true);
    if (skillTypeTexts[row]) skillTypeTexts[row]->SetText(type);
    if (skillDescTexts[row]) skillDescTexts[row]->SetText(description);
    ++row;
  };
  for (const auto& effect : skill.activeEffects) {
    if (effect.activeEffectType == ActiveSkillEffectType::None) continue;
    add("Active", SkillDescHelper::GetActiveSkillDesc(effect.activeEffectType, effect.factor));
  }
  for (const auto& effect : skill.passiveEffects) {
    if (effect.passiveEffectType == PassiveSkillEffectType::None) continue;
    add("Passive", SkillDescHelper::GetPassiveSkillDesc(effect.passiveEffectType, effect.factor));
  }
  for (const auto& effect : skill.triggerEffects) {
    if (effect.triggerEventType == TriggerEventType::None || effect.triggerEffectType == ActiveSkillEffectType::None) {
      continue;
    }
    add("Trigger", SkillDescHelper::GetTriggerSkillDesc(effect.triggerEventType) + " " +
                       SkillDescHelper::GetActiveSkillDesc(effect.triggerEffectType, effect.factor));
  }
  if (count > usable) {
    const char* prefix =
        host == DetailsHost::BidPopup ? "PopupMarketBid skill display has " : "MarketplaceSell skill display has ";
    Log::Warning(Format("{0}{1} effects but only {2} rows for {3}.", prefix, count, usable, skill.skillName));
  }
  return row > 0;
}

}  // namespace wendle
