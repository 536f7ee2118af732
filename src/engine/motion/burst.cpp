#include "engine/motion/burst.h"

#include <vector>

#include "base/random.h"
#include "engine/motion/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/picture.h"

namespace wendle {
namespace {

constexpr float FULL_TURN = 360;
// Shares of the style's speed and size.
constexpr float SLOWEST = 0.35f;
constexpr float SMALLEST = 0.6f;

class Burst final : public Component {
 public:
  Burst(Node& node, const BurstStyle& style) : fade_(node.Add<FadeGroup>()), style_(style), life_(style.seconds) {
    Random& random = Chance::Effects();
    for (int i = 0; i < style.count; ++i) {
      Picture& picture = AddPicture(node, "Particle", style.picture).SetColor(style.color).PassPointer();
      if (style.picture.empty()) picture.SetSolid();
      picture.Sized(style.size, style.size).Scaled(random.Float(SMALLEST, 1));
      // Each has its own sector, so that a few particles still make a round burst.
      const float degrees = FULL_TURN * (static_cast<float>(i) + random.Float01()) / static_cast<float>(style.count);
      const Vec2 velocity = Affine::From({}, degrees, {1, 1}).xAxis * style.speed * random.Float(SLOWEST, 1);
      particles_.push_back({&picture.GetNode(), velocity, random.Float(-FULL_TURN, FULL_TURN)});
    }
  }

 private:
  struct Particle {
    Node* node;
    Vec2 velocity;
    float spin;
  };

  void OnUpdate() override {
    if (!life_.Step()) return GetNode().Destroy();
    const float seconds = life_.Value() * style_.seconds;
    const Vec2 fall{0, -style_.gravity * seconds * seconds / 2};
    for (const Particle& particle : particles_) {
      particle.node->At(particle.velocity * seconds + fall).Rotated(particle.spin * seconds);
    }
    fade_.alpha = 1 - Eased(Ease::InCubic, life_.Value());
  }

  FadeGroup& fade_;
  BurstStyle style_;
  Tween life_;
  std::vector<Particle> particles_;
};

}  // namespace

Node& SpawnBurst(Node& parent, Vec2 worldPosition, const BurstStyle& style) {
  Node& node = parent.AddChild("Burst").IgnoreLayout().Sized(0, 0);
  node.SetWorldPosition(worldPosition);
  node.Add<Burst>(node, style);
  return node;
}

}  // namespace wendle
