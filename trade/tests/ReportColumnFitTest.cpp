// Fitting a report's columns to its width: a shortage taken from key columns down to their minimums, in list
// order, and spare room spread over the resizable columns, the remainder to the first ones.

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "trade/ReportColumnFit.h"

namespace {

// Runs a table of cases through FitReportColumns, checking both its return value and the widths it
// leaves behind. Columns builds the input, numbering each column by its index, and Widths reads
// the fitted result back. An empty resizable list means all columns can stretch; otherwise it
// needs an entry per width.
std::vector<ReportFitColumn> Columns(std::vector<int> widths, std::vector<bool> resizable = {}) {
  std::vector<ReportFitColumn> columns;
  for (size_t i = 0; i < widths.size(); ++i)
    columns.push_back({static_cast<int>(i), widths[i], resizable.empty() || resizable[i]});
  return columns;
}

std::vector<int> Widths(const std::vector<ReportFitColumn>& columns) {
  std::vector<int> widths;
  for (const ReportFitColumn& column : columns) widths.push_back(column.width);
  return widths;
}

}  // namespace

TEST(ReportColumnFitTest, AShortageAndSpareRoomByTheFittingsRules) {
  struct Row {
    const char* name;
    std::vector<int> widths;
    std::vector<bool> resizable;
    int client;
    bool spread;
    // Pairs of column number and minimum width, in the order a shortage is taken from them.
    std::vector<std::pair<int, int>> keys;
    std::vector<int> fitted;
  };
  // In the third row 260 in 200 is 60 over: column 3 gives 80 - 60 = 20, column 1 the other 40.
  // With 7 spare over three columns, each gets 2 and the first also the 1 left.
  const Row kRows[] = {
      {"30 over: key column 3 gives them up", {50, 50, 50, 130}, {}, 250, true, {{3, 60}}, {50, 50, 50, 100}},
      {"but not below its minimum", {50, 50, 50, 80}, {}, 200, true, {{3, 60}}, {50, 50, 50, 60}},
      {"the next key takes the rest", {50, 80, 50, 80}, {}, 200, true, {{3, 60}, {1, 40}}, {50, 40, 50, 60}},
      {"the walk stops once the shortage is gone", {50, 80, 50, 80}, {}, 250, true, {{3, 60}, {1, 40}},
       {50, 80, 50, 70}},
      {"a key column not shown changes nothing", {50, 50}, {}, 80, true, {{7, 10}}, {50, 50}},
      {"7 spare over 3 resizable columns", {10, 10, 10}, {}, 37, true, {}, {13, 12, 12}},
      {"fixed columns take none of the spare", {10, 10, 10, 10}, {true, false, true, true}, 47, true, {},
       {13, 10, 12, 12}},
      {"without spreading the spare stays", {10, 10}, {}, 50, false, {}, {10, 10}},
      {"no resizable column", {10, 10}, {false, false}, 50, true, {}, {10, 10}},
      {"exactly the width", {10, 10}, {}, 20, true, {{0, 5}}, {10, 10}},
      {"a key column narrower than its minimum keeps its width", {50, 40, 50}, {}, 120, true, {{1, 60}, {0, 30}},
       {30, 40, 50}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    std::vector<ReportFitColumn> columns = Columns(row.widths, row.resizable);
    int measured = 0;
    for (int width : row.widths) measured += width;
    // The result is the difference before fitting: -30 in the second row, although only 20 could
    // be taken.
    EXPECT_EQ(FitReportColumns(columns, row.client, row.spread, row.keys), row.client - measured);
    EXPECT_EQ(Widths(columns), row.fitted);
  }
}
