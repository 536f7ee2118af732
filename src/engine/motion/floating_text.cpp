#include "engine/motion/floating_text.h"

#include "base/random.h"
#include "engine/motion/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/label.h"

namespace wendle {
namespace {

// Shares of the text's life.
constexpr float POP_SHARE = 0.2f;
constexpr float SHAKE_SHARE = 0.45f;
constexpr float FADE_SHARE = 0.3f;
// No smaller, so that the glyphs are rasterised at one size only.
constexpr float FIRST_SCALE = 0.6f;

class FloatingText final : public Component {
 public:
  FloatingText(FadeGroup& fade, Vec2 start, const FloatingTextStyle& style)
      : fade_(fade), start_(start), style_(style), life_(style.seconds) {}

 private:
  void OnCreated() override { Pose(0); }

  void OnUpdate() override {
    if (!life_.Step()) return GetNode().Destroy();
    Pose(life_.Value());
  }

  void Pose(float age) {
    Random& random = Chance::Effects();
    const float shake = style_.shake * Clamp01(1 - age / SHAKE_SHARE);
    const Vec2 tremble{random.Float(-shake, shake), random.Float(-shake, shake)};
    GetNode().SetPosition(start_ + style_.drift * Eased(Ease::OutQuad, age) + tremble);
    GetNode().SetScale(Lerp(FIRST_SCALE, 1, Eased(Ease::OutBack, age / POP_SHARE)));
    fade_.alpha = Clamp01((1 - age) / FADE_SHARE);
  }

  FadeGroup& fade_;
  Vec2 start_;
  FloatingTextStyle style_;
  Tween life_;
};

}  // namespace

Node& SpawnFloatingText(Node& parent, Vec2 worldPosition, std::string_view text, const FloatingTextStyle& style) {
  Node& node = AddLabel(parent, "FloatingText", text, style.text).IgnoreLayout().Anchor(Align::Center);
  node.SetWorldPosition(worldPosition);
  node.Add<FloatingText>(node.Add<FadeGroup>(), node.Position(), style);
  return node;
}

}  // namespace wendle
