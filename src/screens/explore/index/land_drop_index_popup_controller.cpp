/*
 * Turns a land's drop records into display rows and writes them into the popup's list.
 * DescribeLandDrops drops the records that do not apply, adds up the weights, sorts the rest by
 * kind and describes each as an item or as something else. RefreshDropList empties the list, sets
 * the title and either fills one row for each description or shows a message. Drop types are
 * compared in a normalised form and without regard to case, so the spelling in the records may
 * vary.
 */
#include "screens/explore/index/land_drop_index_popup_controller.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/format.h"
#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "screens/explore/index/index_texts.h"
#include "session/resource_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// Types that name an item by themselves: a record of type "Gem" needs no item name.
constexpr std::array<std::string_view, 8> DIRECT_ITEMS = {"Gem",          "Shard",     "ZXP",         "Energy",
                                                          "ExplorePoint", "DojoPoint", "SeasonPoint", "Valor"};

// "Boss_Chimera", "boss-chimera" and "Boss Chimera" come out alike but for case, which Is ignores.
std::string NormaliseType(std::string_view type) {
  std::string normal(type);
  std::erase_if(normal, [](char c) { return c == ' ' || c == '_' || c == '-'; });
  return Trim(normal);
}

bool Is(std::string_view normal, std::string_view name) { return EqualsIgnoreCase(normal, name); }

bool IsDirectItem(std::string_view name) {
  return std::ranges::any_of(DIRECT_ITEMS, [&](std::string_view item) { return Is(name, item); });
}

bool IsBoss(std::string_view type) {
  return Is(type, "BossChimera") || Is(type, "BossThornberry") || Is(type, "BossGhost");
}

struct Entry {
  // Borrowed from the land's records, which must outlive the entry.
  const LandDropRateObj* drop;
  size_t sourceIndex;
  // In normalised form, so it has lost its separators; use the drop's own dropType for a text to
  // show.
  std::string type;
};

// An item name in the record wins over the type. The result is empty for something like a trap
// without an item name.
std::string ItemKeyOf(const Entry& entry) {
  if (!entry.drop->itemName.empty()) return entry.drop->itemName;
  return IsDirectItem(entry.type) ? entry.type : "";
}

// Lower values are listed first. A record of type "Item" whose item is "Gem" ranks with the gems.
int PriorityOf(const Entry& entry) {
  if (Is(entry.type, "Chimera")) return 0;
  if (IsBoss(entry.type)) return 1;
  if (Is(entry.type, "Trap")) return 2;
  if (Is(entry.type, "Shrine")) return 3;
  if (Is(entry.type, "Gem") || Is(ItemKeyOf(entry), "Gem")) return 4;
  return 5;
}

// A direct item as the item name is enough by itself, whatever the type says.
bool IsItemDrop(const Entry& entry) {
  return Is(entry.type, "Item") || Is(entry.type, "Gem") || IsDirectItem(entry.type) ||
         IsDirectItem(entry.drop->itemName);
}

// Call it only when IsBoss holds, since the last title is given without a test. LabelForm would
// not do here: it leaves "BossChimera" as one word.
std::string BossTitle(std::string_view type) {
  if (Is(type, "BossChimera")) return "Boss Chimera";
  return Is(type, "BossThornberry") ? "Boss Thornberry" : "Boss Ghost";
}

// A rank of 0 or below means no known rank and skips the look-up.
std::string RankFrame(int rank, const DropIcons& icons) {
  const std::string frame = rank > 0 ? ZiboDatabaseHelper::GetItemRankSprite(rank) : "";
  return frame.empty() ? icons.baseFrameSprite : frame;
}

void DescribeItem(const Entry& entry, const DropIcons& icons, DropDisplayData& data) {
  const std::string key = ItemKeyOf(entry);
  // `item` is null when there is no key and may be null for an unknown one, hence the tests below.
  const auto item = key.empty() ? nullptr : ZiboDatabaseHelper::GetItemBaseByName(key);
  data.title = item && !item->name.empty() ? item->name : !key.empty() ? key : "Item";
  // The order is the popup's own gem icon, the catalogue's picture, a picture loaded by the direct
  // item's name, then the general one.
  if (Is(key, "Gem") && !icons.gemIcon.empty()) {
    data.sprite = icons.gemIcon;
  } else if (item && !item->imageUrl.empty()) {
    data.sprite = ResourceHelper::LoadItemSprite(item->imageUrl);
  } else if (IsDirectItem(key)) {
    data.sprite = ResourceHelper::LoadItemSprite(key);
  } else {
    data.sprite = icons.baseDropSprite;
  }
  data.frameSprite = RankFrame(item ? item->rank : 0, icons);
  // Otherwise the text stays empty and RefreshDropList hides the label.
  if (entry.drop->itemQuantity > 0) data.quantityText = Format("x{0:N0}", entry.drop->itemQuantity);
}

void DescribeOther(const Entry& entry, const DropIcons& icons, DropDisplayData& data) {
  const std::string& type = entry.type;
  // LabelForm gets the type as recorded, because it needs the separators: "magic_door" becomes
  // "Magic door", while the normalised "magicdoor" would become "Magicdoor".
  data.title = IsBoss(type) ? BossTitle(type) : LabelForm(entry.drop->dropType);
  // The names exclude one another, so at most one of these lines applies. Another type keeps an
  // empty sprite and its picture is hidden.
  if (Is(type, "Trap")) data.sprite = icons.trapIcon;
  if (Is(type, "Shrine")) data.sprite = icons.shrineIcon;
  if (Is(type, "BossChimera")) data.sprite = icons.bossChimeraIcon;
  if (Is(type, "BossThornberry")) data.sprite = ResourceHelper::LoadItemSprite("BossThornberry");
  if (Is(type, "BossGhost")) data.sprite = ResourceHelper::LoadItemSprite("BossGhost");
  if (Is(type, "Chimera")) data.sprite = icons.chimeraIcon;
  data.frameSprite = icons.baseFrameSprite;
  const std::string heart = icons.heartStatIcon.empty() ? "Effect/StealHealth" : icons.heartStatIcon;
  // A type outside these branches gets no second figure, and RefreshDropList then hides that pill.
  if (IsBoss(type)) {
    data.secondStatSprite = heart;
    data.secondStatText = "-5";
  } else if (Is(type, "Trap") || Is(type, "Chimera")) {
    data.secondStatSprite = heart;
    data.secondStatText = "-1";
  } else if (Is(type, "Shrine")) {
    data.secondStatSprite = ResourceHelper::LoadEffectSprite("Heal");
    data.secondStatText = "+2";
  }
}

}  // namespace

std::vector<DropDisplayData> DescribeLandDrops(const LandBaseObj& land, const DropIcons& icons) {
  // Kept as a local to the end of the function, because the entries point at the drops that it
  // refers to.
  const auto records = land.landDropRates.OrEmpty().items.value_or(std::vector<Ref<LandDropRateObj>>{});
  std::vector<Entry> entries;
  std::int64_t total = 0;
  for (size_t index = 0; index < records.size(); ++index) {
    const auto& drop = records[index];
    if (!drop) continue;
    // A record or a land without an id counts as a match; only two different ids rule a record
    // out.
    const bool belongs = drop->landbaseID.empty() || land.id.empty() || EqualsIgnoreCase(drop->landbaseID, land.id);
    if (!belongs) continue;
    // Summed before the empty types are left out, so that the chance of getting nothing counts.
    // With "Gem" at 30 and "None" at 70 the total is 100 and the gem shows 30%; summed after the
    // skip it would show 100%.
    if (drop->rate > 0) total += drop->rate;
    const std::string type = NormaliseType(drop->dropType);
    if (type.empty() || Is(type, "None") || Is(type, "Empty")) continue;
    entries.push_back({drop.Get(), index, type});
  }
  // Stable, so drops of the same priority keep the order of the records.
  std::ranges::stable_sort(entries, {}, PriorityOf);
  std::vector<DropDisplayData> rows;
  for (const Entry& entry : entries) {
    DropDisplayData& data = rows.emplace_back();
    IsItemDrop(entry) ? DescribeItem(entry, icons, data) : DescribeOther(entry, icons, data);
    data.rateText = RateText(entry.drop->rate, total);
  }
  return rows;
}

// A null land is allowed and gives a message row. The list is filled and scrolled back before the
// popup appears.
void LandDropIndexPopupController::DisplayDropRates(Ref<const LandBaseObj> landBase) {
  PlayClick();
  RefreshDropList(landBase.Get());
  scrollView->ScrollToStart();
  LobbyUiTransitionUtility::Show(popupRoot);
}

void LandDropIndexPopupController::ClosePopup() {
  PlayClick();
  HidePopup();
}

void LandDropIndexPopupController::HidePopup() { LobbyUiTransitionUtility::Hide(popupRoot); }

void LandDropIndexPopupController::RefreshDropList(const LandBaseObj* land) {
  scrollView->Content().DestroyChildren();
  // The key stands in for an empty name, and the unknown label for a missing land or one with
  // neither.
  const std::string name = !land ? "" : !land->name.empty() ? land->name : land->key;
  titleText->SetText(Format(popupTitleFormat, name.empty() ? std::string(UnknownLabel) : name));
  if (!land) return AddMessageRow(missingLandText);
  const std::vector<DropDisplayData> rows = DescribeLandDrops(*land, icons);
  if (rows.empty()) return AddMessageRow(emptyDataText);
  for (const DropDisplayData& data : rows) {
    const Row row = AddRow();
    row.dropName->SetText(data.title);
    row.dropImage->GetNode().SetActive(!data.sprite.empty());
    row.dropImage->SetPath(data.sprite);
    row.quantity->SetText(data.quantityText);
    row.quantity->GetNode().SetActive(!data.quantityText.empty());
    row.rarityFrame->SetPath(data.frameSprite);
    row.statRateText->SetText(data.rateText);
    // The pill needs both its icon and its text; with either one empty it is hidden.
    row.stat->SetActive(!data.secondStatSprite.empty() && !data.secondStatText.empty());
    row.statImage->SetPath(data.secondStatSprite);
    row.statText->SetText(data.secondStatText);
  }
}

// Reuses a drop row with the message as its name. The pictures and figures it has no use for are
// switched off, and the plain frame stays.
void LandDropIndexPopupController::AddMessageRow(std::string_view message) {
  const Row row = AddRow();
  row.dropName->SetText(message);
  row.dropImage->SetPath("");
  row.dropImage->GetNode().SetActive(false);
  row.quantity->GetNode().SetActive(false);
  row.rarityFrame->SetPath(icons.baseFrameSprite);
  row.statRate->SetActive(false);
  row.stat->SetActive(false);
}

}  // namespace wendle
