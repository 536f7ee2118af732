// An on-screen keyboard that types into a text field, and its keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/component.h"

namespace wendle {

class KeyboardButtonController;
class Label;
class TextField;

class KeyboardController final : public Component {
 public:
  void SetInputField(Handle<TextField> inputField) { targetInputField_ = inputField; }
  void AddButton(KeyboardButtonController& button) { buttons_.push_back(&button); }

  void Type(std::string_view inputText);
  void Backspace();
  void SetUpperKeys();
  void SetLowerKeys();

 private:
  void OnStart() override { SetLowerKeys(); }

  Handle<TextField> targetInputField_;
  bool isUpper_ = false;
  std::vector<KeyboardButtonController*> buttons_;
};

class KeyboardButtonController final : public Component {
 public:
  KeyboardController* keyboardController = nullptr;
  Label* keyText = nullptr;
  std::string key;

  void Type() { keyboardController->Type(key); }
  void SetUpper();
  void SetLower();

 private:
  void OnCreated() override { keyboardController->AddButton(*this); }
};

// Each key is "Key_" and its character; then "Key_Upper", "Key_Lower" and "Key_Backspace".
KeyboardController& BuildKeyboard(Node& parent, std::string name);

}  // namespace wendle
