/*
 * Sends simulated pointer events through a Stage and checks which button, if any, gets the click.
 * Handlers append words to Screen::calls, so one string tells which of them ran and in what order.
 * PointerTest puts one button in the middle of the screen, and ScrollTest adds a list whose rows
 * note their own numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

struct Screen final : Component {
  void Confirm() { calls += "confirm "; }
  void Note(const std::string& word) { calls += word + " "; }

  std::string calls;
};

class PointerTest : public testing::Test {
 protected:
  // Clears the calls first, so that it can be asked again after each change of the scene; {} is
  // the middle of the screen, where the button lies.
  bool PressGetsThrough() {
    screen.calls.clear();
    stage.PressAt({});
    return !screen.calls.empty();
  }

  Stage stage;
  Screen& screen = stage.Root().Add<Screen>();
  Node& panel = stage.Root().AddChild("Panel");
  Button& button = AddButton(panel, "Button_Yes", HANDLER(screen, Confirm)).Sized(200, 100);
};

TEST_F(PointerTest, APictureSwallowsAPressAndAContainerOrLabelDoesNot) {
  AddPicture(button, "Face");
  Node& popup = stage.Root().AddChild("Popup");
  AddLabel(popup, "Text", "Hello");
  EXPECT_TRUE(PressGetsThrough());

  Picture& dim = AddFill(popup, "Dim", {});
  EXPECT_FALSE(PressGetsThrough());
  EXPECT_TRUE(stage.Pressables().empty());
  EXPECT_NONFATAL_FAILURE(stage.Press("Panel/Button_Yes"), "Popup/Dim");

  // The picture grows across the middle, but the mask cuts it to the popup's 100 units at the left
  // edge, and what is cut off must not block.
  popup.Anchor(Align::Left, {}, {100, 100}).Add<ClipMask>();
  dim.Sized(4000, 4000);
  EXPECT_TRUE(PressGetsThrough());
  popup.Stretch().Add<FadeGroup>().blocksInput = false;
  EXPECT_TRUE(PressGetsThrough());
}

TEST_F(PointerTest, AButtonThatIsOffOrLockedStillSwallowsThePress) {
  FadeGroup& group = stage.Root().AddChild("Front").Add<FadeGroup>();
  Button& front = AddButton(group.GetNode(), "Button_Front", HANDLER(screen, Confirm));
  front.SetInteractable(false);
  EXPECT_FALSE(PressGetsThrough());
  front.SetInteractable(true);
  group.interactable = false;
  EXPECT_FALSE(PressGetsThrough());
  EXPECT_NONFATAL_FAILURE(stage.Press("Button_Front"), "it is off");
}

TEST_F(PointerTest, AClickNeedsThePointerToComeUpWhereItWentDown) {
  // The button reaches from x = -100 to 100, so 500 is off it: leaving before the release, or
  // arriving from outside, is no click.
  stage.Drag({0, 0}, {500, 0});
  stage.Drag({500, 0}, {0, 0});
  stage.PointerDown({});
  EXPECT_TRUE(Input::PointerWentDown() && button.IsPressed());
  // Losing the window's focus drops the press, so the release that follows at the same place does
  // nothing.
  stage.platform.window.Push(FocusEvent{false});
  stage.PointerUp({});
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(screen.calls, "");

  stage.Drag({-50, 0}, {50, 0});
  EXPECT_EQ(screen.calls, "confirm ");
}

TEST_F(PointerTest, HandlersAreFoundRemovedAndOutliveTheirButton) {
  Screen& other = panel.Add<Screen>();
  Button& others = AddButton(panel, "Button_Other", HANDLER(other, Confirm)).Anchor(Align::Top, {}, {50, 50});
  EXPECT_EQ(FindBoundButton(panel, "Confirm", &other), &others);
  EXPECT_EQ(FindBoundButton(panel, "Confirm", &panel), &button);
  EXPECT_EQ(FindBoundButton(panel, "Cancel"), nullptr);

  // Of two equal handlers one is removed, so confirm still runs once.
  button.AddListener(HANDLER(screen, Confirm)).RemoveListener(HANDLER(screen, Confirm));
  // This destroys the button and other in the middle of the click: other's listener is then
  // skipped, while the one bound to screen, which is on the root, still runs.
  button.AddListener({&screen, [&] { panel.Destroy(); }});
  button.AddListener({&other, [&] { screen.Note("dead"); }});
  button.AddListener(HANDLER(screen, Note, "last"));
  stage.Press("Button_Yes");
  EXPECT_EQ(screen.calls, "confirm last ");
}

class ScrollTest : public PointerTest {
 protected:
  ScrollTest() {
    list.Content().AsColumn();
    for (int i = 0; i < 20; ++i) {
      AddButton(list.Content(), "Row" + std::to_string(i), HANDLER(screen, Note, std::to_string(i))).Height(100);
    }
    list.scrolled.Add(&screen, [this] { ++scrolls; });
    stage.Step();
  }

  ScrollView& list = AddScrollView(stage.Root(), "List").Sized(400, 400);
  int scrolls = 0;
};

TEST_F(ScrollTest, ADragScrollsAndCoastsInsteadOfClicking) {
  EXPECT_EQ(list.VerticalPosition(), 1);
  stage.PointerDown({0, -100});
  stage.PointerMove({0, -90});
  EXPECT_EQ(scrolls, 0);
  stage.PointerMove({0, -70});
  // Ten units were too few to start a drag, but once it starts they count: from -100 to -70 makes
  // 30.
  EXPECT_NEAR(list.Offset().y, 30, 0.01);
  stage.PointerUp({0, -70});
  stage.Advance(3);
  EXPECT_GT(list.Offset().y, 100);
  EXPECT_EQ(screen.calls, "");

  scrolls = 0;
  stage.Step();
  EXPECT_EQ(scrolls, 0);
}

TEST_F(ScrollTest, StaysWithinItsContent) {
  stage.Scroll("List", 100);
  EXPECT_EQ(list.Offset().y, 1600);
  EXPECT_EQ(list.VerticalPosition(), 0);
  stage.Press("Row2");
  EXPECT_EQ(screen.calls, "2 ");

  list.SetVerticalPosition(0.25f);
  // Twenty rows of 100 in a view of 400 leave 1600 to scroll, and position 1 is the top: 0.75 *
  // 1600 = 1200.
  EXPECT_EQ(list.Offset().y, 1200);
  // Five rows remain, 500 high, so the offset must fall back to 500 - 400 = 100.
  for (int i = 0; i < 15; ++i) list.Content().ChildAt(0).Destroy();
  stage.Step();
  EXPECT_EQ(list.Offset().y, 100);
}

TEST_F(ScrollTest, ASidewaysDragPassesToTheViewAround) {
  ScrollView& pages = AddScrollView(stage.Root(), "Pages", Axes::Horizontal).Sized(400, 400);
  pages.Content().AsRow();
  list.GetNode().SetParent(pages.Content());
  pages.Content().AddChild("Second").Width(400);
  stage.PointerDown({100, 0});
  stage.PointerMove({-100, 5});
  // Two pages of 400 leave 400 to scroll, of which the drag covers 200.
  EXPECT_NEAR(pages.HorizontalPosition(), 0.5, 0.001);
  EXPECT_EQ(list.Offset(), Vec2());
}

}  // namespace
}  // namespace wendle
