/*
 * Runs the splitting, parameter and text helpers, and the FreqIterator walk, against tables that
 * pair an input with its exact result. SCOPED_TRACE names the row when a check fails. Outputs
 * start with stale content, so a helper that appends to its output, or writes to it on failure,
 * shows up as a mismatch.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/FreqIterator.h"
#include "util/TextSplit.h"

namespace {

using Pieces = std::vector<std::string>;

// An empty piece counts when a separator ends it, but not when the text does. So "a$b$$" keeps a,
// b and the empty piece between the last two separators, and drops what follows the final one.
TEST(TextSplitTest, SplitKeepsOrSkipsEmptyPiecesAndDropsAnEmptyTail) {
  struct Row {
    std::string text;
    char separator;
    Pieces keep, skip;
  };
  const std::vector<Row> rows = {
      {"a,,b,", ',', {"a", "", "b"}, {"a", "b"}},
      {"", ',', {}, {}},
      {",", ',', {""}, {}},
      {"one", ',', {"one"}, {"one"}},
      {",x,,y", ',', {"", "x", "", "y"}, {"x", "y"}},
      {"a$b$$", '$', {"a", "b", ""}, {"a", "b"}},
      {"台灣,積電", ',', {"台灣", "積電"}, {"台灣", "積電"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Pieces out = {"stale"};
    SplitString(r.text, out, r.separator, FALSE);
    EXPECT_EQ(out, r.keep);
    // The output is not reset here: each call must replace what the previous one left.
    SplitStringKeepEmpty(r.text, out, r.separator);
    EXPECT_EQ(out, r.keep);
    SplitString(r.text, out, r.separator, TRUE);
    EXPECT_EQ(out, r.skip);
    out = {"stale"};
    SplitToVector(r.text, out, r.separator, TRUE);
    EXPECT_EQ(out, r.skip);
  }
  std::vector<unsigned> numbers = {9};
  // The empty piece is skipped while x7, which is no number, still takes a place as 0. With
  // skipping off, the empty piece in "3,,4" becomes 0 as well.
  SplitToUIntArray("2,1,,0,x7,15", numbers, ',', TRUE);
  EXPECT_EQ(numbers, (std::vector<unsigned>{2, 1, 0, 0, 15}));
  SplitToUIntArray("3,,4", numbers, ',', FALSE);
  EXPECT_EQ(numbers, (std::vector<unsigned>{3, 0, 4}));
}

// A missing key, an empty text or an empty key gives FALSE and leaves the output as it was.
TEST(TextSplitTest, ExtractParamTakesTheKeyedPieceWithoutTheKey) {
  struct Row {
    std::string text, key;
    char end;
    BOOL found;
    std::string value;
  };
  // In the fourth row the piece up to & is "a=b=a=c"; removing both "a=" leaves "b=c".
  const std::vector<Row> rows = {
      {"id=2330;ex=TW;", "ex=", ';', TRUE, "TW"},
      {"id=2330;ex=TW", "id=", ';', TRUE, "2330"},
      {"id=2330;ex=TW", "ex=", ';', TRUE, "TW"},  // no end character: to the end
      {"a=b=a=c&x", "a=", '&', TRUE, "b=c"},        // every occurrence of the key goes
      {"id=2330", "ex=", ';', FALSE, "untouched"},
      {"", "ex=", ';', FALSE, "untouched"},
      {"ex=1", "", ';', FALSE, "untouched"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text + " / " + r.key);
    std::string out = "untouched";
    EXPECT_EQ(ExtractParam(r.text, r.key, r.end, out), r.found);
    EXPECT_EQ(out, r.value);
  }
}

// The length limit belongs to file names only: 259 characters pass and 260 fail, while the
// plain-text test accepts both. The empty text is plain but no file name.
TEST(TextSplitTest, TextTests) {
  struct Row {
    std::string text;
    BOOL fileName, plain;
  };
  const std::vector<Row> rows = {
      {"a.txt", FALSE, FALSE}, {"a*b", TRUE, FALSE},        {"Layout1", TRUE, TRUE}, {"", FALSE, TRUE},
      {"a/b", FALSE, FALSE},   {"a\\b", FALSE, FALSE},      {"c:x", FALSE, FALSE},   {"a|b", FALSE, FALSE},
      {"a b", TRUE, FALSE},    {"台積電", TRUE, FALSE},      {"q\"", FALSE, FALSE},   {"<x>", FALSE, FALSE},
      {std::string(259, 'a'), TRUE, TRUE}, {std::string(260, 'a'), FALSE, TRUE},
  };
  for (const Row& r : rows) {
    // Cut short so that the 260-character row does not flood the failure message.
    SCOPED_TRACE(r.text.substr(0, 20));
    EXPECT_EQ(IsValidFileName(r.text), r.fileName);
    EXPECT_EQ(IsPlainAsciiText(r.text), r.plain);
  }
  // The prefix comes first, the text second. An empty prefix matches, and one longer than the text
  // does not.
  EXPECT_TRUE(StartsWithNoCase("http", "HTTP://x"));
  EXPECT_TRUE(StartsWithNoCase("", "x"));
  EXPECT_FALSE(StartsWithNoCase("https", "http"));
  EXPECT_FALSE(StartsWithNoCase("ftp", "http://"));
  EXPECT_EQ(EscapeAmpersands("A&B&&C"), "A&&B&&&&C");
  EXPECT_EQ(EscapeAmpersands("台&積"), "台&&積");
  EXPECT_EQ(EscapeAmpersands("none"), "none");
}

TEST(FreqIteratorTest, WalksTheDisplayOrder) {
  const std::vector<int32_t> order = {1, 2, 18, 3, 4, 5, 17, 6, 19, 7, 20, 21, 22, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  std::vector<int32_t> walked;
  std::vector<int> indexes;
  for (FreqIterator it(1); it != FreqIterator(kFreqEnd); it.Next()) {
    walked.push_back(it.Get().GetId());
    indexes.push_back(it.GetIndex());
    // Bounds the loop, should the walk never reach kFreqEnd.
    ASSERT_LE(walked.size(), order.size());
  }
  EXPECT_EQ(walked, order);
  for (size_t i = 0; i < indexes.size(); ++i) EXPECT_EQ(indexes[i], static_cast<int>(i));
  struct Row {
    int32_t id, next;
    int index;
  };
  // An id outside the order has index kFreqCount, and its next id is kFreqEnd.
  const std::vector<Row> rows = {{16, kFreqEnd, 21}, {21, 22, 11}, {22, 8, 12}, {0, kFreqEnd, kFreqCount},
                                 {23, kFreqEnd, kFreqCount}, {99, kFreqEnd, kFreqCount}, {-1, kFreqEnd, kFreqCount}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    FreqIterator it(r.id);
    EXPECT_EQ(it.GetIndex(), r.index);
    // Next moves the iterator and returns the new id, so the index has to be read before it.
    EXPECT_EQ(it.Next(), r.next);
    EXPECT_EQ(it.GetId(), r.next);
  }
  EXPECT_TRUE(FreqIterator(5) == FreqIterator(5));
  EXPECT_FALSE(FreqIterator(5) != FreqIterator(5));
}

}  // namespace
