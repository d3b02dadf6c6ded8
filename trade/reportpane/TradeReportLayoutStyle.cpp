/*
 * Carries the steps that the trade report layouts share: describing the query bar as rows of
 * controls, creating the reports in place of their placeholders, and choosing and ordering
 * columns. The reports, rows and selected group belong to the owner, so a style works on state
 * that outlasts a switch of layout. InitWith() starts a view from rows already built and picks its
 * first group; RebuildWith() builds the rows anew and keeps the reports' records. Derived styles
 * supply the rows, the columns and the placing, and use the splitter helpers if they have a
 * splitter.
 */
#include "trade/reportpane/TradeReportLayoutStyle.h"

#include <iterator>
#include <memory>

#include "controls/CtrlRowSet.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/QuickRecordItemNumber.h"
#include "pages/model/TradeReportModeData.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/ResizeDialog.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/reportpane/ReportPlaceholder.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportStyleOwner.h"

CResizeDialog* CTradeReportLayoutStyle::GetOwnerWnd() const {
  return m_owner != nullptr ? m_owner->GetStyleDialog() : nullptr;
}

CTradeReportModeData* CTradeReportLayoutStyle::GetModeData() const {
  return m_owner != nullptr ? m_owner->GetModeData() : nullptr;
}

// Calls through a member pointer still dispatch virtually, so the derived style's override runs
// although the base class's methods are named. The steps may use the owner without a check, as it
// is tested here; a group outside the three does nothing.
void CTradeReportLayoutStyle::ForSelectedGroup(GroupStep stock, GroupStep futOpt, GroupStep overseas) {
  if (m_owner == nullptr) return;
  switch (m_owner->GetSelectedGroup()) {
    case kReportGroupStock: (this->*stock)(); break;
    case kReportGroupFutOpt: (this->*futOpt)(); break;
    case kReportGroupOverseas: (this->*overseas)(); break;
    default: break;
  }
}

void CTradeReportLayoutStyle::ApplyColumns() {
  ForSelectedGroup(&CTradeReportLayoutStyle::ApplyStockColumns, &CTradeReportLayoutStyle::ApplyFutOptColumns,
                   &CTradeReportLayoutStyle::ApplyOverseasColumns);
}

void CTradeReportLayoutStyle::ApplyNumberTrim() {
  ForSelectedGroup(&CTradeReportLayoutStyle::ApplyStockNumberTrim, &CTradeReportLayoutStyle::ApplyFutOptNumberTrim,
                   &CTradeReportLayoutStyle::ApplyOverseasNumberTrim);
}

void CTradeReportLayoutStyle::ApplyStockNumberTrim() { TrimNumbers(m_owner->GetOrderReportCtrl(), {7, 12}, TrimsNumbers()); }

void CTradeReportLayoutStyle::ApplyFutOptNumberTrim() {
  TrimNumbers(m_owner->GetOrderReportCtrl(), {5, 10}, TrimsNumbers());
}

void CTradeReportLayoutStyle::ApplyOverseasNumberTrim() {
  TrimNumbers(m_owner->GetOrderReportCtrl(), {8, 13}, TrimsNumbers());
}

// Sets the trim flag on the given items of the virtual row and of each stored record. An item of
// another type fails the cast and is skipped, as is a null record. Nothing is repainted here.
void CTradeReportLayoutStyle::TrimNumbers(CKvtReportCtrl& report, std::initializer_list<int> items, bool trim) {
  if (report.GetSafeHwnd() == nullptr) return;
  auto apply = [&](CReportRecord* record) {
    if (record == nullptr) return;
    for (int item : items)
      if (auto* number = dynamic_cast<CQuickRecordItemNumber*>(record->GetItem(item)))
        number->SetTrimValue(trim ? TRUE : FALSE);
  };
  apply(report.GetVirtualRow());
  for (int i = 0; i < report.GetRecordCount(); ++i) apply(report.GetRecord(i));
}

// Keeps a body too small for the bar from giving a negative size: with top 120 and bottom 100 the
// result is all zeros.
CRect CTradeReportLayoutStyle::Normalized(const CRect& r) { return r.IsRectEmpty() ? CRect(0, 0, 0, 0) : r; }

// The control's rectangle in the dialog's client coordinates, or an empty one when the dialog or
// the control is missing or the conversion fails.
CRect CTradeReportLayoutStyle::ControlRect(int id) const {
  CResizeDialog* dialog = GetOwnerWnd();
  const CWnd* control = dialog != nullptr ? dialog->GetDlgItem(id) : nullptr;
  if (control == nullptr) return CRect();
  CRect rect;
  control->GetWindowRect(&rect);
  if (!ScreenToClient(dialog->GetSafeHwnd(), &rect)) return CRect();
  return rect;
}

// Arranges the first row alone and lowers the top by the height it reports: 30 from a top of 0
// leaves the body starting at 30. The second row holds the reports, which each style places
// itself. Without rows the height of the template's query area is used.
CRect CTradeReportLayoutStyle::PlaceQueryBar(CRect r) {
  m_queryBar = ControlRect(IDC_TRADE_REPORT_QUERY_BAR);
  std::vector<CCtrlRowLayout>& rows = m_owner->GetCtrlRows().GetRows();
  if (!rows.empty())
    r.top += rows.front().Arrange(r, GetOwnerWnd());
  else
    r.top += m_queryBar.Height();
  return Normalized(r);
}

void CTradeReportLayoutStyle::MoveReport(CKvtReportCtrl& report, const CRect& rect) {
  if (report.GetSafeHwnd() != nullptr) report.MoveWindow(rect, TRUE);
}

bool CTradeReportLayoutStyle::IsCaptured(const CResizeDialog* dialog) {
  return dialog != nullptr && dialog->GetSafeHwnd() != nullptr && CWnd::GetCapture() == dialog;
}

// Gives the mode data and fills in the body rectangle, or returns null with the rectangle
// untouched; loading and saving a ratio need both.
CTradeReportModeData* CTradeReportLayoutStyle::SplitterContext(CRect* client) const {
  CTradeReportModeData* mode = GetModeData();
  CResizeDialog* dialog = GetOwnerWnd();
  if (mode == nullptr || dialog == nullptr) return nullptr;
  GetOwner()->GetBodyRect(client);
  return mode;
}

// A press outside the splitter is ignored. The capture marks the drag for DraggedSplitter() and
// keeps the mouse moves coming when the pointer leaves the narrow splitter or the dialog.
void CTradeReportLayoutStyle::CaptureOnSplitter(const CRect& splitter, CPoint point, int cursor) {
  CResizeDialog* dialog = GetOwnerWnd();
  if (dialog == nullptr || !splitter.PtInRect(point)) return;
  dialog->SetCapture();
  SetCursor(LoadCursor(nullptr, cursor));
}

// Shows the sizing cursor on mere hovering too, but returns the dialog and fills in the body only
// while the dialog holds the capture, so a null result means that nothing is being dragged.
CResizeDialog* CTradeReportLayoutStyle::DraggedSplitter(const CRect& splitter, CPoint point, int cursor,
                                                        CRect* body) const {
  CResizeDialog* dialog = GetOwnerWnd();
  if (dialog == nullptr) return nullptr;
  if (splitter.PtInRect(point)) SetCursor(LoadCursor(nullptr, cursor));
  if (!IsCaptured(dialog)) return nullptr;
  GetOwner()->GetBodyRect(body);
  return dialog;
}

void CTradeReportLayoutStyle::PlaceDraggedReports(CResizeDialog& dialog, const CRect& orders, const CRect& matches) {
  MoveReport(GetOwner()->GetOrderReportCtrl(), orders);
  MoveReport(GetOwner()->GetMatchReportCtrl(), matches);
  dialog.Invalidate(TRUE);
  // Paints at once instead of waiting for the next paint message, so the splitter line keeps up
  // with the mouse.
  dialog.UpdateWindow();
}

void CTradeReportLayoutStyle::DrawSplitterLine(CDC& dc, CPoint from, CPoint to) {
  CPen pen(PS_SOLID, kReportSplitterPenWidth, RGB(0, 0, 0));
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(from);
  dc.LineTo(to.x, to.y);
  // The old pen goes back before the local one is destroyed: a GDI object must not be deleted
  // while selected into a device context.
  dc.SelectObject(old);
}

// Starts a new row wherever the row number changes, so the entries of one row must stand together.
// The table of BuildQueryBarRows() has twelve entries of row 1 and two of row 2: the first row is
// added when the thirteenth entry is met, the second after the loop.
void CTradeReportLayoutStyle::BuildRows(const RowEntry* entries, size_t count) {
  CCtrlRowSet& rows = m_owner->GetCtrlRows();
  CResizeDialog* dialog = GetOwnerWnd();
  CCtrlRowLayout row;
  int rowNumber = count > 0 ? entries[0].row : 0;
  auto flush = [&] {
    row.SetGapLimit(kQueryRowGap);
    row.SetMargin(kQueryRowMargin);
    rows.Add(row);
    // The next row starts empty; otherwise it would repeat the controls just added.
    row = CCtrlRowLayout();
  };
  for (size_t i = 0; i < count; ++i) {
    const RowEntry& e = entries[i];
    if (e.row != rowNumber) {
      flush();
      rowNumber = e.row;
    }
    CCtrlRowItem item;
    item.Init(dialog, e.id, e.visible ? TRUE : FALSE, e.enabled ? TRUE : FALSE, e.alignment);
    if (e.id == IDC_TRADE_REPORT_ACCOUNT) {
      item.SetMinWidth(kAccountBoxMinWidth);
      item.SetMaxWidth(kAccountBoxMaxWidth);
    }
    row.Add(item);
  }
  // The loop adds a row only on meeting the next one, so the last is added here; no entries add no
  // row.
  if (count > 0) flush();
}

void CTradeReportLayoutStyle::BuildQueryBarRows(bool showMatches) {
  constexpr int L = kCtrlRowAlignLeft, R = kCtrlRowAlignRight;
  // The overseas group button stays hidden and disabled: the first group a view shows is the stock group.
  const RowEntry rows[] = {
      {1, IDC_TRADE_REPORT_ORDER_CAPTION, false, false, L},
      {1, IDC_TRADE_REPORT_GROUP_STOCK, true, true, L},
      {1, IDC_TRADE_REPORT_GROUP_FUTOPT, true, true, L},
      {1, IDC_TRADE_REPORT_GROUP_OVERSEAS, false, false, L},
      {1, IDC_TRADE_REPORT_MATCH_CAPTION, false, false, L},
      {1, IDC_TRADE_REPORT_ACCOUNT, true, true, L},
      {1, IDC_TRADE_REPORT_QUERY, true, true, L},
      {1, IDC_TRADE_REPORT_SELECT, true, true, L},
      {1, IDC_TRADE_REPORT_CANCEL, true, true, L},
      {1, IDC_TRADE_REPORT_SWITCH_ICON, true, true, L},
      {1, IDC_TRADE_REPORT_LAYOUT, true, true, L},
      {1, IDC_TRADE_REPORT_CLOSE, true, true, R},
      {2, IDC_TRADE_REPORT_ORDERS, true, true, L},
      {2, IDC_TRADE_REPORT_MATCHES, showMatches, showMatches, L},
  };
  BuildRows(rows, std::size(rows));
}

// The report takes over the placeholder's id as well as its place, so later lookups by id, such as
// those for the rows, find the report. False when the placeholder cannot be taken or the report
// cannot be created.
bool CTradeReportLayoutStyle::MakeReport(CKvtReportCtrl& report, int id) {
  CResizeDialog* dialog = GetOwnerWnd();
  CRect rect;
  if (!TakePlaceholder(dialog, id, &rect)) return false;
  if (!report.Create(kReportCtrlStyle, rect, dialog, static_cast<UINT>(id))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportLayoutStyle::MakeReport() report %d not created", id);
    return false;
  }
  report.SetReportHeader(std::make_unique<CCustomReportHeader>(&report, kReportHeaderHeight));
  return true;
}

void CTradeReportLayoutStyle::SetOrderCaption(UINT captionId) {
  CResizeDialog* dialog = GetOwnerWnd();
  if (dialog != nullptr && dialog->GetDlgItem(IDC_TRADE_REPORT_ORDER_CAPTION) != nullptr)
    dialog->SetDlgItemText(IDC_TRADE_REPORT_ORDER_CAPTION, LoadString(captionId));
}

void CTradeReportLayoutStyle::AnchorQueryArea(int queryAreaId) {
  // The query area keeps its top and height and follows the dialog's width.
  if (CResizeDialog* dialog = GetOwnerWnd()) dialog->SetResize(queryAreaId, SZ_TOP_LEFT, SZ_TOP_RIGHT);
}

// Works on the rows as they stand, so BuildControlRows() must have run before; without rows no
// control is disabled and no first group is picked here. A report that already exists is emptied,
// unlike in RebuildWith().
void CTradeReportLayoutStyle::InitWith(UINT captionId, int queryAreaId) {
  CResizeDialog* dialog = GetOwnerWnd();
  if (dialog == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportLayoutStyle::Init() no dialog");
    return;
  }
  const std::pair<CKvtReportCtrl*, int> reports[] = {{&m_owner->GetOrderReportCtrl(), IDC_TRADE_REPORT_ORDERS},
                                                     {&m_owner->GetMatchReportCtrl(), IDC_TRADE_REPORT_MATCHES}};
  for (const auto& [report, id] : reports) {
    if (report->GetSafeHwnd() != nullptr)
      m_owner->ClearReport(*report);
    else
      MakeReport(*report, id);
  }
  SetOrderCaption(captionId);
  // Only disables and hides: a disabled group button decides which group's reports come first.
  for (const CCtrlRowLayout& row : m_owner->GetCtrlRows().GetRows()) {
    for (const CCtrlRowItem& item : row.GetItems()) {
      CWnd* control = dialog->GetDlgItem(item.GetID());
      if (control == nullptr) continue;
      if (!item.IsEnabled()) {
        control->EnableWindow(FALSE);
        // A disabled stock or futures button sends the view to the overseas group, a disabled
        // overseas button to the stock group; if several are disabled, the last in row order
        // decides. With the rows of BuildQueryBarRows() only the overseas button is disabled, so
        // stock comes first.
        if (item.GetID() == IDC_TRADE_REPORT_GROUP_STOCK || item.GetID() == IDC_TRADE_REPORT_GROUP_FUTOPT)
          m_owner->SetReportGroup(kReportGroupOverseas);
        else if (item.GetID() == IDC_TRADE_REPORT_GROUP_OVERSEAS)
          m_owner->SetReportGroup(kReportGroupStock);
      }
      if (!item.IsVisible()) control->ShowWindow(SW_HIDE);
    }
  }
  // Must follow the loop, which may have changed the report group.
  m_owner->SetSelectedGroup(m_owner->GetReportGroup());
  AnchorQueryArea(queryAreaId);
  const int group = m_owner->GetSelectedGroup();
  if (group >= kReportGroupStock && group <= kReportGroupOverseas) m_owner->BuildGroupReports(group);
}

void CTradeReportLayoutStyle::RebuildWith(UINT captionId, int queryAreaId) {
  CResizeDialog* dialog = GetOwnerWnd();
  if (dialog == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportLayoutStyle::Rebuild() no dialog");
    return;
  }
  // Rows are appended when built, so the old layout's rows have to go first or the controls would
  // be listed twice. BuildControlRows() is the derived style's own.
  m_owner->GetCtrlRows().RemoveAll();
  BuildControlRows();
  // A report that exists keeps its rows: switching layouts and back shows the same orders.
  if (m_owner->GetOrderReportCtrl().GetSafeHwnd() == nullptr)
    MakeReport(m_owner->GetOrderReportCtrl(), IDC_TRADE_REPORT_ORDERS);
  if (m_owner->GetMatchReportCtrl().GetSafeHwnd() == nullptr)
    MakeReport(m_owner->GetMatchReportCtrl(), IDC_TRADE_REPORT_MATCHES);
  SetOrderCaption(captionId);
  for (const CCtrlRowLayout& row : m_owner->GetCtrlRows().GetRows()) {
    for (const CCtrlRowItem& item : row.GetItems()) {
      CWnd* control = dialog->GetDlgItem(item.GetID());
      if (control == nullptr) continue;
      // Sets both states either way, so the fills report hidden by the combined layout comes back
      // with the split one. The reports must exist by now, as they are looked up by id like the
      // other controls.
      control->EnableWindow(item.IsEnabled());
      control->ShowWindow(item.IsVisible() ? SW_SHOW : SW_HIDE);
    }
  }
  AnchorQueryArea(queryAreaId);
  ApplyColumns();
  ApplyNumberTrim();
}

void CTradeReportLayoutStyle::HideAllColumns(CKvtReportCtrl& report) {
  if (report.GetSafeHwnd() == nullptr) return;
  for (int c = 0; c < report.GetColumnCount(); ++c) report.GetColumn(c)->SetVisible(FALSE);
}

// Shows the listed columns in the order of the list: {2, 3, 4} puts column 2 at position 0, 3 at 1
// and 4 at 2. The numbers are column ids, not positions. Columns not listed keep their visibility,
// which is why the callers hide all of them first.
void CTradeReportLayoutStyle::ShowColumns(CKvtReportCtrl& report, std::initializer_list<int> ids) {
  if (report.GetSafeHwnd() == nullptr) return;
  int position = 0;
  for (int id : ids) {
    if (CReportColumn* column = report.FindColumn(id)) {
      column->SetVisible(TRUE);
      report.MoveColumn(column, position);
    }
    // Counts an id without a column too, so the later columns still ask for the position they have
    // in the list.
    ++position;
  }
}

void CTradeReportLayoutStyle::HideColumn(CKvtReportCtrl& report, int id) {
  if (report.GetSafeHwnd() == nullptr) return;
  if (CReportColumn* column = report.FindColumn(id)) column->SetVisible(FALSE);
}

// Hides column 6 for a simulated service and shows nothing otherwise, so it belongs after
// ShowColumns(), which would make the column visible again.
void CTradeReportLayoutStyle::ShowStockSimColumn(CKvtReportCtrl& report) {
  constexpr int kSimHiddenColumn = 6;
  const CDealMgr* deal = DealMgr();
  const bool simulated = deal != nullptr && deal->IsTradeSimType(0);
  if (simulated) HideColumn(report, kSimHiddenColumn);
}

// Orders the columns by the group's table: the entry's index is the position and its itemIndex the
// column id, so a first entry with itemIndex 5 moves column 5 to the front. With allVisible the
// table's own visibility is overruled and only its order counts.
void CTradeReportLayoutStyle::ApplyOrderColumnTable(int group, bool allVisible) {
  CKvtReportCtrl& report = m_owner->GetOrderReportCtrl();
  if (report.GetSafeHwnd() == nullptr) return;
  const std::span<const VeskaFieldReport> table = m_owner->GetOrderColumnTable(group);
  const int count = report.GetColumnCount();
  // Stops at the shorter of the two, so neither a position past the last column nor an entry past
  // the table is used.
  for (int i = 0; i < count && i < static_cast<int>(table.size()); ++i) {
    const VeskaFieldReport& entry = table[static_cast<size_t>(i)];
    if (CReportColumn* column = report.FindColumn(entry.itemIndex)) {
      column->SetVisible(allVisible || entry.visible != 0 ? TRUE : FALSE);
      report.MoveColumn(column, i);
    }
  }
}
