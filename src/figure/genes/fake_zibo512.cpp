/*
 * Works backwards from sample names to genes: it looks the names up in the store's tables, fills a
 * body structure and encodes that as text. A name that is not found leaves its fields at their
 * defaults.
 */
#include "figure/genes/fake_zibo512.h"

#include <algorithm>

#include "figure/genes/genes_layout.h"

namespace wendle::Genes {
namespace {

ZiboPartStructure PartShowing(const ZiboPartSample& row, const std::string& sampleName) {
  ZiboPartStructure part;
  // The caller has already found the name in one of the row's two lists, so if the first lacks it
  // the second has it, and the search below cannot miss.
  part.stage = std::ranges::count(row.skins, sampleName) > 0 ? 0 : 1;
  const auto& skins = part.stage == 0 ? row.skins : row.skinsLv2;
  part.skin = static_cast<int>(std::ranges::find(skins, sampleName) - skins.begin());
  part.groups.fill({row.characterClass, row.partValue});
  return part;
}

}  // namespace

std::string FakeZibo512(const ZiboGenesStuff& genesStuff, const AdultCombo& combo) {
  ZiboBodyStructure structure;
  structure.characterClass =
      TryParseEnum<CharacterClass>(ComboValue(combo, "body-class")).value_or(CharacterClass::beast);

  const auto body = std::ranges::find(genesStuff.bodySamples, ComboValue(combo, "body"), &ZiboBodySample::bodyName);
  if (body != genesStuff.bodySamples.end()) {
    structure.bodySkin = body->skin;
    // A row for every body value holds -1, which a 9-bit field would store as 511, so 0 is written
    // instead.
    structure.body.fill(std::max(body->bodyValue, 0));
  }
  for (const ZiboPartType type : ZIBO_PART_TYPES) {
    const std::string sampleName = ComboValue(combo, EnumName(type));
    if (const auto* row = genesStuff.FindPartBySample(type, sampleName)) {
      structure.parts.Set(type, PartShowing(*row, sampleName));
    }
  }
  return GenesText(EncodeGenes(structure));
}

}  // namespace wendle::Genes
