/*
 * Picks items out of a server reply and drives the obtained popup with them. The functions that
 * show something fill the popup's list first, then set title and shine, and display the panel
 * last. For an upgrade, the caller takes PieceState before sending and passes that text to
 * ShowUpgraded, which opens the popup only if the piece now reads differently.
 */
#include "widgets/items/item_rewards.h"

#include "base/named_enum.h"
#include "data/catalogue/zibo_database_helper.h"
#include "widgets/popups/obtained_controller.h"

namespace wendle {

bool IsObtainedItem(const AccountItemObj& item) { return !item.id.empty() && !item.GetItemBaseId().empty(); }

Ref<AccountItemObj> FirstObtained(const Ref<GenericItemResponseData>& data) {
  if (!data) return nullptr;
  for (const auto& item : data->obtainedItems) {
    if (item && IsObtainedItem(*item)) return item;
  }
  return nullptr;
}

namespace {

// Prefers the record attached to the item and looks in the catalogue only without one. The result
// can still be null, which IsOfType answers with false.
Ref<const ItemBaseObj> KindOf(const AccountItemObj& item) {
  return item.ItemBase ? item.ItemBase : ZiboDatabaseHelper::GetItemBaseById(item.accountItemItemBaseId);
}

}  // namespace

bool IsOfType(const AccountItemObj& item, ItemBaseType type) {
  const auto kind = KindOf(item);
  // The kind stores its type as text, so the enum is compared by its name.
  return kind && kind->type == EnumName(type);
}

std::string RankNameOf(int rank) {
  // The sprite decides whether the rank is known: without one the answer is empty, and the name is
  // not looked up.
  return ZiboDatabaseHelper::GetItemRankSprite(rank).empty() ? "" : ZiboDatabaseHelper::GetItemRankName(rank);
}

std::string GradeText(const AccountItemObj& item) {
  const auto grade = item.FindMetadata("Grade");
  return grade ? grade->value : std::string();
}

void ShowRewards(ObtainedController& popup, const Ref<GenericItemResponseData>& data, std::string_view title,
                 bool shine) {
  popup.SetObtainedList(data);
  if (!title.empty()) popup.SetTitle(title);
  if (shine) popup.ActivateShine();
  popup.DisplayObtainedPanel();
}

void ShowChangedItem(ObtainedController& popup, const AccountItemObj& item, std::string_view title) {
  popup.ResetObtainedList();
  popup.SetEquipObtained(ZiboDatabaseHelper::GetItemBaseById(item.accountItemItemBaseId), GradeText(item));
  popup.SetTitle(title);
  popup.ActivateShine();
  popup.DisplayObtainedPanel();
}

std::vector<Ref<AccountItemObj>> TeachingScrolls(const std::vector<Ref<AccountItemObj>>& pieces) {
  std::vector<Ref<AccountItemObj>> scrolls;
  for (const Ref<AccountItemObj>& piece : pieces) {
    // Null pieces and scrolls without a "Part" entry drop out here, which ShowScrollsCrafted
    // relies on.
    if (piece && IsOfType(*piece, ItemBaseType::MorphScroll) && piece->FindMetadata("Part")) scrolls.push_back(piece);
  }
  return scrolls;
}

void ShowScrollsCrafted(ObtainedController& popup, const std::vector<Ref<AccountItemObj>>& scrolls,
                        const std::vector<Ref<AccountItemObj>>& besides) {
  // Items are added one call at a time below, so the list has to start empty.
  popup.ResetObtainedList();
  for (const Ref<AccountItemObj>& scroll : scrolls) {
    // Dereferenced without a test: each scroll must be non-null and carry "Part", as those from
    // TeachingScrolls do.
    const std::string part = scroll->FindMetadata("Part")->value;
    const auto partBase = ZiboDatabaseHelper::GetPartBase(part);
    // A part that the catalogue lacks is shown by its raw metadata value.
    popup.SetItemsObtained(KindOf(*scroll), partBase ? partBase->partName : part);
  }
  for (const Ref<AccountItemObj>& item : besides) {
    if (const auto kind = KindOf(*item)) popup.SetItemsObtained(kind, kind->name);
  }
  popup.SetTitle("SCROLL CRAFTED");
  popup.DisplayObtainedPanel();
}

// The kind id comes first, then one name=value line per entry, so a Grade going from 2 to 3
// changes the text. Entries are taken in list order, so the same ones reordered also compare as
// different.
std::string PieceState(const AccountItemObj& item) {
  std::string state = item.GetItemBaseId();
  for (const auto& entry : item.ItemMetadatas.OrEmpty().items) {
    if (entry) state += "\n" + entry->name + "=" + entry->value;
  }
  return state;
}

// A piece that is no longer there counts as not upgraded.
bool IsUpgraded(const Ref<AccountItemObj>& now, const std::string& before) { return now && PieceState(*now) != before; }

bool ShowUpgraded(ObtainedController& popup, const Ref<AccountItemObj>& now, const std::string& before) {
  if (!IsUpgraded(now, before)) return false;
  ShowChangedItem(popup, *now, "Success");
  return true;
}

}  // namespace wendle
