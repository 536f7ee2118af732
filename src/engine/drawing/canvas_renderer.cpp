/*
 * Records the node tree into a draw list, compares it with the list shown last, and draws either
 * the whole window or just the parts that differ. Each node passes its transform, clip and tint
 * down to its children. The two lists change places after every frame, so this frame's becomes the
 * next one's reference.
 */
#include "engine/drawing/canvas_renderer.h"

#include "engine/drawing/painter.h"
#include "engine/guarded.h"
#include "engine/nodes/node.h"

namespace wendle {
namespace {

constexpr Rgba BACKGROUND{0x22, 0x1a, 0x3d, 0xff};
// Past this share of the window, a frame drawn whole costs no more than its parts.
constexpr double MOST_CHANGED_SHARE = 0.6;

}  // namespace

bool CanvasRenderer::Draw(const Node& canvas, PixelSize window) {
  const Rect screen{{}, {static_cast<float>(window.width), static_cast<float>(window.height)}};
  // Both counts are read before the atlas begins its frame, which can itself add finished images
  // and drop textures in use.
  const std::int64_t addedBefore = atlas_.AddedCount();
  const std::int64_t changesBefore = atlas_.Changes();
  canvasScale_ = screen.Width() / canvas.Size().x;
  atlas_.BeginFrame();
  list_.Begin(screen);
  // The canvas has its origin in the middle and y upwards, while window pixels count downwards,
  // hence the negative scale.
  DrawNode(canvas, {.toPixels = Affine::From(screen.Center(), 0, {canvasScale_, -canvasScale_}), .clip = screen});
  imagesRasterized_ = static_cast<int>(atlas_.AddedCount() - addedBefore);

  // No value means that everything must be drawn; an empty list means that nothing changed.
  const auto parts = ChangedParts(changesBefore);
  drawCalls_ = 0;
  if (!parts) {
    renderer_.BeginFrame(BACKGROUND);
    list_.Submit(batcher_);
    drawCalls_ = batcher_.Finish();
  } else {
    for (const PixelRect& part : *parts) {
      // Clearing costs a pass over the part, which is wasted beneath a backdrop.
      renderer_.BeginPart(list_.Hides(part) ? std::nullopt : std::optional(BACKGROUND), part);
      list_.Submit(batcher_, part);
      // Finished within the loop, so that no waiting triangles spill over into the next part.
      drawCalls_ += batcher_.Finish();
    }
  }
  std::swap(list_, shown_);
  return !parts || !parts->empty();
}

std::optional<std::vector<PixelRect>> CanvasRenderer::ChangedParts(std::int64_t atlasChangesBefore) {
  // A texture that changed may show anew under a shape that stayed the same.
  if (!renderer_.KeepsFrame() || atlas_.Changes() != atlasChangesBefore) return std::nullopt;
  // Must precede the comparison, or shapes that hardly moved would count as changes.
  list_.HoldPlacesOf(shown_);
  std::vector<PixelRect> parts = list_.ChangesSince(shown_);
  double changed = 0;
  for (const PixelRect& part : parts) changed += static_cast<double>(part.width) * part.height;
  const Rect& screen = list_.Screen();
  // In a window of 1000 by 500, more than 300000 changed pixels lead to a whole redraw.
  if (changed > MOST_CHANGED_SHARE * screen.Width() * screen.Height()) return std::nullopt;
  return parts;
}

void CanvasRenderer::DrawNode(const Node& node, const DrawState& parent) {
  const Placement& placement = node.GetPlacement();
  DrawState state{parent.toPixels * placement.ToParent(parent.bounds), placement.RectIn(parent.bounds.Size()),
                  parent.clip, parent.tint};
  for (const DrawEffect* effect : node.GetRoles().effects) effect->Apply(state);
  // Tested after the effects, which may alter tint and clip. Returning here leaves out the
  // children as well.
  if (state.tint.a <= 0 || state.clip.IsEmpty()) return;

  Painter painter(list_, atlas_, state, canvasScale_);
  for (Drawable* drawable : node.GetRoles().drawables) {
    const auto draw = [&] { drawable->Draw(painter); };
    Guarded("the drawing", draw, &typeid(*drawable));
  }
  // Children are recorded after the node's own drawables, and so lie over them.
  for (const Node* child : node.ActiveChildren()) DrawNode(*child, state);
}

}  // namespace wendle
