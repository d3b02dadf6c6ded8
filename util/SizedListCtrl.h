#pragma once
// CSizedListCtrl: the sortable report list of the user-information pages and the stock data windows. A click
// on a column heading sorts the rows by that column's texts: the left button on the column sorted last turns
// the direction round, on another column sorts it ascending; the right button sorts the clicked column in the
// direction the header shows. The header shows the sort arrow once it is made the flat header.

#include "platform/core/WinTypes.h"
#include "platform/ui/ListCtrl.h"

class CSizedListCtrl : public CListCtrl {
 public:
  CSizedListCtrl();

  // Makes the header the flat one that draws the sort arrow; with autoSize every column is also fitted to its
  // texts and heading.
  void SubclassHeader(BOOL autoSize = TRUE);
  // Fits the column (-1: every column) to its texts and heading.
  void AutoSizeColumn(int column = -1);
  // Sorts the rows by the column's texts in the direction and marks the column sorted last.
  BOOL SortColumn(int column, BOOL ascending);
  int GetSortedColumn() const { return m_sortedColumn; }
  BOOL IsSortAscending() const { return m_ascending; }

 protected:
  // The header's clicks (HDN_ITEMCLICK in either character set).
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  int m_sortedColumn = -1;
  BOOL m_ascending = TRUE;
  bool m_flatHeader = false;
};
