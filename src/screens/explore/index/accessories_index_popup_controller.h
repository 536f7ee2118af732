// The catalogue's scouting accessories with the bonuses that they give an explorer, narrowed by type, rarity and a
// search text.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class Label;
class ScrollView;
class TextField;
class ZiboLobbyController;
struct AccessoryBaseObj;

struct AccessoryDisplayData {
  Ref<const AccessoryBaseObj> accessoryBase;
  size_t sourceIndex = 0;
  std::string typeName;
  int typeFilterIndex = 0;
  std::string rarityName;
  int rarityFilterIndex = 0;
  int displayRank = 1;
};

// What the rows need of an accessory, given the filter labels in use.
class AccessoryDescriber {
 public:
  AccessoryDescriber(std::vector<std::string> typeFilters, std::vector<std::string> rarityFilters);

  AccessoryDisplayData Describe(const Ref<const AccessoryBaseObj>& accessory, size_t sourceIndex);
  const std::vector<std::string>& TypeFilters() const { return typeFilters_; }
  const std::vector<std::string>& RarityFilters() const { return rarityFilters_; }

 private:
  int DisplayRankOf(const AccessoryDisplayData& data);

  std::vector<std::string> typeFilters_;
  std::vector<std::string> rarityFilters_;
  std::map<std::string, int> itemRankNameMap_;  // by upper-case name
};

// Filters and sorts; `search` is the field's text as typed.
std::vector<AccessoryDisplayData> ListAccessories(AccessoryDescriber& describer, int typeIndex, int rarityIndex,
                                                  std::string_view search);

class AccessoriesIndexPopupController final : public Component {
 public:
  static constexpr std::string_view TemplateName = "AccessoryInfoNode";
  static constexpr std::string_view UnknownLabel = "Unknown";

  Node* popupRoot = nullptr;
  Label* titleText = nullptr;
  ScrollView* scrollView = nullptr;
  Label* typeFilterText = nullptr;
  Label* rarityFilterText = nullptr;
  TextField* filterNameInput = nullptr;
  std::string popupTitle = "Accessories Index";
  std::string emptyDataText = "No accessory data available.";
  std::string emptyFilterText = "No accessories match these filters.";

  void DisplayAccessoriesIndex();
  void PrevTypeFilter();
  void NextTypeFilter();
  void PrevRarityFilter();
  void NextRarityFilter();
  void ResetFilters();
  void ClosePopup();
  void HidePopup();

 private:
  void OnCreated() override;
  void RefreshFilters();
  void RefreshAccessoryList();

  int filterTypeIndex_ = 0;
  int filterRarityIndex_ = 0;
  int typeCount_ = 1;
  int rarityCount_ = 1;
  bool resetting_ = false;
  std::unique_ptr<AccessoryDescriber> describer_;
};

// "AccessoriesIndexPopup", with an "AccessoryInfoNode" for each accessory.
AccessoriesIndexPopupController& BuildAccessoriesIndexPopup(ZiboLobbyController& lobby);

}  // namespace wendle
