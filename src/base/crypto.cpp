/*
 * Encrypts, decrypts, compares and draws random bytes through libcrypto, which is opened at the
 * first call that needs it. AesEncrypt and AesDecrypt share one routine that checks sizes, picks
 * the cipher and runs it. A missing library or function shows as a null pointer, which each user
 * tests: ciphers then give none, comparisons fail and RandomBytes throws. NewUuid builds on
 * RandomBytes, while GetHash uses HmacSha256 and leaves the library closed.
 */
#include "base/crypto.h"

#include <dlfcn.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/encoding.h"
#include "base/log.h"
#include "base/utf8.h"

namespace wendle {
namespace {

// libcrypto is opened with the first cipher, comparison or random bytes rather than linked: the title uses none of
// them, and mapping the library as the game starts costs more than a megabyte. Its functions are found by name, with
// the types that its headers give them. The network module, which links it, shares the one mapping.
class CryptoLibrary {
  static constexpr std::string_view FILE_PREFIX = "libcrypto.so.";

  // It stays mapped to the end: the ciphers may be used until then.
  void* handle_ =
      dlopen((std::string(FILE_PREFIX) + std::to_string(OPENSSL_SHLIB_VERSION)).c_str(), RTLD_NOW | RTLD_LOCAL);

  // Logs a missing function only when the library itself is open; otherwise the constructor logs
  // the one cause.
  template <typename Function>
  Function Find(const char* name) const {
    Function function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
    if (handle_ && !function) Log::Error(std::string("The cipher library has no ") + name);
    return function;
  }

 public:
  // Opened and filled in on the first call, once even if several threads arrive together.
  static const CryptoLibrary& Get() {
    static const CryptoLibrary library;
    return library;
  }

  // Members are initialised in the order of declaration, so handle_ is set before the Find calls,
  // and this body runs after them. Find makes no dlsym call on a null handle, so dlerror still
  // holds the reason dlopen failed.
  CryptoLibrary() {
    if (handle_) return;
    const char* reason = dlerror();
    Log::Error(std::string("No cipher library: ") + (reason ? reason : "not found"));
  }

  // Null where the library or the function is missing.
  decltype(&EVP_aes_128_cbc) aes128 = Find<decltype(&EVP_aes_128_cbc)>("EVP_aes_128_cbc");
  decltype(&EVP_aes_192_cbc) aes192 = Find<decltype(&EVP_aes_192_cbc)>("EVP_aes_192_cbc");
  decltype(&EVP_aes_256_cbc) aes256 = Find<decltype(&EVP_aes_256_cbc)>("EVP_aes_256_cbc");
  decltype(&EVP_CIPHER_CTX_new) newContext = Find<decltype(&EVP_CIPHER_CTX_new)>("EVP_CIPHER_CTX_new");
  decltype(&EVP_CIPHER_CTX_free) freeContext = Find<decltype(&EVP_CIPHER_CTX_free)>("EVP_CIPHER_CTX_free");
  decltype(&EVP_CipherInit_ex) begin = Find<decltype(&EVP_CipherInit_ex)>("EVP_CipherInit_ex");
  decltype(&EVP_CipherUpdate) update = Find<decltype(&EVP_CipherUpdate)>("EVP_CipherUpdate");
  decltype(&EVP_CipherFinal_ex) finish = Find<decltype(&EVP_CipherFinal_ex)>("EVP_CipherFinal_ex");
  decltype(&CRYPTO_memcmp) compare = Find<decltype(&CRYPTO_memcmp)>("CRYPTO_memcmp");
  decltype(&RAND_bytes) randomBytes = Find<decltype(&RAND_bytes)>("RAND_bytes");
};

enum class Direction { Decrypt, Encrypt };

// An empty view may hold a null pointer, so empty input is given the address of an empty literal
// instead.
const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// The key's length alone picks the cipher: 16 bytes for AES-128, 24 for AES-192, 32 for AES-256.
const EVP_CIPHER* CipherFor(const CryptoLibrary& library, std::string_view key) {
  const auto make = [&] {
    switch (key.size()) {
      case 16: return library.aes128;
      case 24: return library.aes192;
      case 32: return library.aes256;
      // A null of the same function type, since all returns of the lambda must agree.
      default: return decltype(library.aes128){};
    }
  }();
  return make ? make() : nullptr;
}

std::optional<std::string> Aes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
  // The sizes are checked before the library is opened, so a wrong key costs nothing. The library
  // counts in int, so the input and one more block must fit in one.
  if (!IsAesKeySize(key.size()) || iv.size() != AES_BLOCK_BYTES || !std::in_range<int>(input.size() + AES_BLOCK_BYTES))
    return std::nullopt;
  const CryptoLibrary& library = CryptoLibrary::Get();
  const EVP_CIPHER* cipher = CipherFor(library, key);
  if (!cipher || !library.newContext || !library.freeContext || !library.begin || !library.update || !library.finish)
    return std::nullopt;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(library.freeContext)> context(library.newContext(),
                                                                               library.freeContext);
  // Padding adds 1 to 16 bytes, so one block more than the input is always enough: 16 bytes become
  // 32, and so do 20.
  std::string output(input.size() + AES_BLOCK_BYTES, '\0');
  int body = 0;
  int tail = 0;
  // The steps stop at the first failure. The update writes the whole blocks it can and sets body;
  // the finish writes the rest behind them and, when decrypting, fails on wrong padding.
  const bool done = context &&
                    library.begin(context.get(), cipher, nullptr, In(key), In(iv), direction == Direction::Encrypt) &&
                    library.update(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
                    library.finish(context.get(), Out(output) + body, &tail);
  if (!done) return std::nullopt;
  // Cuts the spare room off. Encrypting 20 bytes gives a body of 16 and a tail of 16, so 32 of the
  // 36 bytes stay.
  output.resize(body + tail);
  return output;
}

// NextCharacter moves the position on, so a character of several bytes becomes a single "?".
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

// Without the library, nothing matches.
bool SecretsMatch(std::string_view a, std::string_view b) {
  // The comparison reads a.size() bytes from both, so the lengths have to agree first.
  if (a.size() != b.size()) return false;
  const CryptoLibrary& library = CryptoLibrary::Get();
  return library.compare && library.compare(In(a), In(b), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  const CryptoLibrary& library = CryptoLibrary::Get();
  // RAND_bytes returns 1 on success. Anything else throws, so that the zeros in the buffer are
  // never handed out as random.
  if (!library.randomBytes || library.randomBytes(Out(bytes), static_cast<int>(count)) != 1) {
    throw std::runtime_error("The system gave no random bytes");
  }
  return bytes;
}

std::string NewUuid() {
  std::string bytes = RandomBytes(16);
  // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version
  // Keeps six bits and sets the top two to binary 10, so 0xFF becomes 0xBF and this digit is 8, 9,
  // a or b.
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // variant
  std::string uuid = HexEncode(bytes);
  // The positions are those in the finished text, so they must be filled from left to right: 32
  // digits become 36 characters in groups of 8, 4, 4, 4 and 12.
  for (const std::size_t hyphen : {8, 13, 18, 23}) uuid.insert(hyphen, 1, '-');
  return uuid;
}

// The key goes through ToAscii as well as the text.
std::string HashUtil::GetHash(std::string_view text, std::string_view key) {
  return HexEncode(HmacSha256(ToAscii(text), ToAscii(key)));
}

}  // namespace wendle
