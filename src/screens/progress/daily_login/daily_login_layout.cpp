/*
 * Builds the daily login popup and its day cells. BuildDailyLogin makes the frame and an empty
 * grid once; DailyLoginController later spawns BuildDailyLoginNode into that grid for each reward.
 * The cell's texts, picture and state stay blank or hidden until SetQuest fills them.
 */
#include "engine/ui/fade_group.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/daily_login/daily_login_controller.h"
#include "screens/progress/daily_login/daily_login_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr Vec2 CELL_SIZE{196, 260};
constexpr float ITEM_SIZE = 120;
constexpr int DAYS_PER_ROW = 7;

}  // namespace

DailyLoginNodeController& BuildDailyLoginNode(Node& parent) {
  Button& button = AddButton(parent, "Day");
  button.Sized(CELL_SIZE.x, CELL_SIZE.y);
  auto& day = button.GetNode().Add<DailyLoginNodeController>();
  button.Bind(HANDLER(day, ClaimQuest));
  day.rootButton = &button;

  AddPlate(button, "Plate", Plate::Card).Stretch();
  // The negative insets let the gold frame stand out 6 beyond the cell on each side. It starts
  // hidden, and SetQuest shows it on the claimable day.
  day.focusRoot = &AddPlate(button, "Focus", Plate::SelectionGold).Stretch({-6, -6, -6, -6}).Hidden().GetNode();
  AddRays(*day.focusRoot, "Rays", 220).At({0, 8});
  day.dailyLoginText = &AddLabel(button, "Text_Day", "", Type::CAPTION).Dock(Edge::Top, 52, {8, 10});
  day.itemImage = &AddIcon(button, "Image_Reward", "", ITEM_SIZE).At({0, 6});
  day.rewardQuantity = &AddLabel(button, "Text_Amount", "", Type::NUMBER).Dock(Edge::Bottom, 48, {8, 12});
  // The insets leave a band at the top and the bottom for the day and the amount, while the faded
  // cover lets the reward show through.
  day.claimedRoot = &AddPlate(button, "Claimed", Plate::Well).Stretch({10, 56, 10, 60}).Hidden().GetNode();
  day.claimedRoot->Add<FadeGroup>().alpha = 0.8f;
  AddIcon(*day.claimedRoot, "Check", "Icons/Check", 96);
  return day;
}

DailyLoginController& BuildDailyLogin(ZiboLobbyController& lobby) {
  Node& holder = lobby.popupLayer->AddChild("DailyLogin");
  auto& daily = holder.Add<DailyLoginController>();
  daily.lobbyController = &lobby;

  // Seven cells, the six gaps between them and 56 of margin on both sides: 1372 + 6 gaps + 112. A
  // change of cell size or row length carries through to the popup.
  const float width = DAYS_PER_ROW * CELL_SIZE.x + (DAYS_PER_ROW - 1) * Measure::SMALL_GAP + 2 * 56;
  const PanelFrame popup = AddPopup(holder, "DailyLoginPanel", "Daily Login",
                                    {.width = width, .close = HANDLER(daily, CloseDailyLoginPanel)});
  daily.dailyLoginPanel = &popup.root;
  AddParagraph(popup.body, "Text_Hint", "Come back every day: each day in a row brings the next reward.");
  daily.dailyLoginListContentRoot =
      &AddGrid(popup.body, "Days",
               {.cell = CELL_SIZE, .spacing = {Measure::SMALL_GAP, Measure::SMALL_GAP}, .columns = DAYS_PER_ROW});
  return daily;
}

}  // namespace wendle
