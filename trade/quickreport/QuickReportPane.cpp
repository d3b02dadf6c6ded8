/*
 * Gives the quick report its window: a child panel that passes its start, commands and stop to
 * m_impl and handles colours, key routing and hidden-state refreshes itself. A trade notice that
 * arrives while the pane is hidden only sets m_deferredRefresh, and the next paint posts one
 * requery for it. ApplyColorSet keeps the buy and sell colours that GetSideColors hands out.
 */
#include "trade/quickreport/QuickReportPane.h"

#include <cstring>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeProxyConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/DialogTemplate.h"
#include "trade/accounts/AccountKeyRoute.h"
#include "trade/quickreport/QuickReportConstants.h"
#include "trade/reportpane/TradeReportPaneIds.h"

namespace {

// The template's size, which is also the least the panel can be made (its resize anchors are measured from
// it): small, since a page's pane or a mini-trade tab may be narrow; the layout style moves the controls at
// every resize.
constexpr int kQuickPanelWidth = 300;
constexpr int kQuickPanelHeight = 100;

}  // namespace

CQuickReportPaneFace::CQuickReportPaneFace() : CResizeDialog(IDD_QUICK_REPORT_PANEL) {}

CQuickReportPane::CQuickReportPane(const IQuickReportSettingsHost* settings) {
  m_impl = std::make_shared<CQuickReportPaneImpl>(this, settings);
}

CQuickReportPane::~CQuickReportPane() = default;

BOOL CQuickReportPane::CreatePanel(CWnd* parent) { return Create(IDD_QUICK_REPORT_PANEL, parent); }

void CQuickReportPane::BuildTemplate(CDialogTemplate& tpl) {
  // WS_CLIPCHILDREN keeps the panel's own painting off its controls.
  tpl.Style(WS_CHILD | WS_CLIPCHILDREN);
  CTradeReportPaneImpl::BuildWindowTemplate(tpl, kQuickPanelWidth, kQuickPanelHeight, false, true);
}

// Colours come last, because ApplyColorSet passes over a report list that has no window yet.
BOOL CQuickReportPane::OnInitDialog() {
  CQuickReportPaneFace::OnInitDialog();
  m_impl->StartWindow();
  m_impl->StartLayout();
  ApplyColorSet();
  return TRUE;
}

void CQuickReportPane::ApplyColorSet() {
  const CColorSet* colors = GetWndColorSet(this);
  // Forgotten before the lookup, so when no colour set is found GetSideColors looks again instead
  // of serving old colours.
  m_hasSideColors = false;
  if (colors == nullptr) return;
  KeepSideColors(*colors);
  const CKvtReportCtrl::Colors table{colors->GetColor(CLR_BACKGROUND), colors->GetColor(CLR_TEXT),
                                     colors->GetColor(CLR_UP), colors->GetColor(CLR_DOWN)};
  for (CKvtReportCtrl* report : {&m_impl->GetOrderReportCtrl(), &m_impl->GetMatchReportCtrl()}) {
    if (report->GetSafeHwnd() == nullptr) continue;
    report->SetFollowColors(TRUE);
    report->SetColorSet(&table);
    report->Populate();
  }
}

// Const because GetSideColors, itself const, fills the kept colours through it.
void CQuickReportPane::KeepSideColors(const CColorSet& colors) const {
  m_buyColor = colors.GetColor(CLR_UP);
  m_sellColor = colors.GetColor(CLR_DOWN);
  m_hasSideColors = true;
}

// On FALSE neither output is written, so the caller needs its own fallback colours.
BOOL CQuickReportPane::GetSideColors(COLORREF* buy, COLORREF* sell) const {
  if (buy == nullptr || sell == nullptr) return FALSE;
  // Every cell asks: the colours kept at the last colour change serve, looked up only while none are kept.
  if (!m_hasSideColors) {
    const CColorSet* colors = GetWndColorSet(this);
    if (colors == nullptr) return FALSE;
    KeepSideColors(*colors);
  }
  *buy = m_buyColor;
  *sell = m_sellColor;
  return TRUE;
}

void CQuickReportPane::OnDestroy() {
  // The implementation stops while the window still exists; the base takes its part down
  // afterwards.
  m_impl->StopWindow();
  CQuickReportPaneFace::OnDestroy();
}

BOOL CQuickReportPane::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (id == IDC_QUICK_REPORT_BUTTON) {
    GetQuickImpl()->SwitchVariant();
    return TRUE;
  }
  if (m_impl->OnWindowCommand(id, HIWORD(wParam))) return TRUE;
  return CQuickReportPaneFace::OnCommand(wParam, lParam);
}

// An eaten key ends here. The dispatch result returns FALSE without asking the base, so the
// message goes on to its window and dialog key handling does not take it.
BOOL CQuickReportPane::PreTranslateMessage(MSG* msg) {
  if (msg == nullptr) return FALSE;
  switch (ForwardViewMessageToParent(GetParent(), *msg)) {
    case kKeyRouteEaten: return TRUE;
    case kKeyRouteDispatch: return FALSE;
    default: return CQuickReportPaneFace::PreTranslateMessage(msg);
  }
}

void CQuickReportPane::OnPaint(CDC& dc) {
  if (m_deferredRefresh) {
    // Cleared before posting, so further paints do not post again. The requery is posted, not
    // sent, and so runs after this paint.
    m_deferredRefresh = false;
    PostMessage(WM_TRADE_REQUERY, 0, 0);
  }
  CTradeReportWindow<CQuickReportPaneFace>::OnPaint(dc);
}

LRESULT CQuickReportPane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PANE_COLORS_CHANGED) {
    ApplyColorSet();
    return 0;
  }
  // IsWindowVisible is also false when a parent is hidden. Three notices in that state leave one
  // flag and so cause one requery.
  if (message == WM_TRADE_NOTIFY && !IsWindowVisible()) {
    m_deferredRefresh = true;
    return 0;
  }
  if (message == WM_TRADE_PANE_CMD) {
    // The pane relays another view's account choice as {the account, whether this pane is the current one}.
    if (static_cast<int>(wParam) != TPC_SYNC_ACCOUNT || lParam == 0) return 0;
    const auto* follow = reinterpret_cast<const TradeAccountFollow*>(lParam);
    if (follow->account == nullptr || follow->account->tradeId[0] == '\0') return 0;
    // The length is bounded by the array, so an id that fills it without a closing zero is still
    // read correctly.
    const std::string id(follow->account->tradeId, strnlen(follow->account->tradeId, sizeof follow->account->tradeId));
    m_impl->FollowAccount(follow->account->kind, id);
    return 1;
  }
  return CTradeReportWindow<CQuickReportPaneFace>::WindowProc(message, wParam, lParam);
}
