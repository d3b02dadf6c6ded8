/*
 * Runs one order-entry bar inside a child window and links it to a host window. CreatePane builds
 * the window and the bar, and until it succeeds the form calls find no bar and do nothing. Orders
 * come in from the host through LoadOrder, while the bar's commands and the user's symbol changes
 * go out as WM_TRADE_VIEW_COMMAND messages. The loading flag on the bar keeps the first path from
 * echoing into the second.
 */
#include "ext/trade/MiniTradeBase.h"

#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr const char* kMiniTradeLog = "Trade";
// The pane's own window id under the tab control, per deal kind.
constexpr UINT kMiniTradePaneIdBase = 7700;
// The container mode of the form: the bar keeps the account the user chose across orders.
constexpr int kMiniTradeFormMode = 1;

}  // namespace

// The pane's bar: it tells the pane when the user switches the form to another symbol.
class CMiniTradeBar : public CTradeBar {
 public:
  CMiniTradeBar(CMiniTradeBase* pane, int dealKind) : CTradeBar(pane, dealKind), m_pane(pane) {}
  void OnSymbolFollowed(const std::string& symbol) override { m_pane->OnFormSymbol(symbol); }
  // Orders taken from the host's side are no switch of the user's.
  bool loading = false;

 private:
  CMiniTradeBase* m_pane;
};

CMiniTradeBase::CMiniTradeBase(int dealKind) : m_dealKind(dealKind) {}

CMiniTradeBase::~CMiniTradeBase() {
  // The window goes while m_bar still exists, because OnDestroy uses it to take down the bar's
  // window.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CMiniTradeBase::CreatePane(CWnd* parent) {
  CDealMgr* deal = DealMgr();
  // An existing window refuses a second call, so a pane is built once.
  if (parent == nullptr || deal == nullptr || GetSafeHwnd() != nullptr) return FALSE;
  m_tsid = deal->GetActServiceTSID();
  auto bar = std::make_unique<CMiniTradeBar>(this, m_dealKind);
  const CSize size = bar->GetMinMaxSize();
  // The control id is the base plus the deal kind: kind 3 gets 7703. Panes of different kinds
  // under one parent therefore differ in id.
  if (!CreateEx(0, "MiniTradePane", std::string(), WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, size.cx, size.cy),
                parent, kMiniTradePaneIdBase + static_cast<UINT>(m_dealKind))) {
    KVLogLine(kMiniTradeLog, KVLOG_FAILURE, "CMiniTradeBase::CreatePane the pane of deal kind %d cannot be made",
              m_dealKind);
    return FALSE;
  }
  // Service, support mask and quotes are set before the bar's window is made.
  bar->SetupMarketInfo(deal, m_tsid);
  bar->SetSupportTrade(CDealMgr::GetSupportMask(m_tsid));
  bar->EnableQuote(TRUE);
  if (!bar->TradeBarCreate(this)) {
    KVLogLine(kMiniTradeLog, KVLOG_FAILURE, "CMiniTradeBase::CreatePane the bar of deal kind %d cannot be made",
              m_dealKind);
    // Without this the leftover window would make a later CreatePane return FALSE at its first
    // check.
    DestroyWindow();
    return FALSE;
  }
  bar->SetOwner(this);
  if (CTradeDlg* form = bar->GetActiveTradeDlgInterface()) {
    form->SetMode(kMiniTradeFormMode);
    form->SetCreditType(deal->GetCreditType(), 0);
  }
  const int state = CDealMgr::TradeConnState(m_tsid);
  m_connected = state == kTradeStateLoggedIn || state == kTradeStateOnline;
  // The member is set last: on the failure paths the local pointer frees the bar and m_bar stays
  // null.
  m_bar = std::move(bar);
  return TRUE;
}

void CMiniTradeBase::SetHost(CWnd* host) { m_host = host != nullptr ? host->GetSafeHwnd() : nullptr; }

HWND CMiniTradeBase::GetHostHwnd() const {
  // The handle is tested on each call since the host may be destroyed before the pane; the parent
  // then takes over.
  if (m_host != nullptr && ::IsWindow(m_host)) return m_host;
  CWnd* parent = GetParent();
  return parent != nullptr ? parent->GetSafeHwnd() : nullptr;
}

CTradeDlg* CMiniTradeBase::GetTradeDlg() const {
  return m_bar != nullptr ? m_bar->GetActiveTradeDlgInterface() : nullptr;
}

BOOL CMiniTradeBase::LoadOrder(const COrder* order, int priceRuleOption) {
  CTradeDlg* form = GetTradeDlg();
  if (order == nullptr || form == nullptr) return FALSE;
  auto* bar = static_cast<CMiniTradeBar*>(m_bar.get());
  bar->loading = true;
  // The form gets a copy, since the deal kind is forced to the pane's and an empty service is
  // filled in, and the caller's order must stay as it was.
  COrder copy = *order;
  copy.dealType = m_dealKind;
  if (copy.tsid.empty()) copy.tsid = m_tsid;
  const BOOL taken = form->SetOrder(&copy, 1, priceRuleOption);
  bar->loading = false;
  return taken;
}

void CMiniTradeBase::SetTradeService(const std::string& tsid, BOOL connected) {
  m_connected = connected != FALSE;
  // An empty id changes only the connected flag; bar and pane keep their service.
  if (m_bar != nullptr && !tsid.empty()) m_bar->ChangeTrade(m_dealKind, tsid);
  if (!tsid.empty()) m_tsid = tsid;
}

void CMiniTradeBase::SetTradeState(int resetFlag, BOOL connected) {
  m_connected = connected != FALSE;
  CDealHelper* helper = m_bar != nullptr ? m_bar->GetActiveTradeDlgDealHelper() : nullptr;
  if (helper != nullptr) helper->EnableDeal(m_tsid, connected, resetFlag);
}

void CMiniTradeBase::RefreshPane(int, int, int) {
  // The three arguments are ignored: both accounts and quote are refreshed on every call.
  if (CDealHelper* helper = m_bar != nullptr ? m_bar->GetActiveTradeDlgDealHelper() : nullptr) helper->Refresh();
  if (CTradeDlg* form = GetTradeDlg()) form->RefreshQuote();
}

void CMiniTradeBase::ActivatePane() {
  if (CTradeDlg* form = GetTradeDlg()) form->SetFocus();
}

std::string CMiniTradeBase::GetCurrentStockId() const {
  const CTradeDlg* form = GetTradeDlg();
  return form != nullptr ? form->GetCurrentOrder()->symbolId : std::string();
}

void CMiniTradeBase::OnFormSymbol(const std::string& symbol) {
  auto* bar = static_cast<CMiniTradeBar*>(m_bar.get());
  // A bar still under construction is not in m_bar yet, hence the null test before its loading
  // flag is read.
  if (symbol.empty() || (bar != nullptr && bar->loading) || GetSafeHwnd() == nullptr) return;
  const HWND host = GetHostHwnd();
  if (host == nullptr) return;
  // The order lives on this stack frame. SendMessage returns only after the host has handled it,
  // so the host must copy what it wants to keep.
  COrder order;
  order.symbolId = symbol;
  order.dealType = m_dealKind;
  ::SendMessage(host, WM_TRADE_VIEW_COMMAND, kTradeViewCmdPaneSymbol, reinterpret_cast<LPARAM>(&order));
}

LRESULT CMiniTradeBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The bar's orders and requests are the host's to decide.
  if (message == WM_TRADE_VIEW_COMMAND) {
    // The host's result goes back to the sender; without a host it is 0.
    const HWND host = GetHostHwnd();
    return host != nullptr ? ::SendMessage(host, message, wParam, lParam) : 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

void CMiniTradeBase::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (m_bar == nullptr || m_bar->GetSafeHwnd() == nullptr || cx <= 0 || cy <= 0) return;
  // The bar takes the pane's full width but its own height: in a 400 x 300 pane, a bar 120 high
  // becomes 400 x 120, and OnPaint fills the rest.
  m_bar->MoveWindow(CRect(0, 0, cx, m_bar->GetMinMaxSize().cy));
}

void CMiniTradeBase::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
}

void CMiniTradeBase::OnDestroy() {
  if (m_bar != nullptr && m_bar->GetSafeHwnd() != nullptr) m_bar->DestroyWindow();
  CWnd::OnDestroy();
}

CMiniTradeBase* CCreateMiniDialog::CreateMiniDlg(CWnd* parent, int dealKind, int) {
  auto pane = std::make_unique<CMiniTradeBase>(dealKind);
  if (!pane->CreatePane(parent)) return nullptr;
  // Ownership passes to the caller, who must delete the pane.
  return pane.release();
}
