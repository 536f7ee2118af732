/*
 * Computes SHA-256 digests and keyed HMACs over them, both returned as 32 raw bytes rather than
 * hex. Digest gathers input in a 64-byte block and folds each full block into eight state words;
 * Add may be called repeatedly with pieces of any size, then Finish once, since padding changes
 * the state. The HMAC runs two digests, the inner result feeding the outer.
 */
#include "base/crypto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace wendle {
namespace {

constexpr std::size_t BLOCK_BYTES = 64;
constexpr std::size_t DIGEST_BYTES = 32;

constexpr std::array<std::uint32_t, 64> ROUND_CONSTANTS = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// SHA-256 as the standard defines it.
class Digest {
 public:
  void Add(std::string_view bytes) {
    length_ += bytes.size();
    while (!bytes.empty()) {
      // After 60 bytes, an Add of 10 takes 4, compresses, and leaves 6 in the block.
      const std::size_t taken = std::min(BLOCK_BYTES - filled_, bytes.size());
      std::memcpy(block_.data() + filled_, bytes.data(), taken);
      filled_ += taken;
      bytes.remove_prefix(taken);
      if (filled_ == BLOCK_BYTES) Compress();
    }
  }

  std::string Finish() {
    // The length that the padding records is in bits and counts the message alone.
    const std::uint64_t bits = length_ * 8;
    // There is room for this byte, because Add never leaves a full block behind.
    block_[filled_++] = 0x80;
    // The last 8 bytes hold the length. With 55 bytes of input the mark brings the count to 56 and
    // one block is enough; with 56 it reaches 57, so this block is zero-filled and the length goes
    // into another.
    if (filled_ > BLOCK_BYTES - 8) {
      while (filled_ < BLOCK_BYTES) block_[filled_++] = 0;
      Compress();
    }
    while (filled_ < BLOCK_BYTES - 8) block_[filled_++] = 0;
    // Most significant byte first, whatever the machine's own byte order.
    for (int shift = 56; shift >= 0; shift -= 8) block_[filled_++] = static_cast<std::uint8_t>(bits >> shift);
    Compress();
    std::string digest;
    digest.reserve(DIGEST_BYTES);
    for (const std::uint32_t word : state_) {
      for (int shift = 24; shift >= 0; shift -= 8) digest += static_cast<char>(word >> shift);
    }
    return digest;
  }

 private:
  void Compress() {
    std::array<std::uint32_t, 64> schedule{};
    for (std::size_t i = 0; i < 16; ++i) {
      schedule[i] = std::uint32_t{block_[4 * i]} << 24 | std::uint32_t{block_[4 * i + 1]} << 16 |
                    std::uint32_t{block_[4 * i + 2]} << 8 | std::uint32_t{block_[4 * i + 3]};
    }
    // The 16 words of the block are stretched to 64; sums wrap modulo 2^32, as the algorithm
    // requires.
    for (std::size_t i = 16; i < schedule.size(); ++i) {
      const std::uint32_t early = schedule[i - 15];
      const std::uint32_t late = schedule[i - 2];
      schedule[i] = schedule[i - 16] + (std::rotr(early, 7) ^ std::rotr(early, 18) ^ (early >> 3)) + schedule[i - 7] +
                    (std::rotr(late, 17) ^ std::rotr(late, 19) ^ (late >> 10));
    }
    auto [a, b, c, d, e, f, g, h] = state_;
    for (std::size_t i = 0; i < schedule.size(); ++i) {
      const std::uint32_t first = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) +
                                  ROUND_CONSTANTS[i] + schedule[i];
      const std::uint32_t second =
          (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      h = g;
      g = f;
      f = e;
      e = d + first;
      d = c;
      c = b;
      b = a;
      a = first + second;
    }
    const std::array<std::uint32_t, 8> rounds{a, b, c, d, e, f, g, h};
    // The rounds' result is added to the old state, not stored over it, which chains each block to
    // those before.
    for (std::size_t i = 0; i < state_.size(); ++i) state_[i] += rounds[i];
    filled_ = 0;
  }

  std::array<std::uint32_t, 8> state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::array<std::uint8_t, BLOCK_BYTES> block_{};
  std::size_t filled_ = 0;
  std::uint64_t length_ = 0;
};

std::string Padded(std::string_view key, char pad) {
  // A key of 65 bytes or more shrinks to its 32-byte hash; shorter ones are kept, and zeros fill
  // both up to 64.
  std::string padded = key.size() > BLOCK_BYTES ? Sha256(key) : std::string(key);
  padded.resize(BLOCK_BYTES, '\0');
  for (char& byte : padded) byte = static_cast<char>(byte ^ pad);
  return padded;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
  Digest digest;
  digest.Add(bytes);
  return digest.Finish();
}

std::string HmacSha256(std::string_view bytes, std::string_view key) {
  Digest inner;
  inner.Add(Padded(key, 0x36));
  inner.Add(bytes);
  Digest outer;
  outer.Add(Padded(key, 0x5c));
  outer.Add(inner.Finish());
  return outer.Finish();
}

}  // namespace wendle
