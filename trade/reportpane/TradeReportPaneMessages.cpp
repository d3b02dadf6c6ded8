// The body's part of its window's messages: the docked pane and the floating dialog forward what they share
// here, so the two forms of the report answer their controls, reports and notifications alike.
#include <cstring>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/ReportNotify.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ResizeDialog.h"
#include "frame/TradeReportPane.h"
#include "trade/reportpane/TradeReportLayoutStyle.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"

namespace {

// The template's controls' places: the layout styles move them at every resize.
constexpr int kReportBarHeight = 26;

}  // namespace

// Static, so it needs no body object. Only the template's size uses the height; the control
// rectangles come from the width and fixed numbers. With a width of 400 the two query rows take 0
// to 26 and 26 to 52, the orders get x 0 to 200 and the fills 200 to 400, both from y 26 to 120,
// and the fills band runs from 120 to 138. The ids matter more than the places, since the command
// and notification handlers below tell the controls apart by them.
void CTradeReportPaneImpl::BuildWindowTemplate(CDialogTemplate& tpl, int width, int height, bool withClose, bool quick) {
  const int w = width;
  tpl.Size(w, height);
  tpl.Static(IDC_TRADE_REPORT_QUERY_AREA, "", CRect(0, 0, w, 2 * kReportBarHeight));
  tpl.Static(IDC_TRADE_REPORT_QUERY_BAR, "", CRect(0, 0, w, kReportBarHeight));
  tpl.Static(IDC_TRADE_REPORT_QUERY_ROW2, "", CRect(0, kReportBarHeight, w, 2 * kReportBarHeight));
  tpl.Static(IDC_TRADE_REPORT_MATCH_BAND, "", CRect(0, 120, w, 138));
  tpl.Static(IDC_TRADE_REPORT_ORDER_CAPTION, LoadString(IDS_TRADE_REPORT_CAPTION_SPLIT), CRect(0, 0, 70, 18));
  tpl.Static(IDC_TRADE_REPORT_MATCH_CAPTION, LoadString(IDS_TRADE_REPORT_MATCH_CAPTION), CRect(0, 122, 70, 136));
  tpl.CheckBox(IDC_TRADE_REPORT_GROUP_STOCK, LoadString(IDS_TRADE_REPORT_GROUP_STOCK), CRect(0, 0, 48, 22));
  tpl.CheckBox(IDC_TRADE_REPORT_GROUP_FUTOPT, LoadString(IDS_TRADE_REPORT_GROUP_FUTOPT), CRect(0, 0, 48, 22));
  tpl.CheckBox(IDC_TRADE_REPORT_GROUP_OVERSEAS, LoadString(IDS_TRADE_REPORT_GROUP_OVERSEAS), CRect(0, 0, 48, 22));
  tpl.ComboBox(IDC_TRADE_REPORT_ACCOUNT, CRect(0, 0, 212, 22));
  tpl.Button(IDC_TRADE_REPORT_QUERY, LoadString(IDS_TRADE_REPORT_QUERY), CRect(0, 0, 48, 22));
  tpl.Button(IDC_TRADE_REPORT_SELECT, LoadString(IDS_TRADE_REPORT_SELECT), CRect(0, 0, 60, 22));
  tpl.Button(IDC_TRADE_REPORT_CANCEL, LoadString(IDS_TRADE_REPORT_CANCEL), CRect(0, 0, 60, 22));
  tpl.Static(IDC_TRADE_REPORT_SWITCH_ICON, "", CRect(0, 0, 16, 16));
  // One button or the other, never both: a quick bar has no control that sends the layout command.
  if (quick)
    tpl.Button(IDC_QUICK_REPORT_BUTTON, LoadString(IDS_QUICK_REPORT_SWITCH), CRect(0, 0, 48, 22));
  else
    tpl.Button(IDC_TRADE_REPORT_LAYOUT, LoadString(IDS_TRADE_REPORT_LAYOUT), CRect(0, 0, 48, 22));
  if (withClose) tpl.Button(IDC_TRADE_REPORT_CLOSE, "x", CRect(0, 0, 14, 14));
  // Both rectangles use the same integer half, so an odd width leaves no gap: 401 gives 0 to 200
  // and 200 to 401.
  tpl.Static(IDC_TRADE_REPORT_ORDERS, "", CRect(0, kReportBarHeight, w / 2, 120));
  tpl.Static(IDC_TRADE_REPORT_MATCHES, "", CRect(w / 2, kReportBarHeight, w, 120));
}

// Needs the owner's window to exist already, because its handle is what gets registered. Call it
// before StartLayout, which arranges the controls made here.
void CTradeReportPaneImpl::StartWindow() {
  if (m_owner == nullptr) return;
  // The login service's notices (trade logins and logouts) and the trade notifications come through the trade
  // library's stock manager.
  if (CStockMgr2* stock = StockMgr()) stock->AddNotifyWnd(m_owner->GetSafeHwnd());
  // Both calls report failure by returning false, which is ignored here: a dialog lacking a
  // control or a picture still starts.
  CreateSelectButton();
  CreatePictureButtons();
}

// The style is used without a null check, so the body must be made before this is called.
void CTradeReportPaneImpl::StartLayout() {
  std::shared_ptr<CTradeReportLayoutStyle> style = GetLayoutStyle();
  // The rows come first: until they exist OnWindowSize returns early, so a resize that arrives
  // sooner lays out nothing.
  style->BuildControlRows();
  style->Init();
  BuildSelectMenu();
  UpdateGroupButtonChecks();
  // Started last, so the first tick finds the rows, the menu and the group checks in place.
  if (m_owner != nullptr) m_owner->SetTimer(kTimerReportTick, kReportTickMs);
}

void CTradeReportPaneImpl::StopWindow() {
  Shutdown();
}

void CTradeReportPaneImpl::OnWindowSize() {
  // A minimized window has no usable client area; laying out for it would squeeze the controls
  // until the next resize.
  if (m_owner == nullptr || m_owner->IsIconic()) return;
  std::shared_ptr<CTradeReportLayoutStyle> style = GetLayoutStyle();
  if (style == nullptr || m_rows.GetRows().empty()) return;
  CRect body;
  GetBodyRect(&body);
  if (body.IsRectEmpty()) return;
  // Read before Layout, so that the rows are placed with the stored splitter position.
  style->LoadSplitterPos();
  style->Layout(body);
  // The splitter is painted on the owner's own surface in OnWindowPaint, so the whole background
  // is erased to remove it from its former place.
  m_owner->Invalidate(TRUE);
}

void CTradeReportPaneImpl::OnWindowPaint(CDC& dc) {
  if (auto style = GetLayoutStyle()) style->DrawSplitter(dc);
}

void CTradeReportPaneImpl::OnWindowLButtonDown(UINT flags, CPoint point) {
  if (auto style = GetLayoutStyle()) style->OnLButtonDown(flags, point);
}

void CTradeReportPaneImpl::OnWindowLButtonUp() {
  // The style gets no call for the released button. Capture is given up only when the owner holds
  // it, so another window's capture is left alone.
  if (m_owner != nullptr && CWnd::GetCapture() == m_owner) ReleaseCapture();
}

void CTradeReportPaneImpl::OnWindowMouseMove(UINT flags, CPoint point) {
  if (auto style = GetLayoutStyle()) style->OnMouseMove(flags, point);
}

// True means the id belongs to the query bar, even when nothing was run; false leaves the command
// to the window.
bool CTradeReportPaneImpl::OnWindowCommand(int id, int code) {
  switch (id) {
    case IDC_TRADE_REPORT_QUERY:
      OnQueryButton();
      return true;
    case IDC_TRADE_REPORT_SELECT:
      ShowSelectMenu();
      return true;
    case IDC_TRADE_REPORT_CANCEL:
      if (GetOrderReport() != nullptr) RunCheckedAction(GetOrderReport()->GetCheckColumn());
      return true;
    case IDC_TRADE_REPORT_LAYOUT:
      ToggleLayout();
      return true;
    case IDC_TRADE_REPORT_SWITCH_ICON:
      // The pending account can belong to another market group, so the button checks are refreshed
      // after the switch.
      SwitchToPendingAccount();
      UpdateGroupButtonChecks();
      return true;
    case IDC_TRADE_REPORT_GROUP_STOCK:
    case IDC_TRADE_REPORT_GROUP_FUTOPT:
    case IDC_TRADE_REPORT_GROUP_OVERSEAS:
      // Relies on the three button ids being consecutive in group order: 1178 gives 0, 1179 gives
      // 1 and 1180 gives 2. The group is stored first because OnGroupButton works from the stored
      // value.
      SetSelectedGroup(id - IDC_TRADE_REPORT_GROUP_STOCK);
      OnGroupButton();
      return true;
    case IDC_TRADE_REPORT_ACCOUNT:
      // The box's other codes, such as its list opening or closing, are swallowed without effect.
      if (code == CBN_SELCHANGE) OnAccountSelChange();
      return true;
    case kCmdTradeReportRelayout:
      // Outstanding requests are dropped before the layout changes under the reports they were
      // made for.
      CancelRequests();
      Relayout();
      UpdateGroupButtonChecks();
      return true;
    default:
      return false;
  }
}

bool CTradeReportPaneImpl::OnWindowNotify(WPARAM wParam, LPARAM lParam) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  const int id = static_cast<int>(wParam);
  CTradeAuthMatchReportInterface* report = id == IDC_TRADE_REPORT_ORDERS    ? GetOrderReport()
                                           : id == IDC_TRADE_REPORT_MATCHES ? GetMatchReport()
                                                                             : nullptr;
  if (hdr == nullptr || report == nullptr) return false;
  // The cast is made before the code is known, so read the item's fields only in branches whose
  // code carries this record.
  const auto* item = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
  if (hdr->code == KVT_NM_REPORT_PREPAREITEM && id == IDC_TRADE_REPORT_ORDERS) {
    report->PrepareRowItem(item);
    return true;
  }
  if (hdr->code == XTP_NM_REPORT_HYPERLINK && id == IDC_TRADE_REPORT_ORDERS) {
    report->OnStateLinkClick(item);
    return true;
  }
  if (hdr->code == XTP_NM_REPORT_ITEMMETRICS) {
    GetRowColors(reinterpret_cast<const KvtReportMetricsNotify*>(lParam));
    return true;
  }
  if (hdr->code == KVT_NM_REPORT_ITEMBUTTONCLICK && id == IDC_TRADE_REPORT_ORDERS) {
    OnOrderItemClick(const_cast<NMREPORTRECORDITEM*>(item));
    return true;
  }
  // A negative row is not an order; such a double click falls through to the tests below.
  if (hdr->code == NM_DBLCLK && id == IDC_TRADE_REPORT_ORDERS && item->iRow >= 0) {
    // The pane's layouts leave the detail button's column hidden: a double click on an order opens its steps.
    OpenOrderDetail(item);
    return true;
  }
  const CKvtReportCtrl& control = id == IDC_TRADE_REPORT_ORDERS ? m_orderCtrl : m_matchCtrl;
  // A negative row alone does not prove a heading was hit, hence the height test: with a heading
  // 20 high, y 19 counts and y 20 does not. The column is tested because its index is read next.
  if (hdr->code == NM_CLICK && item->iRow < 0 && item->pColumn != nullptr && item->pt.y < control.GetHeaderHeight()) {
    // A click on a heading: the order report's check column ticks or clears every order, the fills report
    // hears the column and its sort.
    if (id == IDC_TRADE_REPORT_ORDERS) {
      OnOrderHeaderClick(item->pColumn->GetItemIndex());
    } else {
      const CCustomReportHeader* header = m_matchCtrl.GetReportHeader();
      report->OnHeaderClick(item->pColumn->GetItemIndex(), header != nullptr ? header->GetSortStatus() : 0);
    }
    return true;
  }
  if (hdr->code == XTP_NM_REPORT_SORTORDERCHANGED) {
    report->Sort(TRUE);
    return true;
  }
  return false;
}

// The result starts at 0, so a handled message without an answer of its own returns 0. The return
// value only says whether the message was recognized.
bool CTradeReportPaneImpl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  *result = 0;
  switch (message) {
    case WM_TRADE_NOTIFY:
      // A hidden view drops notifications: its reports show them after the next query.
      if (m_owner != nullptr && m_owner->IsWindowVisible())
        OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const HVP_NOTIFY*>(lParam));
      return true;
    case WM_KVS_NOTIFY:
      // Passed on even while the view is hidden, unlike trade notifications: a logout or login
      // changes the account list, which must be right when the view is shown again.
      OnKvsNotify(static_cast<int>(wParam), reinterpret_cast<const BYTE*>(lParam));
      return true;
    case WM_TRADE_REQUEST_DONE:
      OnRequestDone(static_cast<int>(lParam));
      return true;
    case WM_TRADE_ORDER_REFRESHED:
      OnOrderRefreshed(wParam);
      return true;
    case WM_TRADE_REQUERY:
      OnRequery(wParam, lParam);
      return true;
    case WM_REPORT_TIP: {
      // The parameter points to a pointer to the point, so both levels are checked before the tip
      // is asked for.
      const auto* const* where = reinterpret_cast<const CPoint* const*>(wParam);
      auto* tip = reinterpret_cast<KvtReportTip*>(lParam);
      *result = where == nullptr || *where == nullptr || tip == nullptr ? -1 : GetCellTip(**where, tip);
      return true;
    }
    case WM_REPORT_COMMAND:
      // The reports ask which of the model's rows a control row shows: lParam 0 the order report, 1 the fills.
      *result = GetSortedRow(static_cast<int>(wParam), lParam != 0);
      return true;
    case WM_REPORT_ROW_COMMAND: {
      // Only the order report has state links; without it, or without a point, the answer stays 0.
      CTradeAuthMatchReportInterface* orders = GetOrderReport();
      const auto* point = reinterpret_cast<const CPoint*>(lParam);
      *result = orders != nullptr && point != nullptr ? orders->IsStateLinkAt(static_cast<int>(wParam), *point) : 0;
      return true;
    }
    case WM_REPORT_SORT_COLUMN: {
      // The fills model hears the chosen column first, then the order model.
      const auto* column = reinterpret_cast<const CReportColumn*>(lParam);
      // Each report is checked on its own, so one that is not made does not keep the other from
      // hearing the column.
      if (CTradeAuthMatchReportInterface* matches = GetMatchReport()) matches->OnColumnClick(column);
      if (CTradeAuthMatchReportInterface* orders = GetOrderReport()) orders->OnColumnClick(column);
      return true;
    }
    default:
      return false;
  }
}
