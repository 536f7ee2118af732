// Ciphers, hashes and unguessable values. Bytes are held in strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wendle {

inline constexpr std::size_t AES_BLOCK_BYTES = 16;

// Tells a key that AES takes without starting the cipher library.
constexpr bool IsAesKeySize(std::size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

// AES in CBC mode with PKCS #7 padding. None unless the key has 16, 24 or 32 bytes and the vector 16, and, when
// decrypting, the padding is right.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// Our own, so that the title, whose picture keys are digests, does not start the cipher library: its first use costs
// some two megabytes and more than a millisecond.
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view bytes, std::string_view key);
// Takes as long for a near miss as for a far one.
bool SecretsMatch(std::string_view a, std::string_view b);

// From the system's secure generator, never from the game's.
std::string RandomBytes(std::size_t count);
// Version 4, lower case, with hyphens.
std::string NewUuid();

namespace HashUtil {

// HMAC-SHA256 in hexadecimal; a character outside ASCII counts as "?".
std::string GetHash(std::string_view text, std::string_view key);

}  // namespace HashUtil

}  // namespace wendle
