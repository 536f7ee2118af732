#include "base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "base/encoding.h"
#include "base/utf8.h"

namespace wendle {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  const EVP_CIPHER* cipher = CipherFor(key);
  if (!cipher || iv.size() != AES_BLOCK_BYTES || !std::in_range<int>(input.size() + AES_BLOCK_BYTES))
    return std::nullopt;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  std::string output(input.size() + AES_BLOCK_BYTES, '\0');
  int body = 0;
  int tail = 0;
  const bool done =
      context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), direction == Direction::Encrypt) &&
      EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail);
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::string ToAscii(std::string_view text) {
  std::string ascii;
  for (std::size_t position = 0; position < text.size();) {
    const char32_t character = NextCharacter(text, position);
    ascii += character < 0x80 ? static_cast<char>(character) : '?';
  }
  return ascii;
}

}  // namespace

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Aes(Direction::Encrypt, plain, key, iv);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Aes(Direction::Decrypt, cipher, key, iv);
}

bool SecretsMatch(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("The system gave no random bytes");
  return bytes;
}

std::string NewUuid() {
  std::string bytes = RandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // variant
  std::string uuid = HexEncode(bytes);
  for (const std::size_t hyphen : {8, 13, 18, 23}) uuid.insert(hyphen, 1, '-');
  return uuid;
}

std::string HashUtil::GetHash(std::string_view text, std::string_view key) {
  return HexEncode(HmacSha256(ToAscii(text), ToAscii(key)));
}

}  // namespace wendle
