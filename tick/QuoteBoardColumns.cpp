/*
 * Splits pixel widths among quote columns with integer arithmetic and no drawing state. The pair
 * fit tries four equal columns first and falls back to FitQuoteColumnWidths, whose loop settles
 * the wider columns before the narrower; the table fit gives up bar width for room. ShareGaps
 * spreads what is left over.
 */
#include "tick/QuoteBoardColumns.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "tick/TickConstants.h"

namespace {

// A round fixes the columns wider than the fair share and shares the rest again. With 100 pixels
// for 50, 10 and 10 the share is 33, so 50 stays and the others get 25 each. The loop also ends
// when the wider ones use up the room; the columns still waiting then keep the widths they came
// with.
void FitQuoteColumnSubset(int available, int* widths, std::vector<int> columns) {
  while (!columns.empty() && available > 0) {
    const int share = available / static_cast<int>(columns.size());
    std::vector<int> narrower;
    int wider = 0;
    for (int c : columns) {
      if (widths[c] > share)
        wider += widths[c];
      else
        narrower.push_back(c);
    }
    if (narrower.size() == columns.size()) {
      for (int c : columns) widths[c] = share;
      return;
    }
    available -= wider;
    columns = std::move(narrower);
  }
}

// The spare width shared by the gaps in equal shares on top of the smallest gap.
std::array<int, 3> ShareGaps(int spare, int smallest) {
  // Up to two pixels of remainder stay unused, and a negative spare adds nothing.
  const int extra = std::max(spare, 0) / 3;
  return {smallest + extra, smallest + extra, smallest + extra};
}

}  // namespace

BOOL FitQuoteColumnWidths(int available, int* widths, int count) {
  if (widths == nullptr || count <= 0 || available <= 0) return FALSE;
  std::vector<int> columns(static_cast<size_t>(count));
  std::iota(columns.begin(), columns.end(), 0);
  FitQuoteColumnSubset(available, widths, std::move(columns));
  return TRUE;
}

QuotePairColumns FitQuotePairColumns(int width, const std::array<int, 4>& measured) {
  QuotePairColumns result;
  result.widths = measured;
  const int gaps = 3 * kQuoteCellGap;
  const int total = std::accumulate(measured.begin(), measured.end(), 0);
  if (total + gaps > width) return result;
  result.fitted = true;
  const int widest = *std::max_element(measured.begin(), measured.end());
  if (4 * widest + gaps <= width) {
    result.widths.fill(widest);
    result.gaps = ShareGaps(width - 4 * widest - gaps, kQuoteCellGap);
    return result;
  }
  result.gaps.fill(kQuoteCellGap);
  FitQuoteColumnWidths(width - gaps, result.widths.data(), 4);
  return result;
}

QuoteTableColumns FitQuoteTableColumns(int width, int volume, int bidPrice, int askPrice, bool anyVolume) {
  QuoteTableColumns table;
  int bar = std::max(2 * std::max(bidPrice, askPrice), kQuoteTableMinBar);
  const int fixed = 2 * volume + bidPrice + askPrice + 3 * kQuoteCellGap + kQuoteTableMargin;
  // The bars give way first, a pixel at a time.
  if (fixed + 2 * bar > width) bar = std::max((width - fixed) / 2, 0);
  table.bars = anyVolume && bar >= kQuoteTableMinBar;
  // A dropped bar must count as 0 before the widths are summed, so that its room goes to the gaps.
  if (!table.bars) bar = 0;
  table.widths = {volume, bar, bidPrice, askPrice, bar, volume};
  const int used = std::accumulate(table.widths.begin(), table.widths.end(), 0) + 3 * kQuoteCellGap +
                   (table.bars ? kQuoteTableMargin : 0);
  table.gaps = ShareGaps(width - used, kQuoteCellGap);
  return table;
}
