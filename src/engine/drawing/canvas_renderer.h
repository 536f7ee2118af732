// Draws the tree of nodes into the window.
#pragma once

#include "engine/drawing/atlas.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawable.h"

namespace wendle {

class CanvasRenderer {
 public:
  explicit CanvasRenderer(Renderer& renderer) : renderer_(renderer), atlas_(renderer), batcher_(renderer) {}

  // Begins the renderer's frame, but does not end it.
  void Draw(const Node& canvas, PixelSize window);

  // Of the last frame.
  int DrawCalls() const { return drawCalls_; }
  int ImagesRasterized() const { return imagesRasterized_; }

 private:
  void DrawNode(const Node& node, const DrawState& parent);

  Renderer& renderer_;
  Atlas atlas_;
  DrawList list_;
  Batcher batcher_;
  float canvasScale_ = 1;
  int drawCalls_ = 0;
  int imagesRasterized_ = 0;
};

}  // namespace wendle
