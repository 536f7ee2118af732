/*
 * Turns gene text into a 512-bit number and back, and reads fields from the top down. The reader's
 * only position is its count of bits left, so each extract begins where the last one ended.
 */
#include "figure/genes/bit_extractor.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace wendle {
namespace {

constexpr int BITS_PER_DIGIT = 4;
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

}  // namespace

GenesValue ParseGenes(std::string_view text) {
  if (text.starts_with("0x")) text.remove_prefix(2);
  GenesValue genes;
  for (const char& character : text) {
    unsigned digit = 0;
    if (std::from_chars(&character, &character + 1, digit, 16).ec != std::errc{}) return {};
    // Each digit pushes the earlier ones up by four bits, so beyond 128 digits the first ones fall
    // off the top.
    genes = genes << BITS_PER_DIGIT | GenesValue(digit);
  }
  return genes;
}

std::string GenesText(const GenesValue& genes) {
  BitExtractor reader(genes, GENES_BITS);
  std::string text(GENES_BITS / BITS_PER_DIGIT, '0');
  for (char& digit : text) digit = HEX_DIGITS[reader.extract(BITS_PER_DIGIT)];
  return text;
}

int BitExtractor::peek(int numBits) const {
  // With 512 bits left, a 5-bit field covers bits 507 to 511.
  const int lowest = std::max(bitsLeft_ - numBits, 0);
  // The limit of 31 bits keeps the sign clear, so a field cannot be mistaken for the -1 of an
  // exhausted reader.
  const int count = std::min({numBits, std::numeric_limits<int>::digits, GENES_BITS - lowest});
  int field = 0;
  for (int bit = 0; bit < count; ++bit) field |= static_cast<int>(value_[lowest + bit]) << bit;
  return field;
}

int BitExtractor::extract(int numBits) {
  if (bitsLeft_ == 0) return -1;
  const int field = peek(numBits);
  bitsLeft_ = std::max(bitsLeft_ - numBits, 0);
  return field;
}

}  // namespace wendle
