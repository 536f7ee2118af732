#include "battle/scene/hud/text_column.h"

namespace wendle {

TextColumn::TextColumn(Node& parent, Vec2 place, int lineCount)
    : root_(parent.AddChild("Texts").Anchor(Align::Center, place, {0, 0})), lineCount_(lineCount) {}

void TextColumn::Add(std::string_view text, const FloatingTextStyle& style) {
  if (root_.ChildCount() == lineCount_) root_.ChildAt(0).Destroy();
  for (Node* line : root_.Children()) line->SetPosition(line->Position() + Vec2{0, style.text.size});

  Node& line = root_.AddChild("Line");
  line.DestroyAfter(style.seconds);
  SpawnFloatingText(line, line.WorldPosition(), text, style);
}

}  // namespace wendle
