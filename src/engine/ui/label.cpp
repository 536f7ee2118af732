/*
 * Holds a text with its style and lays it out only when someone needs the lines or a size. The
 * results are cached for the box or width they were made for, and a change of text or of a style's
 * layout goes through `Invalidate`, which empties the caches and asks the node for a new layout.
 */
#include "engine/ui/label.h"

#include "base/text.h"
#include "engine/drawing/painter.h"

namespace wendle {
namespace {

constexpr std::string_view LINE_BREAK_TAG = "<br>";

}  // namespace

Label& Label::SetText(std::string_view text) { return Show(text, false); }
Label& Label::SetLiteralText(std::string_view text) { return Show(text, true); }

Label& Label::Show(std::string_view text, bool literal) {
  if (text == text_ && literal == literal_) return *this;
  text_ = text;
  literal_ = literal;
  Invalidate();
  return *this;
}

Label& Label::SetStyle(const TextStyle& style) {
  if (std::exchange(style_, style) != style) Invalidate();
  return *this;
}

template <class Change>
Label& Label::Restyle(Change change) {
  TextStyle style = style_;
  change(style);
  return SetStyle(style);
}

Label& Label::SetColor(Color color) {
  // Written straight into the style, past `SetStyle`, so a new colour costs no new layout. The
  // lines get the style again when drawn.
  style_.color = color;
  return *this;
}

Label& Label::SetAlign(Align align) {
  style_.align = align;
  return *this;
}

Label& Label::SetFontSize(float size) {
  return Restyle([size](TextStyle& style) { style.size = size; });
}

Label& Label::Wrap() {
  return Restyle([](TextStyle& style) { style.wrap = true; });
}

Label& Label::ShrinkTo(float minSize) {
  return Restyle([minSize](TextStyle& style) { style.minSize = minSize; });
}

Label& Label::Ellipsis() {
  return Restyle([](TextStyle& style) { style.ellipsis = true; });
}

void Label::Draw(Painter& painter) {
  if (text_.empty() || style_.color.a <= 0) return;
  LinesIn(painter.Bounds().Size()).Draw(painter, style_);
}

std::optional<float> Label::ContentLength(Axis axis) const {
  // The height of wrapped text depends on the node's present width, so it is measured again when
  // that width changes.
  if (axis == Axis::Y && style_.wrap) {
    const float width = GetNode().Size().x;
    if (!wrappedSize_ || wrappedSize_->x != width) wrappedSize_ = Vec2{width, Measure(width).y};
    return wrappedSize_->y;
  }
  if (!naturalSize_) naturalSize_ = Measure(TextLayout::UNBOUNDED);
  return (*naturalSize_)[axis];
}

void Label::Invalidate() {
  linesBox_ = naturalSize_ = wrappedSize_ = std::nullopt;
  GetNode().InvalidateLayout();
}

const TextLayout& Label::LinesIn(Vec2 box) const {
  // An emptied `linesBox_` differs from any box, so the lines are composed anew after `Invalidate`
  // even at the same size.
  if (std::exchange(linesBox_, box) != box) Compose(lines_, box);
  return lines_;
}

Vec2 Label::Measure(float width) const {
  // Measured in a layout of its own, which leaves the lines cached for drawing untouched.
  TextLayout trial;
  Compose(trial, {width, TextLayout::UNBOUNDED});
  return trial.Size();
}

void Label::Compose(TextLayout& layout, Vec2 box) const {
  if (literal_ || !Contains(text_, LINE_BREAK_TAG)) return layout.Set(text_, style_, box);
  layout.Set(ReplaceAll(text_, LINE_BREAK_TAG, "\n"), style_, box);
}

Label& AddLabel(Node& parent, std::string name, std::string_view text, const TextStyle& style) {
  return parent.AddChild(std::move(name)).Add<Label>(style).SetText(text);
}

}  // namespace wendle
