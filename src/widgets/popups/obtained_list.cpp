// The reward popup's scrolling list.
#include <algorithm>

#include "data/records/account/account_item.h"
#include "data/records/progression/progression.h"
#include "engine/layout/layout.h"
#include "engine/ui/scroll_view.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/popups/obtained_node_controller.h"

namespace wendle {

void ObtainedController::SetObtainedList(const Ref<GenericItemResponseData>& data) {
  ResetObtainedList();
  if (!data) return ShowList();

  AddAmountNode("ZXP", data->zxpObtained);
  AddAmountNode("Gem", data->gemObtained);
  std::ranges::stable_sort(data->obtainedItems,
                           [](const auto& a, const auto& b) { return a.OrEmpty().CompareByRank(b.OrEmpty()) > 0; });
  for (const Ref<AccountItemObj>& item : data->obtainedItems) {
    if (!item || item->quantity > 0) AddNode().SetItem(item);
  }
  AddAmountNode("HunterPoint", data->hunterPointsObtained);
  AddAmountNode("ExplorePoint", data->exploreObtained);
  AddAmountNode("DojoPoint", data->dojoPointsObtained);
  AddAmountNode("Shard", data->shardObtained);
  AddAmountNode("SeasonPoint", data->seasonPointsObtained);
  AddAmountNode("Valor", data->valorObtained);
  AddAmountNode("Energy", data->energyObtained);
  for (const std::string& profileIconId : data->profileIconsObtained) AddNode().SetProfileIcon(profileIconId);
  ShowList();
}

void ObtainedController::SetProgressionRewardList(const std::vector<ProgressionRewardBundleObj>& rewardList) {
  ResetObtainedList();
  for (const ProgressionRewardBundleObj& reward : rewardList) {
    if (reward.quantity > 0) AddNode().SetProgressionReward(reward);
  }
  SetTitle("Gem Quest Reward");
  ShowList();
}

ObtainedNodeController& ObtainedController::AddNode() { return scrollItemListRoot->Content().Spawn(BuildObtainedNode); }

void ObtainedController::AddAmountNode(std::string_view spriteName, int amount) {
  if (amount > 0) AddNode().SetAmount(spriteName, amount);
}

void ObtainedController::ShowList() {
  normalItemListRoot->SetActive(false);
  scrollItemListRoot->SetActive(true);

  // A short list is as wide as the view, so that its entries stand in the middle.
  Node& content = scrollItemListRoot->Content();
  content.LayOutNow();
  content.Width(std::max(content.Get<Layout>()->ContentLength(Axis::X), scrollItemListRoot->Viewport().Size().x));
  scrollItemListRoot->ScrollToStart();
}

}  // namespace wendle
