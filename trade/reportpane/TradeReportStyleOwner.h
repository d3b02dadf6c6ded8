#pragma once
// CTradeReportStyleOwner: what a trade report view's body offers the layout styles that arrange it: its
// resizable dialog, its main frame's report mode data, the two report controls it owns, its rows of query-bar
// controls, the report group it shows and the one it has reports for, and the steps only it can take (empty a
// report, make the reports of a group). The trade report pane's body implements it; the styles keep a plain
// pointer to it and never outlive it.

#include <span>

#include "ext/ui/CustomReportHeader.h"

class CCtrlRowSet;
struct CRect;
class CKvtReportCtrl;
class CResizeDialog;
class CTradeReportModeData;

class CTradeReportStyleOwner {
 public:
  virtual ~CTradeReportStyleOwner() = default;

  // The view's dialog window; null before it exists.
  virtual CResizeDialog* GetStyleDialog() const = 0;
  // The part of the dialog's client area the styles arrange: all of it in the pane, the part below the caption
  // in a window that draws its own.
  virtual void GetBodyRect(CRect* rect) const = 0;
  // The main frame's report mode data; null without a main frame.
  virtual CTradeReportModeData* GetModeData() const = 0;
  // The order report (6947) and the fills report (6948); their windows exist only once a style made them.
  virtual CKvtReportCtrl& GetOrderReportCtrl() = 0;
  virtual CKvtReportCtrl& GetMatchReportCtrl() = 0;
  virtual CCtrlRowSet& GetCtrlRows() = 0;
  // 0 stock, 1 futures and options, 2 overseas.
  virtual int GetSelectedGroup() const = 0;
  virtual void SetSelectedGroup(int group) = 0;
  virtual int GetReportGroup() const = 0;
  virtual void SetReportGroup(int group) = 0;
  // Empties a report control: its rows and their orders, its sort.
  virtual void ClearReport(CKvtReportCtrl& control) = 0;
  // Makes the order and fills reports of a group over the two controls (any other group makes nothing).
  virtual void BuildGroupReports(int group) = 0;
  // The column table of a group's order report, in its default order with each column's default visibility.
  virtual std::span<const VeskaFieldReport> GetOrderColumnTable(int group) const = 0;
};
