/*
 * Checks the text form that lets binary content travel inside SQL text. The first byte is an
 * offset subtracted from every content byte, and a result of 00, 01 or 27 is written as 01
 * followed by 01, 02 or 03. Encode and Decode each work on a fresh blob, so a round trip passes
 * through the text alone. Input that cannot be decoded or held is expected to end in a
 * CppSQLite3Exception.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "util/CppSQLite3Blob.h"
#include "util/CppSQLite3Exception.h"

namespace {

// Appending value by value keeps a 00 in the string; building it from a plain literal would stop
// there.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

std::string Encode(const std::string& binary) {
  CppSQLite3Blob blob;
  blob.SetBinary(binary.data(), static_cast<int>(binary.size()));
  return std::string(blob.GetEncoded());
}

std::string Decode(const std::string& text) {
  CppSQLite3Blob blob;
  blob.SetEncoded(text);
  // This is the decoded length, not that of the text; when it is 0 the pointer is not read.
  const int length = blob.GetBinaryLength();
  const unsigned char* bytes = blob.GetBinary();
  return length == 0 ? std::string() : std::string(reinterpret_cast<const char*>(bytes), length);
}

TEST(SqlBlobTest, EncodesToTheStoredTextAndBack) {
  struct Case {
    std::string binary;
    std::string text;
  };
  const Case cases[] = {
      {"", "x"},
      // Offset 1 would escape the 01; offset 2 is the first whose three escaped values all are absent.
      {Bytes({0x00, 0x01, 0x27}), Bytes({0x02, 0xFE, 0xFF, 0x25})},
      {Bytes({0x01, 0x02, 0x28}), Bytes({0x03, 0xFE, 0xFF, 0x25})},
      // The offset byte itself may be 01: it is never read as an escape.
      {"A", Bytes({0x01, 0x40})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Encode(c.binary), c.text);
    EXPECT_EQ(Decode(c.text), c.binary);
  }
}

TEST(SqlBlobTest, EveryByteValueOnceNeedsThreeEscapesAndKeepsTheLowestOffset) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string text = Encode(all);
  // Every offset escapes three values; the first (1) is kept, escaping 00, 01 and 40 (01 01, 01 02, 01 03).
  EXPECT_EQ(text.size(), 1u + 256u + 3u);
  EXPECT_EQ(text.substr(0, 4), Bytes({0x01, 0xFF, 0x01, 0x01}));
  EXPECT_EQ(text.substr(4, 2), Bytes({0x01, 0x02}));
  // Byte 28 lands at index 43: one offset byte, 40 bytes before it and two extra escape bytes. 28
  // less 01 is 27, hence 01 03.
  EXPECT_EQ(text.substr(43, 2), Bytes({0x01, 0x03}));
  EXPECT_EQ(Decode(text), all);
}

TEST(SqlBlobTest, TextFormHoldsNeitherNulNorApostropheAndFitsItsBuffer) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int size : {1, 2, 39, 254, 255, 4096, 100000}) {
    std::string binary(static_cast<size_t>(size), '\0');
    for (char& c : binary) c = static_cast<char>(random());
    const std::string text = Encode(binary);
    EXPECT_EQ(text.find('\0'), std::string::npos) << size;
    EXPECT_EQ(text.find('\''), std::string::npos) << size;
    // Strictly less: the buffer must have at least one byte to spare beyond the text.
    EXPECT_LT(text.size(), static_cast<size_t>(CppSQLite3Blob::EncodedBufferLength(size))) << size;
    EXPECT_EQ(Decode(text), binary) << size;
  }
}

TEST(SqlBlobTest, TextThatIsNoTextFormIsRefused) {
  // In turn: no offset byte, an escape followed by 04, an escape cut off by the end, and an escape
  // followed by 00 after one good byte.
  for (const std::string& text : {std::string(), Bytes({0x05, 0x01, 0x04}), Bytes({0x05, 0x01}),
                                  Bytes({0x05, 0x41, 0x01, 0x00, 0x02})}) {
    CppSQLite3Blob blob;
    blob.SetEncoded(text);
    try {
      blob.GetBinary();
      ADD_FAILURE() << "decoded " << text.size() << " bytes";
    } catch (const CppSQLite3Exception& e) {
      EXPECT_EQ(e.ErrorCode(), 1000);
      EXPECT_EQ(e.ErrorMessage(), "CPPSQLITE_ERROR[1000]: Cannot decode binary");
    }
    EXPECT_EQ(blob.GetBinaryLength(), 0) << "nothing half-decoded is left";
  }
}

TEST(SqlBlobTest, SizesThatCannotBeHeldAreRefused) {
  // The second length is only 647 below the largest 32-bit int, so it is refused for its size, not
  // its sign.
  for (int length : {-1, 2147483000}) {
    CppSQLite3Blob blob;
    try {
      blob.AllocBuffer(length);
      ADD_FAILURE() << length;
    } catch (const CppSQLite3Exception& e) {
      EXPECT_EQ(e.ErrorMessage(), "CPPSQLITE_ERROR[1000]: Cannot allocate memory");
    }
  }
}

}  // namespace
