/*
 * Makes the cells that show a reward, and turns a quest's catalogue entry into the pictures and
 * amounts for them. A cell starts hidden and Show reveals it; QuestNodeController::SetQuest pairs
 * the list of RewardsOf with its cells by index, so the order of the list decides which rewards
 * get a cell.
 */
#include "screens/progress/rewards/reward_cell.h"

#include <vector>

#include "base/format.h"
#include "data/catalogue/content_records.h"
#include "data/catalogue/zibo_database_helper.h"
#include "session/resource_helper.h"
#include "widgets/theme/kit.h"

namespace wendle {

void RewardCell::Show(std::string_view sprite, std::string_view amount) const {
  if (!sprite.empty()) image->SetPath(sprite);
  amountText->SetText(amount);
  root->SetActive(true);
}

RewardCell AddRewardCell(Node& parent, std::string name, float size) {
  // The parts scale with the cell: at size 100 the icon measures 70, and the amount has type of
  // size 24 in a band of 30 at the bottom.
  Node& cell = AddPlate(parent, std::move(name), Plate::Well).Sized(size, size).Hidden();
  return {&cell, &AddIcon(cell, "Icon", "", size * 0.7f).At({0, size * 0.08f}),
          &AddLabel(cell, "Text_Amount", "", Type::Outlined(size * 0.24f)).Dock(Edge::Bottom, size * 0.3f, {4, 2})};
}

std::vector<QuestReward> RewardsOf(const QuestBaseObj& quest) {
  std::vector<QuestReward> rewards;
  // A kind with a quantity of zero or less is left out, so a quest with 50 gems and no shards
  // starts its list with the gems.
  const auto amount = [&](std::string_view sprite, int quantity) {
    if (quantity > 0) rewards.push_back({ResourceHelper::LoadItemSprite(sprite), FormatCount(quantity)});
  };
  amount("Shard", quest.rewardShard);
  amount("Gem", quest.rewardGem);
  amount("SeasonPoint", quest.rewardSeasonPoint);
  amount("Valor", quest.rewardValor);
  if (!quest.rewardProfileIconId.empty() && ZiboDatabaseHelper::GetProfileIconById(quest.rewardProfileIconId)) {
    // An icon has no quantity, so a word stands in place of the amount.
    rewards.push_back({ResourceHelper::LoadProfileIconSprite(quest.rewardProfileIconId), "Icon"});
  }
  if (!quest.rewardItemName.empty()) {
    if (const auto item = ZiboDatabaseHelper::GetItemBaseByName(quest.rewardItemName)) {
      rewards.push_back({ResourceHelper::LoadItemSprite(item), FormatCount(quest.rewardItemQuantity)});
    }
  }
  return rewards;
}

}  // namespace wendle
