// Cuts textured triangles down to what lies inside an outline.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/drawing/painter.h"

namespace wendle {

struct TriangleMesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

class PolygonClipper {
 public:
  // The outline may be concave and may run either way round, but must not cross itself.
  void SetOutline(std::span<const Vec2> outline);

  void Clip(const TriangleMesh& mesh, TriangleMesh& inside);

 private:
  bool CutOffEar();
  void KeepLeftOf(Vec2 from, Vec2 to);

  std::vector<std::array<Vec2, 3>> windows_;  // The outline as anticlockwise triangles.
  std::vector<Vec2> uncut_;
  std::vector<MeshVertex> polygon_;
  std::vector<MeshVertex> kept_;
};

}  // namespace wendle
