/*
 * Encrypts text with AES under a Base64 key and keeps that key in the protected storage.
 * `KeyHelper` passes its key to `CryptoHelper`, which decodes it and returns the cipher text with
 * its vector.
 */
#include "api/core/result_encryption.h"

#include "base/crypto.h"
#include "base/encoding.h"
#include "platform/platform.h"
#include "platform/protected_storage.h"
#include "session/account/sign_in_state.h"

namespace wendle {
namespace {

constexpr int RANDOM_KEY_BITS = 256;

}  // namespace

std::optional<EncryptedText> CryptoHelper::Encrypt(std::string_view plainText, std::string_view key) {
  return Encrypt(plainText, key, RandomBytes(AES_BLOCK_BYTES));
}

std::optional<EncryptedText> CryptoHelper::Encrypt(std::string_view plainText, std::string_view key,
                                                   std::string_view ivBytes) {
  // A key that is not Base64 is taken as an empty one, so it ends in the same empty result as a
  // key of the wrong length.
  const auto cipher = AesEncrypt(plainText, Base64Decode(key).value_or(""), ivBytes);
  if (!cipher) return std::nullopt;
  return EncryptedText{Base64Encode(*cipher), Base64Encode(ivBytes)};
}

// For 256 bits this draws 32 bytes, which make 44 Base64 characters.
std::string CryptoHelper::GenerateRandomKey(int keySize) { return Base64Encode(RandomBytes(keySize / 8)); }

void KeyHelper::Store() const {
  ProtectedStorage& secrets = Platform::Instance().protectedStorage;
  // A missing entry counts as an empty key, so an empty `k` is not written over it.
  if (secrets.Get(SignInState::RESULT_KEY_ENTRY).value_or("") != k) secrets.Set(SignInState::RESULT_KEY_ENTRY, k);
}

void KeyHelper::RandomizeKey() {
  k = CryptoHelper::GenerateRandomKey(RANDOM_KEY_BITS);
  Store();
}

std::optional<std::string> KeyHelper::EncryptText(std::string_view text) {
  const auto encrypted = CryptoHelper::Encrypt(text, k);
  if (!encrypted) return std::nullopt;
  // Set only on success: after a failure the vector still belongs to the earlier cipher text.
  iv = encrypted->iv;
  return encrypted->cipherText;
}

}  // namespace wendle
