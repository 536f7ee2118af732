// Where each field lies in the genes, for reading and for writing.
#pragma once

#include "figure/genes/bit_extractor.h"
#include "figure/genes/body_structure.h"

namespace wendle {

// `none` for a code that names no class.
CharacterClass CharacterClassFromValue(int code);
int CharacterClassToValue(CharacterClass characterClass);

ZiboBodyStructure DecodeGenes(const GenesValue& genes);
GenesValue EncodeGenes(ZiboBodyStructure structure);

}  // namespace wendle
