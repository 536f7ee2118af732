/*
 * Reads one attachment record of a skin into a picture quad, a picture mesh or a clipping outline.
 * ReadAttachment chooses by the record's type; quads and meshes first find their atlas region,
 * while meshes and outlines share ReadVertices for plain or weighted points. Bad indexes and
 * missing names throw, and ReadSkin then leaves out that one attachment.
 */
#include <algorithm>
#include <span>

#include "base/named_enum.h"
#include "base/numbers.h"
#include "engine/skeleton/rig_atlas.h"
#include "figure/mixing/rig_reading.h"

namespace wendle::RigReading {
namespace {

NAMED_ENUM(AttachmentType, region, boundingbox, mesh, linkedmesh, path, point, clipping);

std::vector<Vec2> Pairs(const std::vector<float>& values, float scale) {
  std::vector<Vec2> pairs;
  // A last number without a partner is dropped.
  for (std::size_t at = 0; at + 1 < values.size(); at += 2) pairs.push_back(Vec2{values[at], values[at + 1]} * scale);
  return pairs;
}

// Each point is a count followed by that many groups of bone, x, y and weight. So 2, 0, 10, 0,
// 0.5, 3, 4, 0, 0.5 is one point, held half by bone 0 at (10, 0) and half by bone 3 at (4, 0).
BoundPoints ReadWeightedVertices(std::span<const float> values, const Rig& rig) {
  BoundPoints points;
  while (!values.empty()) {
    const int count = TruncateToInt(values.front());
    values = values.subspan(1);
    if (count < 0 || count * VALUES_PER_INFLUENCE > values.size()) throw IndexOutOfRange("The vertex list ends early");
    points.influenceCounts.push_back(count);
    for (int i = 0; i < count; ++i, values = values.subspan(VALUES_PER_INFLUENCE)) {
      const int bone = TruncateToInt(values[0]);
      // RemapBones writes -1 for a bone that the merged skeleton lacks, and such a mesh is turned
      // away here.
      if (bone < 0 || bone >= std::ssize(rig.bones)) throw IndexOutOfRange("A vertex names a bone that is not there");
      points.influences.push_back({bone, Vec2{values[1], values[2]} * rig.scale, values[3]});
    }
  }
  return points;
}

// Two numbers for each point mean that the points are not weighted.
BoundPoints ReadVertices(const std::vector<float>& vertices, std::size_t pointCount, const Rig& rig) {
  BoundPoints points =
      vertices.size() == 2 * pointCount ? BoundPoints{Pairs(vertices, rig.scale)} : ReadWeightedVertices(vertices, rig);
  // A weighted list does not tell its number of points beforehand, so it is compared after
  // reading.
  if (points.Count() != pointCount) throw IndexOutOfRange("The vertex list has the wrong length");
  return points;
}

const RigRegion& RegionOf(const SampleSkinAttachmentData& map, const std::string& name, const Rig& rig) {
  // The attachment's own name serves as the region's name when the record has no path.
  const RigRegion* region = rig.atlas->Find(map.path.empty() ? name : map.path);
  if (!region) throw std::invalid_argument("The atlas has no such region");
  return *region;
}

PictureQuad ReadQuad(const SampleSkinAttachmentData& map, const RigRegion& region, float scale) {
  const Vec2 size{static_cast<float>(map.width), static_cast<float>(map.height)};
  return PictureQuad::Centred(region, Vec2{map.x.value_or(0), map.y.value_or(0)} * scale, size * scale,
                              static_cast<float>(map.rotation.value_or(0)));
}

PictureMesh ReadMesh(const SampleSkinAttachmentData& map, const RigRegion& region, const Rig& rig) {
  PictureMesh mesh{.region = &region, .uvs = Pairs(map.uvs.OrEmpty(), 1)};
  // The texture coordinates settle how many vertices there are: 8 numbers make 4 vertices, so 8
  // position numbers are read as unweighted.
  mesh.points = ReadVertices(map.vertices.OrEmpty(), mesh.uvs.size(), rig);
  const std::vector<int>& triangles = map.triangles.OrEmpty();
  const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(mesh.uvs); };
  if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex)) {
    throw IndexOutOfRange("A triangle names a vertex that is not there");
  }
  mesh.triangles.assign(triangles.begin(), triangles.end());
  return mesh;
}

ClippingOutline ReadClipping(const SampleSkinAttachmentData& map, const Rig& rig) {
  ClippingOutline outline;
  if (!map.end.empty()) outline.lastSlot = Require(rig.FindSlot(map.end), "Clipping end slot not found: ", map.end);
  // A negative count becomes 0 here, because as an unsigned number it would turn into a huge one.
  outline.points = ReadVertices(map.vertices.OrEmpty(), std::max(map.vertexCount.value_or(0), 0), rig);
  return outline;
}

}  // namespace

std::optional<Attachment> ReadAttachment(const SampleSkinAttachmentData& map, const std::string& name, const Rig& rig) {
  // A record without a type is a plain region.
  switch (map.type.empty() ? AttachmentType::region : ParseEnum<AttachmentType>(map.type, LetterCase::Ignore)) {
    case AttachmentType::region: return ReadQuad(map, RegionOf(map, name, rig), rig.scale);
    case AttachmentType::mesh: return ReadMesh(map, RegionOf(map, name, rig), rig);
    case AttachmentType::clipping: return ReadClipping(map, rig);
    default: return std::nullopt;
  }
}

}  // namespace wendle::RigReading
