// The map's motion: the walker hops from cell to cell, loot flies to its row and hearts rise and fall.
#include "base/format.h"
#include "engine/motion/floating_text.h"
#include "engine/motion/tween.h"
#include "engine/routines/routine.h"
#include "engine/ui/picture.h"
#include "screens/explore/map/map_pieces.h"
#include "widgets/theme/theme.h"

namespace wendle {
namespace {

constexpr float HOP_SECONDS = 0.36f;
constexpr float HOP_HEIGHT = 46;
constexpr float FLIGHT_SECONDS = 0.55f;
constexpr float FLYING_SIZE = 72;

// Goes through world coordinates, so nodes under different parents can be compared in one space.
Vec2 CentreIn(const Node& space, const Node& node) { return space.ToLocal(node.WorldRect().Center()); }

// The walker is held by handle and checked on every frame, so the hop simply ends if the map is
// torn down meanwhile.
Routine Hop(Handle<Node> walker, Vec2 to) {
  const Vec2 from = walker->Position();
  for (Tween tween(HOP_SECONDS, Ease::InOutSine); walker && tween.Step(); co_await NextFrame()) {
    const float t = tween.Value();
    // The term 4t(1 - t) is 0 at both ends and 1 halfway: the lift is 34.5 at t = 0.25 and peaks
    // at 46.
    walker->SetPosition(Lerp(from, to, t) + Vec2{0, HOP_HEIGHT * 4 * t * (1 - t)});
  }
}

Routine Fly(Handle<Node> flying, Vec2 to) {
  const Vec2 from = flying->Position();
  for (Tween tween(FLIGHT_SECONDS, Ease::InCubic); flying && tween.Step(); co_await NextFrame()) {
    const float t = tween.Value();
    // The arc peaks at 30 halfway, and the picture shrinks from full size to 0.6 on arrival.
    flying->SetPosition(Lerp(from, to, t) + Vec2{0, 120 * t * (1 - t)});
    flying->SetScale(1 - 0.4f * t);
  }
  // The flying picture exists only for the flight, so the routine removes it itself.
  if (flying) flying->Destroy();
}

}  // namespace

// Positions count from the board's centre. With 5 columns, 5 rows and a stride of 100, cell (0, 0)
// lies at (-200, 200) and cell (4, 4) at (200, -200), so y grows downwards.
void StandWalkerOn(Node& walker, int x, int y, int columns, int rows, float stride) {
  const float across = (static_cast<float>(x) - static_cast<float>(columns - 1) / 2) * stride;
  const float up = (static_cast<float>(rows - 1) / 2 - static_cast<float>(y)) * stride;
  walker.SetPosition({across, up});
}

// Moves by the difference between centres, which holds whatever the walker's anchor is.
void WalkTo(Component& runner, Node& walker, const Node& cell) {
  const Node& space = *walker.Parent();
  const Vec2 offset = CentreIn(space, cell) - CentreIn(space, walker);
  runner.StartRoutine(Hop(walker, walker.Position() + offset));
}

void FlyLoot(Component& runner, Node& layer, const Node& from, const Node& to, std::string_view picture) {
  if (picture.empty()) return;
  Node& flying =
      AddPicture(layer, "FlyingLoot", picture).PassPointer().Anchor(Align::Center, {}, {FLYING_SIZE, FLYING_SIZE});
  flying.SetPosition(CentreIn(layer, from) - CentreIn(layer, flying));
  const Vec2 target = flying.Position() + CentreIn(layer, to) - CentreIn(layer, from);
  runner.StartRoutine(Fly(flying, target));
}

// Only a gain needs a sign added; a loss brings its own minus. Callers skip a change of zero.
void ShowHearts(Node& walker, int change) {
  const bool lost = change < 0;
  const FloatingTextStyle style{
      .text = {.weight = FontWeight::Black, .size = 48, .color = lost ? Palette::RED : Palette::GREEN, .outline = 6},
      .shake = lost ? 8.0f : 0.0f};
  const std::string text = (lost ? "" : "+") + FormatCount(change) + " \u2665";
  SpawnFloatingText(walker, walker.WorldRect().Center(), text, style);
}

}  // namespace wendle
