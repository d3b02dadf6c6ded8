#pragma once
// CHTCTableRows: the rows of the tick pane's multi-symbol tick table, without the window: the four layouts (which
// auxiliary series, which columns, whether the order button and the row groups show), the row list that follows
// the series' entries with the group flag alternating from one group key to the next (also across appends), and
// the scroll position and visible range of the list for either order.

#include <cstdint>
#include <vector>

#include "ext/symbols/FieldNumbers.h"

class CStockKey;

struct HTCTableLayout {
  int type = 0;              // the mode data's "HTType"
  int series = 0;            // the auxiliary tick series shown
  bool notSequence = false;  // refreshed as a series not kept in order
  std::vector<int> columns;  // tick field ids, left to right
  bool orderButton = false;  // the newest-first button shows and the order applies
  bool groups = false;       // rows grouped by the group key's field
  int topLine = 0;           // the height of the line above the table
};

// What new rows at the list's end repaint: nothing, the whole client area, the row area (from a row down), a
// single row, or the page of rows scrolled by some pixels with the band it uncovers.
struct NewRowsPaint {
  enum Kind { kNothing, kWholeClient, kRowArea, kOneRow, kScroll };
  Kind kind = kNothing;
  int fromRow = 0;   // kRowArea and kOneRow: the first painted row, counted from the row area's top
  int scrollBy = 0;  // kScroll: pixels, positive down
  int bandTop = 0;   // kScroll: the painted band within the page of rows, in pixels from its top
  int bandHeight = 0;
  bool operator==(const NewRowsPaint&) const = default;
};

struct HTCTableRow {
  int index = 0;
  std::uint8_t group = 0;
  bool operator==(const HTCTableRow&) const = default;
};

class CHTCTableRows {
 public:
  static constexpr int kSymbolField = kFieldSymbolID;
  static constexpr int kTopLineHeight = 32;
  static constexpr int kMaxColumnGap = 70;
  // Why the scroll position is chosen again.
  enum Reason { kSymbolChanged = 1, kSettingsChanged = 2, kData = 3, kSize = 4, kRedraw = 5, kOrderToggled = 6 };

  // The layout of an "HTType"; null for 0 and any value that names none.
  static const HTCTableLayout* FindLayout(int type);
  // A column's field; the symbol's field for a column out of range.
  static int ColumnField(const HTCTableLayout* layout, int column);
  // Whether the newest rows come first: only where the layout has the order button.
  static bool NewestFirst(const HTCTableLayout* layout, bool latestAtTop) {
    return layout != nullptr && layout->orderButton && latestAtTop;
  }

  // Refreshes the series on the key and appends a row for each entry the list lacks; a reset empties the list
  // first. A series no layout shows is never loaded. TRUE when rows were added.
  bool Reload(CStockKey* key, int series, bool reset);
  void Clear() { m_rows.clear(); }
  const std::vector<HTCTableRow>& GetRows() const { return m_rows; }

  // The scroll position for a reason, from the old position and page (valid or not), the rows and the visible
  // row count.
  static int ChooseScrollPosition(Reason reason, bool oldValid, int oldPosition, int oldPage, int oldMaximum,
                                  int rowCount, int visibleRows, bool newestFirst);
  // The first and last painted row (first at the top); (-1, -1) for an empty list or invalid scroll information
  // while the bar is needed.
  static void VisibleRowRange(int rowCount, bool scrollNeeded, bool scrollValid, int position, int page,
                              bool newestFirst, int& first, int& last);

  // What a list shows of new rows: lastBefore the last row index before them, lastNow after; the old scroll
  // position and page while the bar is needed. A view scrolled back paints nothing, more new rows than a page
  // repaint the row area, fewer scroll the page by their height and paint what they uncover.
  static NewRowsPaint PlanNewRows(bool scrollNeeded, int oldPosition, int oldPage, int lastBefore, int lastNow,
                                  int rowHeight, bool newestFirst, bool widthsChanged);
  // The scroll position that brings a row (its position among the rows) into view: at the top oldest first, at
  // the page's bottom newest first.
  static int PositionShowingRow(int row, int maximum, int page, bool newestFirst);

  // Takes newly measured title and row widths (null: not measured, as without a key) into the stored column
  // widths: when both lists differ from them the columns take the larger of the two and may shrink; when one
  // differs the columns only grow. TRUE when the whole table must be painted again (a width moved).
  static bool MergeColumnWidths(std::vector<int>& stored, const std::vector<int>* titles,
                                const std::vector<int>* rows);
  // The columns' left edges in a row area: the gap shares the spare width (minGap to 70 pixels; none with fewer
  // than two columns) and a table narrower than the area is centred.
  static std::vector<int> ColumnLefts(const std::vector<int>& widths, int areaLeft, int areaWidth, int& gap,
                                      int minGap = 0);

 private:
  std::vector<HTCTableRow> m_rows;
};
