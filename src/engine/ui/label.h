// Shows a text in its node's rectangle. Presses pass through it.
#pragma once

#include <string>
#include <string_view>

#include "engine/drawing/drawable.h"
#include "engine/drawing/text_layout.h"
#include "engine/nodes/widget.h"

namespace wendle {

class Label final : public Widget<Label, Drawable> {
 public:
  explicit Label(const TextStyle& style = {}) : style_(style) {}

  // "<br>" breaks the line; there is no other tag.
  Label& SetText(std::string_view text);
  // For what players have written: drawn as it stands.
  Label& SetLiteralText(std::string_view text);
  const std::string& Text() const { return text_; }

  const TextStyle& Style() const { return style_; }
  Label& SetStyle(const TextStyle& style);
  Color GetColor() const { return style_.color; }
  Label& SetColor(Color color);
  Label& SetFontSize(float size);
  Label& SetAlign(Align align);
  Label& Wrap();
  Label& ShrinkTo(float minSize);
  Label& Ellipsis();

  // The lines as they are shown in the present rectangle.
  const TextLayout& Lines() const { return LinesIn(GetNode().Size()); }

  void Draw(Painter& painter) override;
  std::optional<float> ContentLength(Axis axis) const override;

 private:
  Label& Show(std::string_view text, bool literal);
  template <class Change>
  Label& Restyle(Change change);
  void Invalidate();
  const TextLayout& LinesIn(Vec2 box) const;
  Vec2 Measure(float width) const;
  void Compose(TextLayout& layout, Vec2 box) const;

  std::string text_;
  TextStyle style_;
  bool literal_ = false;
  mutable TextLayout lines_;
  mutable std::optional<Vec2> linesBox_;
  mutable std::optional<Vec2> naturalSize_;
  mutable std::optional<Vec2> wrappedSize_;  // The width it was wrapped to, and the height that gave.
};

Label& AddLabel(Node& parent, std::string name, std::string_view text = {}, const TextStyle& style = {});

}  // namespace wendle
