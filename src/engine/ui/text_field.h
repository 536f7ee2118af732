// One line of text that the player edits.
#pragma once

#include <string>
#include <string_view>

#include "engine/drawing/text_style.h"
#include "engine/nodes/widget.h"
#include "engine/signal.h"
#include "engine/ui/control.h"

namespace wendle {

class Label;
class Picture;

enum class TextFilter { Any, Digits, Decimal };

class TextField final : public Widget<TextField, Control> {
 public:
  static constexpr int DEFAULT_MAX_LENGTH = 1024;

  // Use `AddTextField`. It builds its text, placeholder and caret in `area`.
  TextField(Node& area, const TextStyle& style);

  // The player changed the text, and ended the edit by Enter or by leaving. `SetText` stays silent.
  Signal<const std::string&> changed;
  Signal<const std::string&> editEnded;

  const std::string& Text() const { return text_; }
  TextField& SetText(std::string_view text);
  TextField& SetPlaceholder(std::string_view text);
  // These two limit what the player enters. The length is in characters.
  TextField& SetMaxLength(int length);
  TextField& SetFilter(TextFilter filter);
  // Shows dots in place of the characters, and refuses to copy them.
  TextField& Masked();

  void Focus();
  bool IsFocused() const;

 private:
  void OnPointerDown(const Pointer& pointer) override;
  void OnKey(const KeyEvent& event) override;
  void OnText(std::string_view text) override { Insert(text); }
  void OnKeyboardLost() override;
  void OnLateUpdate() override;
  void OnDisabled() override;

  bool Accepts(char32_t character, std::string_view text) const;
  void Insert(std::string_view typed);
  void Erase(std::size_t from, std::size_t to);
  void Commit(std::string text, std::size_t caret);
  void MoveCaret(std::size_t caret);
  void SelectAll();
  void Copy() const;
  void Cut();
  void Refresh();

  Node& area_;
  Picture& selection_;
  Label& label_;
  Label& placeholder_;
  Picture& caretMark_;
  std::string text_;
  std::size_t caret_ = 0;  // In characters.
  bool allSelected_ = false;
  double caretMovedAt_ = 0;
  int maxLength_ = DEFAULT_MAX_LENGTH;
  TextFilter filter_ = TextFilter::Any;
  bool masked_ = false;
};

// For a frame, add a `Picture` to the field's node.
TextField& AddTextField(Node& parent, std::string name, const TextStyle& style = {}, Insets padding = {20, 0});

}  // namespace wendle
