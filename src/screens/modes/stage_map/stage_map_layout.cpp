/*
 * Builds the nodes of the map screen and gives the controllers pointers to the ones they fill in
 * later. BuildStageMap makes the fixed frame, with the road and the tab row left empty, and
 * ZiboStageSelectController then spawns their contents through BuildStageNode and
 * BuildStageGroupNode. The shape of the road follows from the stage number alone, so each slot can
 * draw its own halves of road and still meet its neighbours.
 */
#include <cmath>
#include <numbers>

#include "base/format.h"
#include "engine/motion/animator.h"
#include "engine/ui/offscreen_skip.h"
#include "lobby/zibo_lobby_controller.h"
#include "screens/modes/stage_map/stage_popup_controller.h"
#include "screens/modes/stage_map/zibo_stage_group_node_controller.h"
#include "screens/modes/stage_map/zibo_stage_node_controller.h"
#include "screens/modes/stage_map/zibo_stage_select_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

constexpr float STAGE_SIZE = 160;
// This is both the width of a slot and the distance AddPath bridges. A gap between the slots in
// the road's row would pull the halves apart.
constexpr float STAGE_SPACING = 256;
constexpr float ROAD_WIDTH = 56;
// How far the road swings up and down, and how much of a swing (in radians) lies between two stages.
constexpr float SWING = 56;
constexpr float SWING_STEP = 1.9f;

// The offset is from the middle of the slot: about 53 for stage 1 and -34 for stage 2.
Vec2 PlaceOf(int stageNo) { return {0, SWING * std::sin(SWING_STEP * static_cast<float>(stageNo))}; }

// Half the way to the stage before (-1) or after (1), which brings the other half.
Node& AddPath(Node& slot, std::string name, int stageNo, int side) {
  const Vec2 from = PlaceOf(stageNo);
  // From stage 1 to stage 2 the full way is about (256, -87), so this half is (128, -44). The
  // picture is centred halfway along it, at about (64, 31).
  const Vec2 way = (PlaceOf(stageNo + side) + Vec2{STAGE_SPACING * static_cast<float>(side), 0} - from) / 2;
  return AddPicture(slot, std::move(name), "Map/Road")
      .SetFit(PictureFit::Stretch)
      .Anchor(Align::Center, from + way / 2, {way.Length() + 1, ROAD_WIDTH})
      .Rotated(std::atan(way.y / way.x) * 180 / std::numbers::pi_v<float>);
}

Node& AddTrail(Node& path) {
  constexpr float LENGTH = 224;
  // As a child of the right path it disappears whenever that path is hidden. Its offset is one
  // unit short of its length, which makes it overlap the end of the road.
  return AddPicture(path, "Trail", "Map/Trail").Anchor(Align::Right, {LENGTH - 1, 0}, {LENGTH, ROAD_WIDTH});
}

Node& AddFocus(Node& stage) {
  Node& focus = stage.AddChild("Focus").Hidden();
  AddIcon(focus, "Ring", "Map/NodeFocus", 192);
  Node& pointer = AddIcon(focus, "Pointer", "Map/Pointer", 72);
  // The group starts hidden until SetFocus shows it, so the movement is tied to being enabled.
  pointer.Add<Animator>().Define("Bob", AnimationClip::Bob(1.1f, {0, 124}, {0, 16})).PlayWhenEnabled("Bob");
  return focus;
}

void AddTitleBar(Node& safeArea, ZiboStageSelectController& map) {
  Node& row = AddRow(safeArea, "TitleBar", {.spacing = Measure::GAP});
  row.Dock(Edge::Top, 100, {0, Measure::HEADER_HEIGHT, 0, 0});
  AddLabel(row, "Text_Title", "Wild Hunt", Type::TITLE).SetAlign(Align::Left).Width(270);

  // The tabs take the width left between the title and the close button, and scroll when they need
  // more.
  ScrollView& tabs = AddScrollView(row, "Tabs", Axes::Horizontal).Flex();
  map.stageGroupMapContentRoot = &tabs.Content().AsRow({.spacing = 8});
  AddIconButton(row, "Button_Close", "Icons/Close", Tone::Danger, HANDLER(map, CloseStageSelect));
}

// It runs from edge to edge across the backdrop's meadow.
void AddRoad(Node& panel, ZiboStageSelectController& map) {
  constexpr float MEADOW = 0.46f;
  map.scrollView = &AddScrollView(panel, "Road", Axes::Horizontal).Span({0, MEADOW}, {1, MEADOW}, {0, -240});
  map.stageMapContentRoot = &map.scrollView->Content().AsRow();
}

}  // namespace

// Slots stand in a level row. Only the place and the road halves inside a slot move up or down, so
// the row needs to know nothing of the winding.
ZiboStageNodeController& BuildStageNode(Node& parent, int stageNo) {
  Node& slot = parent.AddChild(Format("Stage_{0}", stageNo)).Width(STAGE_SPACING);
  slot.Add<OffscreenSkip>();
  auto& stage = slot.Add<ZiboStageNodeController>();
  stage.leftPath = &AddPath(slot, "LeftPath", stageNo, -1);
  stage.rightPath = &AddPath(slot, "RightPath", stageNo, 1);
  // The trail hangs on the right path, which therefore has to be built before it.
  stage.trail = &AddTrail(*stage.rightPath);

  Node& place = slot.AddChild("Place").Anchor(Align::Center, PlaceOf(stageNo), {STAGE_SIZE, STAGE_SIZE});
  stage.activeStageFocus = &AddFocus(place);
  stage.lockedStageRoot = &AddPicture(place, "Locked", "Map/NodeLocked").GetNode();

  // Face, number and star are children of the button, so hiding it for a locked stage hides them
  // all at once.
  Node& button = AddButton(place, "Button_Stage", HANDLER(stage, SelectStage));
  stage.activeStageRoot = &button;
  stage.activeStageImage = &AddPicture(button, "Face");
  stage.activeStageText = &AddLabel(button, "Text_Stage", "", Type::Outlined(46)).Stretch({26, 0, 26, 16});
  stage.favouriteIconRoot = &AddIcon(button, "Star", "Icons/StarOn", 60).Anchor(Align::TopRight, {2, 0}).GetNode();
  return stage;
}

// Narrow enough that a veteran's thirteen tabs, the favourites' among them, fit beside the title.
ZiboStageGroupNodeController& BuildStageGroupNode(Node& parent) {
  Button& tab = AddTab(parent, "Tab", "").Sized(88, 72);
  auto& group = tab.GetNode().Add<ZiboStageGroupNodeController>();
  // The click goes to the map that SetStageGroup stores, so that call has to come before the tab
  // can be used.
  group.tab = &tab.Bind(HANDLER(group, SelectStageGroup));
  group.activeStageText = &CaptionOf(tab);
  group.favouriteIconRoot = &AddIcon(tab, "Star", "Icons/StarOn", 52).GetNode();
  group.activeStageLock = &AddIcon(tab, "Lock", "Icons/Lock", 48).GetNode();
  return group;
}

ZiboStageSelectController& BuildStageMap(ZiboLobbyController& lobby) {
  Node& holder = lobby.windowLayer->AddChild("StageMap");
  auto& map = holder.Add<ZiboStageSelectController>();
  map.ziboLobbyController = &lobby;
  // The controller sits on the holder, outside the panel that is shown and hidden.
  map.stageSelectRoot = &holder.AddChild("StageMapPanel").Hidden();

  AddBackdrop(*map.stageSelectRoot, "Backdrops/StageMap");
  Node& panel = map.stageSelectRoot->AddChild("Panel");
  AddRoad(panel, map);
  Node& safeArea = AddSafeArea(panel);
  AddTitleBar(safeArea, map);
  // This also sets the map's auto-retry control, favourite button and battle button, so it must
  // run before the map is initialized or displayed.
  map.stagePopup = &BuildStagePopup(safeArea, map);
  return map;
}

}  // namespace wendle
