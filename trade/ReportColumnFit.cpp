/*
 * Compares the client width with the sum of the measured widths and then takes one of two paths. A
 * shortage, or an exact fit, goes to the key columns and returns without touching the others;
 * spare room goes to the resizable columns when spreading is asked for. Both paths change the
 * widths in place.
 */
#include "trade/ReportColumnFit.h"

#include <algorithm>

int FitReportColumns(std::vector<ReportFitColumn>& columns, int clientWidth, bool spread,
                     const std::vector<std::pair<int, int>>& keyColumns) {
  int measured = 0;
  for (const ReportFitColumn& column : columns) measured += column.width;
  const int spare = clientWidth - measured;
  if (spare <= 0) {
    int shortage = -spare;
    // The list order is the order of sacrifice. With widths 100 and 80, minimums 70 and 50 and a
    // shortage of 40, the first key column drops to 70 and gives 30, and the second gives the last
    // 10 and ends at 70. Whether a key column is resizable plays no part here.
    for (const auto& entry : keyColumns) {
      if (shortage <= 0) break;
      const auto item = entry.first;
      const int minimum = entry.second;
      const auto key = std::find_if(columns.begin(), columns.end(),
                                    [item](const ReportFitColumn& column) { return column.item == item; });
      // A key column already at or below its minimum gives nothing up, and is not widened to it either.
      if (key == columns.end() || key->width <= minimum) continue;
      const int width = std::max(minimum, key->width - shortage);
      shortage -= std::max(0, key->width - width);
      key->width = width;
    }
    return spare;
  }
  const int resizable = static_cast<int>(
      std::count_if(columns.begin(), columns.end(), [](const ReportFitColumn& column) { return column.resizable; }));
  if (!spread || resizable == 0) return spare;
  // A spare of 11 over three resizable columns gives a share of 3 and a remainder of 2, so they
  // grow by 4, 4 and 3 and the client width is filled exactly.
  const int share = spare / resizable;
  int remainder = spare % resizable;
  for (ReportFitColumn& column : columns) {
    if (!column.resizable) continue;
    column.width += share + (remainder > 0 ? 1 : 0);
    if (remainder > 0) --remainder;
  }
  return spare;
}
