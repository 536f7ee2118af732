/*
 * Presses the on-screen keyboard's keys on a bare stage and checks the text that lands in the
 * input field.
 */
#include <gtest/gtest.h>

#include "login/keyboard/keyboard_controller.h"
#include "support/engine/stage.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

TEST(OnScreenKeyboard, TypesInTheChosenCaseAndErasesWholeCharacters) {
  Stage stage;
  TextField& field = AddInput(stage.Root(), "Input").Dock(Edge::Top, 76);
  KeyboardController& keyboard = stage.Root().AddChild("Place").Stretch(200).Spawn(BuildKeyboard, "Keyboard");
  // No field is set yet, so this q must leave no trace in the text checked below.
  stage.Press("Key_q");

  keyboard.SetInputField(field);
  for (const char* key : {"Key_Backspace", "Key_a", "Key_Upper", "Key_b", "Key_1"}) stage.Press(key);
  EXPECT_EQ(field.Text(), "aB1");
  EXPECT_EQ(stage.TextOf("Key_q"), "Q");

  // The é takes two bytes in UTF-8; erasing a single byte would leave a broken character behind.
  field.SetText("café");
  stage.Press("Key_Backspace");
  EXPECT_EQ(field.Text(), "caf");
}

}  // namespace
}  // namespace wendle
