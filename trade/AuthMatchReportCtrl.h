#pragma once
// CAuthMatchReportCtrl: the report control of the order (auth) and fill (match) reports: columns fitted to the
// client width on their measured contents, scrolling by keys, the scroll messages and the wheel that tells the
// parent each time, a heading that goes ascending, descending and unsorted, headings the user drags to another
// place, and the rows' cursor, which an item linked to a symbol turns into the hand.

#include <utility>
#include <vector>

#include "ext/ui/KvtReportCtrl.h"
#include "platform/core/WinTypes.h"
#include "trade/ReportColumnFit.h"

// Posted to the parent after every scroll of the rows (keys, scroll messages, the wheel); wParam and lParam 0.
constexpr UINT WM_AUTHMATCH_REPORT_SCROLLED = WM_USER + 1;

class CAuthMatchReportCtrl : public CKvtReportCtrl {
 public:
  // What the measuring adds to a column's caption: the sorted column's mark and a resizable column's margin.
  static constexpr int kSortMarkWidth = 27;
  static constexpr int kResizableMargin = 6;

  // The user may drag a heading to another place, the paint manager marking where it would drop.
  CAuthMatchReportCtrl();

  // Fits the visible columns to the client width: a shortage taken from the key columns (item index, minimum
  // width) in list order, spare room (with spread) shared by the resizable columns. Nothing while the client
  // area is empty.
  virtual void FitColumnsKeyList(BOOL spread, const std::vector<std::pair<int, int>>& keyColumns);
  // The same with one key column (item index -1: none).
  virtual void FitColumns(BOOL spread, int keyItem, int minimum);
  // Drops every record and column and scrolls back to the top.
  virtual void ResetReport();

  // The visible columns' measured widths in column order: the caption's (and a sort mark's room), the widest cell
  // caption, a resizable column's margin; a fixed column, or one that measured nothing, at least its width now.
  std::vector<ReportFitColumn> MeasureColumns() const;

  // With a custom heading the heading hears the click before and after the sort (DoSortPre, DoSortPos); a click
  // that reset the sort tells the parent the sort changed once more.
  BOOL ClickHeaderAsUser(const CReportColumn* column) override;

 protected:
  // WM_KEYDOWN: the page, home, end and arrow keys scroll (WM_VSCROLL, WM_HSCROLL) before their own handling;
  // WM_VSCROLL not from a scroll bar control moves the top row within the scroll limit and tells the parent.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The wheel scrolls the rows as ever, and the parent is told.
  BOOL OnRowsMouseWheel(int delta, int lines, const CPoint& point) override;
  // The user's scroll keys in the rows reach the control's own scrolling (WM_KEYDOWN above) and are taken, so the
  // rows' view does not move its current row for them as well.
  BOOL OnRowsKeyDown(UINT vk) override;
  // Over the rows the cursor is the arrow unless an item under it shows its own.
  void OnRowsMouseMove(const CPoint& point) override;
  void OnRowsMouseLeave() override;

 private:
  // The top row a scroll code leads to from the top row now; -1 for a code that does not move it.
  int ScrollTarget(UINT code, int position) const;
  void TellParentScrolled();
};
