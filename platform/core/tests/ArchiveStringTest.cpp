// Archive strings: the length prefix grows at 255 and 0xFFFE, the wide form reads back as the same text, and a
// prefix or length that runs past the block is refused instead of read.
#include "platform/core/ArchiveString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Takes numbers because the expected blocks contain zero bytes, at which a plain literal would end
// when made into a std::string.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// Lengths are stored low byte first, so 0x12345 ends in 45 23 01 00. 0xFFFE already needs the
// 32-bit form: as a 16-bit length it would read FF FE FF, the very marker that opens a wide
// string.
TEST(ArchiveStringTest, PrefixGrowsWithTheLength) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  const Case cases[] = {
      {0, Bytes({0x00})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
      {0x12345, Bytes({0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00})},
  };
  for (const Case& c : cases) {
    const std::string text(c.length, 'x');
    CMemFile file;
    ArchiveWriteString(file, text);
    const std::string_view content = file.GetContent();
    ASSERT_EQ(content.size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(content.substr(0, c.prefix.size()), c.prefix) << c.length;

    // Reading starts at the current position, which the write has moved past the text.
    file.SeekToBegin();
    ArchiveString read;
    ASSERT_TRUE(ArchiveReadString(file, &read)) << c.length;
    EXPECT_FALSE(read.wide);
    EXPECT_EQ(read.bytes, text) << c.length;
    // Ending exactly at the file's end shows that the read took the prefix and the text and
    // nothing more.
    EXPECT_EQ(file.GetPosition(), file.GetLength());
  }
}

TEST(ArchiveStringTest, WideFormCarriesMarkerAndCodeUnits) {
  for (size_t length : {size_t{3}, size_t{254}, size_t{255}, size_t{300}}) {
    // The character U+4E2D fills both bytes of its unit while 'A' leaves the high one zero, so
    // swapped or dropped bytes would show.
    std::u16string text(length, u'\u4E2D');
    text[0] = u'A';
    CMemFile file;
    ArchiveWriteWideString(file, text);
    const std::string_view content = file.GetContent();
    // Only the marker is compared here; the length behind it, on both sides of the step at 255, is
    // checked by reading the text back.
    EXPECT_EQ(content.substr(0, 3), Bytes({0xFF, 0xFE, 0xFF})) << length;
    file.SeekToBegin();
    ArchiveString read;
    ASSERT_TRUE(ArchiveReadString(file, &read)) << length;
    EXPECT_TRUE(read.wide);
    EXPECT_EQ(read.text, text) << length;
    EXPECT_TRUE(read.bytes.empty());
  }
}

TEST(ArchiveStringTest, LengthsBeyondTheBlockAreRefused) {
  const std::string cases[] = {
      "",                                                     // nothing at all
      Bytes({0x05, 'a', 'b'}),                               // 5 announced, 2 there
      Bytes({0xFF, 0x00}),                                   // 16-bit length cut short
      Bytes({0xFF, 0x00, 0x01}) + std::string(255, 'x'),     // 256 announced, 255 there
      Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),     // 2 GiB announced
      Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),  // 64-bit
      Bytes({0xFF, 0xFE, 0xFF, 0x02, 'a', 0x00, 'b'}),       // wide: 2 units announced, 1.5 there
      Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),  // wide, huge 32-bit length
      Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF}) + std::string(2 * 0xFFFE, 'a'),  // the wide marker twice
  };
  for (const std::string& block : cases) {
    CMemFile file(block);
    ArchiveString read;
    // Filled beforehand so that the checks below prove a refused read empties the result instead
    // of leaving old text in it.
    read.bytes = "stale";
    EXPECT_FALSE(ArchiveReadString(file, &read)) << block.size();
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_TRUE(read.text.empty());
  }
}

// Nothing separates the strings in the file, so each read must stop exactly at its string's end
// for the next to find its prefix, also across a change between narrow and wide.
TEST(ArchiveStringTest, ReadsStringsInTurn) {
  CMemFile file;
  ArchiveWriteString(file, "first");
  ArchiveWriteWideString(file, u"second");
  ArchiveWriteString(file, std::string(300, 'z'));
  file.SeekToBegin();
  ArchiveString a, b, c;
  ASSERT_TRUE(ArchiveReadString(file, &a));
  ASSERT_TRUE(ArchiveReadString(file, &b));
  ASSERT_TRUE(ArchiveReadString(file, &c));
  EXPECT_EQ(a.bytes, "first");
  EXPECT_EQ(b.text, u"second");
  EXPECT_EQ(c.bytes, std::string(300, 'z'));
  // With all three strings consumed, a further read fails just as one on an empty block does.
  ArchiveString d;
  EXPECT_FALSE(ArchiveReadString(file, &d));
}

}  // namespace
