/*
 * Builds a whole PNG in memory. The pixels are packed into rows, each row becomes one uncompressed
 * block of a zlib stream, and that stream goes between the header chunk and the end chunk. Every
 * chunk carries its own CRC, while the stream ends with a checksum of the rows alone.
 */
#include "devserver/site/png.h"

#include <string_view>

namespace wendle::devserver {
namespace {

using namespace std::string_literals;

// The highest byte comes first: 480 gives 00 00 01 E0.
std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::uint32_t Crc32(std::string_view bytes) {
  constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;
  std::uint32_t crc = ~0U;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) ? POLYNOMIAL : 0);
  }
  return ~crc;
}

// Both sums stay below 65521, so each fits its 16 bits. The single byte 97 gives 98 and 98, or
// 0x00620062.
std::uint32_t Adler32(std::string_view bytes) {
  constexpr std::uint32_t MODULUS = 65521;
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (const unsigned char byte : bytes) {
    low = (low + byte) % MODULUS;
    high = (high + low) % MODULUS;
  }
  return high << 16 | low;
}

// The length counts only the data, but the CRC covers the kind as well.
std::string Chunk(const std::string& kind, const std::string& data) {
  return BigEndian(data.size()) + kind + data + BigEndian(Crc32(kind + data));
}

// The length has 16 bits, low byte first, followed by its complement, so a block holds at most
// 65535 bytes. A row of 61 bytes gives 3D 00 C2 FF.
std::string StoredBlock(const std::string& bytes, bool isLast) {
  const size_t length = bytes.size();
  const std::string header{static_cast<char>(isLast), static_cast<char>(length), static_cast<char>(length >> 8),
                           static_cast<char>(~length), static_cast<char>(~length >> 8)};
  return header + bytes;
}

}  // namespace

std::string BlackAndWhitePng(int width, int height, const std::function<bool(int x, int y)>& isBlack) {
  std::string rows;
  std::string stream = "\x78\x01";
  for (int y = 0; y < height; ++y) {
    std::string row(1 + (width + 7) / 8, '\0');  // The first byte says that the row is not filtered.
    for (int x = 0; x < width; ++x) {
      // A set bit is white. Pixel 10 is bit 0x20 of byte 2, after the filter byte.
      if (!isBlack(x, y)) row[1 + x / 8] |= static_cast<char>(0x80 >> (x % 8));
    }
    rows += row;
    stream += StoredBlock(row, y == height - 1);
  }
  // The s suffix keeps the zeros, at which a plain literal would end.
  const std::string oneBitGrey = "\1\0\0\0\0"s;
  return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", BigEndian(width) + BigEndian(height) + oneBitGrey) +
         Chunk("IDAT", stream + BigEndian(Adler32(rows))) + Chunk("IEND", "");
}

}  // namespace wendle::devserver
