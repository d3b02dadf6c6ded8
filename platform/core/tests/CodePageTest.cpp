/*
 * Checks the conversion between UTF-8 and the Big5 and GBK code pages, in both directions. Tables
 * of fixed texts and bytes pin the results for mappable, unmappable and malformed input, and for
 * the functions that count, split and cut by bytes. The last tests run the sink form of the
 * conversion against the plain one, which serves as their reference.
 */
#include "platform/core/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Bytes from hex text, so the expected code-page forms read as the code tables print them.
std::string Hex(const std::string& hex) {
  std::string out;
  // Two digits make one byte, so "a4a4" gives A4 A4; an odd digit at the end is dropped.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

// U+FFFD in UTF-8, which ToUtf8 is expected to write where the code-page bytes form no character.
const std::string kReplacement = "\xEF\xBF\xBD";

// The name becomes part of the test's name, so it must be unique and hold only letters and digits,
// as GoogleTest requires.
struct RoundTrip {
  const char* name;
  CodePage cp;
  std::string utf8;
  std::string bytesHex;
};

class CodePageRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(CodePageRoundTrip, ConvertsBothWaysExactly) {
  const RoundTrip& row = GetParam();
  std::string bytes = FromUtf8(row.utf8, row.cp);
  EXPECT_EQ(bytes, Hex(row.bytesHex));
  EXPECT_EQ(ToUtf8(bytes, row.cp), row.utf8);
  // Two hex digits stand for one byte: the 16 digits of the first row are 8 bytes, two for each of
  // its four characters.
  EXPECT_EQ(CodePageByteLength(row.utf8, row.cp), row.bytesHex.size() / 2);
}

// The second byte of a character can lie in the ASCII range: the first row begins with BB 4F, and
// 4F alone is 'O'. Bytes must therefore be read in pairs from the lead byte on.
INSTANTIATE_TEST_SUITE_P(
    Texts, CodePageRoundTrip,
    testing::Values(RoundTrip{"Big5Chinese", CodePage::Big5, "臺灣證券", "bb4fc657c3d2a8e9"},
                    RoundTrip{"Big5Mixed", CodePage::Big5, "股票2330台積電", "aad1b2bc32333330a578bf6eb971"},
                    RoundTrip{"Big5Ascii", CodePage::Big5, "TSE 2330.TW|1", "54534520323333302e54577c31"},
                    RoundTrip{"Big5Empty", CodePage::Big5, "", ""},
                    // ASCII past a whole eight-byte word, then a character that is not.
                    RoundTrip{"Big5AsciiThenChinese", CodePage::Big5, "ORDER 2330.TW臺", "4f5244455220323333302e5457bb4f"},
                    RoundTrip{"GbkAsciiControls", CodePage::Gbk, "a\tb\x7f\x01", "6109627f01"},
                    RoundTrip{"Big5Euro", CodePage::Big5, "€", "a3e1"},
                    RoundTrip{"GbkTraditional", CodePage::Gbk, "臺灣證券", "c55f9eb3d743c8af"},
                    RoundTrip{"GbkSimplified", CodePage::Gbk, "简体汉字", "bcf2cce5babad7d6"},
                    RoundTrip{"GbkMixed", CodePage::Gbk, "股票2330台積電", "b9c9c6b132333330cca8b765eb8a"}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(CodePage, LongTextRoundTripsThroughBothCodePages) {
  std::string text;
  // The chunks take 4, 3 and 5 code-page bytes, so two-byte characters begin at odd as well as
  // even offsets; the whole is 7,999 bytes in either code page.
  for (int i = 0; i < 2000; ++i) text += (i % 3 == 0) ? "中文" : (i % 3 == 1 ? "abc" : "證券 ");
  for (CodePage cp : {CodePage::Big5, CodePage::Gbk}) EXPECT_EQ(ToUtf8(FromUtf8(text, cp), cp), text);
}

TEST(CodePage, ConvertingInPiecesEqualsConvertingWhole) {
  const std::string utf8 = "股票2330台積電 TSMC 臺灣證券交易所 0050.TW";
  for (CodePage cp : {CodePage::Big5, CodePage::Gbk}) {
    const std::string bytes = FromUtf8(utf8, cp);
    // Pieces cut at character boundaries of the code-page form.
    std::string pieces;
    size_t i = 0;
    while (i < bytes.size()) {
      // This test for a lead byte holds only because the bytes were just made from text both code
      // pages have, and i always stands at the start of a character.
      size_t len = static_cast<unsigned char>(bytes[i]) >= 0x81 ? 2 : 1;
      pieces += ToUtf8(bytes.substr(i, len), cp);
      i += len;
    }
    EXPECT_EQ(pieces, utf8);
    std::string utf8Pieces;
    for (size_t j = 0; j < utf8.size();) {
      size_t len = Utf8SequenceLength(static_cast<unsigned char>(utf8[j]));
      utf8Pieces += FromUtf8(utf8.substr(j, len), cp);
      j += len;
    }
    EXPECT_EQ(utf8Pieces, bytes);
    // One bad byte changes only its own place: the text around it converts as it would alone.
    EXPECT_EQ(ToUtf8(bytes + "\xFF" + bytes, cp), utf8 + kReplacement + utf8);
    // 0x80 counts as a character in neither code page, so it gives one replacement like 0xFF does.
    EXPECT_EQ(ToUtf8(bytes + "\x80", cp), utf8 + kReplacement);
  }
}

// Both expected forms are code-page bytes, not UTF-8: the first with '?' for a character the code
// page lacks, the second with its decimal code point as an XML reference.
struct UnmappableCase {
  CodePage cp;
  std::string utf8;
  std::string question;
  std::string xml;
};

TEST(CodePage, UnmappableCharactersBecomeQuestionMarksOrXmlReferences) {
  const std::vector<UnmappableCase> cases = {
      // Simplified characters that Big5 lacks, between characters it has.
      {CodePage::Big5, "中简文", Hex("a4a4") + "?" + Hex("a4e5"), Hex("a4a4") + "&#31616;" + Hex("a4e5")},
      {CodePage::Big5, "a🙂b", "a?b", "a&#128578;b"},
      {CodePage::Big5, "é", "?", "&#233;"},
      {CodePage::Gbk, "x🙂", "x?", "x&#128578;"},
      // Characters iconv writes as a lone 0x80, which the reader takes for no character: written so, they would
      // come back as U+FFFD.
      {CodePage::Gbk, "€5", "?5", "&#8364;5"},
      {CodePage::Gbk, "中€", Hex("d6d0") + "?", Hex("d6d0") + "&#8364;"},
      {CodePage::Big5, "a\xC2\x80" "b", "a?b", "a&#128;b"},
  };
  for (const auto& c : cases) {
    // The byte count matches this mode only: "中简文" in Big5 counts 2 + 1 + 2 = 5 bytes, while the
    // XML form takes 2 + 8 + 2 = 12.
    EXPECT_EQ(FromUtf8(c.utf8, c.cp, Unmappable::Question), c.question) << c.utf8;
    EXPECT_EQ(FromUtf8(c.utf8, c.cp, Unmappable::XmlReference), c.xml) << c.utf8;
    // The '?' stands for the character in the byte count.
    EXPECT_EQ(CodePageByteLength(c.utf8, c.cp), c.question.size()) << c.utf8;
  }
}

// A malformed sequence has no code point to name, so it gives '?' even in XmlReference mode, and
// one '?' for the whole sequence rather than one for each byte.
TEST(CodePage, InvalidUtf8InputBecomesQuestionMark) {
  // The literal is split because a hex escape takes every hex digit that follows, and 'b' is one.
  EXPECT_EQ(FromUtf8("a\xFF" "b", CodePage::Big5), "a?b");
  EXPECT_EQ(FromUtf8("a\xE4\xB8", CodePage::Big5), "a?");  // a cut three-byte sequence
  EXPECT_EQ(FromUtf8("\x80x", CodePage::Gbk, Unmappable::XmlReference), "?x");
  // Overlong forms and surrogates are no characters: never an XML reference such as "&#0;".
  EXPECT_EQ(FromUtf8("a\xC0\x80", CodePage::Big5, Unmappable::XmlReference), "a?");
  // These bytes would decode to U+D800, the first surrogate.
  EXPECT_EQ(FromUtf8("\xED\xA0\x80", CodePage::Big5, Unmappable::XmlReference), "?");
  // These would decode to U+110000, one past the last code point.
  EXPECT_EQ(FromUtf8("\xF4\x90\x80\x80", CodePage::Gbk, Unmappable::XmlReference), "?");
}

TEST(CodePage, InvalidBig5BytesGiveReplacementCharacter) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  const std::vector<Case> cases = {
      {"\xFF", kReplacement},
      {"a\xFF" "b", "a" + kReplacement + "b"},
      {Hex("a4a4") + "\xA4", "中" + kReplacement},  // a lead byte cut off at the end
      {"\xA4 x", kReplacement + " x"},                // a lead byte before a blank keeps the blank
      {Hex("a4a4") + "\xFF" + Hex("a4e5"), "中" + kReplacement + "文"},
  };
  // The byte after a broken lead byte is judged anew: 0x20 cannot be a second byte, so only the A4
  // is replaced and the blank survives.
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(c.bytes, CodePage::Big5), c.utf8);
}

// The limit counts code-page bytes, while the text and the expected cut are UTF-8.
struct CutCase {
  CodePage cp;
  std::string utf8;
  size_t maxBytes;
  std::string expected;
};

TEST(CodePage, CutNeverSplitsACharacter) {
  const std::vector<CutCase> cases = {
      {CodePage::Big5, "臺灣證券", 0, ""},
      {CodePage::Big5, "臺灣證券", 1, ""},
      {CodePage::Big5, "臺灣證券", 2, "臺"},
      {CodePage::Big5, "臺灣證券", 3, "臺"},
      {CodePage::Big5, "臺灣證券", 7, "臺灣證"},
      {CodePage::Big5, "臺灣證券", 8, "臺灣證券"},
      {CodePage::Big5, "臺灣證券", 100, "臺灣證券"},
      {CodePage::Big5, "A中B", 2, "A"},
      {CodePage::Big5, "A中B", 3, "A中"},
      {CodePage::Big5, "1234567890123456789中", 19, "1234567890123456789"},
      {CodePage::Big5, "123456789012345678中", 19, "123456789012345678"},
      {CodePage::Big5, "a简b", 2, "a简"},  // unmappable counts one byte, like its '?'
      {CodePage::Gbk, "简体字", 5, "简体"},
      {CodePage::Gbk, "简体字", 6, "简体字"},
  };
  for (const auto& c : cases) {
    // In "A中B" with a limit of 2, 'A' takes one byte and the next character would bring the total
    // to 3, so the cut is "A".
    std::string cut = CutToCodePageBytes(c.utf8, c.cp, c.maxBytes);
    EXPECT_EQ(cut, c.expected) << c.utf8 << " max " << c.maxBytes;
    EXPECT_LE(CodePageByteLength(cut, c.cp), c.maxBytes);
    // The cut is a leading part of the input itself: an unmappable character that fits is kept as
    // it is, not turned into its '?'.
    EXPECT_EQ(c.utf8.compare(0, cut.size(), cut), 0);
  }
}

TEST(CodePage, ByteLengthTable) {
  struct Case {
    CodePage cp;
    std::string utf8;
    size_t bytes;
  };
  // "2330台積電" counts 4 + 3 * 2 = 10 bytes. Big5 lacks both characters of "简汉", so they count one
  // byte each.
  const std::vector<Case> cases = {
      {CodePage::Big5, "", 0},          {CodePage::Big5, "abc", 3},   {CodePage::Big5, "中", 2},
      {CodePage::Big5, "2330台積電", 10}, {CodePage::Gbk, "简体", 4}, {CodePage::Big5, "简汉", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(CodePageByteLength(c.utf8, c.cp), c.bytes) << c.utf8;
}

TEST(CodePage, Utf8SequenceLengthByLeadByte) {
  // Continuation bytes and bytes that can start no sequence give 1, never 0, so a loop that steps
  // by the result always advances.
  const std::vector<std::pair<unsigned char, size_t>> cases = {
      {0x41, 1}, {0x7F, 1}, {0x80, 1}, {0xBF, 1}, {0xC3, 2}, {0xE4, 3}, {0xF0, 4}, {0xF8, 1}, {0xFF, 1}};
  for (const auto& [lead, len] : cases) EXPECT_EQ(Utf8SequenceLength(lead), len) << int(lead);
}

TEST(CodePage, Utf8CharactersAndCutsEndAtACharactersEnd) {
  EXPECT_EQ(SplitUtf8Characters("a國b"), (std::vector<std::string>{"a", "國", "b"}));
  // The incomplete rest stays as a piece of its own, so the pieces joined still give the input.
  EXPECT_EQ(SplitUtf8Characters("a\xE5\x9C"), (std::vector<std::string>{"a", "\xE5\x9C"})) << "cut short at the end";
  EXPECT_TRUE(SplitUtf8Characters("").empty());
  const struct {
    const char* text;
    size_t maxBytes;
    const char* cut;
  } cases[] = {{"ab國", 5, "ab國"}, {"ab國", 4, "ab"}, {"ab國", 2, "ab"}, {"國國", 3, "國"}, {"abc", 0, ""},
               {"a\xE5\x9C", 9, "a"}};
  // Unlike the split, the cut drops an incomplete last character even when the limit leaves room
  // for it: the three bytes of the last case shrink to "a" under a limit of 9.
  for (const auto& c : cases) EXPECT_EQ(CutToUtf8Bytes(c.text, c.maxBytes), c.cut) << c.text << " " << c.maxBytes;
}

}  // namespace

namespace {

// The pieces a sink is handed, joined, and the largest of them.
struct SinkPieces {
  std::string joined;
  // Compared with the joined size, it tells whether the text came in several pieces or in one.
  size_t largest = 0;
};

// The result is returned as soon as the call ends, so the sink must have received every piece by
// then.
SinkPieces ConvertToSink(const std::string& utf8, CodePage cp, Unmappable mode) {
  SinkPieces pieces;
  FromUtf8ToSink(utf8, cp, mode, [&pieces](std::string_view piece) {
    pieces.joined.append(piece);
    pieces.largest = std::max(pieces.largest, piece.size());
  });
  return pieces;
}

TEST(CodePage, ConvertingToASinkGivesTheBytesOfTheWholeConversion) {
  std::string allAscii;
  // Starts with the zero byte, so a conversion that stopped at a terminator would lose everything.
  for (int c = 0; c < 0x80; ++c) allAscii += static_cast<char>(c);
  // Longer than a conversion buffer, so pieces are cut inside runs of two-byte characters.
  std::string longChinese;
  for (int i = 0; i < 6000; ++i) longChinese += "台";
  std::string longMixed;
  // Multiples of 7 are tested first, so 35 gives "简". Its '?' or reference in Big5 shifts the
  // characters after it, and buffer ends fall at varying places.
  for (int i = 0; i < 3000; ++i) longMixed += (i % 7 == 0) ? "简" : (i % 5 == 0 ? " Name=\"a\" " : "證券");
  const std::vector<std::pair<const char*, std::string>> texts = {
      {"empty", ""},
      {"every ASCII byte", allAscii},
      {"Chinese both code pages have", "股票2330台積電 TSMC 臺灣證券交易所"},
      {"characters one code page lacks", "中简文 简体页 微软雅黑 é a🙂b"},
      {"only characters Big5 lacks", "简页"},
      {"characters written as a lone byte", "€ 5 \xC2\x80 中€文"},
      {"bad byte", "a\xFF" "b中"},
      {"stray continuation bytes", "\x80\xBF" "x"},
      {"sequence cut at the end", "a\xE4\xB8"},
      {"sequence cut by ASCII", "\xE4" "ab中cd"},
      {"sequence cut by a character", "\xE4\xB8" "中文"},
      {"overlong and surrogate", "a\xC0\x80 \xED\xA0\x80 \xF4\x90\x80\x80 z"},
      {"long Chinese", longChinese},
      {"long mixed", longMixed},
  };
  for (const auto& [name, utf8] : texts) {
    for (CodePage cp : {CodePage::Big5, CodePage::Gbk}) {
      for (Unmappable mode : {Unmappable::Question, Unmappable::XmlReference}) {
        // Names the text, the code page and the mode in a failure, since one check serves all 14 *
        // 2 * 2 = 56 combinations.
        SCOPED_TRACE(std::string(name) + (cp == CodePage::Big5 ? " Big5" : " GBK") +
                     (mode == Unmappable::Question ? " ?" : " &#"));
        EXPECT_EQ(ConvertToSink(utf8, cp, mode).joined, FromUtf8(utf8, cp, mode));
      }
    }
  }
  // The converted text is handed out as it is made, never gathered whole first.
  const SinkPieces pieces = ConvertToSink(longChinese, CodePage::Big5, Unmappable::XmlReference);
  EXPECT_EQ(pieces.joined.size(), 12000u);
  // A largest piece below the full 12,000 bytes proves that the sink was called more than once.
  EXPECT_LT(pieces.largest, pieces.joined.size());
}

TEST(CodePage, ASinkMayConvertTextItself) {
  // A sink that converts while it is handed a piece must neither wait for the conversion that called it nor
  // disturb it.
  const std::string text = "台積電 简 " + std::string(5000, 'x') + "證券";
  // The run of 5000 letters makes the text long, and the "简" makes the outer conversion write a
  // reference, which the inner calls must not upset.
  std::string joined;
  int innerWrong = 0;
  FromUtf8ToSink(text, CodePage::Big5, Unmappable::XmlReference, [&](std::string_view piece) {
    joined.append(piece);
    // Converts both ways in the code page the outer call is using. An empty piece would count as
    // wrong too, since it converts to empty text.
    if (FromUtf8("證", CodePage::Big5) != Hex("c3d2") || ToUtf8(piece, CodePage::Big5).empty()) ++innerWrong;
  });
  // Equal output shows that the inner conversions left the outer one's state alone.
  EXPECT_EQ(joined, FromUtf8(text, CodePage::Big5, Unmappable::XmlReference));
  EXPECT_EQ(innerWrong, 0);
}

}  // namespace
