/*
 * Merges bones, slots, IK entries and skins of several samples by name. For each kind of entry,
 * MixEntry turns the order within the samples into "comes after" rules, lets EntryOrder sort the
 * names, and copies each entry from the sample that owns it. Mix does bones and slots first,
 * because MixSkins walks the merged slots and renumbers mesh weights to the merged bones. The
 * animations are left for the caller to add.
 */
#include "figure/mixing/splat_skeleton_mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "base/numbers.h"
#include "engine/skeleton/named_entries.h"

namespace wendle::SplatSkeletonMixer {
namespace {

constexpr std::string_view SKIN_NAME = "default";

// Points at one list of a sample, so that MixEntry can treat bones, slots and IK entries alike.
template <typename Entry>
using EntryList = std::vector<Entry> SampleSkeletonData::*;

const SampleSkeletonData* FindSample(const PickedSamples& samples, std::string_view sampleName) {
  const auto* found = samples.Find(sampleName);
  return found ? *found : nullptr;
}

// The body's sample orders the body's entries; a part's sample orders the part's own among the body's.
bool IsInChain(std::string_view name, BoneComboType chain) {
  // In the tail's chain "tail-1" and "body" count, but "ear-1" does not, and neither does
  // "@tail-tip", which is classed with the body and opens with neither word below.
  if (chain == BoneComboType::body || !IsBodySample(name)) return GetSampleBoneType(name) == chain;
  return name.starts_with("body") || name.starts_with("shadow");
}

template <typename Entry>
void AddChain(EntryOrder& order, const std::vector<Entry>& entries, BoneComboType chain) {
  if (entries.empty()) throw std::out_of_range("A skeleton sample needs at least one bone, one slot and one ik entry");
  // The first entry starts the chain even when it belongs to another part. For the tail, the
  // entries root, body, tail-1, ear-1, tail-2 give: body after root, tail-1 after body, tail-2
  // after tail-1.
  std::string_view previous = entries.front().name;
  for (const Entry& entry : std::span(entries).subspan(1)) {
    if (!IsInChain(entry.name, chain)) continue;
    order.AddEdge(entry.name, previous);
    previous = entry.name;
  }
}

// A name such as "@tail-tip" is the body's if the body has it, and else the tail's.
template <typename Entry>
const Entry* FindInOwner(std::string_view name, EntryList<Entry> list, const BoneCombo& boneCombo,
                         const PickedSamples& samples) {
  // The second try drops the first character. That turns "@tail-tip" into a tail name, and
  // "tail-1" into "ail-1", which falls to the body, so the body can also supply a part's entry
  // that the part's sample lacks. An empty name is left whole, as substr(1) would throw on it.
  for (const std::string_view ownerWord : {name, name.substr(name.empty() ? 0 : 1)}) {
    const SampleSkeletonData* owner = FindSample(samples, GetSampleName(ownerWord, boneCombo));
    if (const Entry* entry = owner ? FindNamed(owner->*list, name) : nullptr) return entry;
  }
  return nullptr;
}

template <typename Entry>
std::vector<Entry> MixEntry(EntryList<Entry> list, const BoneCombo& boneCombo, const PickedSamples& samples,
                            const SortingRules& sortingRules) {
  EntryOrder order;
  for (std::size_t index = 0; index < BONE_COMBO_COUNT; ++index) {
    const auto chain = static_cast<BoneComboType>(index);
    // A part may be absent, but the body may not: without a body sample the check below throws.
    if (chain != BoneComboType::body && boneCombo[index].empty()) continue;
    const SampleSkeletonData* sample = FindSample(samples, boneCombo[index]);
    if (!sample) throw std::out_of_range(fmt::format("No {} sample \"{}\"", BONE_NAMES[index], boneCombo[index]));
    AddChain(order, sample->*list, chain);
  }
  order.AddCustomBoneRule(sortingRules);
  for (const auto& [sampleName, sample] : samples) {
    const std::vector<Entry>& entries = sample->*list;
    // Visiting the last entry first draws in the chain before it in the right order. Names outside
    // the chains are visited too, as "@" names of a part are found only this way.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) order.Visit(entry->name);
  }

  std::vector<Entry> mixed;
  for (const std::string_view name : order.SortedNames()) {
    // A name that its owner does not have is dropped here, such as an ear slot in the tail's
    // sample when the chosen ear has none of that name.
    if (const Entry* entry = FindInOwner(name, list, boneCombo, samples)) mixed.push_back(*entry);
  }
  return mixed;
}

MixedSlotData ColorSlot(const SampleSlotData& sample, std::span<const BoneComboColor> colorVariants) {
  MixedSlotData slot = MixedSlotData::FromSample(sample);
  const BoneComboType owner = GetSampleBoneType(slot.name);
  // The part's own colour wins over the body's wherever it stands in the list. With body 3 and
  // tail 5, "tail-1" gets 5 and "ear-1" gets 3; with no match both values stay 0.
  for (const BoneComboColor& color : colorVariants) {
    if (color.boneCombo != owner && color.boneCombo != BoneComboType::body) continue;
    slot.colorVariant = color.colorVariant;
    slot.colorShift = color.colorShift;
    if (color.boneCombo == owner) break;
  }
  return slot;
}

// Rewrites the bone indexes of weighted vertices from the sample's list to the merged one; -1 where a bone is missing.
std::vector<float> RemapBones(std::vector<float> vertices, const std::vector<SampleBoneData>& sampleBones,
                              const std::vector<SampleBoneData>& mixedBones) {
  for (std::size_t at = 0; at < vertices.size();) {
    // Steps through a count and its groups of bone, x, y and weight, changing only the bone. If
    // bone 2 of the sample is "tail-1" and that is bone 7 of the merged list, 2 becomes 7.
    for (int count = TruncateToInt(vertices[at++]); count > 0 && at < vertices.size(); --count) {
      const int bone = TruncateToInt(vertices[at]);
      const bool isListed = bone >= 0 && bone < std::ssize(sampleBones);
      vertices[at] = static_cast<float>(isListed ? IndexOfNamed(mixedBones, sampleBones[bone].name).value_or(-1) : -1);
      at += VALUES_PER_INFLUENCE;
    }
  }
  return vertices;
}

const SampleAttachments* GetSlotInSampleSkins(const SampleSkeletonData* sample, std::string_view slotName) {
  const SampleSkinData* skin = sample ? FindNamed(sample->skins, SKIN_NAME) : nullptr;
  return skin ? skin->attachments.Find(slotName) : nullptr;
}

SampleSkinData MixSkins(const BoneCombo& boneCombo, const PickedSamples& samples, const MixedSkeletonData& mixed) {
  SampleSkinData skin{std::string(SKIN_NAME)};
  for (const MixedSlotData& slot : mixed.slots) {
    const SampleSkeletonData* source = FindSample(samples, GetSampleName(slot.name, boneCombo));
    // The source must change along with the attachments, since its bone list is what the vertex
    // indexes refer to.
    if (!GetSlotInSampleSkins(source, slot.name)) source = FindSample(samples, boneCombo.front());
    const SampleAttachments* attachments = GetSlotInSampleSkins(source, slot.name);
    if (!attachments) continue;

    for (auto& [name, copy] : skin.attachments.Set(slot.name, *attachments)) {
      // Unweighted vertices have two numbers each, just as the texture coordinates do, and hold no
      // bone indexes to rewrite.
      if (copy.type != "mesh" || copy.vertices.OrEmpty().size() <= copy.uvs.OrEmpty().size()) continue;
      // The copy gets a new list, so the sample's own vertices stay as they are for the next
      // figure.
      copy.vertices = MakeRef<std::vector<float>>(RemapBones(*copy.vertices, source->bones, mixed.bones));
    }
  }
  return skin;
}

}  // namespace

std::vector<SampleBoneData> CorrectBones(std::vector<SampleBoneData> mixingBones) {
  std::vector<SampleBoneData> placed;
  std::vector<SampleBoneData> heldBack;
  for (SampleBoneData& bone : mixingBones) {
    const bool isReady = bone.parent.empty() || FindNamed(placed, bone.parent);
    (isReady ? placed : heldBack).push_back(std::move(bone));
  }
  // Held bones keep their order among themselves, so a child that came after its held parent still
  // does.
  std::ranges::move(heldBack, std::back_inserter(placed));
  return placed;
}

MixedSkeletonData Mix(const BoneCombo& boneCombo, std::span<const BoneComboColor> colorVariants,
                      const PickedSamples& samples, const SortingRules& sortingRules) {
  MixedSkeletonData mixed;
  mixed.bones = CorrectBones(MixEntry(&SampleSkeletonData::bones, boneCombo, samples, sortingRules));
  for (const SampleSlotData& slot : MixEntry(&SampleSkeletonData::slots, boneCombo, samples, sortingRules)) {
    mixed.slots.push_back(ColorSlot(slot, colorVariants));
  }
  // The sorting rules apply to bones and slots, not to IK entries.
  mixed.ik = MixEntry(&SampleSkeletonData::ik, boneCombo, samples, {});
  mixed.skins.push_back(MixSkins(boneCombo, samples, mixed));
  for (const auto& [sampleName, sample] : samples) {
    for (const auto& [eventName, values] : sample->events) mixed.events.Set(eventName, {});
  }
  return mixed;
}

}  // namespace wendle::SplatSkeletonMixer
