/*
 * Holds the text encodings, UTF-8 helpers and cryptography to known answers. Round trips prove
 * that encoder and decoder agree, while fixed outputs catch both being wrong in the same way.
 * Malformed input must come back as no value, unchanged text or a per-byte count, depending on the
 * function.
 */
#include "base/encoding.h"

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/json.h"
#include "base/utf8.h"

namespace wendle {
namespace {

TEST(Encoding, Base64) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xfb\xff", "Zm9v+/8="}}) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // Refused in turn: missing padding, too much of it, padding in the middle, and the URL alphabet.
  for (const char* text : {"Zg", "Z===", "Z=g=", "Zg-_"}) EXPECT_FALSE(Base64Decode(text)) << text;
  EXPECT_EQ(Base64UrlEncode("\xfb\xff"), "-_8");
  EXPECT_EQ(Base64UrlDecode("-_8"), "\xfb\xff");
}

TEST(Encoding, Escapes) {
  // The second argument lists extra characters to leave alone, here the comma; the slash is still
  // escaped.
  EXPECT_EQ(EscapeUri("a b,/é~", ","), "a%20b,%2F%C3%A9~");
  EXPECT_EQ(EscapeForm("a b+/="), "a+b%2b%2f%3d");
  // Broken escapes stay as they are, including %-1, which a number parser that takes signs would
  // accept.
  EXPECT_EQ(UnescapeForm("a+%2B%zz%-1%4"), "a +%zz%-1%4");
  EXPECT_EQ(EscapeHtml("<a '&'>"), "&#60;a &#39;&#38;&#39;&#62;");
}

TEST(Utf8, CountsCharactersAndBrokenBytes) {
  std::string text;
  for (const char32_t character : {U'a', U'é', U'€', U'😀'}) AppendCharacter(text, character);
  EXPECT_EQ(text, "aé€😀");
  EXPECT_EQ(WithoutLastCharacter(text), "aé€");
  // Each broken byte counts as one character: 2 + 3 + 2 = 7.
  EXPECT_EQ(CharacterCount("\xc0\x80\xed\xa0\x80\xe2\x82"), 7u);  // overlong, surrogate, cut short
}

TEST(Utf8, FindsControlCharactersAmongLetters) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the length, without which the text with \0 would end after its first
  // letter.
  for (const std::string_view text : {"Ann\nLee"sv, "Ann\r"sv, "\tAnn"sv, "A\0nn"sv, "Ann\x7f"sv, "Ann\u0085"sv,
                                      "Ann\u2028Lee"sv, "\u2029"sv, "\x1b[2J"sv}) {
    EXPECT_TRUE(HasControlCharacter(text)) << EscapeJson(text);
  }
  for (const std::string_view text : {"", "Ann Lee", "Zoë", "李安", "Ann😀", "\u00a0Ann", "\xff\xfe"}) {
    EXPECT_FALSE(HasControlCharacter(text)) << EscapeJson(text);
  }
}

TEST(Crypto, MatchesPublishedVectors) {
  const std::string key = UnescapeUri("%2b%7e%15%16%28%ae%d2%a6%ab%f7%15%88%09%cf%4f%3c");
  const std::string iv = UnescapeUri("%00%01%02%03%04%05%06%07%08%09%0a%0b%0c%0d%0e%0f");
  const std::string plain = UnescapeUri("%6b%c1%be%e2%2e%40%9f%96%e9%3d%7e%11%73%93%17%2a");
  const std::string cipher = AesEncrypt(plain, key, iv).value();
  EXPECT_EQ(HexEncode(cipher.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(AesDecrypt(cipher, key, iv), plain);
  // One byte short is no longer a whole number of 16-byte blocks.
  EXPECT_FALSE(AesDecrypt(cipher.substr(1), key, iv));
  EXPECT_FALSE(AesEncrypt(plain, "short", iv));

  // Padding that fits the last block, fills it, or spills into one more; and many blocks.
  for (const auto& [bytes, digest] : std::vector<std::pair<std::string, std::string>>{
           {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
           {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
           {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
           {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
           {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
           {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
       }) {
    // The 56-byte text needs a second block, since the marker and the length take 9 more bytes and
    // a block holds 64.
    EXPECT_EQ(HexEncode(Sha256(bytes)), digest) << bytes.size();
  }
  // A key longer than the 64-byte block is hashed before use.
  EXPECT_EQ(HexEncode(HmacSha256("Test Using Larger Than Block-Size Key - Hash Key First", std::string(131, '\xaa'))),
            "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
  // This is the published digest for the message ending in "?", so é must be hashed as a single
  // question mark, not as its UTF-8 bytes.
  EXPECT_EQ(HashUtil::GetHash("what do ya want for nothingé", "Jefe"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_TRUE(SecretsMatch("state-1", "state-1"));
  EXPECT_FALSE(SecretsMatch("state-1", "state-2"));
  // A matching beginning is not enough when the lengths differ.
  EXPECT_FALSE(SecretsMatch("state-1", "state-12"));
  EXPECT_THAT(NewUuid(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace
}  // namespace wendle
