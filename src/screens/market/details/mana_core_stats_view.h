// The tiers of a mana core for sale: one row per effect of its grade, by the charge that it needs.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"

namespace wendle {

class Label;
class Node;
class Picture;
struct AccountItemObj;
struct ManaCoreObj;

struct MarketplaceManaCoreStatRowView {
  Node* root = nullptr;
  Picture* effectIcon = nullptr;
  Label* thresholdText = nullptr;
  Label* factorText = nullptr;
};

class MarketplaceManaCoreStatsView {
 public:
  Node* root = nullptr;
  std::vector<MarketplaceManaCoreStatRowView> rows;

  // Anything but a mana core clears the view.
  void Bind(const Ref<AccountItemObj>& accountItem);
  void Bind(ManaCoreObj* manaCore, const std::string& itemName);
  void Bind(ManaCoreObj* manaCore);
  void Clear();
};

// `count` rows named "ManaRow_<n>" under a hidden "ManaStats".
MarketplaceManaCoreStatsView AddManaCoreStatsView(Node& parent, int count);

}  // namespace wendle
