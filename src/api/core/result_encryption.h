// The cipher of the bodies that report the end of a battle, and the key that it uses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wendle {

// Both texts are Base64.
struct EncryptedText {
  std::string cipherText;
  std::string iv;
};

struct CryptoHelper {
  // AES-CBC under a new random vector. None unless `key` is the Base64 of 16, 24 or 32 bytes.
  static std::optional<EncryptedText> Encrypt(std::string_view plainText, std::string_view key);
  static std::optional<EncryptedText> Encrypt(std::string_view plainText, std::string_view key,
                                              std::string_view ivBytes);
  // As Base64; the size is in bits.
  static std::string GenerateRandomKey(int keySize);
};

// Places the key in the protected storage, from where the calls read it.
struct KeyHelper {
  std::string k;
  std::string iv;  // of the last `EncryptText`

  void Store() const;

  // For developers who set up a server.
  void RandomizeKey();
  std::optional<std::string> EncryptText(std::string_view text);
};

}  // namespace wendle
