#include "engine/drawing/canvas_renderer.h"

#include "engine/drawing/painter.h"
#include "engine/guarded.h"
#include "engine/nodes/node.h"

namespace wendle {
namespace {

constexpr Rgba BACKGROUND{0x22, 0x1a, 0x3d, 0xff};

}  // namespace

void CanvasRenderer::Draw(const Node& canvas, PixelSize window) {
  const Rect screen{{}, {static_cast<float>(window.width), static_cast<float>(window.height)}};
  const std::int64_t addedBefore = atlas_.AddedCount();
  canvasScale_ = screen.Width() / canvas.Size().x;
  atlas_.BeginFrame();
  list_.Begin(screen);
  DrawNode(canvas, {.toPixels = Affine::From(screen.Center(), 0, {canvasScale_, -canvasScale_}), .clip = screen});

  renderer_.BeginFrame(BACKGROUND);
  list_.Submit(batcher_);
  drawCalls_ = batcher_.Finish();
  imagesRasterized_ = static_cast<int>(atlas_.AddedCount() - addedBefore);
}

void CanvasRenderer::DrawNode(const Node& node, const DrawState& parent) {
  const Placement& placement = node.GetPlacement();
  DrawState state{parent.toPixels * placement.ToParent(parent.bounds), placement.RectIn(parent.bounds.Size()),
                  parent.clip, parent.tint};
  for (const DrawEffect* effect : node.GetRoles().effects) effect->Apply(state);
  if (state.tint.a <= 0 || state.clip.IsEmpty()) return;

  Painter painter(list_, atlas_, state, canvasScale_);
  for (Drawable* drawable : node.GetRoles().drawables) {
    const auto draw = [&] { drawable->Draw(painter); };
    Guarded("the drawing", draw, &typeid(*drawable));
  }
  for (const Node* child : node.ActiveChildren()) DrawNode(*child, state);
}

}  // namespace wendle
