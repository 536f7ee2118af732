/*
 * Makes a complete figure from a combo of sample names: skeleton, skin pictures and animations.
 * GenerateAssetLite collects the samples, has SplatSkeletonMixer merge them, files the chosen
 * accessory pictures, and then builds one animation for each wanted header. In an animation, each
 * bone or slot plays the version chosen for its own part, so the body and the tail can move by
 * different samples. Timelines are gathered by the names in the merged skeleton, so the merge has
 * to come first.
 */
#include "figure/mixing/zibo_mixer_stuff.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "base/text.h"
#include "engine/skeleton/named_entries.h"
#include "figure/mixing/splat_skeleton_mixer.h"

namespace wendle {
namespace {

constexpr std::array BODY_ACCESSORY_SLOTS = {"body-air", "body-cheek", "body-ground", "body-hip", "body-neck"};

// By BoneComboType: the version of one animation that its bones and slots play, if the store has it.
using AnimationVersions = std::array<const SampleAnimationData*, BONE_COMBO_COUNT>;

BoneCombo SampleNamesOf(const AdultCombo& adultCombo) {
  BoneCombo boneNames;
  std::ranges::transform(BONE_NAMES, boneNames.begin(), [&](std::string_view key) {
    // The key must be there even for a part that the figure goes without, whose value is then
    // empty.
    if (!adultCombo.Contains(key)) throw std::out_of_range(fmt::format("The combo has no key \"{}\"", key));
    return adultCombo.At(key);
  });
  return boneNames;
}

PickedSamples PickSamples(const ZiboMixerStuff& store, const BoneCombo& boneNames, std::string_view suffix) {
  PickedSamples samples;
  for (const std::string& name : boneNames) {
    // The sample is looked up with the suffix but filed under the plain name, because the mixer
    // searches by the names in the combo. For "tail_a" and the suffix "x", the store is asked for
    // "tail_a-x". One that is not found is left out here, and the mixer throws for it.
    const auto* sample = store.sampleSkeletonMap.Find(suffix.empty() ? name : fmt::format("{}-{}", name, suffix));
    if (sample && !name.empty()) samples.Add(name, sample);
  }
  return samples;
}

// An accessory slot shows the attachment of its own name, so the chosen picture is filed under that.
void PlaceBodyAccessories(SampleSkinData& skin, const AdultCombo& adultCombo) {
  for (const char* slotName : BODY_ACCESSORY_SLOTS) {
    SampleAttachments* attachments = skin.attachments.Find(slotName);
    const std::string* chosen = adultCombo.Find(slotName);
    if (!attachments || !chosen) continue;
    const SampleSkinAttachmentData* picture = attachments->Find(*chosen);
    // A choice "bow" is first sought as "bow" and then as "bow_00". If neither is there, the
    // slot's attachments stay unchanged.
    if (!picture) picture = attachments->Find(*chosen + "_00");
    if (picture) attachments->Set(slotName, *picture);
  }
}

// Nothing when no sample asks for the animation and it has no default.
std::optional<AnimationVersions> ChooseVersions(const ZiboMixerStuff& store, const AnimationHeader& header,
                                                const BoneCombo& boneNames, const PickedSamples& samples) {
  AnimationVersions versions{};
  // A default key, or one sample that names its own version, is enough for the animation to be
  // made. The key alone counts: a version that the store lacks stays null, and GatherTimelines
  // then gives that part's bones and slots no timelines.
  bool isWanted = !header.defaultKey.empty();
  for (std::size_t type = 0; type < BONE_COMBO_COUNT; ++type) {
    const auto* sample = samples.Find(boneNames[type]);
    const std::string* ownKey = sample ? (*sample)->keyAnimations.Find(header.name) : nullptr;
    isWanted = isWanted || ownKey;
    // Parts without a version of their own, or without a sample, share the default one.
    versions[type] = store.animationCRCMap.Find(ownKey ? *ownKey : header.defaultKey);
  }
  return isWanted ? std::optional(versions) : std::nullopt;
}

template <typename Entry, typename Timelines>
Timelines GatherTimelines(const std::vector<Entry>& entries, const AnimationVersions& versions,
                          Timelines SampleAnimationData::*kind) {
  Timelines gathered;
  for (const Entry& entry : entries) {
    // The entry's name decides whose version it plays: "tail-1" looks in the tail's, "@tail-tip"
    // in the body's.
    const SampleAnimationData* version = versions[static_cast<std::size_t>(GetSampleBoneType(entry.name))];
    if (const auto* timelines = version ? (version->*kind).Find(entry.name) : nullptr) {
      gathered.Add(entry.name, *timelines);
    }
  }
  return gathered;
}

bool IsIdle(std::string_view animationName) {
  return animationName == IDLE_ANIMATION || std::ranges::count(RANDOM_IDLE_ANIMATIONS, animationName) > 0;
}

void AddAccessoryTimelines(const ZiboMixerStuff& store, const AdultCombo& adultCombo, SampleAnimationData& animation) {
  for (const auto& [slotName, byAccessory] : store.accessoryAnims) {
    const std::string* accessory = adultCombo.Find(slotName);
    // Accessories that have no timelines of their own leave the animation as it is.
    if (const auto* timelines = accessory ? byAccessory.Find(*accessory) : nullptr) {
      animation.slots.Set(slotName, *timelines);
    }
  }
}

// The stored offsets were counted in one sample's slots. All that carries over is that a slot comes before the body.
SampleAnimationDrawOrderData MoveUpToBody(const SampleAnimationDrawOrderData& key,
                                          const std::vector<MixedSlotData>& slots) {
  SampleAnimationDrawOrderData mixedKey{key.time};
  const auto body = IndexOfNamed(slots, "body");
  for (const auto& offset : key.offsets) {
    const auto moved = IndexOfNamed(slots, offset.slot);
    // With slots tail-1, tail-2, body, horn, a key that moves tail-1 gets the offset 2 - 0 = 2
    // whatever number was stored, and ReadDrawOrder makes of it tail-2, body, tail-1, horn. Slots
    // at or behind the body's index are not moved. A key that loses all its offsets is still kept,
    // with its time.
    if (moved && body && *moved < *body) mixedKey.offsets.push_back({offset.slot, *body - *moved});
  }
  return mixedKey;
}

SampleAnimationData MixAnimation(const MixedSkeletonData& mixed, const AnimationVersions& versions) {
  SampleAnimationData animation{GatherTimelines(mixed.slots, versions, &SampleAnimationData::slots),
                                GatherTimelines(mixed.bones, versions, &SampleAnimationData::bones)};
  // Draw order concerns the whole figure, so it comes from the body's version alone.
  if (const SampleAnimationData* bodyVersion = versions.front()) {
    for (const auto& key : bodyVersion->drawOrder) animation.drawOrder.push_back(MoveUpToBody(key, mixed.slots));
  }
  return animation;
}

}  // namespace

MixedSkeletonData ZiboMixerStuff::GenerateAssetLite(const AdultCombo& adultCombo,
                                                    std::span<const BoneComboColor> colorVariants,
                                                    std::string_view suffix) const {
  const BoneCombo boneNames = SampleNamesOf(adultCombo);
  const PickedSamples samples = PickSamples(*this, boneNames, suffix);
  MixedSkeletonData mixed = SplatSkeletonMixer::Mix(boneNames, colorVariants, samples, sortingRules);
  // Mix makes exactly one skin, so there is a front to take. The change touches the merged copy
  // and not the store's samples.
  PlaceBodyAccessories(mixed.skins.front(), adultCombo);

  for (const AnimationHeader& header : animationHeaders) {
    const auto versions = ChooseVersions(*this, header, boneNames, samples);
    if (!versions) continue;
    SampleAnimationData animation = MixAnimation(mixed, *versions);
    // Accessories bring their timelines to idle animations only, after the timelines of the parts
    // have been gathered.
    if (IsIdle(header.name)) AddAccessoryTimelines(*this, adultCombo, animation);
    if (!mixed.animations.Add(header.name, std::move(animation))) {
      throw std::invalid_argument("Two animation headers are named " + header.name);
    }
  }
  return mixed;
}

// Lists headers without regard to a combo, so it can include names that GenerateAssetLite skips
// for a given figure.
std::vector<std::string> ZiboMixerStuff::GetAnimatioNames(bool includeMix) const {
  std::vector<std::string> names;
  for (const AnimationHeader& header : animationHeaders) {
    if (includeMix || !Contains(header.name, "/mix/")) names.push_back(header.name);
  }
  return names;
}

}  // namespace wendle
