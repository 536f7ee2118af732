/*
 * Decodes genes and logs a colour and the part ids, finding each by a linear search through JSON
 * rows. The colour search stops at the first row that matches, whereas the part search runs on to
 * the last. The other functions convert class names and codes and pad text, without any shared
 * state.
 */
#include "figure/genes/genes_lite.h"

#include <algorithm>

#include "base/log.h"
#include "figure/genes/genes_layout.h"

namespace wendle::GenesLite {
namespace {

std::string LastPartId(const Json& jGenesData, ZiboPartType type, const ZiboPartStructure& part) {
  std::string partId;
  for (const Json& row : jGenesData.Items()) {
    if (row["class"].AsText() == EnumName(part.groups[0].characterClass) &&
        row["part_type"].AsText() == EnumName(type) && row["part_value"].AsInt() == part.groups[0].value &&
        row["part_skin"].AsInt() == part.skin) {
      // A later match overwrites an earlier one, and without a match the id stays empty.
      partId = row["part_id"].AsText();
    }
  }
  return partId;
}

}  // namespace

void GetZiboBodyStructure512(const GenesValue& genes, const Json& jGenesData, const Json& jColors) {
  const ZiboBodyStructure body = DecodeGenes(genes);
  Log::Info("primaryColor: " +
            GetZiboPrimaryColor(EnumName(body.characterClass), body.primaryColors[0], body.bodySkin, jColors));
  for (const auto& [type, part] : body.parts) Log::Info(LastPartId(jGenesData, type, part));
}

std::string GetZiboPrimaryColor(std::string_view characterClass, int primaryColor, int bodySkin, const Json& jColors) {
  for (const Json& row : jColors.Items()) {
    const std::string rowClass = row["class"].AsText();
    const int rowColor = row["color_value"].AsInt();
    // A class of "none" and a colour of -1 match everything, so a general row hides the specific
    // ones after it.
    if (row["skin"].AsInt() == bodySkin && (rowClass == "none" || rowClass == characterClass) &&
        (rowColor == -1 || rowColor == primaryColor)) {
      return row["primary1"].AsText();
    }
  }
  return jColors[0]["primary1"].AsText();
}

// The qualifier is needed: without it the name would mean this function and not the one that takes
// codes to the enum.
std::string CharacterClassFromValue(int val) { return EnumName(wendle::CharacterClassFromValue(val)); }

int CharacterClassToValue(std::string_view className) {
  const auto named = TryParseEnum<CharacterClass>(className).value_or(CharacterClass::none);
  // An unknown name shares its 0 with "beast", unlike the encoder, which writes 31 for `none`.
  return named == CharacterClass::none ? 0 : wendle::CharacterClassToValue(named);
}

// `total` is the number of zeros to append, not the final length: "12" with 3 gives "12000". A
// negative number adds none, where converting it to a size would ask for a huge one.
std::string FillZero(std::string val, int total) { return val.append(std::max(total, 0), '0'); }

}  // namespace wendle::GenesLite
