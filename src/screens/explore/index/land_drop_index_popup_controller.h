// What the map of one land can hold, and how likely each outcome is.
#pragma once

#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/nodes/component.h"

namespace wendle {

class Label;
class Picture;
class ScrollView;
class ZiboLobbyController;
struct LandBaseObj;
struct LandDropRateObj;

// One row's content.
struct DropDisplayData {
  std::string title;
  std::string sprite;
  std::string frameSprite;
  std::string quantityText;
  std::string rateText;
  std::string secondStatSprite;
  std::string secondStatText;
};

// The pictures that the scene gives the popup.
struct DropIcons {
  std::string chimeraIcon = "Icons/Monster";
  std::string bossChimeraIcon = "BossIcons/Bramblehorn";
  std::string shrineIcon = "Icons/Shrine";
  std::string trapIcon = "Icons/Trap";
  std::string gemIcon = "Item/Gem";
  std::string heartStatIcon = "Stats/Heart";
  std::string baseFrameSprite = "UI/Rank1";
  std::string baseDropSprite = "Icons/Chest";
};

// The rows of a land, in their order; none for a land without drops that can be shown.
std::vector<DropDisplayData> DescribeLandDrops(const LandBaseObj& land, const DropIcons& icons);

class LandDropIndexPopupController final : public Component {
 public:
  static constexpr std::string_view TemplateName = "LandDropNode";
  static constexpr std::string_view UnknownLabel = "Unknown";

  struct Row {
    Node* root = nullptr;
    Label* dropName = nullptr;
    Picture* dropImage = nullptr;
    Label* quantity = nullptr;
    Picture* rarityFrame = nullptr;
    Node* statRate = nullptr;
    Label* statRateText = nullptr;
    Node* stat = nullptr;
    Picture* statImage = nullptr;
    Label* statText = nullptr;
  };

  Node* popupRoot = nullptr;
  Label* titleText = nullptr;
  ScrollView* scrollView = nullptr;
  DropIcons icons;
  std::string popupTitleFormat = "Land Drop Rates [ {0} ]";
  std::string emptyDataText = "No drop-rate data available for this land.";
  std::string missingLandText = "Select a revealed land card to view its drop rates.";

  void DisplayDropRates(Ref<const LandBaseObj> landBase);
  void ClosePopup();
  void HidePopup();

 private:
  void RefreshDropList(const LandBaseObj* land);
  Row AddRow();
  void AddMessageRow(std::string_view message);
};

// "LandDropIndexPopup", with a "LandDropNode" for each outcome.
LandDropIndexPopupController& BuildLandDropIndexPopup(ZiboLobbyController& lobby);

}  // namespace wendle
