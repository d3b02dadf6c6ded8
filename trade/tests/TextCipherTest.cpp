// The enciphered texts of the program's protected settings files: the pass phrase comes from the installation's
// settings file only, a text written under one phrase opens only under the same phrase, and damage is refused.
// Each case loads the phrase itself, as start-up does from the installation's settings file (a unit test of the
// functions).

#include <gtest/gtest.h>

#include <string>

#include "testsupport/TempFolder.h"
#include "trade/TradeFunctions.h"

namespace {

constexpr const char* kPhraseA = "3F6A2C91-7B4E-4d1a-8C25-9E0B7D3A6F14";
constexpr const char* kPhraseB = "3F6A2C91-7B4E-4d1a-8C25-9E0B7D3A6F15";

class TextCipherTest : public ::testing::Test {
 protected:
  BOOL Load(const std::string& phraseLine) {
    return LoadTextPassPhrase(dir_.Write("kv.ini", std::string("[TradeText]\n") + phraseLine + "\n"));
  }
  void TearDown() override { LoadTextPassPhrase(dir_ / "none.ini"); }

  TempFolder dir_{"textcipher"};
};

TEST_F(TextCipherTest, OnlyAPhraseInGuidFormIsTaken) {
  struct Row {
    std::string line;
    bool taken;
  } rows[] = {
      {std::string("PassPhrase=") + kPhraseA, true},
      {"PassPhrase=3F6A2C91-7B4E-4D1A-8C25-9E0B7D3A6F14", true},
      {"PassPhrase=", false},
      {"Other=3F6A2C91-7B4E-4d1a-8C25-9E0B7D3A6F14", false},
      {"PassPhrase=3F6A2C91-7B4E-4d1a-8C25-9E0B7D3A6F1", false},     // one digit short
      {"PassPhrase=3F6A2C91-7B4E-4d1a-8C25-9E0B7D3A6F14A", false},   // one too many
      {"PassPhrase=3F6A2C91+7B4E-4d1a-8C25-9E0B7D3A6F14", false},    // not a hyphen
      {"PassPhrase=3F6A2C9G-7B4E-4d1a-8C25-9E0B7D3A6F14", false},    // not a hexadecimal digit
      {"PassPhrase=3F6A2C917-B4E-4d1a-8C25-9E0B7D3A6F14", false},    // groups of the wrong widths
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Load(row.line) != FALSE, row.taken) << row.line;
    std::string cipher;
    EXPECT_EQ(EncryptText("text", cipher) != FALSE, row.taken) << row.line;
  }
}

TEST_F(TextCipherTest, ATextOpensUnderTheSamePhraseAgainAndUnderNoOther) {
  const std::string plain = "<Result><Data>\n<Row UID='A123' CaPW='x' />\n</Data>\n</Result>";
  ASSERT_TRUE(Load(std::string("PassPhrase=") + kPhraseA));
  std::string cipher;
  ASSERT_TRUE(EncryptText(plain, cipher));
  EXPECT_EQ(cipher.find('\n'), std::string::npos);
  EXPECT_EQ(cipher.find("A123"), std::string::npos);
  EXPECT_EQ(cipher.find("Result"), std::string::npos);
  std::string again;
  ASSERT_TRUE(EncryptText(plain, again));
  EXPECT_NE(again, cipher) << "each text gets its own nonce";

  // A later run with the same setting reads what an earlier one wrote.
  ASSERT_TRUE(Load(std::string("PassPhrase=") + kPhraseA));
  std::string opened;
  ASSERT_TRUE(DecryptText(cipher, opened));
  EXPECT_EQ(opened, plain);

  ASSERT_TRUE(Load(std::string("PassPhrase=") + kPhraseB));
  std::string other = "untouched";
  EXPECT_FALSE(DecryptText(cipher, other));
  EXPECT_EQ(other, "untouched");
}

TEST_F(TextCipherTest, EmptyDamagedAndForeignTextsAreRefusedAndLeaveTheOutputAlone) {
  ASSERT_TRUE(Load(std::string("PassPhrase=") + kPhraseA));
  std::string cipher;
  ASSERT_TRUE(EncryptText("certificate settings", cipher));
  std::string flipped = cipher;
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
  const std::string inputs[] = {std::string(), flipped, cipher.substr(0, cipher.size() - 4),
                                cipher.substr(3), "plain text that was never enciphered"};
  for (const std::string& input : inputs) {
    std::string out = "untouched";
    EXPECT_FALSE(DecryptText(input, out)) << input;
    EXPECT_EQ(out, "untouched");
  }
  std::string out = "untouched";
  EXPECT_FALSE(EncryptText(std::string(), out));
  EXPECT_EQ(out, "untouched");

  // Without a phrase nothing is enciphered or opened.
  LoadTextPassPhrase(dir_ / "none.ini");
  EXPECT_FALSE(EncryptText("text", out));
  EXPECT_FALSE(DecryptText(cipher, out));
  EXPECT_EQ(out, "untouched");
}

}  // namespace
