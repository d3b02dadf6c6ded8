/*
 * Turns the docked report view's window events into calls on a shared body object, which holds the
 * accounts, the queries and the layout. The body exists from construction on. Window start-up
 * settles the layout, starts the body's window part, makes the close cross and then starts the
 * layout; at destruction the body is stopped before the base class acts. A command is tried as the
 * close cross first, then by the body, then by the base class.
 */
#include "trade/reportpane/TradeReportPane.h"

#include <cstring>
#include <string>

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

}  // namespace

CTradeReportPane::CTradeReportPane() {
  m_impl = std::make_shared<CTradeReportPaneImpl>(this, nullptr);
}

CTradeReportPane::~CTradeReportPane() {
  // The window goes while its body lives: a shown report hidden as it goes asks its owner for row metrics,
  // which a body already freed could not answer.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CTradeReportPane::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Style(WS_CHILD);
  CTradeReportPaneImpl::BuildWindowTemplate(tpl, kPaneWidth, kPaneHeight, true);
}

BOOL CTradeReportPane::OnInitDialog() {
  CTradeReportPaneFace::OnInitDialog();
  CTradeReportPaneImpl& impl = *m_impl;
  // A pane docked at the top or bottom starts side by side, one at a side stacked: never combined.
  if (CTradeReportModeData* mode = impl.GetModeData()) {
    CTradePaneManager* manager = nullptr;
    // The pane may sit several windows below the frame, so the whole parent chain is searched.
    // Without a frame that has a pane manager, the mode data keeps the layout it had.
    for (CWnd* w = GetParent(); w != nullptr && manager == nullptr; w = w->GetParent())
      if (auto* frame = dynamic_cast<CMainFrame*>(w)) manager = frame->GetTradePaneManager();
    if (manager != nullptr) {
      const int direction = manager->GetReportPaneDirection();
      mode->SetLayout(direction == CTradePaneManager::kDockTop || direction == CTradePaneManager::kDockBottom
                          ? kTradeReportHorizontal
                          : kTradeReportVertical);
    }
  }
  // The layout is settled before this point because the body looks its style up from the mode data
  // whenever it needs one.
  impl.StartWindow();
  // The size here is a starting one at the top left. Without its placeholder in the template no
  // cross is made, and start-up goes on.
  if (TakePlaceholder(this, IDC_TRADE_REPORT_CLOSE, nullptr)) {
    m_close.SetVariant(CVariantButton::kClose);
    if (!m_close.Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, kReportCloseSize, kReportCloseSize), this,
                        IDC_TRADE_REPORT_CLOSE))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradeReportPane::OnInitDialog() no close button");
  }
  impl.StartLayout();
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

void CTradeReportPane::OnDestroy() {
  // The body stops while the window handle is still valid, before the base class handles the
  // destruction.
  m_impl->StopWindow();
  CTradeReportPaneFace::OnDestroy();
}

BOOL CTradeReportPane::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  // The cross asks the main frame to hide the pane and destroys nothing itself. The command counts
  // as handled even when no frame is found.
  if (id == IDC_TRADE_REPORT_CLOSE) {
    for (CWnd* w = GetParent(); w != nullptr; w = w->GetParent())
      if (dynamic_cast<CMainFrame*>(w) != nullptr) {
        w->SendMessage(WM_TRADE_VIEW_COMMAND, static_cast<WPARAM>(kTradeCmdHidePane), CTradePaneManager::kReportPaneId);
        break;
      }
    return TRUE;
  }
  if (m_impl->OnWindowCommand(id, HIWORD(wParam))) return TRUE;
  return CTradeReportPaneFace::OnCommand(wParam, lParam);
}

LRESULT CTradeReportPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_VIEW_COMMAND) {
    const auto* follow = reinterpret_cast<const TradeAccountFollow*>(lParam);
    // The trade id is a fixed-size field that may fill its array without an ending zero, so its
    // length is bounded before it is copied. Other view commands are swallowed here with the
    // answer 0.
    if (wParam == kTradeViewCmdFollowAccount && follow != nullptr && follow->account != nullptr) {
      const TradeAccountKey& account = *follow->account;
      m_impl->FollowAccount(account.kind, std::string(account.tradeId, strnlen(account.tradeId, sizeof account.tradeId)));
    }
    return 0;
  }
  return CTradeReportWindow<CTradeReportPaneFace>::WindowProc(message, wParam, lParam);
}
