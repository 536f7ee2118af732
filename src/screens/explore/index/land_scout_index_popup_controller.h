// Every land that scouting can find, with its chance, its map's size and whether it is a premium land.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class LandDropIndexPopupController;
class ScrollView;
class ZiboLobbyController;
struct LandBaseObj;

struct LandScoutDisplayData {
  Ref<const LandBaseObj> landBase;
  std::string displayName;
  std::string landSprite;
  std::string mapSizeText;
  std::string rateText;
};

// The lands that scouting finds, most likely first.
std::vector<LandScoutDisplayData> DescribeScoutLands(const std::vector<Ref<const LandBaseObj>>& lands);

class LandScoutIndexPopupController final : public Component {
 public:
  static constexpr std::string_view TemplateName = "LandNode";
  static constexpr std::string_view UnknownLabel = "Unknown Land";

  Node* popupRoot = nullptr;
  ScrollView* scrollView = nullptr;
  LandDropIndexPopupController* landDropIndexPopupController = nullptr;
  std::string popupTitle = "Scout Land Rates";
  std::string emptyDataText = "No scout-rate data available.";

  void DisplayScoutRates();
  void ClosePopup();
  void HidePopup();
  void DisplayDropRatesForLand(Ref<const LandBaseObj> landBase);

 private:
  void RefreshScoutList();
};

// "LandScoutIndexPopup", with a "LandNode" for each land.
LandScoutIndexPopupController& BuildLandScoutIndexPopup(ZiboLobbyController& lobby,
                                                        LandDropIndexPopupController& drops);

}  // namespace wendle
