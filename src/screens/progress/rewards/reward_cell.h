// A reward's picture with its amount, as the quest rows, the login days and the season nodes show it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/picture.h"

namespace wendle {

struct QuestBaseObj;

struct RewardCell {
  Node* root = nullptr;
  Picture* image = nullptr;
  Label* amountText = nullptr;  // "Text_Amount"

  // A missing picture leaves the one it had.
  void Show(std::string_view sprite, std::string_view amount) const;
  void Hide() const { root->SetActive(false); }
};

// A well `size` units square, hidden at first.
RewardCell AddRewardCell(Node& parent, std::string name, float size);

// What a quest pays, one kind at a time, in the order in which a single cell shows the last of them.
struct QuestReward {
  std::string sprite;
  std::string amount;
};
// Shards, gems, season points, valor, a profile icon that the catalogue knows and an item that it knows.
std::vector<QuestReward> RewardsOf(const QuestBaseObj& quest);

}  // namespace wendle
