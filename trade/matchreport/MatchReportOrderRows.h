#pragma once
// The order report rows of the fills pane: the pane's stock order and fill lines gathered into one order record per
// account and order number (its fills beneath it), and CMatchReportOrderRows, the order report control that shows
// them as the time-sorted order rows with a child row per fill, in the report colours.

#include <memory>
#include <string>
#include <vector>

#include "controls/MatchReportShowItem.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "trade/OrderReportRecord.h"

class CAuthMatchReportCtrl;
class CFieldKeyReport;
class CReportColor;
class CVeskaReportPaintManager;
class CWnd;
struct NMHDR;

// The orders of the stock lines among the items (newest first, as the fills grids hold them), oldest order first:
// an order line opens its order, a fill line adds a fill to its order (or opens one of the fill's quantity when the
// order line has gone). The state follows the fills: working, partly filled or filled.
std::vector<OrderReportRecord> GatherOrderRecords(const std::vector<CMatchReportShowItem>& items);

class CMatchReportOrderRows {
 public:
  // The field-key table whose columns the rows fill.
  static constexpr const char* kTableName = "CMatchSortDataTime";

  CMatchReportOrderRows();
  ~CMatchReportOrderRows();
  CMatchReportOrderRows(const CMatchReportOrderRows&) = delete;
  CMatchReportOrderRows& operator=(const CMatchReportOrderRows&) = delete;

  // The control as a hidden child of the parent, with the table's columns and the custom heading; FALSE when the
  // window is not made.
  BOOL Create(CWnd* parent, UINT id);
  void Destroy();
  CAuthMatchReportCtrl& GetControl() { return *m_control; }
  const CAuthMatchReportCtrl& GetControl() const { return *m_control; }
  std::shared_ptr<CReportColor> GetColor() const { return m_color; }

  // The rows again from the items, the rows' symbols taking their live quotes from the stock manager's pool; the
  // top row stays where the user scrolled it.
  void Reload(const std::vector<CMatchReportShowItem>& items);
  // The columns fitted to the control's width anew (after a resize; a refresh with rows fits them itself).
  void FitToWidth();
  // The dark or the light palette for every row and the rows' grounds.
  void SetScheme(int scheme);

  // The user's layout of the columns (their order, which show, the sort) out of the layout text of every report
  // kind; and that text with the rows' segment as the columns stand now.
  void ApplyLayout(const std::string& layout);
  std::string KeepLayout(const std::string& layout) const;
  // A notice of the rows' control: a right click on the heading opens the column chooser over every column.
  // TRUE when the user changed the layout by it (a sort, a dropped heading, a pick in the chooser) and for every
  // right click on the heading, which the chooser answered.
  BOOL OnLayoutNotify(const NMHDR& notice);

 private:
  void ApplyGrounds();

  std::unique_ptr<CAuthMatchReportCtrl> m_control;
  std::unique_ptr<CFieldKeyReport> m_report;
  std::shared_ptr<CReportColor> m_color;
  CVeskaReportPaintManager* m_paint = nullptr;
};
