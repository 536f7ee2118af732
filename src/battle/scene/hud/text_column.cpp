#include "battle/scene/hud/text_column.h"

namespace wendle {
namespace {

// A label is a little taller than its font size, and a text pops to a little more than its size as it appears.
constexpr float LINE_HEIGHT = 1.25f;
constexpr float POP_SCALE = 1.06f;
constexpr float GAP = 6;

}  // namespace

TextColumn::TextColumn(Node& parent, Vec2 place, Growth growth, float room)
    : root_(parent.AddChild("Texts").Anchor(Align::Center, place, {0, 0})), growth_(growth), room_(room) {}

float TextColumn::Extent(const FloatingTextStyle& style) {
  return (style.text.size * LINE_HEIGHT + 2 * style.text.outline) * POP_SCALE + 2 * style.shake;
}

void TextColumn::Add(std::string_view text, const FloatingTextStyle& style) {
  std::erase_if(lines_, [](const Line& line) { return !line.node || line.node->IsDestroyed(); });
  Node& node = root_.AddChild("Line");
  node.DestroyAfter(style.seconds);
  lines_.push_front({&node, Extent(style)});

  // Every line drifts alike, so lines that never meet at their start never meet later.
  const float direction = growth_ == Growth::Up ? 1.0f : -1.0f;
  float offset = 0;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) offset += (lines_[i - 1].extent + lines_[i].extent) / 2 + GAP;
    if (i > 0 && offset + lines_[i].extent / 2 > room_) {
      for (size_t old = i; old < lines_.size(); ++old) lines_[old].node->Destroy();
      lines_.resize(i);
      break;
    }
    lines_[i].node->SetPosition({0, direction * offset});
  }
  SpawnFloatingText(node, node.WorldPosition(), text, style);
}

}  // namespace wendle
