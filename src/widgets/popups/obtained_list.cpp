// The reward popup's scrolling list.
#include <algorithm>

#include "data/records/account/account_item.h"
#include "data/records/progression/progression.h"
#include "engine/layout/layout.h"
#include "engine/ui/scroll_view.h"
#include "widgets/popups/obtained_controller.h"
#include "widgets/popups/obtained_node_controller.h"

namespace wendle {

// Rebuilds the list from a whole reward; the order of the calls below is the order on screen. The
// caller opens the popup.
void ObtainedController::SetObtainedList(const Ref<GenericItemResponseData>& data) {
  ResetObtainedList();
  // A null reward still switches to the list, left empty, so the slot view does not stay up.
  if (!data) return ShowList();

  // Each entry is named under its picture, the amounts as the items are.
  AddAmountNode("ZXP", "ZXP", data->zxpObtained);
  AddAmountNode("Gem", "Gems", data->gemObtained);
  // Items that compare as greater by rank come first, and the stable sort keeps equals in the
  // order they arrived. OrEmpty lets null entries be compared.
  std::ranges::stable_sort(data->obtainedItems,
                           [](const auto& a, const auto& b) { return a.OrEmpty().CompareByRank(b.OrEmpty()) > 0; });
  for (const Ref<AccountItemObj>& item : data->obtainedItems) {
    // A null item gets an entry so that SetItem can log it and hide the node; one with no quantity
    // is skipped silently.
    if (!item || item->quantity > 0) AddNode().SetItem(item);
  }
  AddAmountNode("HunterPoint", "Hunter Points", data->hunterPointsObtained);
  AddAmountNode("ExplorePoint", "Explore Points", data->exploreObtained);
  AddAmountNode("DojoPoint", "Dojo Points", data->dojoPointsObtained);
  AddAmountNode("Shard", "Shards", data->shardObtained);
  AddAmountNode("SeasonPoint", "Season Points", data->seasonPointsObtained);
  AddAmountNode("Valor", "Valor", data->valorObtained);
  AddAmountNode("Energy", "Energy", data->energyObtained);
  for (const std::string& profileIconId : data->profileIconsObtained) AddNode().SetProfileIcon(profileIconId);
  ShowList();
}

void ObtainedController::SetProgressionRewardList(const std::vector<ProgressionRewardBundleObj>& rewardList) {
  ResetObtainedList();
  for (const ProgressionRewardBundleObj& reward : rewardList) {
    if (reward.quantity > 0) AddNode().SetProgressionReward(reward);
  }
  // Set after the reset, which would overwrite it.
  SetTitle("Gem Quest Reward");
  ShowList();
}

// Appends an entry that lives until the next reset.
ObtainedNodeController& ObtainedController::AddNode() { return scrollItemListRoot->Content().Spawn(BuildObtainedNode); }

void ObtainedController::AddAmountNode(std::string_view spriteName, std::string_view name, int amount) {
  if (amount > 0) AddNode().SetAmount(spriteName, name, amount);
}

// Call this after the last entry is added, because it measures them all.
void ObtainedController::ShowList() {
  normalItemListRoot->SetActive(false);
  scrollItemListRoot->SetActive(true);

  // A short list is as wide as the view, so that its entries stand in the middle.
  Node& content = scrollItemListRoot->Content();
  // Laid out at once so that the length read next includes the entries just added.
  content.LayOutNow();
  // In a view 1100 wide, entries 444 long get a content of 1100, while entries 2300 long keep 2300
  // and scroll.
  content.Width(std::max(content.Get<Layout>()->ContentLength(Axis::X), scrollItemListRoot->Viewport().Size().x));
  scrollItemListRoot->ScrollToStart();
}

}  // namespace wendle
