/*
 * Builds the keyboard as a column of centred rows: four rows of character keys, then one of
 * control keys. Each character key gets its own component, which passes its character to the
 * shared keyboard, while the control keys call the keyboard directly.
 */
#include <array>

#include "login/keyboard/keyboard_controller.h"
#include "widgets/theme/kit.h"

namespace wendle {
namespace {

// Each row holds ten keys, so all come out equally wide: 10 * 72 + 9 * 6 = 774.
constexpr std::array<std::string_view, 4> KEY_ROWS{"1234567890", "qwertyuiop", "asdfghjkl@", "zxcvbnm._-"};
constexpr float KEY_SIZE = 72;
constexpr float KEY_GAP = 6;

Node& AddKeyRow(Node& keys) {
  return AddRow(keys, "Row", {.spacing = KEY_GAP, .align = Align::Center}).Height(KEY_SIZE);
}

void AddKey(Node& row, KeyboardController& keyboard, const std::string& character) {
  Button& button = AddTextButton(row, "Key_" + character, character, Tone::Quiet).Sized(KEY_SIZE, KEY_SIZE);
  auto& key = button.GetNode().Add<KeyboardButtonController>();
  // Must be set before the key's OnCreated runs, which registers the key through this pointer.
  key.keyboardController = &keyboard;
  key.keyText = &CaptionOf(button);
  key.key = character;
  button.Bind(HANDLER(key, Type));
}

}  // namespace

KeyboardController& BuildKeyboard(Node& parent, std::string name) {
  Node& keys = AddColumn(parent, std::move(name), {.spacing = KEY_GAP});
  auto& keyboard = keys.Add<KeyboardController>();
  for (const std::string_view characters : KEY_ROWS) {
    Node& row = AddKeyRow(keys);
    // One char makes one key, so the rows can hold only single-byte characters.
    for (const char character : characters) AddKey(row, keyboard, std::string(1, character));
  }
  Node& controls = AddKeyRow(keys);
  AddTextButton(controls, "Key_Upper", "ABC", Tone::Other, HANDLER(keyboard, SetUpperKeys)).Sized(200, KEY_SIZE);
  AddTextButton(controls, "Key_Lower", "abc", Tone::Other, HANDLER(keyboard, SetLowerKeys)).Sized(200, KEY_SIZE);
  AddIconButton(controls, "Key_Backspace", "Icons/ArrowLeft", Tone::Danger, HANDLER(keyboard, Backspace), KEY_SIZE);
  return keyboard;
}

}  // namespace wendle
