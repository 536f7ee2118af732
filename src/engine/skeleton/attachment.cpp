/*
 * Builds a picture's quad by stepping half its width and half its height from the centre along the
 * turned axes.
 */
#include "engine/skeleton/attachment.h"

#include "engine/skeleton/angles.h"

namespace wendle {

PictureQuad PictureQuad::Centred(const RigRegion& region, Vec2 centre, Vec2 size, float degrees) {
  const Vec2 direction = DirectionAt(degrees);
  const Vec2 right = direction * (size.x / 2);
  const Vec2 up = QuarterTurn(direction) * (size.y / 2);
  return {&region, {centre - right + up, centre + right + up, centre + right - up, centre - right - up}};
}

}  // namespace wendle
