#include "trade/reportpane/TradeReportDlg.h"

#include "ext/trade/StockMgr2.h"
#include "frame/MainFrame.h"
#include "frame/TradeReportPane.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ResizeDialog.h"
#include "trade/reportpane/TradeReportLayoutStyle.h"
#include "trade/reportpane/TradeReportPaneIds.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/TradeAuthMatchReportInterface.h"

namespace {

// The template's size: the window is sized for its layout as soon as it is placed.
constexpr int kDlgWidth = 640;
constexpr int kDlgHeight = 240;

}  // namespace

CTradeReportDlg::CTradeReportDlg(CMainFrame* mainFrame) {
  m_impl = std::make_shared<CTradeReportPaneImpl>(this, mainFrame);
}

CTradeReportDlg::~CTradeReportDlg() = default;

void CTradeReportDlg::BuildTemplate(CDialogTemplate& tpl) {
  CTradeReportDlgFace::BuildTemplate(tpl);
  // The face's status line gives way to the reports: the template starts again with the same caption.
  CDialogTemplate own;
  own.Caption(tpl.GetCaption()).Style(tpl.GetStyle());
  // The close cross belongs to the docked pane: the window has its caption's.
  CTradeReportPaneImpl::BuildWindowTemplate(own, kDlgWidth, kDlgHeight, false);
  tpl = own;
}

BOOL CTradeReportDlg::OnInitDialog() {
  CTradeReportDlgFace::OnInitDialog();
  m_impl->StartWindow();
  m_impl->StartLayout();
  return TRUE;
}

void CTradeReportDlg::Reload(const std::string& tsid, BOOL active) {
  CTradeReportDlgFace::Reload(tsid, active);
  m_impl->Reload(tsid, active != FALSE);
}

void CTradeReportDlg::RelayoutContent() {
  // Placing the window cancels the outstanding requests and lays the reports out for the layout.
  m_impl->CancelRequests();
  m_impl->Relayout();
  m_impl->UpdateGroupButtonChecks();
  // A shown window asks again: the relayout cancelled what was outstanding, and while hidden the window
  // dropped its notifications, so its reports would show the orders as they stood when it was hidden.
  if (IsWindowVisible()) PostMessage(WM_TRADE_REQUERY, 0, 0);
}

void CTradeReportDlg::OnDestroy() {
  m_impl->StopWindow();
  CTradeReportDlgFace::OnDestroy();
}

LRESULT CTradeReportDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_REPORT_ENABLE) return CTradeReportWindow<CTradeReportDlgFace>::WindowProc(message, wParam, lParam);
  // Both reports, the account box, the query, menu, cancel, layout, group and close buttons, the switch icon.
  static constexpr int kBodyControls[] = {IDC_TRADE_REPORT_ORDERS,       IDC_TRADE_REPORT_MATCHES,
                                          IDC_TRADE_REPORT_ACCOUNT,      IDC_TRADE_REPORT_QUERY,
                                          IDC_TRADE_REPORT_SELECT,       IDC_TRADE_REPORT_CANCEL,
                                          IDC_TRADE_REPORT_LAYOUT,       IDC_TRADE_REPORT_GROUP_STOCK,
                                          IDC_TRADE_REPORT_GROUP_FUTOPT, IDC_TRADE_REPORT_GROUP_OVERSEAS,
                                          IDC_TRADE_REPORT_CLOSE,        IDC_TRADE_REPORT_SWITCH_ICON};
  const BOOL enable = wParam == 1 ? TRUE : FALSE;
  for (int id : kBodyControls)
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
  return 0;
}

BOOL CTradeReportDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (!m_impl->OnWindowCommand(id, HIWORD(wParam))) return CTradeReportDlgFace::OnCommand(wParam, lParam);
  // The group buttons repaint the whole window after their work.
  if (id >= IDC_TRADE_REPORT_GROUP_STOCK && id <= IDC_TRADE_REPORT_GROUP_OVERSEAS) Invalidate(TRUE);
  return TRUE;
}
