/*
 * Real controls are run on a stage with simulated presses, drags, keys and time, then judged by
 * what they show and what their signals report. Every test puts its control on the same 400 by 64
 * node and records a signal into a vector where the order and number of reports matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/bar.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/engine/stage.h"

namespace wendle {
namespace {

using testing::ElementsAre;

class ControlsTest : public testing::Test {
 protected:
  // The vector is held by reference and must outlive the signal's last report. A signal that
  // passes const std::string& is recorded as std::string, since a vector cannot hold references.
  template <class Value>
  void Record(Signal<Value>& signal, std::vector<std::remove_cvref_t<Value>>& values) {
    signal.Add(&node, [&values](Value value) { values.push_back(value); });
  }

  std::vector<std::string> edits;
  Stage stage;
  // Refers into the stage, so it has to be declared after it.
  Node& node = stage.Root().AddChild("Control").Sized(400, 64);
};

TEST_F(ControlsTest, ABarClampsItsValueAndGlidesOnlyOnceItIsOnScreen) {
  Bar& bar = node.Add<Bar>(AddFill(node, "Fill", {})).SetGlide(0.3f);
  // An empty range must give an empty fill, not a division by zero.
  EXPECT_EQ(bar.SetRange(0, 0).SetValue(5).Fill().FillAmount(), 0);
  EXPECT_EQ(bar.SetRange(0, 200).SetValue(500).Fill().FillAmount(), 1);
  stage.Step();
  bar.SetValue(50);
  stage.Step();
  // One frame after the change the fill is still on its way from 1 to 50 / 200 = 0.25.
  EXPECT_GT(bar.Fill().FillAmount(), 0.5f);
  stage.Advance(1);
  EXPECT_EQ(bar.Fill().FillAmount(), 0.25f);
}

TEST_F(ControlsTest, ASliderFollowsThePointerInWholeSteps) {
  Picture& fill = AddFill(node, "Fill", {});
  Slider& slider = node.Add<Slider>(fill, node.AddChild("Knob").Sized(40, 40)).SetRange(1, 5).WholeNumbers();
  std::vector<float> values;
  Record(slider.changed, values);
  slider.SetValue(2);
  // The steps lie 100 units apart from -200 to 200, so 10 is nearest to 3, and 900 is held at 5.
  // The 2 set from code is not reported.
  stage.Drag({10, 0}, {900, 300}, 1);
  EXPECT_THAT(values, ElementsAre(3, 5));
  EXPECT_EQ(stage.Find("Knob").WorldPosition().x, 200);
}

TEST_F(ControlsTest, AToggleSwitchesItsLook) {
  Toggle& toggle = node.Add<Toggle>(node.AddChild("On"), &node.AddChild("Off"));
  std::vector<bool> values;
  Record(toggle.changed, values);
  stage.Press("Control");
  EXPECT_TRUE(stage.IsShown("On") && !stage.IsShown("Off"));
  stage.Press("Control");
  EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(ControlsTest, ADropdownOpensOnScreenAndClosesWithItsOwner) {
  // There is no room beneath the control here, so the list must open elsewhere for its option to
  // be pressed.
  node.Anchor(Align::Bottom);
  Dropdown& dropdown = node.Add<Dropdown>(AddLabel(node, "Caption"), DropdownLook{.maxRows = 2});
  dropdown.SetOptions({"Moon", "Star", "Sun", "Power"});
  std::vector<int> values;
  Record(dropdown.changed, values);
  stage.Press("Control");
  stage.Press("Option_3");
  EXPECT_EQ(stage.TextOf("Caption"), "Power");

  stage.Press("Control");
  stage.PressAt({800, 400});
  EXPECT_FALSE(dropdown.IsOpen());
  stage.Press("Control");
  node.Destroy();
  EXPECT_FALSE(stage.IsShown("Options"));
  EXPECT_THAT(values, ElementsAre(3));
}

TEST_F(ControlsTest, ATextFieldEditsByCharactersUntilAPressElsewhere) {
  TextField& field = AddTextField(node, "Name").SetMaxLength(5);
  Record(field.editEnded, edits);
  field.SetText("old");
  stage.Type("Name", "añb€cdef");
  // Five characters but eight bytes in UTF-8: the limit counts characters, and typing replaced
  // "old".
  EXPECT_EQ(field.Text(), "añb€c");
  // Backspace takes the € before the c, does nothing at the start, and Delete takes the ñ. That
  // leaves "abc" with the caret after the a, where the paste goes in without its line break.
  for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Right, Key::Delete})
    stage.PressKey(key);
  EXPECT_FALSE(Input::KeyWentDown(Key::Delete));
  stage.platform.clipboard.SetText("x\ny");
  stage.PressKey(Key::Paste);

  stage.PressAt({800, 400});
  EXPECT_THAT(edits, ElementsAre("axybc"));
  EXPECT_FALSE(stage.platform.window.textInput);
}

TEST_F(ControlsTest, ATextFieldFiltersMasksAndLetsGoOfTheKeyboardWhenDestroyed) {
  TextField& field = AddTextField(node, "Price").SetFilter(TextFilter::Decimal).Masked();
  Record(field.changed, edits);
  stage.Type("Price", "-1a.2.5");
  stage.PressKey(Key::SelectAll);
  stage.PressKey(Key::Copy);
  // The minus, the letter and the second point are dropped, and the rest arrives as one change.
  EXPECT_THAT(edits, ElementsAre("1.25"));
  EXPECT_THAT(stage.ShownTexts(), ElementsAre("••••"));
  EXPECT_EQ(stage.platform.clipboard.Text(), "");

  node.Destroy();
  EXPECT_FALSE(stage.platform.window.textInput);
}

}  // namespace
}  // namespace wendle
