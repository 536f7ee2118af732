// Where the close button and the hand stand: in the first of their places that leaves every control and text beneath
// the overlay in sight, so that the guidance never hides what the player is to read or press.
#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

#include "engine/input/hit_test.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/progress/guidance/quest_guidance_controller.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

constexpr float EDGE_MARGIN = 26;
constexpr float CLOSE_GAP = 12;
// The hand leans into the hole by a little, from beside one of its corners or its middle, and goes further out
// only when what lies there would be hidden.
constexpr float HAND_INTO_HOLE = 0.05f;
constexpr float HAND_SIDE_SHIFTS[] = {0.35f, -0.35f, 0};
constexpr float HAND_FURTHER_STEP = 0.25f;
constexpr int HAND_FURTHER_STEPS = 4;

// Where a label's glyphs are, rather than its box, which may be stretched over a whole row.
Rect TextRect(const Label& label) {
  const Node& node = label.GetNode();
  const Rect box = node.WorldRect();
  const Vec2 size = node.Size();
  if (size.x <= 0 || size.y <= 0) return box;
  const Vec2 text = label.Lines().Size() * Vec2{box.Width() / size.x, box.Height() / size.y};
  const Align align = label.Style().align;
  const float left = box.min.x + (box.Width() - text.x) * ShareBefore(align, Axis::X);
  const float top = box.max.y - (box.Height() - text.y) * ShareBefore(align, Axis::Y);
  return Rect{{left, top - text.y}, {left + text.x, top}}.Intersection(box);
}

// What the player would see of the node: a control that can be pressed, or a text.
std::optional<Rect> ContentRect(const Node& node) {
  if (const Button* button = node.Get<Button>(); button && button->IsUsable()) return node.WorldRect();
  if (const Label* label = node.Get<Label>(); label && label->IsEnabled() && !label->Text().empty()) {
    return TextRect(*label);
  }
  return std::nullopt;
}

// Whether `first` is drawn before `second`, and so lies beneath it; neither holds the other.
bool IsDrawnBefore(const Node& first, const Node& second) {
  std::vector<const Node*> firstLine;
  for (const Node* node = &first; node; node = node->Parent()) firstLine.push_back(node);
  for (const Node* node = &second; node && node->Parent(); node = node->Parent()) {
    const auto shared = std::ranges::find(firstLine, node->Parent());
    if (shared == firstLine.end()) continue;
    const Node* firstBranch = *(shared - 1);
    return firstBranch->SiblingIndex() < node->SiblingIndex();
  }
  return false;
}

float CoveredArea(const Rect& spot, const std::vector<Rect>& inSight) {
  float area = 0;
  for (const Rect& rect : inSight) {
    const Rect both = spot.Intersection(rect);
    if (!both.IsEmpty()) area += both.Width() * both.Height();
  }
  return area;
}

// The first spot that hides nothing, else the one that hides least.
std::size_t BestSpot(const std::vector<Rect>& spots, const std::vector<Rect>& inSight, const Rect& keepClear) {
  std::size_t best = 0;
  float bestArea = -1;
  for (std::size_t index = 0; index < spots.size(); ++index) {
    float area = CoveredArea(spots[index], inSight);
    if (spots[index].Overlaps(keepClear)) area += spots[index].Width() * spots[index].Height();
    if (area <= 0) return index;
    if (bestArea < 0 || area < bestArea) {
      best = index;
      bestArea = area;
    }
  }
  return best;
}

}  // namespace

Node* QuestGuidanceController::HitBelowOverlay(Vec2 point) const {
  Node* root = SearchRoot();
  const std::vector<Node*> layers(root->ActiveChildren().begin(), root->ActiveChildren().end());
  for (Node* layer : layers | std::views::reverse) {
    if (layer == overlayRoot) continue;
    if (Node* hit = HitTest(*layer, point)) return hit;
  }
  return nullptr;
}

void QuestGuidanceController::CollectInSight(const Node& node, const std::vector<Rect>& spots,
                                             std::vector<Rect>& inSight) const {
  const Node* target = activeTarget_.Get();
  for (const Node* child : node.ActiveChildren()) {
    // The hole shows the target, and a control that holds it lies mostly in the hole too.
    if (child == overlayRoot || child == target || (target && target->IsWithin(*child) && child->Get<Button>())) {
      if (child != overlayRoot && child != target) CollectInSight(*child, spots, inSight);
      continue;
    }
    CollectInSight(*child, spots, inSight);
    const std::optional<Rect> rect = ContentRect(*child);
    if (!rect || rect->IsEmpty()) continue;
    for (const Rect& spot : spots) {
      const Rect both = spot.Intersection(*rect);
      if (both.IsEmpty()) continue;
      const Node* top = HitBelowOverlay(both.Center());
      if (!top || top == child || top->IsWithin(*child) || child->IsWithin(*top) || IsDrawnBefore(*top, *child)) {
        inSight.push_back(*rect);
      }
      break;
    }
  }
}

void QuestGuidanceController::PlaceCloseAndHand(const Rect& hole) {
  const Rect bounds = overlayRoot->LocalRect();
  const Affine toWorld = overlayRoot->LocalToWorld();
  const Rect worldHole = toWorld.Bounds(hole);
  std::vector<Rect> spots;
  const auto inWorld = [&toWorld](const std::vector<Rect>& local) {
    std::vector<Rect> world;
    for (const Rect& rect : local) world.push_back(toWorld.Bounds(rect));
    return world;
  };

  // The close button keeps to the right edge, from just below the lobby's header downwards.
  std::vector<Rect> closeSpots;
  if (closeButton) {
    const Vec2 size = closeButton->GetNode().Size();
    const float x = bounds.max.x - EDGE_MARGIN - size.x / 2;
    for (float top = bounds.max.y - Measure::HEADER_HEIGHT; top - size.y >= bounds.min.y + EDGE_MARGIN;
         top -= size.y + CLOSE_GAP) {
      closeSpots.push_back(Rect::Around({x, top - size.y / 2}, size));
    }
  }
  // The hand points up at the hole from below, or down at it from above, as near as what lies there allows.
  struct HandSpot {
    Rect rect;
    bool below;
  };
  std::vector<HandSpot> handSpots;
  if (hand) {
    const Vec2 size = hand->Size();
    for (int further = 0; further <= HAND_FURTHER_STEPS; ++further) {
      const float out = static_cast<float>(further) * HAND_FURTHER_STEP * size.y;
      for (const float shift : HAND_SIDE_SHIFTS) {
        const float anchor = shift > 0 ? hole.max.x : shift < 0 ? hole.min.x : hole.Center().x;
        const float x = std::clamp(anchor - shift * size.x, bounds.min.x + size.x / 2, bounds.max.x - size.x / 2);
        const float belowY = hole.min.y - size.y * (0.5f - HAND_INTO_HOLE) - out;
        const float aboveY = hole.max.y + size.y * (0.5f - HAND_INTO_HOLE) + out;
        if (belowY - size.y / 2 >= bounds.min.y) handSpots.push_back({Rect::Around({x, belowY}, size), true});
        if (aboveY + size.y / 2 <= bounds.max.y) handSpots.push_back({Rect::Around({x, aboveY}, size), false});
      }
    }
  }

  std::vector<Rect> all = inWorld(closeSpots);
  for (const HandSpot& spot : handSpots) all.push_back(toWorld.Bounds(spot.rect));
  std::vector<Rect> inSight;
  CollectInSight(*SearchRoot(), all, inSight);

  if (!closeSpots.empty()) {
    const std::vector<Rect> world = inWorld(closeSpots);
    const std::size_t chosen = BestSpot(world, inSight, worldHole);
    Node& close = closeButton->GetNode();
    close.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    close.SetPivot({0.5f, 0.5f});
    close.SetPosition(closeSpots[chosen].Center());
    inSight.push_back(world[chosen]);
  }
  if (!handSpots.empty()) {
    std::vector<Rect> world;
    for (const HandSpot& spot : handSpots) world.push_back(toWorld.Bounds(spot.rect));
    const std::size_t chosen = BestSpot(world, inSight, Rect{});
    hand->SetPosition(handSpots[chosen].rect.Center());
    hand->SetScale(Vec2{1, handSpots[chosen].below ? 1.0f : -1.0f});
  }
}

}  // namespace wendle
