#pragma once
// The order report rows of the fills pane: the pane's stock order and fill lines gathered into one order record per
// account and order number (its fills beneath it), and CMatchReportOrderRows, the order report control that shows
// them as the time-sorted order rows with a child row per fill, in the report colours.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/MatchReportShowItem.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "trade/OrderReportRecord.h"

class CAuthMatchReportCtrl;
class CFieldKeyReport;
class CReportColor;
class CStockKey;
class CVeskaReportPaintManager;
class CWnd;
struct NMHDR;

// The orders of the stock lines among the items (newest first, as the fills grids hold them), oldest order first:
// an order line opens its order, a fill line adds a fill to its order (or opens one of the fill's quantity when the
// order line has gone). The state follows the fills: working, partly filled or filled.
std::vector<OrderReportRecord> GatherOrderRecords(const std::vector<CMatchReportShowItem>& items);
// The futures and options orders among the items, oldest order first, in the same way: a line's first leg opens
// or fills its order in contracts; a two-leg line's second leg makes the order a spread with its leg part, and each
// of its fill lines gives the second leg's fill and then the first leg's, so that the order's first fill stands for
// its second leg and the further fills alternate between the two legs.
std::vector<OrderReportRecord> GatherFutOptOrderRecords(const std::vector<CMatchReportShowItem>& items);

class CMatchReportOrderRows {
 public:
  // The stock orders' rows or the futures and options orders' rows.
  enum class Kind { Stock, FutOpt };
  // The field-key tables whose columns the rows of each kind fill.
  static constexpr const char* kTableName = "CMatchSortDataTime";
  static constexpr const char* kFutOptTableName = "CMatchFutOptQueryData";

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
  // The rows of the other kind: the control takes that kind's columns, without rows until the next reload (the
  // user's layout is applied to them anew).
  void SetKind(Kind kind);
  Kind GetKind() const { return m_kind; }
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
  // The pooled quote key of a row's symbol, held while the rows stand (a row keeps a pointer to it and shows its
  // name and live quote); null when the market data does not know the symbol.
  const CStockKey* HoldKey(const std::string& code);
  void ReleaseKeys();
  // The control's columns and heading for the kind's table; FALSE when the table is not known.
  BOOL BuildReport();
  const char* TableName() const;

  std::unique_ptr<CAuthMatchReportCtrl> m_control;
  std::unique_ptr<CFieldKeyReport> m_report;
  std::shared_ptr<CReportColor> m_color;
  CVeskaReportPaintManager* m_paint = nullptr;
  Kind m_kind = Kind::Stock;
  std::set<std::string> m_heldKeys;
};
