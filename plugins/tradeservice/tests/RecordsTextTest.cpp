// The records text's piece writer: every value comes out whole with the five reserved characters as entities,
// whatever its length, wherever its reserved characters stand, wherever the window's end falls, and however
// close to the end of readable memory the value lies.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plugins/tradeservice/RecordsText.h"
#include "plugins/tradeservice/XmlDoc.h"
#include "plugins/tradeservice/tests/TestSupport.h"

namespace records_text_test {
namespace {

std::string ExpectedPiece(int n, const std::string& value) {
  std::string piece = "F" + std::to_string(n) + "='";
  AppendXmlEscaped(piece, std::string_view(value));
  return piece + "' ";
}

// Values of every length up to a few blocks, plain and with reserved or non-ASCII characters at the positions
// where a block of bytes ends and the next begins.
std::vector<std::string> PieceValues() {
  std::vector<std::string> values;
  for (size_t length = 0; length <= 40; ++length) {
    std::string plain;
    for (size_t i = 0; i < length; ++i) plain += static_cast<char>('a' + i % 26);
    values.push_back(plain);
    for (const size_t at : {size_t{0}, size_t{7}, size_t{14}, size_t{15}, size_t{16}, size_t{17}, size_t{31}, length - 1}) {
      if (at >= length) continue;
      for (const char special : {'&', '<', '>', '\'', '"'}) {
        std::string v = plain;
        v[at] = special;
        values.push_back(v);
      }
    }
  }
  values.push_back("&&&&&&&&&&&&&&&&&&&&<<<<>>>>''''\"\"\"\"");
  values.push_back("\xe5\x8f\xb0\xe7\x81\xa3 ok & done \xe8\x82\xa1\xe7\xa5\xa8 <tag>");
  values.push_back(std::string(3000, 'w') + "&" + std::string(5000, 'x') + "'");
  std::string scattered;
  for (int i = 0; i < 20000; ++i) scattered += i % 37 == 0 ? '<' : static_cast<char>('0' + i % 10);
  values.push_back(scattered);
  return values;
}

TEST(RecordsTextTest, EachPieceIsItsValueEscapedWholeWhereverTheWindowEnds) {
  const std::vector<std::string> values = PieceValues();
  // The pieces follow one another, so the window's end falls at every place of some piece; a leading text of
  // each length from 0 to 63 shifts the pieces against it once more.
  for (size_t lead = 0; lead < 64; ++lead) {
    CRecordsText text;
    std::string expected(lead, '.');
    text.Append(expected);
    int n = 0;
    for (const std::string& value : values) {
      const int field = n++ % 120;
      ASSERT_EQ(text.AppendPiece(field, value.c_str()), value.size()) << "lead " << lead << " value " << value;
      expected += ExpectedPiece(field, value);
    }
    ASSERT_EQ(text.Size(), expected.size()) << "lead " << lead;
    ASSERT_EQ(text.Take(), expected) << "lead " << lead;
  }
}

// A value whose end is the last byte before memory that cannot be read: the writer reads nothing past it.
TEST(RecordsTextTest, AValueEndingAtTheLastReadableByteIsReadNoFurther) {
  PageEdge edge;
  ASSERT_TRUE(edge.Ready());
  CRecordsText text;
  std::string expected;
  for (size_t length = 0; length <= 40; ++length) {
    for (const bool withEntity : {false, true}) {
      char* value = edge.End() - length - 1;
      for (size_t i = 0; i < length; ++i) value[i] = static_cast<char>('A' + i % 26);
      if (withEntity && length > 0) value[length / 2] = '&';
      value[length] = '\0';
      EXPECT_EQ(text.AppendPiece(static_cast<int>(length), value), length);
      expected += ExpectedPiece(static_cast<int>(length), value);
    }
  }
  EXPECT_EQ(text.Take(), expected);
}

}  // namespace
}  // namespace records_text_test
