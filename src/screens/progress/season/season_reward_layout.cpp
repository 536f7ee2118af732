/*
 * Builds the node tree of the season window under the lobby's window layer and gives the
 * controller pointers to the nodes it fills, shows or hides later. From top to bottom come the
 * level plate with the countdown and the pass button, then the two tracks, then the footer. The
 * premium row, the marker row and the free row lie in one horizontal scroll list, so they move
 * together. They are left empty here: BuildSeasonRewardNode and BuildSeasonLevelMarker each make a
 * single child for the parent they are given.
 */
#include "engine/ui/fade_group.h"
#include "engine/ui/offscreen_skip.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/progress/season/season_reward_controller.h"
#include "screens/progress/season/season_reward_node_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Cards and markers share the width, and the three rows share the gap through TRACK_ROW. Column n
// therefore starts 174 * n from the left of its row, column 3 at 522. A width or gap changed for
// one row alone would slide the markers away from their rewards.
constexpr Vec2 NODE_SIZE{160, 176};
constexpr float NODE_GAP = 14;
constexpr float MARKER_HEIGHT = 52;
constexpr float TRACK_LABEL_WIDTH = 190;
constexpr RowOptions TRACK_ROW{.spacing = NODE_GAP, .align = Align::Left};

// The picture pointer is passed by reference, so the call fills the controller's own field. The
// icon has no path yet; the controller has to set one.
void AddTrackLabel(Node& column, std::string name, std::string_view caption, Picture*& image, float height) {
  Node& label = AddColumn(column, std::move(name), {.spacing = 4}).Height(height);
  image = &AddIcon(label, "Image_Pass", "", 104);
  AddLabel(label, "Text_Track", caption, Type::CAPTION);
}

void AddLevel(Node& parent, SeasonRewardController& season) {
  Node& level = AddPlate(parent, "Level", Plate::Well).Sized(420, 96).AsRow({.spacing = 16, .padding = {20, 10}});
  // Shows the free look until the controller sets another.
  season.levelIcon = &AddIcon(level, "Icon", SeasonRewardController::FREE_LEVEL_ICON, 64);
  Node& column = AddColumn(level, "Progress", {.spacing = 4}).Flex();
  Node& heading = AddRow(column, "Heading", {.spacing = 8, .align = Align::Left}).Height(36);
  AddLabel(heading, "Text_LevelCaption", "Level", Type::Plain(24, Palette::MUTED)).Width(70);
  season.levelText =
      &AddLabel(heading, "Text_Level", "", Type::Outlined(30, Palette::GOLD)).SetAlign(Align::Left).Flex();
  Node& points = AddRow(column, "Points", {.spacing = 10}).Height(30);
  season.pointSlider = &AddBar(points, "Bar_Points", "UI/BarFillGold", 22).Flex();
  season.pointText = &AddLabel(points, "Text_Points", "", Type::Plain(22)).Width(110);
}

void AddTracks(Node& parent, SeasonRewardController& season) {
  Node& tracks = AddRow(parent, "Tracks", {.spacing = Measure::SMALL_GAP}).Flex();
  // In the middle, as the tracks stand in the middle of their list, whatever room the window leaves them.
  Node& labels = AddColumn(tracks, "Left", {.spacing = 0, .align = Align::Center}).Width(TRACK_LABEL_WIDTH);
  // The labels repeat the heights of the rows beside them: 188 for premium, 52 for the markers,
  // 188 for free, 428 in all with no spacing. A height changed here must change in the scroll
  // content below too, or the labels no longer stand level with their tracks.
  AddTrackLabel(labels, "ElitePass", "Premium", season.premiumPassImage, NODE_SIZE.y + 12);
  AddRow(labels, "Gap").Height(MARKER_HEIGHT);
  AddTrackLabel(labels, "FreePass", "Free", season.freePassImage, NODE_SIZE.y + 12);

  season.scrollView = &AddScrollList(tracks, "Track", Axes::Horizontal).Flex();
  Node& content = season.scrollView->Content().AsColumn({.spacing = 0, .padding = {14, 4}, .align = Align::Left});
  season.premiumContentRoot = &AddRow(content, "PremiumTrack", TRACK_ROW).Height(NODE_SIZE.y + 12);
  Node& levels = AddRow(content, "Levels").Height(MARKER_HEIGHT);
  // The bar and the marker row both stretch over the "Levels" row, so the progress line runs along
  // the level numbers instead of taking a height of its own.
  season.trackSlider = &AddBar(levels, "Bar_Track", "UI/BarFillGreen", 16).Stretch({0, 21, 0, 21});
  season.markerContentRoot = &AddRow(levels, "Markers", TRACK_ROW).Stretch();
  season.freeContentRoot = &AddRow(content, "FreeTrack", TRACK_ROW).Height(NODE_SIZE.y + 12);
}

}  // namespace

// Makes one card with its controller, but no quest: the button, lock and tick start hidden and the
// amount blank until SetQuest decides what applies. SetQuest uses these pointers unchecked, so
// each must be filled here.
SeasonRewardNodeController& BuildSeasonRewardNode(Node& parent, std::string name) {
  Picture& plate = AddPlate(parent, std::move(name), Plate::Card);
  plate.Sized(NODE_SIZE.x, NODE_SIZE.y);
  plate.GetNode().Add<OffscreenSkip>();
  auto& node = plate.GetNode().Add<SeasonRewardNodeController>();
  // The fade sits on the plate's own node, so one alpha dims the picture, the amount and the
  // button together.
  node.canvasGroup = &plate.GetNode().Add<FadeGroup>();
  node.rewardCount = &AddLabel(plate, "Text_Amount", "", Type::NUMBER).Dock(Edge::Top, 40, {8, 8});
  node.rewardImage = &AddIcon(plate, "Image_Reward", "", 76).At({0, 4});
  Button& claim = AddTextButton(plate, "Button_Claim", "Claim", Tone::Confirm, HANDLER(node, ClaimQuest));
  CaptionOf(claim).SetStyle(Type::NUMBER);  // The window's buttons are taller; this one sits on a small card.
  node.claimButtonRoot = &claim.Dock(Edge::Bottom, Measure::CONTROL_HEIGHT, {8, 8}).Hidden().GetNode();
  node.lockRoot = &AddIcon(plate, "Lock", "Icons/Lock", 56).Anchor(Align::TopRight, {6, 6}).Hidden().GetNode();
  node.claimedRoot = &AddIcon(plate, "Claimed", "Icons/Check", 64).At({38, -16}).Hidden().GetNode();
  return node;
}

// Takes the full card width although the bubble is only 78 wide, which keeps the number centred on
// its column. What comes back is the number's label, not the marker node.
Label& BuildSeasonLevelMarker(Node& parent, int level) {
  Node& marker = AddRow(parent, "Marker").Sized(NODE_SIZE.x, MARKER_HEIGHT);
  Node& bubble = AddPlate(marker, "Bubble", Plate::Badge).Sized(78, 48);
  return AddLabel(bubble, "Text_Level", std::to_string(level), Type::Outlined(26)).Stretch();
}

// The controller is added before the window because the handlers for closing, buying the pass and
// claiming all bind to it. The texts stay blank and the tracks empty until the controller fills
// them.
SeasonRewardController& BuildSeasonRewards(ZiboLobbyController& lobby, SeasonInfoController& info) {
  Node& holder = lobby.windowLayer->AddChild("SeasonRewards");
  auto& season = holder.Add<SeasonRewardController>();
  season.lobbyController = &lobby;
  season.seasonInfoController = &info;

  const PanelFrame window =
      AddWindow(holder, "SeasonRewardPanel", "Season Rewards", HANDLER(season, CloseSeasonRewardPanel));
  season.seasonRewardPanel = &window.root;
  window.body.AsColumn({.spacing = Measure::GAP});

  Node& top = AddRow(window.body, "Top", {.spacing = Measure::GAP}).Height(96);
  AddLevel(top, season);
  Node& countdown = AddRow(top, "Countdown", {.spacing = 10, .align = Align::Left}).Flex();
  AddIcon(countdown, "Icon", "Icons/Clock", 40);
  AddLabel(countdown, "Text_EndsIn", "Ends in", Type::Plain(26, Palette::MUTED)).Width(100);
  season.countdownText = &AddLabel(countdown, "Text_Countdown", "", Type::Plain(28, Palette::GOLD)).Flex();
  season.countdownText->SetAlign(Align::Left);
  season.purchasePassRoot = &AddTextButton(top, "Button_BuyPass", "Get the Pass", Tone::Other,
                                           HANDLER(season, DisplayPurchaseSeasonPass), "Item/SeasonPass4")
                                 .Width(360)
                                 .GetNode();
  // Finds the picture by the name "Icon" that the button gives it, so a new name there must be
  // carried over to this line.
  season.purchasePassIcon = season.purchasePassRoot->FindDescendant("Icon")->Get<Picture>();

  AddTracks(window.body, season);

  Node& footer = AddRow(window.body, "Footer", {.spacing = Measure::GAP}).Height(Measure::BUTTON_HEIGHT);
  // Unlike the parts of a card, the hint and the claim-all button are built visible; hiding them
  // is left to the controller.
  season.claimHintRoot =
      &AddLabel(footer, "Text_ClaimHint", "Rewards are waiting for you!", Type::Plain(28, Palette::GOLD))
           .Width(460)
           .GetNode();
  Button& claimAll =
      AddTextButton(footer, "Button_ClaimAll", "Claim All", Tone::Main, HANDLER(season, ClaimAllSeasonQuests));
  season.claimAllRoot = &claimAll.Width(380).GetNode();
  return season;
}

}  // namespace wendle
