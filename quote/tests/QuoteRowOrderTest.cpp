#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quote/QuoteRowOrder.h"

namespace {

// Rows in list order: symbols with their prices; a name starting with '#' is a heading.
std::vector<QuoteRow> OrderRows(const std::vector<std::pair<std::string, double>>& items) {
  std::vector<QuoteRow> rows;
  int entry = 0;
  int heading = 0;
  for (const auto& [name, key] : items) {
    QuoteRow row;
    row.position = static_cast<int>(rows.size());
    row.name = name;
    if (name[0] == '#') {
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
  const Row kRows[] = {
      {true, QuoteRowOrder::kSortDescending, "c,a,b,#H,e,d,f"},
      {true, QuoteRowOrder::kSortAscending, "b,a,c,#H,d,f,e"},  // no value first; equal keys keep their order
      {false, QuoteRowOrder::kSortAscending, "b,d,f,a,c,e,#H"},  // one range: headings go behind the symbols
      {false, QuoteRowOrder::kSortDescending, "e,c,a,d,f,b,#H"},
  };
  for (const Row& row : kRows) {
    std::vector<QuoteRow> rows = list;
    QuoteRowOrder::RestoreNaturalOrder(rows, row.byPosition);
    QuoteRowOrder::SortRanges(rows, static_cast<int>(rows.size()), row.direction, false);
    EXPECT_EQ(Names(rows), row.order) << row.byPosition << "/" << row.direction;
    QuoteRowOrder::RestoreNaturalOrder(rows, true);
    EXPECT_EQ(Names(rows), "a,b,c,#H,d,e,f") << "the natural order comes back";
  }
  std::vector<QuoteRow> byText = OrderRows({{"beta", 0}, {"Alpha", 0}, {"gamma", 0}});
  QuoteRowOrder::SortRanges(byText, 3, QuoteRowOrder::kSortAscending, true);
  EXPECT_EQ(Names(byText), "Alpha,beta,gamma") << "text keys compare without case";
  EXPECT_TRUE(QuoteRowOrder::IsTextKeyField(2));
  EXPECT_TRUE(QuoteRowOrder::IsTextKeyField(kQuoteFieldAlert));
  EXPECT_FALSE(QuoteRowOrder::IsTextKeyField(48));
}

TEST(QuoteRowOrderTest, ASavedOrderIsTakenOnlyWhenItReordersTheRowsOwnPairs) {
  const auto list = OrderRows({{"a", 1}, {"#H", 0}, {"b", 2}, {"c", 3}});
  std::vector<QuoteRow> sorted = list;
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
