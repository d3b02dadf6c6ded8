/*
 * Covers the text form in which drawing tools are kept per symbol: a bracketed key opens a
 * section, "|" separates its records and ":" the fields of a record. Single records are formatted
 * and parsed first, then whole sections are found by key, and merging swaps one section while the
 * others stay. Parsing tolerates missing or unreadable plain fields but throws on an incomplete
 * style field, and what it had stored by then remains. The last test runs the whole path from a
 * list to text and back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/SSSymbolFile.h"

namespace {

// The three points of an untouched record: "#" joins the four parts of a point, ";" joins the
// points, and the third part is written with six decimals.
const std::string kDefaultPoints = "0#0#0.000000#0;0#0#0.000000#0;0#0#0.000000#0";

ToolData Line(const std::string& area, int type = 1) {
  ToolData data;
  data.nType = type;
  data.strAreaKey = area;
  data.nFreq = 8;
  data.bNormKey = true;
  data.points[0] = {20240305, 930, 1045.5, 17};
  data.points[1] = {20240306, 1330, -2.25, 18};
  data.nSpare = 4;
  // Colours are written in decimal, so 0x00FF00 appears as 65280 and 0x0000FF as 255.
  data.line = {2, 3, 0x00FF00, 0x0000FF};
  return data;
}

ToolData Comment(const std::string& text) {
  ToolData data;
  data.nType = kToolTypeComment;
  data.strAreaKey = "1";
  data.points[2] = {20240101, 0, 99.0, -1};
  // For this type the last field holds the text style instead of the line style, with "?" between
  // its parts.
  data.text = {5, 2, 0x123456, text, 14};
  return data;
}

TEST(SSSymbolFileTest, RecordsAreWrittenAsSevenFields) {
  struct Case {
    ToolData data;
    std::string text;
  };
  // The note is written in Base64, "a:b|c" as "YTpifGM=", so separators typed into it cannot split
  // the record. The symbol key passed to the formatter does not show up in the text.
  const Case cases[] = {
      {ToolData{}, "0::0:0:" + kDefaultPoints + ":-1:0#1#-1#-1"},
      {Line("1,8,0"),
       "1:1,8,0:8:1:20240305#930#1045.500000#17;20240306#1330#-2.250000#18;0#0#0.000000#0:4:2#3#65280#255"},
      {Comment("a:b|c"), "19:1:0:0:0#0#0.000000#0;0#0#0.000000#0;20240101#0#99.000000#-1:-1:5?2?1193046?YTpifGM=?14"},
  };
  for (const Case& c : cases) EXPECT_EQ(CSSSymbolFile::FormatToolRecord("2330.TW", c.data), c.text);
}

TEST(SSSymbolFileTest, RecordsReadBackAsTheyWereWritten) {
  for (const ToolData& data : {Line("1"), Line("2,5", 12), Comment("a:b|c[]?#;"), Comment("註解\n第二行")}) {
    ToolData read;
    CSSSymbolFile::ParseToolRecord("k", CSSSymbolFile::FormatToolRecord("k", data), read);
    EXPECT_EQ(read, data) << CSSSymbolFile::FormatToolRecord("k", data);
  }
}

TEST(SSSymbolFileTest, FieldsTheTextLacksOrCannotReadKeepTheirValues) {
  // Builds the expected record from a default one.
  struct Case {
    std::string text;
    void (*expect)(ToolData&);
  };
  const Case cases[] = {
      {"5:k:3:1:" + kDefaultPoints,
       [](ToolData& d) {
         d.nType = 5;
         d.strAreaKey = "k";
         d.nFreq = 3;
         d.bNormKey = true;
       }},
      {"7", [](ToolData& d) { d.nType = 7; }},
      {"2:k:x:7:1#2#3.5;0#0#0.000000;4#4:abc:0#1#-1#-1",
       [](ToolData& d) {
         d.nType = 2;
         d.strAreaKey = "k";
         // A non-zero number counts as true, here 7.
         d.bNormKey = true;
         // Three values: the bar index is -1 for a placed point, else 0; two values leave the point alone.
         d.points[0] = {1, 2, 3.5, -1};
         d.points[1] = {0, 0, 0.0, 0};
         // The unreadable "abc" is stored as 0 and replaces the default of -1; only an absent
         // field leaves the default in place.
         d.nSpare = 0;
       }},
      // Empty pieces are skipped, so the fields after one move up.
      {"2::k:0:1:1#2#3#4:9",
       [](ToolData& d) {
         d.nType = 2;
         d.strAreaKey = "k";
         d.bNormKey = true;
         d.points[0] = {1, 2, 3.0, 4};
         d.nSpare = 9;
       }},
      {"3:k:99999999999:-99999999999:1#2#3#1e300:-4:1#2#-1#4294967295",
       [](ToolData& d) {
         d.nType = 3;
         d.strAreaKey = "k";
         // An integer beyond the range of int is held at its limit instead of wrapping around.
         d.nFreq = INT_MAX;
         d.bNormKey = true;
         // The bar index 1e300 ends as INT_MIN, not at the upper limit as the whole number above
         // does.
         d.points[0] = {1, 2, 3.0, INT_MIN};
         d.nSpare = -4;
         // A colour of -1 reads as the default colour, and 4294967295 is held at 0x7FFFFFFF.
         d.line = {1, 2, kToolDefaultColor, 0x7FFFFFFF};
       }},
  };
  for (const Case& c : cases) {
    ToolData expected;
    c.expect(expected);
    ToolData read;
    CSSSymbolFile::ParseToolRecord("k", c.text, read);
    EXPECT_EQ(read, expected) << c.text;
  }
}

TEST(SSSymbolFileTest, AShortStyleFieldThrowsAfterStoringWhatItHas) {
  struct Case {
    std::string text;
    void (*expect)(ToolData&);
  };
  const Case cases[] = {
      {"4:k:0:0:" + kDefaultPoints + ":-1:6#7",
       [](ToolData& d) {
         d.nType = 4;
         // Two of the four parts are present, and both are stored before the exception.
         d.line.nStyle = 6;
         d.line.nWidth = 7;
       }},
      {"19:k:0:0:" + kDefaultPoints + ":-1:1?2?3??12",  // an empty note is a missing part
       [](ToolData& d) {
         d.nType = 19;
         d.text.nFlags = 1;
         d.text.nAlign = 2;
         d.text.crText = 3;
         d.text.strText = "";
         // The size behind the gap is still stored before the exception.
         d.text.nSize = 12;
       }},
  };
  for (const Case& c : cases) {
    ToolData expected;
    expected.strAreaKey = "k";
    c.expect(expected);
    ToolData read;
    EXPECT_THROW(CSSSymbolFile::ParseToolRecord("k", c.text, read), std::invalid_argument) << c.text;
    EXPECT_EQ(read, expected) << c.text;
  }
}

TEST(SSSymbolFileTest, ASectionIsFoundByItsBracketedKey) {
  const std::string a = CSSSymbolFile::FormatToolRecord("", Line("a"));
  const std::string b = CSSSymbolFile::FormatToolRecord("", Line("b", 2));
  // The helper sets the area key to "1" whatever the note says, so this record appears as "1" in
  // the expected lists.
  const std::string c = CSSSymbolFile::FormatToolRecord("", Comment("c"));
  struct Case {
    std::string key;
    std::string text;
    std::vector<std::string> areas;  // area keys of the records read, in order
  };
  const Case cases[] = {
      {"A", "[AB]" + a + "[A]" + b + "|" + c, {"b", "1"}},
      {"B", "[A]" + a + "|" + b + "[B]" + c, {"1"}},
      {"B", "[A]B" + a, {}},
      {"A", "[A]||" + a + "||" + b + "|", {"a", "b"}},
      {"C", "[A]" + a, {}},
      {"A", "", {}},
      {"A", "[A][A]" + a, {}},  // the first section of a key is its only one
  };
  for (const Case& cs : cases) {
    // The list starts with one element, which has to stay in front; the loop below therefore
    // begins at 1.
    std::vector<ToolData> list(1);  // records are appended
    CSSSymbolFile::ParseToolSection(cs.key, cs.text, list);
    std::vector<std::string> areas;
    for (size_t i = 1; i < list.size(); ++i) areas.push_back(list[i].strAreaKey);
    EXPECT_EQ(areas, cs.areas) << cs.key << " in " << cs.text;
  }
  std::vector<ToolData> list;
  EXPECT_THROW(CSSSymbolFile::ParseToolSection("A", "[A]" + a + "|1:k:0:0:0#0#0:-1:0", list), std::invalid_argument);
  EXPECT_EQ(list.size(), 1u) << "the records before the malformed one stay appended";
}

TEST(SSSymbolFileTest, MergingReplacesAddsOrRemovesOneSection) {
  struct Case {
    std::string key, text, records, merged;
  };
  // A key without a section gets one at the end, and empty records remove the section together
  // with its heading. Where a key occurs twice only the first section is touched: "[K]a[K]b"
  // merged with nothing leaves "[K]b".
  const Case cases[] = {
      {"K", "", "r", "[K]r"},
      {"K", "", "", ""},
      {"K", "[A]a", "r", "[A]a[K]r"},
      {"K", "[A]a[K]old|older[B]b", "r", "[A]a[K]r[B]b"},
      {"K", "[A]a[K]old[B]b", "", "[A]a[B]b"},
      {"K", "[K]old", "", ""},
      {"K", "[A]a[K]old", "", "[A]a"},
      // The key inside another key or a record is not its section.
      {"A", "[AB]x[A]y[C]z", "r", "[AB]x[A]r[C]z"},
      {"A", "[B]xA|yA", "r", "[B]xA|yA[A]r"},
      {"K", "[A]a", "", "[A]a"},
      {"K", "[K]a[K]b", "", "[K]b"},
      {"K", "[K]a[K]b", "r", "[K]r[K]b"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CSSSymbolFile::MergeToolSection(c.key, c.text, c.records), c.merged) << c.key << " in " << c.text;
}

TEST(SSSymbolFileTest, AListJoinedAndMergedReadsBackWhole) {
  const std::vector<ToolData> list = {Line("1"), Comment("note|with:marks"), Line("3,1", 7)};
  const std::string records = CSSSymbolFile::JoinToolRecords("2330.TW", list);
  // Three records need two separators; the "|" inside the note is encoded and does not add a
  // third.
  EXPECT_EQ(std::count(records.begin(), records.end(), '|'), 2);
  // The other symbol's section holds the same records, so reading past the right heading would
  // return them twice.
  const std::string text = CSSSymbolFile::MergeToolSection("2330.TW", "[2317.TW]" + records, records);
  std::vector<ToolData> read;
  CSSSymbolFile::ParseToolSection("2330.TW", text, read);
  EXPECT_EQ(read, list);
  // An empty list gives empty text, which as input to a merge means removing the section.
  EXPECT_EQ(CSSSymbolFile::JoinToolRecords("k", {}), "");
}

}  // namespace
