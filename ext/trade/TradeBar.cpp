/*
 * Hosts one order form in a child window and keeps the form's market, service and dealing state in
 * step with the bar's. Set-up calls only store values until TradeBarCreate builds the form from
 * them; after that, market changes go through SetTrade, and deal manager or service changes go to
 * the form's helper. Orders travel the other way, through HandOrder to the owner window, which
 * answers synchronously.
 */
#include "ext/trade/TradeBar.h"

#include <string>

#include "ext/base/KVLog.h"
#include "ext/base/PropExchangeXMLNode.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeBarConstants.h"
#include "ext/trade/TradeBarLayout.h"
#include "ext/trade/TradeDlg.h"
#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {

constexpr const char* kTradeBarLog = "Trade";
constexpr const char* kTradeBarTradeKey = "Trade";

}  // namespace

CTradeBar::CTradeBar(CWnd* parent, int dealType) : m_dealType(dealType) {
  if (parent != nullptr) m_owner = parent->GetSafeHwnd();
}

CTradeBar::~CTradeBar() {
  // The window must go here, while the object is still a CTradeBar: in the base destructor,
  // virtual calls would no longer reach this class's OnDestroy, which takes the form's window
  // down.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CTradeBar::SetupMarketInfo(CDealMgr* deal, const std::string& tsid) {
  m_deal = deal;
  m_tsid = tsid;
  // A form that already exists is rebound at once; otherwise TradeBarCreate passes the stored
  // manager on. A null manager is stored too, and only the result tells the caller.
  if (m_dlg != nullptr) {
    m_dlg->GetDealHelper()->SetDealMgr(deal);
    m_dlg->GetDealHelper()->Refresh();
  }
  return deal != nullptr ? TRUE : FALSE;
}

void CTradeBar::SetLayoutHandler(std::unique_ptr<CTradeBarLayout> handler, const std::string& tsid) {
  // The form is laid out once, when it is made: a handler given later serves the next bar.
  if (m_dlg == nullptr) m_layout = std::move(handler);
  if (!tsid.empty()) m_tsid = tsid;
}

void CTradeBar::SetTrade(int dealType) {
  m_dealType = dealType;
  if (m_dlg != nullptr) m_dlg->ShowMarket(dealType);
}

BOOL CTradeBar::TradeBarCreate(CWnd* parent) {
  if (parent == nullptr || GetSafeHwnd() != nullptr) return FALSE;
  if (m_owner == nullptr) m_owner = parent->GetSafeHwnd();
  const CSize size = GetMinMaxSize();
  if (!CreateEx(0, "TradeBar", std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), parent,
                kTradeBarWndId)) {
    KVLogLine(kTradeBarLog, KVLOG_FAILURE, "CTradeBar::TradeBarCreate the bar's window cannot be made");
    return FALSE;
  }
  // The form stays in a local until it is fully set up, so m_dlg is null throughout and a failed
  // creation leaves the bar ready for another try. It gets a plain pointer to the layout, which
  // the bar goes on owning; null means no layout was given.
  auto dlg = std::make_unique<CTradeDlg>(this, m_layout.get());
  CDealHelper* helper = dlg->GetDealHelper();
  helper->SetDealMgr(m_deal);
  helper->SetDealType(m_dealType);
  if (!dlg->CreateDlg(this)) {
    KVLogLine(kTradeBarLog, KVLOG_FAILURE, "CTradeBar::TradeBarCreate the trade dialog cannot be made");
    DestroyWindow();
    return FALSE;
  }
  dlg->ShowMarket(m_dealType);
  // Dealing starts as the service's connection stands; the hosts tell the helper of every change after.
  const int state = m_tsid.empty() ? kTradeStateLoggedOut : CDealMgr::TradeConnState(m_tsid);
  helper->EnableDeal(m_tsid, state == kTradeStateLoggedIn || state == kTradeStateOnline ? TRUE : FALSE, 0);
  m_dlg = std::move(dlg);
  return TRUE;
}

BOOL CTradeBar::ChangeTrade(int dealType, BOOL changed) {
  // The form is emptied first, with an order that already carries the new market, and then
  // SetTrade moves it there.
  if (changed && m_dlg != nullptr) {
    COrder empty;
    empty.dealType = dealType;
    m_dlg->GetDealHelper()->TakeOrder(1, &empty);
  }
  SetTrade(dealType);
  return TRUE;
}

BOOL CTradeBar::ChangeTrade(UINT command) {
  if (command != kTradeBarCmdReset || m_dlg == nullptr) return FALSE;
  COrder empty;
  empty.dealType = m_dealType;
  return m_dlg->GetDealHelper()->TakeOrder(0, &empty);
}

BOOL CTradeBar::ChangeTrade(int dealType, const std::string& tsid) {
  // An empty id or the current one skips this block, so the form's dealing state stays untouched
  // and only the market changes.
  if (!tsid.empty() && tsid != m_tsid) {
    m_tsid = tsid;
    if (m_dlg != nullptr) {
      CDealHelper* helper = m_dlg->GetDealHelper();
      const int state = CDealMgr::TradeConnState(tsid);
      // The helper's own reset flag is handed back to it, where TradeBarCreate starts with 0.
      helper->EnableDeal(tsid, state == kTradeStateLoggedIn || state == kTradeStateOnline ? TRUE : FALSE,
                         helper->GetResetFlag());
    }
  }
  SetTrade(dealType);
  return TRUE;
}

const CTradeBarLayout& CTradeBar::Layout() const {
  static const CTradeBarLayout kDefaultLayout;
  return m_layout != nullptr ? *m_layout : kDefaultLayout;
}

CSize CTradeBar::GetMinMaxSize() const { return Layout().GetBarSize(); }

int CTradeBar::GetEntryWidth() const { return Layout().GetEntryWidth(); }

HWND CTradeBar::GetOwnerHwnd() const {
  // The owner is kept as a bare handle that may outlive its window, so it is checked on each use
  // and the parent steps in when it is gone.
  if (m_owner != nullptr && ::IsWindow(m_owner)) return m_owner;
  CWnd* parent = GetParent();
  return parent != nullptr ? parent->GetSafeHwnd() : nullptr;
}

CTradeDlg* CTradeBar::GetActiveTradeDlgInterface() {
  // OnDestroy destroys the form's window but keeps the object, so a non-null m_dlg alone does not
  // prove a usable form.
  return m_dlg != nullptr && m_dlg->GetSafeHwnd() != nullptr ? m_dlg.get() : nullptr;
}

CDealHelper* CTradeBar::GetActiveTradeDlgDealHelper() {
  CTradeDlg* dlg = GetActiveTradeDlgInterface();
  return dlg != nullptr ? dlg->GetDealHelper() : nullptr;
}

void CTradeBar::DoPropExchange(CXTPPropExchangeXMLNode* px) {
  if (px == nullptr) return;
  // The exchange works on a copy, so a loaded market takes effect through SetTrade, which moves
  // the form as well as the member.
  int dealType = m_dealType;
  if (!px->ExchangeInt(kTradeBarTradeKey, dealType, m_dealType)) return;
  if (px->IsLoading() && dealType != m_dealType) SetTrade(dealType);
}

LRESULT CTradeBar::HandOrder(COrder* order) {
  if (order == nullptr) return 0;
  const HWND owner = GetOwnerHwnd();
  if (owner == nullptr) {
    KVLogLine(kTradeBarLog, KVLOG_FAILURE, "CTradeBar::HandOrder the bar has no owner for %s", order->symbolId.c_str());
    return 0;
  }
  // SendMessage returns only after the owner has handled the order, so the pointer needs to stay
  // valid just for this call.
  return ::SendMessage(owner, WM_TRADE_VIEW_COMMAND, kTradeViewCmdSendOrder, reinterpret_cast<LPARAM>(order));
}

void CTradeBar::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (m_dlg != nullptr && m_dlg->GetSafeHwnd() != nullptr) {
    const CSize size = GetMinMaxSize();
    // The form is never narrower than the layout's width. With the default 976, a bar 800 wide
    // clips a form of 976, while one 1200 wide stretches it to 1200.
    m_dlg->MoveWindow(0, 0, cx > size.cx ? cx : size.cx, cy);
  }
}

void CTradeBar::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
}

void CTradeBar::OnDestroy() {
  if (m_dlg != nullptr) m_dlg->DestroyWindow();
  CWnd::OnDestroy();
}
