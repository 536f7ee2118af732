/*
 * Copies parsed JSON objects into plain records, built from the leaves up. Small readers for one
 * bone, slot, attachment or key are handed to ReadEachItem for arrays and ReadEachMember for
 * objects, which call them for each element. The four loaders at the end are the entry points, and
 * the readers before them are local to this code. Names that refer to other records, such as a
 * bone's parent or an event's name, are copied as text and not looked up. No state is kept between
 * calls, so the loaders may run in any order.
 */
#include "figure/samples/sample_json_loader.h"

#include "figure/samples/json_lists.h"

namespace wendle::SampleJSONLoader {
namespace {

// Keeps "not given" apart from zero: null gives an empty optional, while a written 0 gives an
// optional that holds 0.
std::optional<int> GetNullableInt(const Json& json) {
  return json.IsNull() ? std::nullopt : std::optional(json.AsInt());
}

std::optional<float> GetNullableFloat(const Json& json) {
  return json.IsNull() ? std::nullopt : std::optional(json.AsFloat());
}

std::optional<bool> GetNullableBool(const Json& json) {
  return json.IsNull() ? std::nullopt : std::optional(json.AsBool());
}

// A null value gives a null Ref, but an empty array gives a Ref to an empty list. Code that uses
// the record must therefore test the Ref before it reads the list.
Ref<const std::vector<int>> GetNullableIntList(const Json& json) {
  if (json.IsNull()) return nullptr;
  return MakeRef<std::vector<int>>(ReadEachItem(json, [](const Json& item) { return item.AsInt(); }));
}

Ref<const std::vector<float>> GetNullableFloatList(const Json& json) {
  if (json.IsNull()) return nullptr;
  return MakeRef<std::vector<float>>(ReadEachItem(json, [](const Json& item) { return item.AsFloat(); }));
}

// A missing scale becomes 1, the factor that changes nothing, because 0 would flatten the bone.
// The optional numbers stay empty instead, so the record still shows whether the text gave them.
SampleBoneData LoadSampleBoneData(const Json& json) {
  return {.name = json["name"].AsText(),
          .parent = json["parent"].AsText(),
          .length = GetNullableFloat(json["length"]),
          .color = json["color"].AsText(),
          .x = GetNullableFloat(json["x"]),
          .y = GetNullableFloat(json["y"]),
          .rotation = GetNullableFloat(json["rotation"]),
          .scaleX = json["scaleX"].AsFloat(1),
          .scaleY = json["scaleY"].AsFloat(1),
          .transform = json["transform"].AsText(),
          .skin = GetNullableBool(json["skin"])};
}

SampleSlotData LoadSampleSlotData(const Json& json) {
  return {json["name"].AsText(), json["bone"].AsText(), json["color"].AsText(), json["attachment"].AsText(),
          json["blendMode"].AsText()};
}

// The same reader serves every attachment type and demands no field for any of them: one without
// vertices simply gets a null list. Width and height are plain numbers, so unlike the optional
// fields they do not show whether the text had them.
SampleSkinAttachmentData LoadSampleSkinAttachmentData(const Json& json) {
  return {.type = json["type"].AsText(),
          .path = json["path"].AsText(),
          .x = GetNullableFloat(json["x"]),
          .y = GetNullableFloat(json["y"]),
          .rotation = GetNullableInt(json["rotation"]),
          .width = json["width"].AsInt(),
          .height = json["height"].AsInt(),
          .uvs = GetNullableFloatList(json["uvs"]),
          .triangles = GetNullableIntList(json["triangles"]),
          .vertices = GetNullableFloatList(json["vertices"]),
          .edges = GetNullableIntList(json["edges"]),
          .hull = GetNullableInt(json["hull"]),
          .end = json["end"].AsText(),
          .vertexCount = GetNullableInt(json["vertexCount"])};
}

// The attachments nest twice, by slot name and then by attachment name. The lambda reads one
// slot's object, and the outer call applies it to each slot: one slot with two attachments gives
// an outer map of one entry that holds an inner map of two.
SampleSkinData LoadSampleSkinData(const Json& json) {
  const auto loadSlot = [](const Json& slot) { return ReadEachMember(slot, LoadSampleSkinAttachmentData); };
  return {json["name"].AsText(), ReadEachMember(json["attachments"], loadSlot)};
}

SampleIkData LoadSampleIkData(const Json& json) {
  return {json["name"].AsText(), ReadTexts(json["bones"]), json["target"].AsText(), GetNullableInt(json["order"])};
}

SampleEventValueData LoadSampleEventValueData(const Json& json) { return {json["name"].AsText()}; }

// Reads the fields that slot and bone keys have in common. Callers put the result first in their
// braces, because an aggregate's base is initialised before its own members. The curve stays text,
// so telling a word from a number is left to the code that uses the key.
SampleBaseAnimationTimeData ReadSampleBaseAnimationTimeData(const Json& json) {
  return {GetNullableFloat(json["time"]), json["curve"].AsText(), GetNullableFloat(json["c2"]),
          GetNullableFloat(json["c3"]), GetNullableFloat(json["c4"])};
}

SampleAnimationSlotAttachmentData LoadSampleAnimationSlotAttachmentData(const Json& json) {
  return {ReadSampleBaseAnimationTimeData(json), json["name"].AsText()};
}

SampleAnimationSlotColorData LoadSampleAnimationSlotColorData(const Json& json) {
  return {ReadSampleBaseAnimationTimeData(json), json["color"].AsText()};
}

SampleAnimationBoneRotateData LoadSampleAnimationBoneRotateData(const Json& json) {
  return {ReadSampleBaseAnimationTimeData(json), GetNullableFloat(json["angle"])};
}

// Shared by translate, scale and shear. A missing x or y is left empty because the neutral value
// differs, 0 for a shift but 1 for a scale, and this reader does not know which timeline it is
// reading.
SampleAnimationBoneTransformData LoadSampleAnimationBoneTransformData(const Json& json) {
  return {ReadSampleBaseAnimationTimeData(json), GetNullableFloat(json["x"]), GetNullableFloat(json["y"])};
}

// The arguments must follow the order of the record's fields. Translate, scale and shear have the
// same type, so the compiler would accept them swapped.
Ref<const SampleAnimationBoneData> LoadSampleAnimationBoneData(const Json& json) {
  return MakeRef<SampleAnimationBoneData>(ReadEachItem(json["rotate"], LoadSampleAnimationBoneRotateData),
                                          ReadEachItem(json["translate"], LoadSampleAnimationBoneTransformData),
                                          ReadEachItem(json["scale"], LoadSampleAnimationBoneTransformData),
                                          ReadEachItem(json["shear"], LoadSampleAnimationBoneTransformData));
}

SampleAnimationdrawOrderOffsetData LoadSampleAnimationdrawOrderOffsetData(const Json& json) {
  return {json["slot"].AsText(), json["offset"].AsInt()};
}

// The time is a plain float here, not an optional as in slot and bone keys. A key without offsets
// is kept, with an empty list.
SampleAnimationDrawOrderData LoadSampleAnimationDrawOrderData(const Json& json) {
  return {json["time"].AsFloat(), ReadEachItem(json["offsets"], LoadSampleAnimationdrawOrderOffsetData)};
}

SampleAnimationEventData LoadSampleAnimationEventData(const Json& json) {
  return {json["time"].AsFloat(), json["name"].AsText()};
}

}  // namespace

// Events nest twice like the attachments of a skin, so the lambda reads the inner map of each
// outer name.
SampleSkeletonData LoadSampleSkeletonData(const Json& json) {
  const auto loadEvent = [](const Json& event) { return ReadEachMember(event, LoadSampleEventValueData); };
  return {.name = json["name"].AsText(),
          .bones = ReadEachItem(json["bones"], LoadSampleBoneData),
          .slots = ReadEachItem(json["slots"], LoadSampleSlotData),
          .skins = ReadEachItem(json["skins"], LoadSampleSkinData),
          .events = ReadEachMember(json["events"], loadEvent),
          .keyAnimations = ReadEachMember(json["keyAnimations"], ReadText),
          .ik = ReadEachItem(json["ik"], LoadSampleIkData)};
}

AnimationHeader LoadAnimationHeader(const Json& json) {
  return {json["name"].AsText(), json["defaultKey"].AsText(), ReadTexts(json["crcKeys"])};
}

SampleAnimationData LoadSampleAnimationData(const Json& json) {
  return {ReadEachMember(json["slots"], LoadSampleAnimationSlotData),
          ReadEachMember(json["bones"], LoadSampleAnimationBoneData),
          ReadEachItem(json["drawOrder"], LoadSampleAnimationDrawOrderData),
          ReadEachItem(json["events"], LoadSampleAnimationEventData)};
}

// Visible outside, unlike the bone reader, because the store also calls it directly for accessory
// animations, which have slot timelines only.
Ref<const SampleAnimationSlotData> LoadSampleAnimationSlotData(const Json& json) {
  return MakeRef<SampleAnimationSlotData>(ReadEachItem(json["attachment"], LoadSampleAnimationSlotAttachmentData),
                                          ReadEachItem(json["color"], LoadSampleAnimationSlotColorData));
}

}  // namespace wendle::SampleJSONLoader
