/*
 * Builds a rig from a merged skeleton by turning names into indexes. ReadSkeletonData goes through
 * the records in order of need: bones, slots, IK, skins, cues and then motions, since each reader
 * looks up names in the half-built rig that it is handed. Faults in bones, slots or IK end the
 * reading with an exception, whereas ReadSkin and AddMotion catch some or all of theirs and go on
 * without the faulty piece. The scale is set first because the readers multiply lengths by it.
 */
#include "figure/mixing/skeleton_mixed.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "figure/mixing/rig_reading.h"

namespace wendle {
namespace {

using RigReading::Require;

constexpr std::size_t COLOR_DIGITS = 8;
constexpr float BYTE_MAX = 255;

// The order matters at the top: ReadMode takes the first row for an empty text, so that row must
// stay the default.
constexpr std::pair<std::string_view, Inheritance> TRANSFORM_MODES[] = {
    {"Normal", Inheritance::Normal},
    {"NoRotationOrReflection", Inheritance::NoRotationOrReflection},
    {"NoScale", Inheritance::NoScale},
    {"NoScaleOrReflection", Inheritance::NoScaleOrReflection},
    {"OnlyTranslation", Inheritance::OnlyTranslation}};

constexpr std::pair<std::string_view, BlendMode> BLEND_MODES[] = {{"Normal", BlendMode::Normal},
                                                                  {"Additive", BlendMode::Additive},
                                                                  {"Multiply", BlendMode::Multiply},
                                                                  {"Screen", BlendMode::Screen}};

// An empty text is the table's first mode.
template <typename Table>
auto ReadMode(const Table& modes, const std::string& text) {
  for (const auto& [name, mode] : modes) {
    if (text.empty() || EqualsIgnoreCase(name, text)) return mode;
  }
  throw std::invalid_argument("Unknown mode: " + text);
}

RigBone ReadBone(const SampleBoneData& bone, const Rig& rig) {
  std::optional<int> parent;
  // Only bones read so far can be found, so a parent must stand before its children in the data.
  // CorrectBones arranges the merged list with this in mind.
  if (!bone.parent.empty()) parent = Require(rig.FindBone(bone.parent), "Parent bone not found: ", bone.parent);
  return {.name = bone.name,
          .parent = parent,
          .rest = {.position = Vec2{bone.x.value_or(0), bone.y.value_or(0)} * rig.scale,
                   .rotation = bone.rotation.value_or(0),
                   .scale = {bone.scaleX, bone.scaleY}},
          .length = bone.length.value_or(0) * rig.scale,
          .inheritance = ReadMode(TRANSFORM_MODES, bone.transform),
          .skinRequired = bone.skin.value_or(false)};
}

RigReach ReadIk(const SampleIkData& ik, const Rig& rig) {
  RigReach reach{.name = ik.name, .order = ik.order.value_or(0)};
  for (const std::string& bone : ik.bones) {
    reach.bones.push_back(Require(rig.FindBone(bone), "IK bone not found: ", bone));
  }
  reach.target = Require(rig.FindBone(ik.target), "IK target bone not found: ", ik.target);
  return reach;
}

RigSkin ReadSkin(const SampleSkinData& sample, const Rig& rig, const std::string& skeletonName, bool logError) {
  RigSkin skin{sample.name};
  // One list for each slot of the rig, at the slot's own index, so all slots must have been read
  // by now.
  skin.slots.resize(rig.slots.size());
  for (const auto& [slotName, attachments] : sample.attachments) {
    // A missing slot is not an error yet. Require reports it inside the try below, so it costs the
    // attachments of that slot and not the whole rig.
    const auto slot = rig.FindSlot(slotName);
    if (slot) skin.slots[*slot].reserve(attachments.size());
    for (const auto& [name, map] : attachments) {
      try {
        auto attachment = RigReading::ReadAttachment(map, name, rig);
        // A kind that figures do not use is passed over without a warning, even under an unknown
        // slot.
        if (!attachment) continue;
        skin.slots[Require(slot, "Slot not found: ", slotName)].push_back({name, *std::move(attachment)});
      } catch (const std::exception& error) {
        if (!logError) continue;
        Log::Warning(fmt::format("Error reading attachment: {}, path: {}, skin: {}, slot: {}, skeleton: {} ({})", name,
                                 map.path.empty() ? name : map.path, skin.name, slotName, skeletonName, error.what()));
      }
    }
  }
  return skin;
}

// A draw order that runs past its list costs just this motion. Any other failure, such as an
// unknown slot, bone or event, is thrown again with the animation's name and ends the whole
// reading. IndexOutOfRange is itself a std::exception, so its handler has to come first.
void AddMotion(const SampleAnimationData& animation, const std::string& name, Rig& rig, bool logError) {
  const auto describe = [&](const std::exception& cause) {
    return fmt::format("Error reading animation: {} ({})", name, cause.what());
  };
  try {
    rig.motions.push_back(RigReading::ReadAnimation(animation, name, rig));
  } catch (const RigReading::IndexOutOfRange& error) {
    if (logError) Log::Warning(describe(error));
  } catch (const std::exception& error) {
    throw std::invalid_argument(describe(error));
  }
}

}  // namespace

// Serves both the slots' resting colours and the keys of colour timelines. The length is tested
// before parsing, so a colour of six digits without alpha is refused.
Color RigReading::ToColor(const std::string& hexString) {
  if (hexString.size() != COLOR_DIGITS) {
    throw std::invalid_argument(
        fmt::format("Color hexidecimal length must be {}, recieved: {}", COLOR_DIGITS, hexString));
  }
  const auto color = Color::Parse(hexString);
  if (!color) throw std::invalid_argument("Not a colour: " + hexString);
  return *color;
}

SkeletonMixed::SkeletonMixed(std::shared_ptr<const RigAtlas> attachmentLoader, SlotColors slotColors)
    : attachmentLoader_(std::move(attachmentLoader)), slotColors_(slotColors) {
  if (!attachmentLoader_) throw std::invalid_argument("attachmentLoader cannot be null.");
}

Rig SkeletonMixed::ReadSkeletonData(const MixedSkeletonData* jData, bool logError) const {
  if (!jData) throw std::invalid_argument("reader cannot be null.");
  Rig rig;
  rig.scale = Scale;
  // The rig shares ownership of the atlas, as its meshes keep pointers to the regions found there.
  rig.atlas = attachmentLoader_;
  rig.bones.reserve(jData->bones.size());
  rig.slots.reserve(jData->slots.size());
  rig.motions.reserve(jData->animations.size());

  for (const SampleBoneData& bone : jData->bones) rig.bones.push_back(ReadBone(bone, rig));
  for (const MixedSlotData& slot : jData->slots) rig.slots.push_back(ReadSlot(slot, rig));
  for (const SampleIkData& ik : jData->ik) rig.reaches.push_back(ReadIk(ik, rig));
  // IK entries with equal order, including those with none, which count as 0, keep their order in
  // the data.
  std::ranges::stable_sort(rig.reaches, {}, &RigReach::order);
  for (const SampleSkinData& skin : jData->skins) rig.skins.push_back(ReadSkin(skin, rig, jData->name, logError));
  for (const auto& [name, values] : jData->events) rig.cues.push_back(name);
  for (const auto& [name, animation] : jData->animations) AddMotion(animation, name, rig, logError);
  return rig;
}

RigSlot SkeletonMixed::ReadSlot(const MixedSlotData& slot, const Rig& rig) const {
  const int bone = Require(rig.FindBone(slot.bone), "Slot bone not found: ", slot.bone);
  // The text is parsed in palette mode too, because its alpha is kept; a malformed colour
  // therefore throws in both modes.
  Color color = slot.color.empty() ? Color{} : RigReading::ToColor(slot.color);
  if (slotColors_ == SlotColors::Palette) {
    // Bytes become fractions from 0 to 1: variant 51 gives red 0.2, and shift 255 gives green 1.
    color = {slot.colorVariant / BYTE_MAX, slot.colorShift / BYTE_MAX, 1, color.a};
  }
  return {slot.name, bone, color, slot.attachment, ReadMode(BLEND_MODES, slot.blendMode)};
}

}  // namespace wendle
