/*
 * Samples keyed channels at a given time and blends them into a pose. Bone and colour channels
 * interpolate from the latest key towards the following one along the key's curve, then move the
 * pose's present value by the weight, so motions applied in turn layer in that order. Attachments
 * and draw orders take the latest key's value as it is.
 */
#include "engine/skeleton/motion.h"

#include <optional>

#include "engine/skeleton/pose.h"

namespace wendle {
namespace {

// A channel has a handful of keys, for which a scan beats a binary search.
template <typename Value>
const Keyframe<Value>* LatestKey(const Keyframes<Value>& keys, float time) {
  const Keyframe<Value>* latest = nullptr;
  for (const auto& key : keys) {
    // Of keys that share a time the last one wins, so the key after it is strictly later and
    // `Sample` does not divide by zero.
    if (key.time > time) break;
    latest = &key;
  }
  return latest;
}

template <typename Value>
std::optional<Value> Sample(const Keyframes<Value>& keys, float time) {
  const auto* key = LatestKey(keys, time);
  if (!key) return std::nullopt;
  if (key == &keys.back()) return key->value;
  const auto* next = key + 1;
  // Between keys at 1 and 3, a time of 1.5 gives a progress of 0.25.
  return Lerp(key->value, next->value, key->curve.At((time - key->time) / (next->time - key->time)));
}

void ApplyToBone(Motion::BoneProperty property, Vec2 keyed, float weight, const BonePlacement& rest,
                 BonePlacement& bone) {
  using enum Motion::BoneProperty;
  switch (property) {
    // With a present value of 0, a rest of 10 and a key of 20, a weight of 0.5 gives 15.
    case Rotation: bone.rotation = Lerp(bone.rotation, rest.rotation + keyed.x, weight); break;
    case Position: bone.position = Lerp(bone.position, rest.position + keyed, weight); break;
    case Scale: bone.scale = Lerp(bone.scale, rest.scale * keyed, weight); break;
    case Shear: bone.shear = Lerp(bone.shear, rest.shear + keyed, weight); break;
  }
}

}  // namespace

void Motion::Apply(Pose& pose, float time, float weight) const {
  for (const auto& channel : bones) {
    if (const auto keyed = Sample(channel.keys, time)) {
      const BonePlacement& rest = pose.Definition().bones[channel.bone].rest;
      ApplyToBone(channel.property, *keyed, weight, rest, pose.Placement(channel.bone));
    }
  }
  for (const auto& channel : colors) {
    Color& color = pose.Slot(channel.slot).color;
    if (const auto keyed = Sample(channel.keys, time)) color = Lerp(color, *keyed, weight);
  }
  // What cannot be blended gives way as soon as the motion begins to fade.
  if (weight < 1) return;
  for (const auto& channel : attachments) {
    if (const auto* key = LatestKey(channel.keys, time)) pose.Slot(channel.slot).attachment = key->value;
  }
  if (const auto* key = LatestKey(drawOrders, time)) pose.SetDrawOrder(key->value);
}

}  // namespace wendle
