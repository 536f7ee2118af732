// A diagnostic that writes what genes hold to the log, using tables given as plain JSON.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "figure/genes/bit_extractor.h"

namespace wendle::GenesLite {

// Logs the primary colour, then the "part_id" of each of the six parts.
void GetZiboBodyStructure512(const GenesValue& genes, const Json& jGenesData, const Json& jColors);

std::string GetZiboPrimaryColor(std::string_view characterClass, int primaryColor, int bodySkin, const Json& jColors);

std::string CharacterClassFromValue(int val);

// 0 for a name that is no class.
int CharacterClassToValue(std::string_view className);

std::string FillZero(std::string val, int total);

}  // namespace wendle::GenesLite
