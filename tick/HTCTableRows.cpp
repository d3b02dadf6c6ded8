/*
 * Turns a growing tick series into table rows and works out where those rows land on screen. Only
 * the row list is kept here; the other calculations work on what the caller passes in, so the
 * scroll state and the stored column widths belong to the caller. The row indexes before and after
 * a reload feed the repaint plan, while the row count feeds the scroll position and then the
 * visible range. Positions count from the top of the table in either order, so with the newest
 * first position 0 stands for the highest row index.
 */
#include "tick/HTCTableRows.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

#include "ext/symbols/StockKey.h"

namespace {

// The values follow the member order of HTCTableLayout. Both lookups return a pointer to the first
// match in this table, so type and series must each stay unique.
const HTCTableLayout kLayouts[] = {
    {1, 53, true, {1, 49, 101, 50, 102}, false, false, CHTCTableRows::kTopLineHeight},
    {2, 39, false, {47, 1, 49, 50, 48, 51}, true, false, 0},
    {3, 43, true, {1, 71, 48, 51}, false, true, 0},
    {4, 42, false, {47, 1, 48, 51}, true, true, 0},
};

const HTCTableLayout* LayoutOfSeries(int series) {
  for (const HTCTableLayout& layout : kLayouts) {
    if (layout.series == series) return &layout;
  }
  return nullptr;
}

// The group text is compared as a number: an empty or non-numeric text counts as key 0, so
// neighbouring entries with such texts share a group.
int GroupKey(const CStockKey& key, int series, int index) {
  std::string text;
  key.GetTickFieldString(series, index, kTickFieldTradeGroup, text);
  return std::atoi(text.c_str());
}

}  // namespace

const HTCTableLayout* CHTCTableRows::FindLayout(int type) {
  for (const HTCTableLayout& layout : kLayouts) {
    if (layout.type == type) return &layout;
  }
  return nullptr;
}

int CHTCTableRows::ColumnField(const HTCTableLayout* layout, int column) {
  if (layout == nullptr || column < 0 || column >= static_cast<int>(layout->columns.size())) return kSymbolField;
  return layout->columns[static_cast<size_t>(column)];
}

// Rows are appended strictly in series order, so row k holds entry k and the list's size is also
// the next entry to read. The result reports added rows only: a reset on an empty series clears
// the list and still returns false.
bool CHTCTableRows::Reload(CStockKey* key, int series, bool reset) {
  const HTCTableLayout* layout = LayoutOfSeries(series);
  if (key == nullptr || layout == nullptr) return false;
  // The refresh has to come before the count is read below, or entries it brings in would become
  // rows one call late.
  if (layout->notSequence) {
    key->UpdateNotsequenceTick(series);
  } else {
    key->UpdateTick(series, 0, 0);
  }
  key->UpdateQuote();
  if (reset) m_rows.clear();
  const int count = key->GetTickCurrentIndex(series);
  const int held = static_cast<int>(m_rows.size());
  if (count <= held) return false;
  // Grown by doubling, not to the exact count: a reserve of the count on every append would copy the whole day's
  // rows with each new entry.
  if (m_rows.capacity() < static_cast<size_t>(count))
    m_rows.reserve(std::max(static_cast<size_t>(count), 2 * m_rows.capacity()));
  if (!layout->groups) {
    for (int k = held; k < count; ++k) m_rows.push_back({k, 0});
    return true;
  }
  // The flag flips where the key changes, so a group keeps its flag when later entries join it.
  int previousKey = GroupKey(*key, series, std::max(held - 1, 0));
  // The last held row supplies both the key and the flag to continue from; an empty list compares
  // entry 0 with itself and starts at flag 0. Keys 7, 7, 9, 9, 7 give flags 0, 0, 1, 1, 0, and
  // another 7 in a later call keeps flag 0.
  std::uint8_t flag = m_rows.empty() ? 0 : m_rows.back().group;
  for (int k = held; k < count; ++k) {
    const int groupKey = GroupKey(*key, series, k);
    if (groupKey != previousKey) {
      flag = flag != 0 ? 0 : 1;
      previousKey = groupKey;
    }
    m_rows.push_back({k, flag});
  }
  return true;
}

int CHTCTableRows::ChooseScrollPosition(Reason reason, bool oldValid, int oldPosition, int oldPage, int oldMaximum,
                                        int rowCount, int visibleRows, bool newestFirst) {
  // The position that puts the last row at the bottom: 100 rows with 20 visible give 80. It is
  // negative when the rows do not fill the view, which is why a clamped form stands beside it.
  const int end = rowCount - 1 - visibleRows + 1;
  const int atEnd = std::max(end, 0);
  const bool reachedEnd = oldPosition + oldPage == oldMaximum + 1;
  switch (reason) {
    case kSymbolChanged:
    case kRedraw:
      return newestFirst ? 0 : end;
    case kOrderToggled:
      // A view in the middle keeps its position when the order flips; one at either end moves to
      // the newest rows, at the top or at the bottom.
      if (oldPosition != 0 && !reachedEnd) return std::min(oldPosition, end);
      return newestFirst ? 0 : atEnd;
    default:
      if (!oldValid) return newestFirst ? 0 : atEnd;
      // A view at the end follows the new rows; any other stays put unless the list is now too
      // short for its position.
      return reachedEnd ? atEnd : std::min(oldPosition, end);
  }
}

void CHTCTableRows::VisibleRowRange(int rowCount, bool scrollNeeded, bool scrollValid, int position, int page,
                                    bool newestFirst, int& first, int& last) {
  const int lastIndex = rowCount - 1;
  first = last = -1;
  if (rowCount <= 0) return;
  if (!scrollNeeded) {
    first = newestFirst ? lastIndex : 0;
    last = newestFirst ? 0 : lastIndex;
    return;
  }
  if (!scrollValid) return;
  if (newestFirst) {
    // Row indexes run downwards here: 100 rows, page 20 and position 30 paint 69 down to 50. The
    // page - 1 term keeps a full page on screen when the position lies too far down.
    first = std::max({page - 1, 0, lastIndex - position});
    last = std::max(first - page + 1, 0);
  } else {
    first = std::max(position, 0);
    last = std::min(position + page - 1, lastIndex);
  }
}

bool CHTCTableRows::MergeColumnWidths(std::vector<int>& stored, const std::vector<int>* titles,
                                      const std::vector<int>* rows) {
  const bool titlesChanged = titles != nullptr && *titles != stored;
  const bool rowsChanged = rows != nullptr && *rows != stored;
  if (titlesChanged && rowsChanged) {
    // Titles wider in some columns and rows in others both differ from what they merged into: only widths that
    // move call for a whole repaint, or every new row of such a table would repaint it all.
    const std::vector<int> before = stored;
    stored.resize(std::max(titles->size(), rows->size()));
    for (size_t c = 0; c < stored.size(); ++c) {
      stored[c] = std::max(c < titles->size() ? (*titles)[c] : 0, c < rows->size() ? (*rows)[c] : 0);
    }
    return stored != before;
  }
  // If the other list was measured it equals the stored widths, so growing alone already gives the
  // larger width in each column.
  const std::vector<int>* changed = titlesChanged ? titles : rowsChanged ? rows : nullptr;
  if (changed == nullptr) return false;
  if (stored.size() < changed->size()) stored.resize(changed->size(), 0);
  bool grew = false;
  for (size_t c = 0; c < changed->size(); ++c) {
    if ((*changed)[c] > stored[c]) {
      stored[c] = (*changed)[c];
      grew = true;
    }
  }
  return grew;
}

std::vector<int> CHTCTableRows::ColumnLefts(const std::vector<int>& widths, int areaLeft, int areaWidth, int& gap,
                                            int minGap) {
  const int count = static_cast<int>(widths.size());
  const int sum = std::accumulate(widths.begin(), widths.end(), 0);
  // Three columns of 50 in an area of 400 would get a gap of 125, cut to 70; the 110 pixels left
  // over put the first column 55 from the left. Columns too wide for the area take minGap and
  // start at its left edge. minGap must not exceed kMaxColumnGap, as std::clamp needs ordered
  // bounds.
  gap = count > 1 ? std::clamp((areaWidth - sum) / (count - 1), minGap, kMaxColumnGap) : 0;
  const int spare = areaWidth - sum - (count - 1) * gap;
  int x = areaLeft + (spare > 0 ? spare / 2 : 0);
  std::vector<int> lefts;
  for (int width : widths) {
    lefts.push_back(x);
    x += width + gap;
  }
  return lefts;
}

NewRowsPaint CHTCTableRows::PlanNewRows(bool scrollNeeded, int oldPosition, int oldPage, int lastBefore,
                                        int lastNow, int rowHeight, bool newestFirst, bool widthsChanged) {
  NewRowsPaint plan;
  if (!scrollNeeded) {
    if (widthsChanged) {
      plan.kind = NewRowsPaint::kWholeClient;
    } else {
      plan.kind = NewRowsPaint::kRowArea;
      // Oldest first, painting restarts at the previous last row, not below it; the lower bound
      // covers a list that was empty (-1).
      plan.fromRow = newestFirst ? 0 : std::max(lastBefore, 0);
    }
    return plan;
  }
  const bool atEnd = oldPosition + oldPage == lastBefore + 1 || (newestFirst && oldPosition == 0);
  const bool fresh = oldPosition == 0 && oldPage == 0;
  if (widthsChanged || fresh) {
    plan.kind = NewRowsPaint::kWholeClient;
    return plan;
  }
  if (!atEnd) return plan;
  const int added = lastNow - lastBefore;
  if (added >= oldPage - 1) {
    plan.kind = NewRowsPaint::kRowArea;
    return plan;
  }
  const int distance = rowHeight * added;
  // With no row added, only the row of the newest entry is painted, at the top or the bottom of
  // the page.
  if (distance <= 0) {
    plan.kind = NewRowsPaint::kOneRow;
    plan.fromRow = newestFirst ? 0 : oldPage - 1;
    return plan;
  }
  // With rows 18 high, a page of 20 and two new rows, oldest first scrolls by -36 and paints the
  // band from 324 to 360; newest first scrolls by 36 and paints the whole page.
  plan.kind = NewRowsPaint::kScroll;
  plan.scrollBy = newestFirst ? distance : -distance;
  const int pageHeight = rowHeight * oldPage;
  plan.bandTop = newestFirst ? 0 : pageHeight - distance;
  plan.bandHeight = newestFirst ? pageHeight : distance;
  return plan;
}

int CHTCTableRows::PositionShowingRow(int row, int maximum, int page, bool newestFirst) {
  if (!newestFirst) return std::min(row, maximum - page + 1);
  // Inverts the newest-first range: with maximum 99 and page 20, row 50 gives position 30, whose
  // page ends at row 50. Rows of the newest page give 0.
  return maximum - page >= row ? maximum - page - row + 1 : 0;
}
