/*
 * Edits a line of UTF-8 text whose caret is counted in characters, so places are turned into byte
 * offsets before the string is cut or joined. Typing, pasting and erasing build a new string and
 * hand it to `Commit`, which stores it, moves the caret and then tells listeners. `MoveCaret` ends
 * any selection, and `Refresh` brings the label and the marks in line with the state. The
 * selection is all or nothing, and while it lasts the caret stands at the end.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "base/text.h"
#include "base/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "platform/clipboard.h"
#include "platform/platform.h"

namespace wendle {
namespace {

constexpr char32_t MASK_CHARACTER = U'•';
constexpr char32_t DELETE_CHARACTER = 0x7f;
constexpr float CARET_WIDTH = 3;
constexpr double BLINK_SECONDS = 1;
constexpr float PLACEHOLDER_ALPHA = 0.45f;
constexpr Color SELECTION_COLOR = Color::Hex(0x3a7be0, 0.7f);

// The field scrolls its text, so the text never wraps, shrinks or is cut.
TextStyle OneLine(TextStyle style) {
  style.align = Align::Left;
  style.wrap = style.ellipsis = false;
  style.minSize = 0;
  return style;
}

// In "aéb" the first two characters take three bytes.
std::size_t ByteOffset(std::string_view text, std::size_t characters) {
  return FirstCharacters(text, characters).size();
}

std::string Dots(std::size_t count) {
  std::string dots;
  for (std::size_t i = 0; i < count; ++i) AppendCharacter(dots, MASK_CHARACTER);
  return dots;
}

}  // namespace

// The children are made in the order in which the header declares the members: the selection
// first, to lie behind the text, and the caret last, to lie over it.
TextField::TextField(Node& area, const TextStyle& style)
    : area_(area),
      selection_(AddFill(area, "Selection", SELECTION_COLOR).Anchor(Align::Left).Hidden()),
      label_(AddLabel(area, "Text", "", OneLine(style)).Anchor(Align::Left)),
      placeholder_(AddLabel(area, "Placeholder", "", OneLine(style)).Ellipsis()),
      caretMark_(AddFill(area, "Caret", style.color).Anchor(Align::Left, {}, {CARET_WIDTH, style.size}).Hidden()) {
  placeholder_.SetColor(style.color.WithAlpha(PLACEHOLDER_ALPHA));
  area.Add<ClipMask>();
}

TextField& TextField::SetText(std::string_view text) {
  if (text == text_) return *this;
  text_ = text;
  MoveCaret(CharacterCount(text_));
  return *this;
}

TextField& TextField::SetPlaceholder(std::string_view text) {
  placeholder_.SetText(text);
  return *this;
}

TextField& TextField::SetMaxLength(int length) {
  maxLength_ = length;
  return *this;
}

TextField& TextField::SetFilter(TextFilter filter) {
  filter_ = filter;
  return *this;
}

TextField& TextField::Masked() {
  masked_ = true;
  Refresh();
  return *this;
}

void TextField::Focus() {
  if (!IsUsable()) return;
  // The keyboard comes first, since the refresh in `MoveCaret` shows the caret only in a focused
  // field.
  Input::GiveKeyboardTo(this);
  MoveCaret(CharacterCount(text_));
}

bool TextField::IsFocused() const { return Input::HasKeyboard(*this); }

void TextField::OnPointerDown(const Pointer& pointer) {
  // Read before `Focus`, which puts the caret at the end and may shift the label under the
  // pointer.
  const float x = label_.GetNode().ToLocal(pointer.position).x;
  Focus();
  const TextLayout& lines = label_.Lines();
  std::size_t caret = 0;
  for (const std::size_t count = CharacterCount(text_); caret < count; ++caret) {
    // The caret goes to the nearer side of the pressed character. With offsets 0, 10 and 24, a
    // press at 12 passes the middle at 5 and stops before the one at 17, so the caret is 1.
    if (x < (lines.OffsetOf(caret) + lines.OffsetOf(caret + 1)) / 2) break;
  }
  MoveCaret(caret);
}

void TextField::OnKey(const KeyEvent& event) {
  const std::size_t count = CharacterCount(text_);
  // With all selected, these two span the whole text, so Backspace clears it and the arrows jump
  // to its ends. Otherwise Backspace at the start or Delete at the end gets an empty range, and
  // nothing is emitted.
  const std::size_t before = caret_ > 0 && !allSelected_ ? caret_ - 1 : 0;
  const std::size_t after = allSelected_ ? count : std::min(caret_ + 1, count);
  switch (event.key) {
    case Key::Escape:
    case Key::Enter:
    case Key::Tab: return Input::GiveKeyboardTo(nullptr);
    case Key::Backspace: return Erase(before, caret_);
    case Key::Delete: return Erase(allSelected_ ? 0 : caret_, after);
    case Key::Left: return MoveCaret(before);
    case Key::Right: return MoveCaret(after);
    case Key::Up:
    case Key::Home: return MoveCaret(0);
    case Key::Down:
    case Key::End: return MoveCaret(count);
    case Key::SelectAll: return SelectAll();
    case Key::Copy: return Copy();
    case Key::Cut: return Cut();
    case Key::Paste: return Insert(Platform::Instance().clipboard.Text());
    default: return;
  }
}

void TextField::OnKeyboardLost() {
  MoveCaret(caret_);
  editEnded.Emit(std::string(text_));
}

void TextField::OnLateUpdate() {
  if (!IsFocused()) return;
  if (!IsUsable()) return Input::GiveKeyboardTo(nullptr);
  // Counted from the caret's last move, so it shows at once while typing: visible after 0.3
  // seconds, hidden after 0.7.
  caretMark_.SetActive(std::fmod(Time::UnscaledNow() - caretMovedAt_, BLINK_SECONDS) < BLINK_SECONDS / 2);
}

void TextField::OnDisabled() {
  if (IsFocused()) Input::GiveKeyboardTo(nullptr);
}

bool TextField::Accepts(char32_t character, std::string_view text) const {
  if (character < U' ' || character == DELETE_CHARACTER) return false;
  if (filter_ == TextFilter::Any || (character >= U'0' && character <= U'9')) return true;
  // `text` already holds what was accepted so far, so pasting "1.2.3" into an empty decimal field
  // leaves "1.23".
  return filter_ == TextFilter::Decimal && character == U'.' && !Contains(text, ".");
}

void TextField::Insert(std::string_view typed) {
  std::string text = allSelected_ ? "" : text_;
  std::size_t caret = allSelected_ ? 0 : caret_;
  std::size_t offset = ByteOffset(text, caret);
  int room = maxLength_ - static_cast<int>(CharacterCount(text));
  for (std::size_t position = 0; position < typed.size() && room > 0;) {
    const char32_t character = NextCharacter(typed, position);
    if (!Accepts(character, text)) continue;
    std::string bytes;
    AppendCharacter(bytes, character);
    text.insert(offset, bytes);
    // Bytes and characters advance apart: "é" moves the offset by 2 and the caret by 1.
    offset += bytes.size();
    ++caret;
    --room;
  }
  Commit(std::move(text), caret);
}

void TextField::Erase(std::size_t from, std::size_t to) {
  Commit(FirstCharacters(text_, from) + text_.substr(ByteOffset(text_, to)), from);
}

void TextField::Commit(std::string text, std::size_t caret) {
  // `text` is copied, not moved, as it is still compared here and emitted below. A listener that
  // calls `SetText` therefore does not change the string it was given.
  const bool differs = std::exchange(text_, text) != text;
  MoveCaret(caret);
  if (differs) changed.Emit(text);
}

void TextField::MoveCaret(std::size_t caret) {
  caret_ = caret;
  allSelected_ = false;
  caretMovedAt_ = Time::UnscaledNow();
  Refresh();
}

void TextField::SelectAll() {
  caret_ = CharacterCount(text_);
  allSelected_ = true;
  Refresh();
}

void TextField::Copy() const {
  if (allSelected_ && !masked_) Platform::Instance().clipboard.SetText(text_);
}

void TextField::Cut() {
  // Comes first, because `Erase` ends the selection that `Copy` checks.
  Copy();
  if (allSelected_) Erase(0, caret_);
}

void TextField::Refresh() {
  label_.SetLiteralText(masked_ ? Dots(CharacterCount(text_)) : text_);
  placeholder_.SetActive(text_.empty());

  // While it is edited, the text moves left as far as it takes to show the caret.
  const TextLayout& lines = label_.Lines();
  const float caretX = lines.OffsetOf(caret_);
  // In an area 200 wide, a caret at 250 gives 200 - 3 - 250 = -53 and so stands at 197; one at 100
  // needs no shift.
  const float shift = IsFocused() ? std::min(area_.Size().x - CARET_WIDTH - caretX, 0.0f) : 0;
  label_.At({shift, 0});
  caretMark_.At({shift + caretX, 0}).SetActive(IsFocused());
  selection_.At({shift, 0}).Sized(lines.Size().x, lines.Size().y).SetActive(allSelected_);
}

TextField& AddTextField(Node& parent, std::string name, const TextStyle& style, Insets padding) {
  Node& node = parent.AddChild(std::move(name));
  return node.Add<TextField>(node.AddChild("TextArea").Stretch(padding), style);
}

}  // namespace wendle
