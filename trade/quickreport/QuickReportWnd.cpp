/*
 * Keeps one child panel alive for as long as this window exists and hands on to it what arrives
 * here: sizes, relayout commands, colour changes and trade messages. The settings object is made
 * in the constructor, before OnCreate makes the panel, so GetQuickReportModeData has something to
 * return from the start. Each use of the panel first checks both the object and its window,
 * because calls and messages can come before OnCreate or after OnDestroy.
 */
#include "trade/quickreport/QuickReportWnd.h"

#include "ext/base/KVLog.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/panes/PaneMessages.h"
#include "trade/quickreport/QuickReportConstants.h"
#include "trade/quickreport/QuickReportPane.h"

CQuickReportWnd::CQuickReportWnd() : m_mode(std::make_unique<CQuickReportModeData>()) {}

CQuickReportWnd::~CQuickReportWnd() {
  // OnDestroy leaves m_panel null, so this acts only when that handler has not run.
  if (m_panel != nullptr && m_panel->GetSafeHwnd() != nullptr) m_panel->DestroyWindow();
}

int CQuickReportWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CMiniTradeBaseWnd::OnCreate(createStruct) == -1) return -1;
  m_panel = std::make_unique<CQuickReportPane>(this);
  if (!m_panel->CreatePanel(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CQuickReportWnd::OnCreate() the quick report panel is not made");
    m_panel.reset();
    // Returning -1 makes the creation of this window fail as well.
    return -1;
  }
  // The panel hears the trade library's notifications itself (it registers with its stock manager): the window
  // does not register too, or every notification would reach the panel twice.
  return 0;
}

void CQuickReportWnd::OnDestroy() {
  if (m_panel != nullptr && m_panel->GetSafeHwnd() != nullptr) m_panel->DestroyWindow();
  m_panel.reset();
  CMiniTradeBaseWnd::OnDestroy();
}

void CQuickReportWnd::SetLayout(int layout) {
  // The old settings object is deleted here: a pointer taken earlier from GetQuickReportModeData
  // must be fetched again.
  m_mode = std::make_unique<CQuickReportModeData>();
  m_mode->SetLayout(layout);
  // Sent, not posted, so the panel has handled the command when SetLayout returns; without a panel
  // window only the settings change.
  if (m_panel != nullptr && m_panel->GetSafeHwnd() != nullptr) m_panel->SendMessage(WM_COMMAND, kQuickCmdRelayout, 0);
}

void CQuickReportWnd::RefreshAccounts() {
  if (m_panel != nullptr && m_panel->GetSafeHwnd() != nullptr) m_panel->RefreshAccounts();
}

void CQuickReportWnd::OnSize(UINT type, int cx, int cy) {
  CMiniTradeBaseWnd::OnSize(type, cx, cy);
  // With a zero width or height the panel keeps its last rectangle.
  if (cx == 0 || cy == 0 || m_panel == nullptr || m_panel->GetSafeHwnd() == nullptr) return;
  m_panel->MoveWindow(CRect(0, 0, cx, cy), TRUE);
  m_panel->ShowWindow(SW_SHOW);
}

void CQuickReportWnd::OnPaint(CDC&) {}

LRESULT CQuickReportWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool panel = m_panel != nullptr && m_panel->GetSafeHwnd() != nullptr;
  switch (message) {
    case WM_PANE_COLORS_CHANGED:
      if (panel) m_panel->SendMessage(message, wParam, lParam);
      Invalidate();
      return 0;
    case WM_TRADE_NOTIFY:
      // The payload is the sender's and valid only during the call.
      if (panel) m_panel->SendMessage(message, wParam, lParam);
      return 1;
    case WM_TRADE_REQUERY:
      // Posted, so the sender does not wait for the query; what the parameters carry must still
      // hold when the panel gets to it.
      if (panel) m_panel->PostMessage(message, wParam, lParam);
      return 1;
    default:
      return CMiniTradeBaseWnd::WindowProc(message, wParam, lParam);
  }
}
