/*
 * Searches the store's tables in both directions. Going forward, a decoded structure becomes a
 * combo: class, part type and value pick a part's row, then stage and skin pick a name within it.
 * Going back, a sample name leads to its row, so that the same part can be shown at another stage
 * or in another skin. The searches are linear, and since some columns may hold a wildcard, the
 * order of the rows decides which of several matches is used.
 */
#include "figure/genes/zibo_genes_stuff.h"

#include <algorithm>
#include <optional>

#include "figure/genes/genes_layout.h"

namespace wendle {
namespace {

constexpr int SECOND_STAGE = 1;
constexpr int MYSTIC_PART_SKIN = 1;

bool Matches(int rowValue, int value) { return rowValue == ANY_GENE_VALUE || rowValue == value; }

std::optional<int> SkinOf(const std::vector<std::string>& samples, std::string_view sampleName) {
  const auto found = std::ranges::find(samples, sampleName);
  // An empty entry marks a skin without a sample, so an empty name must not match it.
  if (sampleName.empty() || found == samples.end()) return std::nullopt;
  return static_cast<int>(found - samples.begin());
}

std::string SampleOfSkin(const std::vector<std::string>& samples, int skin, bool fallBackToFirst) {
  // An index out of range and an empty entry are treated alike: the first sample if the caller
  // allows it, otherwise an empty name.
  if (skin >= 0 && skin < std::ssize(samples) && !samples[skin].empty()) return samples[skin];
  return fallBackToFirst && !samples.empty() ? samples.front() : "";
}

}  // namespace

ZiboBodyStructure ZiboGenesStuff::GetZiboBodyStructure512(const GenesValue& genes) const { return DecodeGenes(genes); }

AdultCombo ZiboGenesStuff::GetAdultCombo(const ZiboBodyStructure& bodyStructure) const {
  const auto isMysticPart = [](const auto& entry) { return entry.second.skin == MYSTIC_PART_SKIN; };
  // A single part in the mystic skin is enough, but only for a body in skin 0; other body skins
  // are looked up as not mystic.
  const bool isMystic = bodyStructure.bodySkin == 0 && std::ranges::any_of(bodyStructure.parts, isMysticPart);
  const auto sample = [&](ZiboPartType type) { return GetPartSample(type, bodyStructure.parts.Find(type)); };
  // The ears' sample goes in twice, under "ears" and under "ear".
  return {
      {"back", sample(ZiboPartType::back)},
      {"body", GetBodySample(bodyStructure.body[0], bodyStructure.bodySkin, isMystic)},
      {"ears", sample(ZiboPartType::ears)},
      {"eyes", sample(ZiboPartType::eyes)},
      {"horn", sample(ZiboPartType::horn)},
      {"mouth", sample(ZiboPartType::mouth)},
      {"tail", sample(ZiboPartType::tail)},
      {"body-class", EnumName(bodyStructure.characterClass)},
      {"ear", sample(ZiboPartType::ears)},
  };
}

int ZiboGenesStuff::GetZiboColorVariant(int primaryValue, int bodySkin, std::string_view bodyClass) const {
  // A class name that does not parse leaves this empty, which equals no row's class, so only rows
  // for any class can then match.
  const auto wanted = TryParseEnum<CharacterClass>(bodyClass, LetterCase::Ignore);
  const auto found = std::ranges::find_if(ziboSkinColors, [&](const ZiboSkinColor& row) {
    return row.skin == bodySkin && (row.characterClass == CharacterClass::none || row.characterClass == wanted) &&
           Matches(row.colorValue, primaryValue);
  });
  // The 0 for no match is also the index of the first row, so callers cannot tell the two apart.
  return found == ziboSkinColors.end() ? 0 : static_cast<int>(found - ziboSkinColors.begin());
}

int ZiboGenesStuff::GetZiboColorPartShift(int variantIndex) const {
  const bool isListed = variantIndex >= 0 && variantIndex < std::ssize(ziboSkinColors);
  return isListed ? ziboSkinColors[variantIndex].partColorShift : 0;
}

std::string ZiboGenesStuff::GetBodySample(int value, int skin, bool isMystic) const {
  for (const ZiboBodySample& row : bodySamples) {
    // The flag is compared as 0 or 1, and a row with -1 in either column accepts both mystic and
    // plain bodies, or every body value.
    if (row.skin == skin && Matches(row.mysticValue, isMystic) && Matches(row.bodyValue, value)) return row.bodyName;
  }
  // An unmatched body still gets a name, that of the first row, unless the table is empty.
  return bodySamples.empty() ? "" : bodySamples.front().bodyName;
}

std::string ZiboGenesStuff::GetPartSample(ZiboPartType partType, const ZiboPartStructure* part) const {
  return part ? GetPartSampleCustom(partType, part, part->stage, part->skin) : "";
}

std::string ZiboGenesStuff::GetPartSampleCustom(ZiboPartType partType, const ZiboPartStructure* part, int stage,
                                                int skin) const {
  if (!part) return "";
  // Only the first group picks the row; the other two have no effect on the sample.
  const ZiboPartSample* row = FindPart(part->groups[0].characterClass, partType, part->groups[0].value);
  // A stage other than 1 reads the first list, and a skin that the list lacks falls back to its
  // first sample.
  return row ? SampleOfSkin(stage == SECOND_STAGE ? row->skinsLv2 : row->skins, skin, true) : "";
}

std::string ZiboGenesStuff::OverridePartSample(ZiboPartType partType, const std::string& sampleName, int stage,
                                               int skin, bool fallbackDefault) const {
  // With nothing to override, the name comes back even if no table knows it.
  if (stage == ANY_GENE_VALUE && skin == ANY_GENE_VALUE) return sampleName;
  const ZiboPartSample* row = FindPartBySample(partType, sampleName);
  if (!row) return sampleName;

  // Must be taken before `skin` is settled, because it tells both which skin the name has now and
  // which stage it belongs to.
  const auto firstStageSkin = SkinOf(row->skins, sampleName);
  // The second lookup can be dereferenced because the row was found by this name: if the first
  // list lacks it, the second has it.
  if (skin == ANY_GENE_VALUE) skin = firstStageSkin ? *firstStageSkin : *SkinOf(row->skinsLv2, sampleName);
  const bool isSecondStage = stage == ANY_GENE_VALUE ? !firstStageSkin : stage != 0;
  // With skins {"a", "b"} and skinsLv2 {"c", "d"}, the name "b" at stage 1 with no skin given
  // keeps index 1 and becomes "d".
  return SampleOfSkin(isSecondStage ? row->skinsLv2 : row->skins, skin, fallbackDefault);
}

// The result points into `partSamples`, so it must not be kept across a Load or another change to
// that vector.
const ZiboPartSample* ZiboGenesStuff::FindPart(CharacterClass characterClass, ZiboPartType partType,
                                               int partValue) const {
  for (const ZiboPartSample& row : partSamples) {
    if (row.characterClass == characterClass && row.partType == partType && row.partValue == partValue) return &row;
  }
  return nullptr;
}

const ZiboPartSample* ZiboGenesStuff::FindPartBySample(ZiboPartType partType, std::string_view sampleName) const {
  for (const ZiboPartSample& row : partSamples) {
    if (row.partType == partType && (SkinOf(row.skins, sampleName) || SkinOf(row.skinsLv2, sampleName))) return &row;
  }
  return nullptr;
}

}  // namespace wendle
