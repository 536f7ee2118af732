// Draws the tree of nodes into the window.
#pragma once

#include <optional>
#include <vector>

#include "engine/drawing/atlas.h"
#include "engine/drawing/draw_list.h"
#include "engine/drawing/drawable.h"

namespace wendle {

class CanvasRenderer {
 public:
  explicit CanvasRenderer(Renderer& renderer) : renderer_(renderer), atlas_(renderer), batcher_(renderer) {}

  // Begins the renderer's frame, but does not end it. Where the renderer keeps its last frame, only what has changed
  // is drawn again, and nothing when the frame would show the same: then it answers false, and there is no frame to
  // end.
  bool Draw(const Node& canvas, PixelSize window);

  // Of the last frame.
  int DrawCalls() const { return drawCalls_; }
  int ImagesRasterized() const { return imagesRasterized_; }
  Atlas& GetAtlas() { return atlas_; }
  const Atlas& GetAtlas() const { return atlas_; }

 private:
  void DrawNode(const Node& node, const DrawState& parent);
  // Where the frame must be drawn again, or nothing when all of it must. Shapes that have hardly moved are held
  // where they were shown.
  std::optional<std::vector<PixelRect>> ChangedParts(std::int64_t atlasChangesBefore);

  Renderer& renderer_;
  Atlas atlas_;
  // This frame's, and the one that the renderer keeps.
  DrawList list_;
  DrawList shown_;
  Batcher batcher_;
  float canvasScale_ = 1;
  int drawCalls_ = 0;
  int imagesRasterized_ = 0;
};

}  // namespace wendle
