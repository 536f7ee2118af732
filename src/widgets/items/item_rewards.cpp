#include "widgets/items/item_rewards.h"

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

std::string RankNameOf(int rank) {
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

std::string PieceState(const AccountItemObj& item) {
  std::string state = item.GetItemBaseId();
  for (const auto& entry : item.ItemMetadatas.OrEmpty().items) {
    if (entry) state += "\n" + entry->name + "=" + entry->value;
  }
  return state;
}

bool IsUpgraded(const Ref<AccountItemObj>& now, const std::string& before) { return now && PieceState(*now) != before; }

bool ShowUpgraded(ObtainedController& popup, const Ref<AccountItemObj>& now, const std::string& before) {
  if (!IsUpgraded(now, before)) return false;
  ShowChangedItem(popup, *now, "Success");
  return true;
}

}  // namespace wendle
