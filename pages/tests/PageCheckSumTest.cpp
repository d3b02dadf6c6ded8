#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pages/model/MultiPageData.h"
#include "pages/model/PageCheckSum.h"
#include "pages/tests/PageXml.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"

namespace {

// The check sum as its rule reads, one byte at a time: after the first '>', every byte but blanks and quotes,
// sign-extended, shifted by 8 x (its position among the summed bytes mod 4) and XORed in.
std::string ReferenceSum(const std::string& bytes) {
  const size_t start = bytes.find('>');
  if (start == std::string::npos) return std::string();
  std::uint32_t sum = 0;
  unsigned position = 0;
  for (size_t i = start + 1; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '\'') continue;
    sum ^= static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c))) << (8 * (position % 4));
    ++position;
  }
  return StrFormat("%04x", sum);
}

// The text's check sum read in the pieces the cuts make.
std::string SumOfXmlPieces(const std::string& text, const std::vector<size_t>& cuts) {
  CPageCheckSum sum;
  size_t from = 0;
  for (size_t cut : cuts) {
    sum.AddXml(std::string_view(text).substr(from, cut - from));
    from = cut;
  }
  sum.AddXml(std::string_view(text).substr(from));
  return sum.Result();
}

TEST(PageCheckSumTest, BytesGiveTheSumTheRuleReadsInAnyPieces) {
  std::mt19937 random(7);
  const std::string alphabet = std::string("<>ab \t\r\n\"'=/") + "\x80\xA4\xFF\x7F\x01";
  // Lengths around the sum's own blocks of 4096 bytes and around positions mod 4.
  for (size_t length : {0u, 1u, 3u, 4u, 5u, 17u, 4095u, 4096u, 4097u, 4099u, 12289u}) {
    std::string bytes = "<P a='1'>";
    for (size_t i = 0; i < length; ++i) bytes += alphabet[random() % alphabet.size()];
    CPageCheckSum whole;
    whole.AddBytes(bytes);
    CPageCheckSum pieces;
    for (size_t at = 0; at < bytes.size();) {
      const size_t n = std::min<size_t>(bytes.size() - at, 1 + random() % 700);
      pieces.AddBytes(std::string_view(bytes).substr(at, n));
      at += n;
    }
    const std::string expected = ReferenceSum(bytes);
    EXPECT_EQ(whole.Result(), expected) << length;
    EXPECT_EQ(pieces.Result(), expected) << length;
  }
}

// The Big5 form of a character may come from bytes cut anywhere, and a broken sequence is read by its lead
// byte's length even across the ASCII after it: pieces must give what the whole text gives.
TEST(PageCheckSumTest, XmlInPiecesCutAnywhereGivesTheSumOfTheWholeBig5Form) {
  const std::string kTexts[] = {
      "<Page Name=\"台股看盤 1\">新細明體\" ab新細明體\"x台",
      "<Page>简体页 é 🙂 微软雅黑 a 微软雅黑",
      "<P>\xE4" "ab台\xE4\xB8" "a\xFF台\xE4",
      "<P>ab\xE4\xB8",
      "<P>台",
      "no tag 台",
  };
  for (const std::string& text : kTexts) {
    const std::string expected = ReferenceSum(FromUtf8(text, CodePage::Big5, Unmappable::XmlReference));
    ASSERT_EQ(CMultiPageData::CheckSumOfXml(text), expected) << text;
    for (size_t first = 0; first <= text.size(); ++first)
      for (size_t second = first; second <= text.size(); ++second)
        ASSERT_EQ(SumOfXmlPieces(text, {first, second}), expected) << text << " cut at " << first << ", " << second;
  }
}

// A long page set: its font faces come again in every pane (the sum keeps their converted bytes), its names
// differ, and a run of Chinese longer than any piece has nowhere to be cut.
TEST(PageCheckSumTest, ALongTextInRandomPiecesGivesTheSumOfTheWhole) {
  std::string text = "<Page Version=\"116\">";
  for (int i = 0; i < 400; ++i)
    text += "<Mode Index=\"" + std::to_string(i) + "\" TextFontFace=\"" + (i % 3 == 0 ? "新細明體" : "微软雅黑") +
            "\" Name=\"台股看盤 " + std::to_string(i) + "\"/>";
  for (int i = 0; i < 3000; ++i) text += i % 7 == 0 ? "简" : "台";
  text += "</Page>";
  const std::string expected = ReferenceSum(FromUtf8(text, CodePage::Big5, Unmappable::XmlReference));
  std::mt19937 random(11);
  for (int round = 0; round < 20; ++round) {
    std::vector<size_t> cuts;
    for (size_t at = random() % 50; at < text.size(); at += 1 + random() % 3000) cuts.push_back(at);
    EXPECT_EQ(SumOfXmlPieces(text, cuts), expected) << round;
  }
}

TEST(PageCheckSumTest, AnElementIsSummedAsItsXmlText) {
  XmlDoc fixture(ReadFixture("PageSet.xml"));
  ASSERT_TRUE(fixture.ok);
  XmlDoc chinese("<Page Version=\"116\" PageNo=\"1\"><Pages Index=\"0\" Name=\"台股看盤 简体 &amp; 'x'\"/></Page>");
  ASSERT_TRUE(chinese.ok);
  for (XmlDoc* doc : {&fixture, &chinese}) {
    AttrSetPtr root = doc->Reader();
    EXPECT_EQ(CMultiPageData::CheckSumOfElement(*root), CMultiPageData::CheckSumOfXml(root->GetXml()));
  }
}

}  // namespace
