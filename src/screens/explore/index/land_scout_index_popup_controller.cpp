/*
 * Turns the lands of the catalogue into the rows of a popup, with each land's chance as its share
 * of all that are listed. DisplayScoutRates builds the rows anew and then shows the popup;
 * DescribeScoutLands does the filtering, the sums and the sorting without touching a node. A row's
 * handler leads to DisplayDropRatesForLand, which closes this popup and passes the land to the
 * drop popup.
 */
#include "screens/explore/index/land_scout_index_popup_controller.h"

#include <algorithm>
#include <cstdint>

#include "base/text.h"
#include "data/catalogue/zibo_database_helper.h"
#include "engine/ui/scroll_view.h"
#include "screens/explore/index/index_layout.h"
#include "screens/explore/index/index_texts.h"
#include "screens/explore/index/land_drop_index_popup_controller.h"
#include "session/resource_helper.h"
#include "widgets/theme/theme.h"
#include "widgets/transitions/lobby_ui_transition_utility.h"

namespace wendle {
namespace {

// The lands that stand for a boss's reward are never found by a scout.
bool IsBossRewardLand(const LandBaseObj& land) {
  const std::string key = Trim(land.key);
  return EqualsIgnoreCase(key, "BossChimera") || EqualsIgnoreCase(key, "BossThornberry") ||
         EqualsIgnoreCase(key, "BossGhost");
}

std::string SpriteOf(const LandBaseObj& land) {
  // A picture that cannot be resolved comes back empty and falls through to the icon, so the
  // result is empty only when neither gives a sprite.
  if (!land.imageUrl.empty()) {
    if (std::string sprite = ResourceHelper::LoadLandSprite(land.imageUrl); !sprite.empty()) return sprite;
  }
  return land.iconUrl.empty() ? "" : ResourceHelper::LoadLandIconsSprite(land.iconUrl);
}

}  // namespace

std::vector<LandScoutDisplayData> DescribeScoutLands(const std::vector<Ref<const LandBaseObj>>& lands) {
  struct Listed {
    LandScoutDisplayData data;
    size_t sourceIndex;
  };
  std::vector<Listed> listed;
  std::int64_t total = 0;
  for (size_t index = 0; index < lands.size(); ++index) {
    const auto& land = lands[index];
    // A skipped land adds nothing to the total either: with rates 60, 30, 10 and 0, three lands
    // are listed and the first is rated 60 out of 100.
    if (!land || land->rate <= 0 || IsBossRewardLand(*land)) continue;
    total += land->rate;
    const std::string name = !land->name.empty() ? land->name : !land->key.empty() ? land->key : "Unknown Land";
    const bool sized = land->xCount > 0 && land->yCount > 0;
    listed.push_back({{.landBase = land,
                       .displayName = name,
                       .landSprite = SpriteOf(*land),
                       .mapSizeText = sized ? std::to_string(land->xCount) + "x" + std::to_string(land->yCount) : "-"},
                      index});
  }
  // Needs a second pass, since the total is only known once the last land has been counted.
  for (Listed& land : listed) land.data.rateText = RateText(land.data.landBase->rate, total);
  // Higher rate first, then lower rank, then name regardless of case. Two lands at rate 30 with
  // ranks 2 and 1 therefore show the one of rank 1 first.
  std::ranges::stable_sort(listed, [](const Listed& a, const Listed& b) {
    if (a.data.landBase->rate != b.data.landBase->rate) return a.data.landBase->rate > b.data.landBase->rate;
    if (a.data.landBase->rank != b.data.landBase->rank) return a.data.landBase->rank < b.data.landBase->rank;
    const std::string left = ToUpper(a.data.displayName);
    const std::string right = ToUpper(b.data.displayName);
    if (left != right) return left < right;
    return a.sourceIndex < b.sourceIndex;
  });
  std::vector<LandScoutDisplayData> rows;
  for (Listed& land : listed) rows.push_back(std::move(land.data));
  return rows;
}

void LandScoutIndexPopupController::DisplayScoutRates() {
  PlayClick();
  RefreshScoutList();
  scrollView->ScrollToStart();
  LobbyUiTransitionUtility::Show(popupRoot);
}

void LandScoutIndexPopupController::ClosePopup() {
  PlayClick();
  HidePopup();
}

void LandScoutIndexPopupController::HidePopup() { LobbyUiTransitionUtility::Hide(popupRoot); }

void LandScoutIndexPopupController::DisplayDropRatesForLand(Ref<const LandBaseObj> landBase) {
  // Hidden before the other popup opens, so that the two do not overlap. With no drop popup wired
  // up, a press just closes this one.
  HidePopup();
  if (landDropIndexPopupController) landDropIndexPopupController->DisplayDropRates(std::move(landBase));
}

void LandScoutIndexPopupController::RefreshScoutList() {
  Node& content = scrollView->Content();
  // The rows of the last opening must go first, or each opening would add another set below them.
  content.DestroyChildren();
  const std::vector<LandScoutDisplayData> rows = DescribeScoutLands(ZiboDatabaseHelper::GetLandBaseList());
  if (rows.empty()) return BuildLandScoutMessageRow(content, emptyDataText);
  for (const LandScoutDisplayData& data : rows) {
    BuildLandScoutRow(content, data, HANDLER(*this, DisplayDropRatesForLand, data.landBase));
  }
}

}  // namespace wendle
