// One entry of the reward popup's scrolling list. An entry that the catalogue does not know is logged and hides itself.
#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"
#include "engine/nodes/node.h"

namespace wendle {

class Label;
class Picture;
struct AccountItemObj;
struct ItemBaseObj;
struct ProgressionRewardBundleObj;

class ObtainedNodeController final : public Component {
 public:
  Picture* itemRankFrame = nullptr;
  Picture* itemImage = nullptr;
  Label* itemQuantityText = nullptr;
  Label* itemNameText = nullptr;

  void SetAmount(std::string_view spriteName, std::string_view name, int amount);
  void SetItem(const Ref<AccountItemObj>& accountItemRef);
  void SetProfileIcon(const std::string& profileIconId);
  void SetProgressionReward(const ProgressionRewardBundleObj& reward);

 private:
  void ShowItemBase(const Ref<const ItemBaseObj>& itemBaseRef);
  void Withdraw(const std::string& reason);
};

ObtainedNodeController& BuildObtainedNode(Node& parent);

}  // namespace wendle
