/*
 * Turns the timelines of one animation into a motion whose slots, bones and attachments are
 * already looked up in the rig. ReadAnimation makes the motion and a MotionReader that fills it by
 * reference: first slots, then bones, draw orders and events. As keys are read, the motion's
 * duration grows to the latest last key. Names that the rig lacks throw std::invalid_argument,
 * while a slot pushed out of the draw order throws IndexOutOfRange, and AddMotion treats the two
 * differently.
 */
#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "figure/mixing/rig_reading.h"

namespace wendle::RigReading {
namespace {

constexpr int FREE = -1;

KeyCurve ReadCurve(const SampleBaseAnimationTimeData& key) {
  if (key.curve.empty()) return {};
  // The curve text is either the first of four control numbers or a word. A text that does not
  // parse as a number makes the key stepped.
  const auto first = ParseFloat(key.curve);
  if (!first) return {KeyCurve::Shape::Stepped};
  return {KeyCurve::Shape::Bezier, {*first, key.c2.value_or(0)}, {key.c3.value_or(1), key.c4.value_or(1)}};
}

// The moved slots go to their places, or to the next free ones; the others keep their order in what is left.
std::vector<int> ReadDrawOrder(const SampleAnimationDrawOrderData& key, const Rig& rig) {
  if (key.offsets.empty()) return {};
  std::vector<int> order(rig.slots.size(), FREE);
  const auto isPlaced = [&order](int slot) { return std::ranges::count(order, slot) > 0; };
  for (const auto& [slotName, offset] : key.offsets) {
    const int slot = Require(rig.FindSlot(slotName), "Slot not found: ", slotName);
    // When a key lists a slot twice, the first offset counts.
    if (isPlaced(slot)) continue;
    // The offset counts from the slot's index in the rig, not from its place in an earlier key.
    // With slots a, b, c, d and c moved by -2, c goes to 0 and the rest fill up behind it: c, a,
    // b, d. If a is also moved by 0, it finds 0 taken and goes on to 1.
    std::int64_t position = std::int64_t{slot} + offset;
    while (position >= 0 && position < std::ssize(order) && order[position] != FREE) ++position;
    if (position < 0 || position >= std::ssize(order)) throw IndexOutOfRange(slotName + " leaves the draw order");
    order[position] = slot;
  }
  for (int slot = 0; slot < std::ssize(order); ++slot) {
    // There are as many free places as unplaced slots, so the search finds one each time.
    if (!isPlaced(slot)) *std::ranges::find(order, FREE) = slot;
  }
  return order;
}

class MotionReader {
 public:
  MotionReader(Motion& motion, const Rig& rig) : motion_(motion), rig_(rig) {}

  void ReadSlot(int slot, const SampleAnimationSlotData& timelines) {
    if (!timelines.attachment.empty()) {
      // The attachment is looked up now, which is why the skins must be read before the
      // animations.
      const auto attachment = [&](const auto& key) { return rig_.FindAttachment(slot, key.name); };
      motion_.attachments.push_back({slot, ReadKeys<const Attachment*>(timelines.attachment, attachment)});
    }
    if (!timelines.color.empty()) {
      const auto color = [](const auto& key) { return ToColor(key.color); };
      motion_.colors.push_back({slot, ReadKeys<Color>(timelines.color, color)});
    }
  }

  void ReadBone(int bone, const SampleAnimationBoneData& timelines) {
    const auto add = [&](Motion::BoneProperty property, const auto& keys, auto readValue) {
      if (!keys.empty()) motion_.bones.push_back({bone, property, ReadKeys<Vec2>(keys, readValue)});
    };
    // A missing coordinate takes the neutral value of its property: 0 for position and shear, 1
    // for scale. Only positions are lengths, so only they take the rig's scale.
    const auto pair = [](float absent, float factor) {
      return [=](const auto& key) { return Vec2{key.x.value_or(absent), key.y.value_or(absent)} * factor; };
    };
    using enum Motion::BoneProperty;
    add(Rotation, timelines.rotate, [](const auto& key) { return Vec2{key.angle.value_or(0), 0}; });
    add(Position, timelines.translate, pair(0, rig_.scale));
    add(Scale, timelines.scale, pair(1, 1));
    add(Shear, timelines.shear, pair(0, 1));
  }

  void ReadDrawOrders(const std::vector<SampleAnimationDrawOrderData>& keys) {
    for (const auto& key : keys) motion_.drawOrders.push_back({key.time, ReadDrawOrder(key, rig_)});
    LastUntilEndOf(motion_.drawOrders);
  }

  void ReadEvents(const std::vector<SampleAnimationEventData>& keys) {
    for (const auto& key : keys) {
      if (std::ranges::count(rig_.cues, key.name) == 0) throw std::invalid_argument("Event not found: " + key.name);
      motion_.cues.push_back({key.time, key.name});
    }
    LastUntilEndOf(motion_.cues);
  }

 private:
  template <typename Value, typename Key, typename ReadValue>
  Keyframes<Value> ReadKeys(const std::vector<Key>& keys, ReadValue readValue) {
    Keyframes<Value> frames;
    frames.reserve(keys.size());
    for (const Key& key : keys) frames.push_back({key.time.value_or(0), readValue(key), ReadCurve(key)});
    LastUntilEndOf(frames);
    return frames;
  }

  template <typename Value>
  void LastUntilEndOf(const Keyframes<Value>& frames) {
    // Looks at the last key alone, so it relies on keys that are listed in order of time.
    if (!frames.empty()) motion_.duration = std::max(motion_.duration, frames.back().time);
  }

  Motion& motion_;
  const Rig& rig_;
};

}  // namespace

Motion ReadAnimation(const SampleAnimationData& map, const std::string& name, const Rig& rig) {
  Motion motion{name};
  MotionReader reader(motion, rig);
  for (const auto& [slot, timelines] : map.slots) {
    reader.ReadSlot(Require(rig.FindSlot(slot), "Slot not found: ", slot), *timelines);
  }
  for (const auto& [bone, timelines] : map.bones) {
    reader.ReadBone(Require(rig.FindBone(bone), "Bone not found: ", bone), *timelines);
  }
  reader.ReadDrawOrders(map.drawOrder);
  reader.ReadEvents(map.events);
  return motion;
}

}  // namespace wendle::RigReading
