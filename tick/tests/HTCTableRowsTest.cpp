// The multi-symbol tick table's rows without the window: the four layouts, the row list's group flags that
// alternate from one group key to the next also across appends, and the scroll position and painted range in
// either order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/StockKey.h"
#include "tick/HTCTableRows.h"

namespace htctablerows_test {

// Each row pins one layout's settings, looked up by type. ColumnField takes a position in the
// column list and returns the field number stored there, so the order of the expected columns
// matters as much as their content.
TEST(HTCTableRowsTest, EachLayoutNamesItsSeriesColumnsAndOrder) {
  const struct {
    int type, series;
    std::vector<int> columns;
    bool orderButton, groups;
    int topLine;
  } cases[] = {
      {1, 53, {1, 49, 101, 50, 102}, false, false, 32},
      {2, 39, {47, 1, 49, 50, 48, 51}, true, false, 0},
      {3, 43, {1, 71, 48, 51}, false, true, 0},
      {4, 42, {47, 1, 48, 51}, true, true, 0},
  };
  for (const auto& c : cases) {
    const HTCTableLayout* layout = CHTCTableRows::FindLayout(c.type);
    // This assertion is fatal because the lines below dereference layout; a missing layout ends
    // the test here instead of crashing it.
    ASSERT_NE(layout, nullptr) << c.type;
    EXPECT_EQ(layout->series, c.series) << c.type;
    EXPECT_EQ(layout->columns, c.columns) << c.type;
    EXPECT_EQ(layout->orderButton, c.orderButton) << c.type;
    EXPECT_EQ(layout->groups, c.groups) << c.type;
    EXPECT_EQ(layout->topLine, c.topLine) << c.type;
    // Newest first only where the order button shows.
    EXPECT_EQ(CHTCTableRows::NewestFirst(layout, true), c.orderButton) << c.type;
    EXPECT_FALSE(CHTCTableRows::NewestFirst(layout, false)) << c.type;
    EXPECT_EQ(CHTCTableRows::ColumnField(layout, 0), c.columns[0]);
    // An index equal to the column count is the first one past the end. It falls back to field 1,
    // as a negative index does, rather than reading outside the list.
    EXPECT_EQ(CHTCTableRows::ColumnField(layout, static_cast<int>(c.columns.size())), 1) << "out of range";
    EXPECT_EQ(CHTCTableRows::ColumnField(layout, -1), 1);
  }
  // 0 and 5 lie directly outside the known types 1 to 4. FindLayout answers them with null, so
  // NewestFirst has to accept a null layout and return false even when newest first is asked for.
  for (int type : {0, 5, -1}) EXPECT_EQ(CHTCTableRows::FindLayout(type), nullptr) << type;
  EXPECT_FALSE(CHTCTableRows::NewestFirst(nullptr, true));
}

// Appends one tick per group key, in list order. Field 1 is the same in all of them, so a
// difference in the resulting flags can only come from the group field.
void AddEntries(CStockKey& key, int series, const std::vector<int>& groupKeys) {
  for (int groupKey : groupKeys) {
    QuoteFields entry;
    entry[1] = QuoteValue{0, "2330.TW", true};
    entry[kTickFieldTradeGroup] = QuoteValue{groupKey, std::to_string(groupKey), true};
    key.AddTick(series, entry);
  }
}

std::vector<int> Flags(const CHTCTableRows& rows) {
  std::vector<int> flags;
  for (size_t i = 0; i < rows.GetRows().size(); ++i) {
    // Each row's index must equal its place in the list, so every call also proves that an append
    // continued the numbering without a gap or a repeat. The check is non-fatal because gtest's
    // fatal assertions need a function returning void.
    EXPECT_EQ(rows.GetRows()[i].index, static_cast<int>(i));
    flags.push_back(rows.GetRows()[i].group);
  }
  return flags;
}

// A flag depends on the row before it, not on the key's value: it flips when the key differs from
// the previous one. Keys 7, 9, 3, 7 therefore give 0, 1, 0, 1, and the last 7 gets 1 although the
// first 7s got 0.
TEST(HTCTableRowsTest, EntriesOfEqualGroupKeyShareAFlagAlsoAcrossAppends) {
  const std::vector<int> keys = {7, 7, 9, 9, 9, 3, 3, 7};
  const std::vector<int> grouped = {0, 0, 1, 1, 1, 0, 0, 1};
  for (int series : {42, 43}) {
    // The splits cover the distinct append cases: 0 starts from an empty list, 1 and 3 cut inside
    // a run of equal keys, 5 and 7 cut exactly where the key changes.
    for (size_t split : {size_t{0}, size_t{1}, size_t{3}, size_t{5}, size_t{7}}) {
      CStockKey key;
      CHTCTableRows rows;
      AddEntries(key, series, std::vector<int>(keys.begin(), keys.begin() + static_cast<long>(split)));
      EXPECT_EQ(rows.Reload(&key, series, false), split > 0);
      AddEntries(key, series, std::vector<int>(keys.begin() + static_cast<long>(split), keys.end()));
      // The second load has to carry on from the last row's key and flag. With split 3 the last
      // loaded row is a 9 with flag 1, so the next 9 must stay at 1 instead of starting again at
      // 0.
      EXPECT_TRUE(rows.Reload(&key, series, false));
      EXPECT_EQ(Flags(rows), grouped) << "series " << series << " split at " << split;
      EXPECT_FALSE(rows.Reload(&key, series, false)) << "nothing new";
      // With the reset argument the list is rebuilt and the result is true even without new ticks.
      // The flags must restart at 0: continuing from the last row, a 7 with flag 1, would give the
      // first 7s a 1.
      EXPECT_TRUE(rows.Reload(&key, series, true));
      EXPECT_EQ(Flags(rows), grouped) << "after a reset";
    }
  }
  // The series without groups keep every flag 0; a series no layout shows is never loaded.
  for (int series : {39, 53}) {
    CStockKey key;
    CHTCTableRows rows;
    AddEntries(key, series, keys);
    EXPECT_TRUE(rows.Reload(&key, series, false));
    EXPECT_EQ(Flags(rows), std::vector<int>(keys.size(), 0)) << series;
  }
  CStockKey key;
  CHTCTableRows rows;
  // Ticks are present under series 40, so the false result comes from the series having no layout
  // and not from a lack of data.
  AddEntries(key, 40, keys);
  EXPECT_FALSE(rows.Reload(&key, 40, false));
  EXPECT_TRUE(rows.GetRows().empty());
  EXPECT_FALSE(rows.Reload(nullptr, 42, false));
}

// The end position is rows minus page, 30 - 10 = 20. The old view counts as at the end when
// position plus page passes the old maximum, which is a last row index: 17 + 10 = 27 > 26 follows,
// 5 + 10 = 15 does not.
TEST(HTCTableRowsTest, TheScrollPositionFollowsTheNewestRowsOnlyWhenTheViewReachedTheEnd) {
  using R = CHTCTableRows::Reason;
  // 30 rows, 10 visible: the end position is 20.
  const struct {
    R reason;
    bool oldValid;
    int oldPosition, oldPage, oldMaximum;
    // For a toggle this is the order after the switch, so the old position belongs to the opposite
    // order. Old position 0 with false was showing the newest rows at the top and moves to 20,
    // where they are now.
    bool newestFirst;
    int position;
  } cases[] = {
      {R::kSymbolChanged, true, 5, 10, 26, false, 20},
      {R::kSymbolChanged, true, 5, 10, 26, true, 0},
      {R::kRedraw, false, 0, 0, 0, false, 20},
      {R::kData, true, 17, 10, 26, false, 20},   // at the end of 27 rows: follows the new ones
      {R::kData, true, 5, 10, 26, false, 5},     // scrolled back: stays
      {R::kData, true, 25, 10, 40, false, 20},   // past the new end: the end
      {R::kSize, false, 5, 10, 26, false, 20},
      {R::kSettingsChanged, false, 5, 10, 26, true, 0},
      {R::kOrderToggled, true, 5, 10, 26, true, 5},
      {R::kOrderToggled, true, 0, 10, 26, false, 20},
      {R::kOrderToggled, true, 17, 10, 26, true, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CHTCTableRows::ChooseScrollPosition(c.reason, c.oldValid, c.oldPosition, c.oldPage, c.oldMaximum, 30,
                                                  10, c.newestFirst),
              c.position)
        << "reason " << c.reason << " from " << c.oldPosition;
  }
  // Fewer rows than a page: never a negative position for the data reasons.
  EXPECT_EQ(CHTCTableRows::ChooseScrollPosition(R::kData, true, 0, 10, 9, 4, 10, false), 0);
}

// Oldest first, the range is position to position + page - 1, cut at the last row: 25 gives 25 to
// 29. Newest first it counts down from rows - 1 - position, so first is larger than last: position
// 0 gives 29 to 20. Position 29 gives the same 9 to 0 as position 20, a full page.
TEST(HTCTableRowsTest, TheVisibleRangeRunsFromTheTopRowInEitherOrder) {
  const struct {
    int rows;
    // Without a needed scroll bar all rows are visible. When one is needed but its state is not
    // valid, the range is -1, -1, the same as for no rows.
    bool needed, valid;
    int position, page;
    bool newestFirst;
    int first, last;
  } cases[] = {
      {0, false, true, 0, 10, false, -1, -1},
      {5, false, true, 0, 10, false, 0, 4},
      {5, false, true, 0, 10, true, 4, 0},
      {30, true, false, 0, 10, false, -1, -1},
      {30, true, true, 20, 10, false, 20, 29},
      {30, true, true, 25, 10, false, 25, 29},
      {30, true, true, 0, 10, true, 29, 20},
      {30, true, true, 20, 10, true, 9, 0},
      {30, true, true, 29, 10, true, 9, 0},
  };
  for (const auto& c : cases) {
    int first = 0, last = 0;
    CHTCTableRows::VisibleRowRange(c.rows, c.needed, c.valid, c.position, c.page, c.newestFirst, first, last);
    EXPECT_EQ(first, c.first) << c.rows << " rows at " << c.position << (c.newestFirst ? " newest first" : "");
    EXPECT_EQ(last, c.last) << c.rows << " rows at " << c.position << (c.newestFirst ? " newest first" : "");
  }
}

TEST(HTCTableRowsTest, ColumnsShrinkOnlyWhenTitlesAndRowsBothChanged) {
  const std::vector<int> stored = {50, 60, 70};
  const std::vector<int> same = stored;
  const std::vector<int> narrower = {40, 40, 40};
  const std::vector<int> mixed = {80, 30, 70};
  const std::vector<int> titlesOnly = {50, 20, 10};
  const std::vector<int> rowsOnly = {10, 60, 70};
  const struct {
    // Pointers, so that a list can be absent; a null list counts as unchanged, like one equal to
    // the stored widths.
    const std::vector<int>* titles;
    const std::vector<int>* rows;
    std::vector<int> widths;
    bool repaint;
  } cases[] = {
      {&same, &same, {50, 60, 70}, false},
      {nullptr, nullptr, {50, 60, 70}, false},
      {&narrower, &same, {50, 60, 70}, false},    // one list narrower: nothing grows
      {&mixed, &same, {80, 60, 70}, true},        // one list changed: only growing
      {&same, nullptr, {50, 60, 70}, false},
      {nullptr, &mixed, {80, 60, 70}, true},
      {&narrower, &mixed, {80, 40, 70}, true},    // both changed: the larger of the two, shrinking
      {&narrower, &narrower, {40, 40, 40}, true},
      // Titles wider in one column and rows in the others, merged as before: nothing moves, nothing repaints.
      {&titlesOnly, &rowsOnly, {50, 60, 70}, false},
  };
  for (const auto& c : cases) {
    // The call updates the widths in place, so each case starts from a fresh copy.
    std::vector<int> widths = stored;
    EXPECT_EQ(CHTCTableRows::MergeColumnWidths(widths, c.titles, c.rows), c.repaint);
    EXPECT_EQ(widths, c.widths);
  }
  // After a reset the stored widths are all 0 and the first measure sets them.
  std::vector<int> reset(3, 0);
  EXPECT_TRUE(CHTCTableRows::MergeColumnWidths(reset, &narrower, &mixed));
  EXPECT_EQ(reset, (std::vector<int>{80, 40, 70}));
}

// The gap is the spare width divided by the spaces between columns. For 600 that is 300 / 2 = 150,
// capped at 70; the table then takes 440 and half of the remaining 160 puts the first column at
// 80.
TEST(HTCTableRowsTest, TheGapSharesTheSpareWidthAndANarrowTableIsCentred) {
  const struct {
    std::vector<int> widths;
    int areaWidth, gap;
    std::vector<int> lefts;
  } cases[] = {
      {{100, 100, 100}, 400, 50, {0, 150, 300}},
      {{100, 100, 100}, 600, 70, {80, 250, 420}},   // the gap at most 70, the rest centres the table
      {{100, 100, 100}, 250, 0, {0, 100, 200}},     // too wide: no gap, no shift
      {{100}, 300, 0, {100}},
  };
  for (const auto& c : cases) {
    // Starting at -1 shows that a gap of 0 was really written by the call.
    int gap = -1;
    EXPECT_EQ(CHTCTableRows::ColumnLefts(c.widths, 0, c.areaWidth, gap), c.lefts) << c.areaWidth;
    EXPECT_EQ(gap, c.gap) << c.areaWidth;
  }
  int gap = 0;
  // The second argument shifts every column, while the third is a width and not a right edge: the
  // gap is still (400 - 300) / 2 = 50.
  EXPECT_EQ(CHTCTableRows::ColumnLefts({100, 100, 100}, 10, 400, gap), (std::vector<int>{10, 160, 310}));
}

// Three new rows make 3 * 18 = 54 pixels. Oldest first, the page moves up by 54 and the strip from
// 180 - 54 = 126 is painted; newest first, it moves down and all 180 pixels are painted.
TEST(HTCTableRowsTest, NewRowsScrollThePageByTheirHeightOnlyWhenTheViewFollowsTheEnd) {
  using P = NewRowsPaint;
  // A page of ten rows of 18 pixels over rows 0 to 19 (last index 19) scrolled to the end at 10.
  const struct {
    const char* what;
    bool needed;
    // The position is the one before the new rows, judged against lastBefore. Nine new rows, 28 -
    // 19, already repaint the row area instead of scrolling.
    int position, page, lastBefore, lastNow;
    bool newestFirst, widths;
    NewRowsPaint plan;
  } cases[] = {
      {"three at the end scroll three rows up", true, 10, 10, 19, 22, false, false, {P::kScroll, 0, -54, 126, 54}},
      {"newest first: down, the page again", true, 0, 10, 19, 22, true, false, {P::kScroll, 0, 54, 0, 180}},
      {"scrolled back: nothing", true, 4, 10, 19, 22, false, false, {}},
      {"newest first scrolled back", true, 4, 10, 19, 22, true, false, {}},
      {"a page of new rows: the row area", true, 10, 10, 19, 28, false, false, {P::kRowArea, 0, 0, 0, 0}},
      {"wider columns: everything", true, 4, 10, 19, 22, false, true, {P::kWholeClient, 0, 0, 0, 0}},
      {"a fresh bar: everything", true, 0, 0, 19, 22, false, false, {P::kWholeClient, 0, 0, 0, 0}},
      {"no new row: the last row", true, 10, 10, 19, 19, false, false, {P::kOneRow, 9, 0, 0, 0}},
      {"no bar: from the old last row", false, 0, 0, 4, 6, false, false, {P::kRowArea, 4, 0, 0, 0}},
      {"no bar newest first: from the top", false, 0, 0, 4, 6, true, false, {P::kRowArea, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CHTCTableRows::PlanNewRows(c.needed, c.position, c.page, c.lastBefore, c.lastNow, 18, c.newestFirst,
                                         c.widths),
              c.plan)
        << c.what;
  }
}

TEST(HTCTableRowsTest, ARowComesIntoViewAtTheTopOrAtThePagesBottom) {
  const struct {
    int row, maximum, page;
    bool newestFirst;
    int position;
  } cases[] = {
      {5, 29, 10, false, 5}, {25, 29, 10, false, 20}, {0, 29, 10, true, 20}, {19, 29, 10, true, 1},
      {20, 29, 10, true, 0}, {29, 29, 10, true, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CHTCTableRows::PositionShowingRow(c.row, c.maximum, c.page, c.newestFirst), c.position) << c.row;
  }
}

}  // namespace htctablerows_test
