/*
 * Checks how quote rows are sorted, put back in list order and restored from a saved order. Each
 * test builds rows carrying a list position, an entry number and sort keys, then compares the
 * result as a string of names or row for row with a plain stable sort. SortRanges works between
 * the headings as they stand at that moment, so the tests first bring the rows into natural order
 * with RestoreNaturalOrder, unless the list is already in it. SortFromNaturalOrder is held to the
 * same result in a single call.
 */
#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quote/QuoteRowOrder.h"

namespace {

// Rows in list order: symbols with their prices; a name starting with '#' is a heading.
std::vector<QuoteRow> OrderRows(const std::vector<std::pair<std::string, double>>& items) {
  // Position counts every row, headings included, while symbols and headings each have their own
  // entry count. For a, #H, b the positions are 0, 1, 2 and the symbol entries 0 and 1.
  std::vector<QuoteRow> rows;
  int entry = 0;
  int heading = 0;
  for (const auto& [name, key] : items) {
    QuoteRow row;
    row.position = static_cast<int>(rows.size());
    row.name = name;
    if (name[0] == '#') {
      // The count is raised before it is used, so the first heading gets one whole
      // kSubTitleEntryBase and cannot share entry 0 with the first symbol.
      row.entry = kSubTitleEntryBase * ++heading;
    } else {
      row.entry = entry++;
      row.sortKey = key;
      row.textKey = name;
    }
    rows.push_back(row);
  }
  return rows;
}

std::string Names(const std::vector<QuoteRow>& rows) {
  std::string text;
  for (const QuoteRow& row : rows) text += (text.empty() ? "" : ",") + row.name;
  return text;
}

TEST(QuoteRowOrderTest, HeaderClicksCycleDescendingAscendingOff) {
  struct Row {
    int field, dir, clicked, next;
  };
  // Direction 1 is descending, 2 ascending and 0 off. A click on another column starts at
  // descending whatever the old direction was: sorted by 48 ascending, a click on 51 gives 1.
  const Row kRows[] = {{-1, 0, 48, 1}, {48, 1, 48, 2}, {48, 2, 48, 0}, {48, 1, 51, 1}, {48, 2, 51, 1}};
  for (const Row& row : kRows)
    EXPECT_EQ(QuoteRowOrder::NextSortDir(row.field, row.dir, row.clicked), row.next) << row.field << "/" << row.dir;
}

TEST(QuoteRowOrderTest, RangesBetweenHeadingsSortByThemselves) {
  constexpr double kNone = kNoSortValue;
  const auto list = OrderRows({{"a", 3}, {"b", kNone}, {"c", 5}, {"#H", 0}, {"d", 1}, {"e", 9}, {"f", 1}});
  struct Row {
    bool byPosition;  // headings shown with partial sort
    int direction;
    const char* order;
  };
  // Descending by position, the first range 3, none, 5 becomes c, a, b, and in the second e leads
  // while d and f, both 1, keep their list order. A missing value ranks below every number, so it
  // is last descending and first ascending.
  const Row kRows[] = {
      {true, QuoteRowOrder::kSortDescending, "c,a,b,#H,e,d,f"},
      {true, QuoteRowOrder::kSortAscending, "b,a,c,#H,d,f,e"},  // no value first; equal keys keep their order
      {false, QuoteRowOrder::kSortAscending, "b,d,f,a,c,e,#H"},  // one range: headings go behind the symbols
      {false, QuoteRowOrder::kSortDescending, "e,c,a,d,f,b,#H"},
  };
  for (const Row& row : kRows) {
    std::vector<QuoteRow> rows = list;
    // The flag decides where the headings stand before the sort: in their list places, splitting
    // the rows into ranges, or behind all symbols because their entries are larger.
    QuoteRowOrder::RestoreNaturalOrder(rows, row.byPosition);
    QuoteRowOrder::SortRanges(rows, static_cast<int>(rows.size()), row.direction, false);
    EXPECT_EQ(Names(rows), row.order) << row.byPosition << "/" << row.direction;
    // Positions are unique, so ordering by them recovers the list from any sorted state, also
    // after a sort that moved the heading to the end.
    QuoteRowOrder::RestoreNaturalOrder(rows, true);
    EXPECT_EQ(Names(rows), "a,b,c,#H,d,e,f") << "the natural order comes back";
  }
  // All numeric keys are 0 here, so only the text keys can bring about this order.
  std::vector<QuoteRow> byText = OrderRows({{"beta", 0}, {"Alpha", 0}, {"gamma", 0}});
  QuoteRowOrder::SortRanges(byText, 3, QuoteRowOrder::kSortAscending, true);
  EXPECT_EQ(Names(byText), "Alpha,beta,gamma") << "text keys compare without case";
  EXPECT_TRUE(QuoteRowOrder::IsTextKeyField(2));
  EXPECT_TRUE(QuoteRowOrder::IsTextKeyField(kQuoteFieldAlert));
  EXPECT_FALSE(QuoteRowOrder::IsTextKeyField(48));
}

// The order as a plain stable sort of whole rows gives it, range by range between headings: what the table's
// sort must match row for row.
std::vector<QuoteRow> ReferenceOrder(std::vector<QuoteRow> rows, bool byPosition, int direction, bool textKeys) {
  std::stable_sort(rows.begin(), rows.end(), [byPosition](const QuoteRow& a, const QuoteRow& b) {
    return byPosition ? a.position < b.position : a.entry < b.entry;
  });
  const bool descending = direction == QuoteRowOrder::kSortDescending;
  auto lower = [](std::string text) {
    // The cast is needed because std::tolower is undefined for a negative char value.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  // Descending swaps the comparison instead of reversing the sorted result. Reversing would also
  // turn tied rows around, while here they keep their natural order in both directions.
  auto less = [&](const QuoteRow& a, const QuoteRow& b) {
    if (textKeys) return descending ? lower(a.textKey) > lower(b.textKey) : lower(a.textKey) < lower(b.textKey);
    return descending ? a.sortKey > b.sortKey : a.sortKey < b.sortKey;
  };
  auto start = rows.begin();
  // The loop goes on to the end iterator, because the last range has no heading to close it. The
  // end is tested before the row is looked at, and the next range starts one past the heading, so
  // headings never move.
  for (auto it = rows.begin();; ++it) {
    if (it != rows.end() && !it->IsSubTitle()) continue;
    std::stable_sort(start, it, less);
    if (it == rows.end()) break;
    start = it + 1;
  }
  return rows;
}

TEST(QuoteRowOrderTest, ALongListSortsAsAStableSortOfItsRowsWithTiesAndRowsWithoutValue) {
  // Few distinct keys, so most rows tie; a tenth of the rows have no value; text keys differ in case only.
  const double kKeys[] = {kNoSortValue, 10.5, 10.5, 11, 9.25, 0, -3, 11};
  const char* const kTexts[] = {"--", "abc", "ABC", "Abd", "b", "", "abc"};
  // A fixed seed makes the drawn keys repeatable, so a failure can be run again.
  std::mt19937 random(49);
  struct Case {
    int rows;
    int headingEvery;  // 0: no headings
    bool byPosition;
  };
  // Besides the long lists there are two edge cases: a list of only two rows, and one with a
  // heading at every row, where all the ranges are empty.
  const Case kCases[] = {{1000, 0, false}, {1000, 97, true}, {1000, 97, false}, {2, 0, false}, {3, 1, true}};
  for (const Case& c : kCases) {
    std::vector<QuoteRow> list;
    int entry = 0;
    for (int i = 0; i < c.rows; ++i) {
      QuoteRow row;
      row.position = i;
      // With a heading every 97 rows the first is at i = 96 and the tenth at 969, so the last
      // range is a short one of 30 rows.
      if (c.headingEvery > 0 && i % c.headingEvery == c.headingEvery - 1) {
        row.entry = kSubTitleEntryBase * (i / c.headingEvery + 1);
        row.name = "#" + std::to_string(i);
      } else {
        row.entry = entry++;
        row.name = std::to_string(row.entry);
        row.sortKey = kKeys[random() % std::size(kKeys)];
        row.textKey = kTexts[random() % std::size(kTexts)];
      }
      list.push_back(row);
    }
    // The rows come in some earlier sorted order, as a re-sort finds them.
    std::shuffle(list.begin(), list.end(), random);
    for (int direction : {QuoteRowOrder::kSortDescending, QuoteRowOrder::kSortAscending}) {
      for (bool textKeys : {false, true}) {
        std::vector<QuoteRow> rows = list;
        QuoteRowOrder::RestoreNaturalOrder(rows, c.byPosition);
        QuoteRowOrder::SortRanges(rows, static_cast<int>(rows.size()), direction, textKeys);
        const std::vector<QuoteRow> expected = ReferenceOrder(list, c.byPosition, direction, textKeys);
        // Whole rows are compared, not just keys, so two tied rows in the wrong order also fail.
        EXPECT_EQ(rows, expected) << c.rows << " rows, headings every " << c.headingEvery << ", direction "
                                  << direction << (textKeys ? ", text keys" : ", numeric keys");
        // This starts from the shuffled list, without RestoreNaturalOrder, since the call has to
        // cover both steps.
        std::vector<QuoteRow> once = list;
        QuoteRowOrder::SortFromNaturalOrder(once, c.byPosition, direction, textKeys);
        EXPECT_EQ(once, expected) << "in one move: " << c.rows << " rows, headings every " << c.headingEvery
                                  << ", direction " << direction;
      }
    }
    std::vector<QuoteRow> natural = list;
    QuoteRowOrder::RestoreNaturalOrder(natural, true);
    for (size_t i = 0; i < natural.size(); ++i) ASSERT_EQ(natural[i].position, static_cast<int>(i));
  }
}

TEST(QuoteRowOrderTest, ASavedOrderIsTakenOnlyWhenItReordersTheRowsOwnPairs) {
  // The positions are 0 to 3. Row a has entry 0, b has 1 and c has 2, with the heading between a
  // and b.
  const auto list = OrderRows({{"a", 1}, {"#H", 0}, {"b", 2}, {"c", 3}});
  std::vector<QuoteRow> sorted = list;
  // The range before the heading holds only a, so the sort just swaps b and c. The saved positions
  // are therefore 0, 1, 3, 2.
  QuoteRowOrder::SortRanges(sorted, 4, QuoteRowOrder::kSortDescending, false);
  std::vector<UINT> positions, entries;
  QuoteRowOrder::SaveRowOrder(sorted, positions, entries);
  struct Row {
    const char* what;
    std::vector<UINT> positions;
    std::vector<UINT> entries;
    bool taken;
    const char* order;
  };
  // A saved order is refused as a whole and leaves the rows as they were. Position and entry must
  // match the same row: in the fourth case each position exists, but a has entry 0, not 1. In the
  // last case every pair exists, yet b comes twice and c would be lost.
  const Row kRows[] = {
      {"its own saved order", positions, entries, true, "a,#H,c,b"},
      {"another size", {0, 1, 2}, {0, 10000, 1}, false, "a,#H,b,c"},
      {"a row past the list", {0, 1, 3, 9}, {0, 10000, 2, 7}, false, "a,#H,b,c"},
      {"a pair no row has", {0, 1, 2, 3}, {1, 10000, 0, 2}, false, "a,#H,b,c"},
      {"a repeated pair", {0, 1, 2, 2}, {0, 10000, 1, 1}, false, "a,#H,b,c"},
  };
  for (const Row& row : kRows) {
    std::vector<QuoteRow> rows = list;
    EXPECT_EQ(QuoteRowOrder::ApplySavedRowOrder(rows, row.positions, row.entries), row.taken) << row.what;
    EXPECT_EQ(Names(rows), row.order) << row.what;
    // Texts travel with their rows: a heading keeps its name, a symbol row its symbol.
    for (const QuoteRow& moved : rows) EXPECT_EQ(moved.IsSubTitle(), moved.name[0] == '#') << row.what;
  }
}

}  // namespace
