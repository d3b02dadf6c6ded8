#pragma once
// CCustomReportHeader: the heading of a trade report. It builds the report's columns from a table of column
// descriptors (one table per report kind), tells the sort the user chose (none, ascending or descending) and
// resets it. A report with this heading also tells its parent which column a heading click sorts by
// (WM_REPORT_SORT_COLUMN) before it sorts, and every heading click as NM_CLICK; a virtual report's model sorts
// its rows itself by the status the heading tells.

#include "platform/core/WinTypes.h"

class CKvtReportCtrl;
class CReportColumn;

// The class of column a descriptor makes.
enum class ReportColumnClass { kReportCol, kCheckCol };

// One column of a report's table.
struct VeskaFieldReport {
  ReportColumnClass columnClass;
  int itemIndex;
  UINT titleId;  // a text of the language resource module
  int width;     // pixels
  int image;     // -1 for none
  BYTE sortable;
  UINT alignment;  // DT_LEFT, DT_CENTER or DT_RIGHT with DT_VCENTER
  BYTE checkAll;   // the heading of the check-box column: a click ticks or clears every row
  BYTE visible;    // shown at first
  BYTE resizable;
};

class CCustomReportHeader {
 public:
  // height: the heading row's height in pixels the report keeps.
  CCustomReportHeader(CKvtReportCtrl* control, int height);
  // The report owns its heading through this class, a tree heading among them.
  virtual ~CCustomReportHeader() = default;

  // Replaces the report's columns by the table's first count entries; FALSE without a control, a table or
  // with a negative count (the columns stay).
  BOOL InitHeader(const VeskaFieldReport* table, int count);
  // 0 no sort, 1 ascending, -1 descending.
  int GetSortStatus() const;
  // Back to no sort.
  void DoSortReset();
  // Told before and after the control handles a heading click: the sort before the click is kept, and a click
  // that turned a descending sort by a column back to ascending by it resets the sort instead, so the heading goes
  // ascending, descending, unsorted. TRUE when it reset the sort (the rows are rebuilt in the records' order).
  void DoSortPre();
  BOOL DoSortPos();
  int GetHeight() const { return m_height; }
  CKvtReportCtrl* GetControl() const { return m_control; }

 private:
  CKvtReportCtrl* m_control;
  int m_height;
  // The sort DoSortPre found: the column (null: none) and its direction.
  const CReportColumn* m_preColumn = nullptr;
  bool m_preAscending = true;
};
