// The genes store: the tables that turn decoded genes into sample names and colours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "figure/genes/bit_extractor.h"
#include "figure/genes/body_structure.h"

namespace wendle {

// In a table row it matches every value; as a stage or skin override it means that none is given.
inline constexpr int ANY_GENE_VALUE = -1;

struct ZiboSkinColor {
  int skin = 0;
  CharacterClass characterClass = CharacterClass::none;  // `none` stands for any class.
  int colorValue = 0;
  int primary1 = 0;
  int shaded1 = 0;
  int primary2 = 0;
  int shaded2 = 0;
  int line = 0;
  int partColorShift = 0;  // One bit for each bone combo, the body's the highest of seven.
};

struct ZiboBodySample {
  int skin = 0;
  int bodyValue = 0;
  int mysticValue = 0;
  std::string bodyName;
};

struct ZiboPartSample {
  CharacterClass characterClass = CharacterClass::beast;
  ZiboPartType partType = ZiboPartType::eyes;
  int partValue = 0;
  std::vector<std::string> skins;  // Sample names by skin.
  std::vector<std::string> skinsLv2;
};

// Every search takes the first row that matches. A sample name is empty where there is none.
class ZiboGenesStuff {
 public:
  static constexpr int VersionNumber = 3;

  // A text of another version changes nothing. A malformed one throws, and the tables read before the fault stay.
  void Load(std::string_view jsonStr);

  ZiboBodyStructure GetZiboBodyStructure512(const GenesValue& genes) const;
  AdultCombo GetAdultCombo(const ZiboBodyStructure& bodyStructure) const;

  // An index into `ziboSkinColors`; 0 when no row matches.
  int GetZiboColorVariant(int primaryValue, int bodySkin, std::string_view bodyClass) const;
  int GetZiboColorPartShift(int variantIndex) const;

  std::string GetBodySample(int value, int skin, bool isMystic) const;
  std::string GetPartSample(ZiboPartType partType, const ZiboPartStructure* part) const;
  std::string GetPartSampleCustom(ZiboPartType partType, const ZiboPartStructure* part, int stage, int skin) const;

  // The sample of the same part at another stage or in another skin.
  std::string OverridePartSample(ZiboPartType partType, const std::string& sampleName, int stage, int skin,
                                 bool fallbackDefault) const;

  const ZiboPartSample* FindPart(CharacterClass characterClass, ZiboPartType partType, int partValue) const;
  const ZiboPartSample* FindPartBySample(ZiboPartType partType, std::string_view sampleName) const;

  std::vector<ZiboSkinColor> ziboSkinColors;
  std::vector<ZiboBodySample> bodySamples;
  std::vector<ZiboPartSample> partSamples;
};

}  // namespace wendle
