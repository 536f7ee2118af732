/*
 * Parses two JSON texts and replaces the store's maps and lists with what they hold. Each text
 * must be an object and is checked for its version before the first assignment, and the element
 * readers of SampleJSONLoader then build the records.
 */
#include "figure/mixing/zibo_mixer_stuff.h"
#include "figure/samples/json_lists.h"
#include "figure/samples/sample_json_loader.h"

namespace wendle {
namespace {

Json ParseObject(std::string_view text) {
  Json root = Json::Parse(text);
  if (!root.IsObject()) throw JsonError("A figure data text must be a JSON object");
  return root;
}

}  // namespace

// The texts are taken one after the other, not as a unit: if the second throws or has another
// version, the samples from the first stay in place.
void ZiboMixerStuff::Load(std::string_view samplesJson, std::string_view animationsJson) {
  LoadSamples(samplesJson);
  LoadAnimations(animationsJson);
}

void ZiboMixerStuff::LoadSamples(std::string_view jsonStr) {
  const Json root = ParseObject(jsonStr);
  if (root["version"].AsInt() != VersionNumber) return;
  sampleSkeletonMap = ReadEachMember(root["items"], SampleJSONLoader::LoadSampleSkeletonData);
  sortingRules = ReadEachMember(root["sortingRules"], ReadTexts);
  accessoryAnims = ReadEachMember(root["accessoryAnims"], [](const Json& slot) {
    return ReadEachMember(slot, SampleJSONLoader::LoadSampleAnimationSlotData);
  });
}

void ZiboMixerStuff::LoadAnimations(std::string_view jsonStr) {
  const Json root = ParseObject(jsonStr);
  if (root["version"].AsInt() != VersionNumber) return;
  animationHeaders = ReadEachItem(root["items"]["header"], SampleJSONLoader::LoadAnimationHeader);
  animationCRCMap = ReadEachMember(root["items"]["animations"], SampleJSONLoader::LoadSampleAnimationData);
}

}  // namespace wendle
