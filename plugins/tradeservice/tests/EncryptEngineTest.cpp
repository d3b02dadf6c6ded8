#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/tradeservice/EncryptEngine.h"
#include "plugins/tradeservice/TarvoltApp.h"
#include "plugins/tradeservice/tests/TestSupport.h"

namespace {
ts::CEncryptEngine& Engine() {
  EnsureTestEngine();
  return *theApp().GetEncryptEngine();
}
}  // namespace

// The key derivation must equal the Windows CryptoAPI's 40-bit RC4 key (MD5, 5 bytes, 11 zero bytes of salt),
// or the broker's server could not read our bodies. The vector was made independently with the openssl
// command line:
//   K=$(printf 'VeskaTestKey' | openssl md5 -r | cut -c1-10)0000000000000000000000   (b849362aa9 + 11 zero bytes)
//   printf 'hello M1\0' | openssl enc -rc4 -K $K -provider legacy -provider default | xxd -p
//   -> adb9a9b7ac9f51bbed
TEST(EncryptEngineTest, Rc4KeyDerivationMatchesIndependentVector) {
  std::vector<unsigned char> out;
  ASSERT_EQ(Engine().Encrypt("VeskaTestKey", "hello M1", out), kEncOk);
  const std::vector<unsigned char> expected = {0xad, 0xb9, 0xa9, 0xb7, 0xac, 0x9f, 0x51, 0xbb, 0xed};
  EXPECT_EQ(out, expected);
  std::vector<unsigned char> key;
  ASSERT_EQ(Engine().DeriveKey("VeskaTestKey", key), kEncOk);
  EXPECT_EQ(key, (std::vector<unsigned char>{0xb8, 0x49, 0x36, 0x2a, 0xa9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(EncryptEngineTest, EncryptThenDecryptGivesTheInputBack) {
  const std::string texts[] = {"u0=A1&p0=00700&Enc=M1", "x", std::string(5000, 'z'), "\xB6R\xB6i"};
  for (const std::string& text : texts) {
    std::vector<unsigned char> bytes;
    ASSERT_EQ(Engine().Encrypt("k3y", text, bytes), kEncOk);
    EXPECT_EQ(bytes.size(), text.size() + 1);
    std::string back;
    ASSERT_EQ(Engine().Decrypt("k3y", bytes.data(), bytes.size(), back), kEncOk);
    EXPECT_EQ(back, text);
    std::string wrong;
    ASSERT_EQ(Engine().Decrypt("other", bytes.data(), bytes.size(), wrong), kEncOk);
    EXPECT_NE(wrong, text);
  }
}

TEST(EncryptEngineTest, ArgumentErrorsAndDigestShape) {
  std::string out = "kept";
  EXPECT_EQ(Engine().EncryptToBase64("", "x", out), kEncInvalidArg);
  EXPECT_EQ(Engine().EncryptToBase64("k", "", out), kEncInvalidArg);
  EXPECT_EQ(Engine().HashToBase64("", out), kEncInvalidArg);
  EXPECT_EQ(Engine().Decrypt("k", nullptr, 3, out), kEncInvalidArg);
  EXPECT_EQ(out, "kept");
  for (const char* text : {"a", "20240102-5-line", "a much longer text to digest"}) {
    std::string digest;
    ASSERT_EQ(Engine().HashToBase64(text, digest), kEncOk);
    EXPECT_EQ(digest.size(), 28u);
    EXPECT_EQ(digest.back(), '=');
    EXPECT_NE(digest[26], '=');
  }
  ts::CEncryptEngine closed;
  EXPECT_EQ(closed.HashToBase64("a", out), kEncFail);
  EXPECT_EQ(closed.MakeDailyKey(20240102, 5, out), kEncFail);
}

TEST(EncryptEngineTest, DailyKeysAreSixteenCharactersAndFollowTheTableLine) {
  std::string k0, k37, k5, again;
  ASSERT_EQ(Engine().MakeDailyKey(20240102, 0, k0), kEncOk);
  ASSERT_EQ(Engine().MakeDailyKey(20240102, 37, k37), kEncOk);
  ASSERT_EQ(Engine().MakeDailyKey(20240102, 5, k5), kEncOk);
  ASSERT_EQ(Engine().MakeDailyKey(20240102, 37, again), kEncOk);
  for (const std::string& k : {k0, k37, k5}) EXPECT_EQ(k.size(), 16u);
  EXPECT_EQ(k37, again);
  // Index 37 uses table line 5, but the index itself is part of the seed, so the keys differ.
  EXPECT_NE(k37, k5);
  std::string other;
  ASSERT_EQ(Engine().MakeDailyKey(20240103, 0, other), kEncOk);
  EXPECT_NE(other, k0);
}
