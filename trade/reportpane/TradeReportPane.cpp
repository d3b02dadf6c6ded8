#include "trade/reportpane/TradeReportPane.h"

#include <cstring>

#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/ReportNotify.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "pages/model/TradeReportModeData.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "trade/reportpane/ReportPlaceholder.h"
#include "trade/reportpane/TradeReportLayoutStyle.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"

namespace {

// The template's size and its controls' places: the layout styles move them at every resize.
constexpr int kPaneWidth = 640;
constexpr int kPaneHeight = 220;
constexpr int kBarHeight = 26;
constexpr int kCodeFollowAccount = -16;

}  // namespace

CTradeReportPane::CTradeReportPane() : CTradeReportPaneFace() {
  m_impl = std::make_shared<CTradeReportPaneImpl>(this, nullptr);
}

CTradeReportPane::~CTradeReportPane() = default;

void CTradeReportPane::BuildTemplate(CDialogTemplate& tpl) {
  const int w = kPaneWidth;
  tpl.Style(WS_CHILD).Size(w, kPaneHeight);
  tpl.Static(IDC_TRADE_REPORT_QUERY_AREA, "", CRect(0, 0, w, 2 * kBarHeight));
  tpl.Static(IDC_TRADE_REPORT_QUERY_BAR, "", CRect(0, 0, w, kBarHeight));
  tpl.Static(IDC_TRADE_REPORT_QUERY_ROW2, "", CRect(0, kBarHeight, w, 2 * kBarHeight));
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
  tpl.Button(IDC_TRADE_REPORT_LAYOUT, LoadString(IDS_TRADE_REPORT_LAYOUT), CRect(0, 0, 48, 22));
  tpl.Button(IDC_TRADE_REPORT_CLOSE, "x", CRect(0, 0, 14, 14));
  tpl.Static(IDC_TRADE_REPORT_ORDERS, "", CRect(0, kBarHeight, w / 2, 120));
  tpl.Static(IDC_TRADE_REPORT_MATCHES, "", CRect(w / 2, kBarHeight, w, 120));
}

BOOL CTradeReportPane::OnInitDialog() {
  CTradeReportPaneFace::OnInitDialog();
  CTradeReportPaneImpl& impl = *m_impl;
  // A pane docked at the top or bottom starts side by side, one at a side stacked: never combined.
  if (CTradeReportModeData* mode = impl.GetModeData()) {
    CTradePaneManager* manager = nullptr;
    for (CWnd* w = GetParent(); w != nullptr && manager == nullptr; w = w->GetParent())
      if (auto* frame = dynamic_cast<CMainFrame*>(w)) manager = frame->GetTradePaneManager();
    if (manager != nullptr) {
      const int direction = manager->GetReportPaneDirection();
      mode->SetLayout(direction == CTradePaneManager::kDockTop || direction == CTradePaneManager::kDockBottom
                          ? kTradeReportHorizontal
                          : kTradeReportVertical);
    }
  }
  // The login service's notices (trade logins and logouts) come through the program's stock manager, the
  // trade notifications through the trade library's.
  if (g_pStockMgr != nullptr) g_pStockMgr->AddNotifyWnd(GetSafeHwnd());
  if (CStockMgr2* stock = StockMgr()) stock->AddNotifyWnd(GetSafeHwnd());
  impl.CreateSelectButton();
  impl.CreatePictureButtons();
  if (TakePlaceholder(this, IDC_TRADE_REPORT_CLOSE, nullptr)) {
    m_close.SetVariant(CVariantButton::kClose);
    if (!m_close.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, kReportCloseSize, kReportCloseSize), this,
                        IDC_TRADE_REPORT_CLOSE))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPane::OnInitDialog() no close button");
  }
  std::shared_ptr<CTradeReportLayoutStyle> style = impl.GetLayoutStyle();
  style->BuildControlRows();
  style->Init();
  impl.BuildSelectMenu();
  impl.UpdateGroupButtonChecks();
  SetTimer(kTimerReportTick, kReportTickMs);
  return TRUE;
}

void CTradeReportPane::Reload(const std::string& tsid, BOOL active) {
  CTradeReportPaneFace::Reload(tsid, active);
  m_impl->Reload(tsid, active != FALSE);
}

void CTradeReportPane::RelayoutForDockSide(int side) {
  CTradeReportPaneFace::RelayoutForDockSide(side);
  m_impl->ApplyDockRule(side);
}

IReportRowOrders* CTradeReportPane::GetOrderRows() { return m_impl->GetOrderReport(); }

IReportRowOrders* CTradeReportPane::GetMatchRows() { return m_impl->GetMatchReport(); }

void CTradeReportPane::OnDestroy() {
  if (g_pStockMgr != nullptr) g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
  m_impl->Shutdown();
  CTradeReportPaneFace::OnDestroy();
}

void CTradeReportPane::OnSize(UINT type, int cx, int cy) {
  CTradeReportPaneFace::OnSize(type, cx, cy);
  if (IsIconic() || cx == 0 || cy == 0) return;
  std::shared_ptr<CTradeReportLayoutStyle> style = m_impl->GetLayoutStyle();
  if (style == nullptr || m_impl->GetCtrlRows().GetRows().empty()) return;
  style->LoadSplitterPos();
  style->Layout(CRect(0, 0, cx, cy));
  Invalidate(TRUE);
}

void CTradeReportPane::OnPaint(CDC& dc) {
  CTradeReportPaneFace::OnPaint(dc);
  if (auto style = m_impl->GetLayoutStyle()) style->DrawSplitter(dc);
}

void CTradeReportPane::OnLButtonDown(UINT flags, CPoint point) {
  CTradeReportPaneFace::OnLButtonDown(flags, point);
  if (auto style = m_impl->GetLayoutStyle()) style->OnLButtonDown(flags, point);
}

void CTradeReportPane::OnLButtonUp(UINT flags, CPoint point) {
  CTradeReportPaneFace::OnLButtonUp(flags, point);
  if (CWnd::GetCapture() == this) ReleaseCapture();
}

void CTradeReportPane::OnMouseMove(UINT flags, CPoint point) {
  CTradeReportPaneFace::OnMouseMove(flags, point);
  if (auto style = m_impl->GetLayoutStyle()) style->OnMouseMove(flags, point);
}

void CTradeReportPane::OnTimer(UINT_PTR id) { m_impl->OnTimer(id); }

BOOL CTradeReportPane::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  CTradeReportPaneImpl& impl = *m_impl;
  switch (id) {
    case IDC_TRADE_REPORT_QUERY:
      impl.OnQueryButton();
      return TRUE;
    case IDC_TRADE_REPORT_SELECT:
      impl.ShowSelectMenu();
      return TRUE;
    case IDC_TRADE_REPORT_CANCEL:
      if (impl.GetOrderReport() != nullptr) impl.RunCheckedAction(impl.GetOrderReport()->GetCheckColumn());
      return TRUE;
    case IDC_TRADE_REPORT_LAYOUT:
      impl.ToggleLayout();
      return TRUE;
    case IDC_TRADE_REPORT_SWITCH_ICON:
      impl.SwitchToPendingAccount();
      impl.UpdateGroupButtonChecks();
      return TRUE;
    case IDC_TRADE_REPORT_GROUP_STOCK:
    case IDC_TRADE_REPORT_GROUP_FUTOPT:
    case IDC_TRADE_REPORT_GROUP_OVERSEAS:
      impl.SetSelectedGroup(id - IDC_TRADE_REPORT_GROUP_STOCK);
      impl.OnGroupButton();
      return TRUE;
    case IDC_TRADE_REPORT_CLOSE:
      for (CWnd* w = GetParent(); w != nullptr; w = w->GetParent())
        if (dynamic_cast<CMainFrame*>(w) != nullptr) {
          w->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kTradeCmdHidePane), CTradePaneManager::kReportPaneId);
          break;
        }
      return TRUE;
    case IDC_TRADE_REPORT_ACCOUNT:
      if (code == CBN_SELCHANGE) impl.OnAccountSelChange();
      return TRUE;
    case kCmdTradeReportRelayout:
      impl.CancelRequests();
      impl.Relayout();
      impl.UpdateGroupButtonChecks();
      return TRUE;
    default:
      return CTradeReportPaneFace::OnCommand(wParam, lParam);
  }
}

BOOL CTradeReportPane::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  const int id = static_cast<int>(wParam);
  CTradeAuthMatchReportInterface* report = id == IDC_TRADE_REPORT_ORDERS    ? m_impl->GetOrderReport()
                                           : id == IDC_TRADE_REPORT_MATCHES ? m_impl->GetMatchReport()
                                                                             : nullptr;
  if (hdr == nullptr || report == nullptr) return CTradeReportPaneFace::OnNotify(wParam, lParam, result);
  const auto* item = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
  if (hdr->code == KVT_NM_REPORT_PREPAREITEM && id == IDC_TRADE_REPORT_ORDERS) {
    report->PrepareRowItem(item);
    return TRUE;
  }
  if (hdr->code == XTP_NM_REPORT_HYPERLINK && id == IDC_TRADE_REPORT_ORDERS) {
    report->OnStateLinkClick(item);
    return TRUE;
  }
  if (hdr->code == XTP_NM_REPORT_ITEMMETRICS) {
    m_impl->GetRowColors(reinterpret_cast<const KvtReportMetricsNotify*>(lParam));
    return TRUE;
  }
  if (hdr->code == KVT_NM_REPORT_ITEMBUTTONCLICK && id == IDC_TRADE_REPORT_ORDERS) {
    m_impl->OnOrderItemClick(const_cast<NMREPORTRECORDITEM*>(item));
    return TRUE;
  }
  const CKvtReportCtrl& control = id == IDC_TRADE_REPORT_ORDERS ? m_impl->GetOrderReportCtrl() : m_impl->GetMatchReportCtrl();
  if (hdr->code == NM_CLICK && item->iRow < 0 && item->pColumn != nullptr && item->pt.y < control.GetHeaderHeight()) {
    // A click on a heading: the order report's check column ticks or clears every order, the fills report
    // hears the column and its sort.
    if (id == IDC_TRADE_REPORT_ORDERS) {
      m_impl->OnOrderHeaderClick(item->pColumn->GetItemIndex());
    } else {
      const CCustomReportHeader* header = m_impl->GetMatchReportCtrl().GetReportHeader();
      report->OnHeaderClick(item->pColumn->GetItemIndex(), header != nullptr ? header->GetSortStatus() : 0);
    }
    return TRUE;
  }
  if (hdr->code == XTP_NM_REPORT_SORTORDERCHANGED) {
    report->Sort(TRUE);
    return TRUE;
  }
  return CTradeReportPaneFace::OnNotify(wParam, lParam, result);
}

LRESULT CTradeReportPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TRADE_NOTIFY:
      // A hidden pane drops notifications: its reports show them after the next query.
      if (IsWindowVisible()) m_impl->OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const HVP_NOTIFY*>(lParam));
      return 0;
    case WM_KVS_NOTIFY:
      m_impl->OnKvsNotify(static_cast<int>(wParam), reinterpret_cast<const BYTE*>(lParam));
      return 0;
    case WM_TRADE_REQUEST_DONE:
      m_impl->OnRequestDone(static_cast<int>(lParam));
      return 0;
    case WM_TRADE_REQUERY:
      m_impl->OnRequery(wParam, lParam);
      return 0;
    case WM_REPORT_TIP: {
      const auto* const* where = reinterpret_cast<const CPoint* const*>(wParam);
      auto* tip = reinterpret_cast<KvtReportTip*>(lParam);
      if (where == nullptr || *where == nullptr || tip == nullptr) return -1;
      return m_impl->GetCellTip(**where, tip);
    }
    case WM_REPORT_COMMAND:
      // The reports ask which of the model's rows a control row shows: lParam 0 the order report, 1 the fills.
      return m_impl->GetSortedRow(static_cast<int>(wParam), lParam != 0);
    case WM_REPORT_ROW_COMMAND: {
      CTradeAuthMatchReportInterface* orders = m_impl->GetOrderReport();
      const auto* point = reinterpret_cast<const CPoint*>(lParam);
      return orders != nullptr && point != nullptr ? orders->IsStateLinkAt(static_cast<int>(wParam), *point) : 0;
    }
    case WM_REPORT_SORT_COLUMN: {
      // The fills model hears the chosen column first, then the order model.
      const auto* column = reinterpret_cast<const CReportColumn*>(lParam);
      if (CTradeAuthMatchReportInterface* matches = m_impl->GetMatchReport()) matches->OnColumnClick(column);
      if (CTradeAuthMatchReportInterface* orders = m_impl->GetOrderReport()) orders->OnColumnClick(column);
      return 0;
    }
    case WM_TRADE_VIEW_COMMAND:
      if (static_cast<int>(wParam) == kCodeFollowAccount && lParam != 0) {
        const auto* record = reinterpret_cast<const BYTE*>(lParam);
        int kind = 0;
        std::memcpy(&kind, record, sizeof kind);
        m_impl->FollowAccount(kind, reinterpret_cast<const char*>(record + sizeof kind));
      }
      return 0;
    default:
      return CTradeReportPaneFace::WindowProc(message, wParam, lParam);
  }
}
