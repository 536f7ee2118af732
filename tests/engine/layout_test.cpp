/*
 * Checks where nodes end up when placed by hand, in rows, columns and grids, and on canvases of
 * various shapes. The tests build inside one box of 1000 by 400, and ExpectPlace lays it out
 * afresh before comparing, so changes can be checked without stepping a frame. Nodes are
 * positioned with y up, while expected corners are counted from the top left with y down.
 */
#include "engine/layout/layout.h"

#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

class LayoutTest : public testing::Test {
 protected:
  // Measured from the top left corner of the box, y down.
  void ExpectPlace(const Node& node, Vec2 corner, Vec2 size) {
    SCOPED_TRACE(node.Path());
    box.LayOutNow();
    const Rect rect = node.WorldRect();
    EXPECT_NEAR(rect.min.x - box.WorldRect().min.x, corner.x, 0.01);
    // World y points up, so the distance from the top is the box's upper edge minus the node's.
    EXPECT_NEAR(box.WorldRect().max.y - rect.max.y, corner.y, 0.01);
    EXPECT_NEAR(rect.Width(), size.x, 0.01);
    EXPECT_NEAR(rect.Height(), size.y, 0.01);
  }

  Stage stage;
  // Declared after the stage because its initialiser uses the stage's root.
  Node& box = stage.Root().AddChild("Box").Anchor(Align::TopLeft, {50, -50}, {1000, 400});
};

TEST_F(LayoutTest, NodesArePlacedInTheirParent) {
  ExpectPlace(box.AddChild("Plain"), {0, 0}, {1000, 400});
  // Insets run left, top, right, bottom: 1000 - 10 - 30 = 960 and 400 - 20 - 40 = 340.
  ExpectPlace(box.AddChild("Inset").Stretch({10, 20, 30, 40}), {10, 20}, {960, 340});
  // The fractions count from the bottom left, so this is the lower right quarter, 500 by 200 at
  // {500, 200}, inset by 10 on each side.
  ExpectPlace(box.AddChild("Half").Span({0.5f, 0}, {1, 0.5f}, 10), {510, 210}, {480, 180});
  ExpectPlace(box.AddChild("Top").Dock(Edge::Top, 50, {10, 20}), {10, 20}, {980, 50});
  ExpectPlace(box.AddChild("Right").Dock(Edge::Right, 100, 10), {890, 10}, {100, 380});
  ExpectPlace(box.AddChild("Corner").Anchor(Align::BottomRight, {-10, 20}, {100, 50}), {890, 330}, {100, 50});
  ExpectPlace(box.AddChild("Middle").Sized(100, 50), {450, 175}, {100, 50});
  // Scaling gives 200 by 100 and the quarter turn swaps the sides. The centre stays at {500, 200}.
  ExpectPlace(box.AddChild("Turned").Sized(100, 50).Scaled(2).Rotated(90), {450, 100}, {100, 200});
}

TEST_F(LayoutTest, WorldPositionsSurviveScaleMirroringAndRotation) {
  Node& child = box.Scaled(-2, 3).Rotated(30).AddChild("Child").Anchor(Align::Top, {}, {10, 10});
  child.SetWorldPosition({123, -45});
  EXPECT_LT((child.WorldPosition() - Vec2{123, -45}).Length(), 0.01);
  // The child hangs from the middle of its top edge, so its lower left corner is 5 to the left and
  // 10 below its own origin, however the box is mirrored or turned.
  EXPECT_LT((child.ToLocal(child.WorldCorners()[0]) - Vec2{-5, -10}).Length(), 0.01);
}

// The canvas is at least 1920 by 1080. A window of 1280 by 540 has a scale of 540 / 1080 = 0.5,
// which makes the width 1280 / 0.5 = 2560. An empty window gets the plain canvas and no division
// by zero.
TEST_F(LayoutTest, TheCanvasGrowsAlongOneAxisToFillTheWindow) {
  for (const auto& [window, canvas] :
       {std::pair{PixelSize{1280, 540}, Vec2{2560, 1080}}, {{960, 720}, {1920, 1440}}, {{0, 0}, {1920, 1080}}}) {
    stage.platform.window.size = window;
    stage.Step();
    EXPECT_EQ(stage.Root().Size(), canvas);
  }
}

TEST_F(LayoutTest, ARowSharesItsRoomAndFollowsChanges) {
  // Padding, two gaps and the fixed node leave 1000 - 40 - 20 - 140 = 800, shared 1 to 3 as 200
  // and 600. The badge takes no room and adds no gap.
  box.AsRow({.spacing = 10, .padding = 20, .align = Align::BottomRight});
  Node& fixed = box.AddChild("Fixed").Sized(140, 60);
  Node& one = box.AddChild("One").Flex();
  Node& three = box.AddChild("Three").Flex(3);
  Node& badge = box.AddChild("Badge").IgnoreLayout().Anchor(Align::TopLeft, {}, {5, 5});
  ExpectPlace(fixed, {20, 320}, {140, 60});
  ExpectPlace(one, {170, 20}, {200, 360});
  ExpectPlace(three, {380, 20}, {600, 360});
  ExpectPlace(badge, {0, 0}, {5, 5});

  one.SetActive(false);
  three.Destroy();
  // Neither a hidden nor a destroyed node keeps its room, so the fixed one moves to 1000 - 20 -
  // 140 = 840.
  ExpectPlace(fixed, {840, 320}, {140, 60});
}

TEST_F(LayoutTest, InARowThatOverflowsTheLongestTextGivesWay) {
  box.AsRow();
  Label& name = AddLabel(box, "Name", std::string(200, 'w')).Ellipsis();
  Label& count = AddLabel(box, "Count", "x3");
  // Measured and not written as a number, so the test does not depend on the font's widths.
  const float countWidth = *count.ContentLength(Axis::X);
  ExpectPlace(name, {0, 0}, {1000 - countWidth, 400});
  ExpectPlace(count, {1000 - countWidth, 0}, {countWidth, 400});
}

TEST_F(LayoutTest, AFittedColumnGrowsWithItsWrappedTextEvenWhileHidden) {
  Node& column = AddColumn(box, "Column", {.padding = 10}).Anchor(Align::TopLeft).Width(220).Hidden();
  Label& text = AddLabel(AddRow(column, "Row"), "Text", "one").Wrap().Flex();
  Node& below = column.AddChild("Below").Height(50);
  column.LayOutNow();
  // One line of text is 36 high: 10 + 36 + 50 + 10 = 106. Three lines below put the next node at
  // 10 + 108 = 118, and at a width of 900 the text is back on one line.
  ExpectPlace(column, {0, 0}, {220, 106});

  text.SetText("wrapping wrapping wrapping");
  column.SetActive(true);
  ExpectPlace(below, {10, 118}, {200, 50});
  column.Width(900);
  ExpectPlace(column, {0, 0}, {900, 106});
}

TEST_F(LayoutTest, AGridFillsByRowOrByColumn) {
  Node& grid = AddGrid(box, "Grid", {.cell = {300, 100}, .spacing = {20, 10}, .align = Align::Top});
  for (int i = 0; i < 5; ++i) grid.AddChild("Cell");
  // Three cells fit across, 940 wide with their gaps, so the block starts at 30. The short second
  // row keeps to its columns and is not centred by itself: 30 + 320 = 350.
  ExpectPlace(grid.ChildAt(4), {350, 110}, {300, 100});

  grid.AsGrid({.cell = {50, 50}, .rows = 2}).Anchor(Align::TopLeft);
  // With two rows given, cells fill downwards first, so index 3 is the second cell of the second
  // column. Five cells make three columns.
  ExpectPlace(grid.ChildAt(3), {50, 50}, {50, 50});
  ExpectPlace(grid, {0, 0}, {150, 100});
}

}  // namespace
}  // namespace wendle
