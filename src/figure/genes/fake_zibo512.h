// Makes up genes for a figure that is known only by its combo.
#pragma once

#include <string>

#include "figure/genes/zibo_genes_stuff.h"

namespace wendle::Genes {

// 128 hexadecimal digits that decode to the combo's class, body and parts. What the tables lack is left zero.
std::string FakeZibo512(const ZiboGenesStuff& genesStuff, const AdultCombo& combo);

}  // namespace wendle::Genes
