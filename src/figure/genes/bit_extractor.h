// A creature's 512-bit genes, and a reader of the fields packed into them.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace wendle {

inline constexpr int GENES_BITS = 512;

using GenesValue = std::bitset<GENES_BITS>;

// Hexadecimal digits after an optional "0x"; of more than 128 the last count. Any other text gives zero.
GenesValue ParseGenes(std::string_view text);

// Always 128 digits, without a prefix.
std::string GenesText(const GenesValue& genes);

// Reads from the most significant end. Of a field wider than 31 bits only the lowest 31 are returned.
class BitExtractor {
 public:
  BitExtractor(const GenesValue& value, int totalBits) : value_(value), bitsLeft_(totalBits) {}

  int peek(int numBits) const;

  // -1 when no bits are left.
  int extract(int numBits);

 private:
  GenesValue value_;
  int bitsLeft_;
};

}  // namespace wendle
