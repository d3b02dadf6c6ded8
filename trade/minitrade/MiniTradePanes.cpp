/*
 * Builds, shows and drives the trade panes that sit on a borrowed tab control. Build makes hidden
 * panes as children of that control and keeps them in m_panes; ShowPanes then gives them tabs, and
 * HideTradePanes takes the tabs away without destroying the panes. So a pane can exist without a
 * tab: connection updates walk m_panes, while order selection looks through the tabs only. Code
 * that changes the selection here ends with SyncShownTab, so the tab control's record of the shown
 * tab stays in step.
 */
#include "trade/minitrade/MiniTradePanes.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/MiniTradeBase.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeUtility.h"
#include "trade/minitrade/MiniTradeConstants.h"
#include "trade/minitrade/MiniTradeMainTab.h"

namespace {

// The trade library's flag for the mini trade windows' panes.
constexpr int kMiniPaneFlag = 1;

}  // namespace

CMiniTradePanes::~CMiniTradePanes() { DestroyPanes(); }

std::vector<int> CMiniTradePanes::PaneKinds(const std::vector<int>* serviceOrder, int serviceMask, int accountMask) {
  std::vector<int> order = serviceOrder != nullptr && !serviceOrder->empty()
                               ? *serviceOrder
                               : std::vector<int>(kMiniTradeDefaultOrder.begin(), kMiniTradeDefaultOrder.end());
  // The Hong Kong bit has to be set in both masks; the other kinds depend on the service mask
  // alone, whatever the account mask says.
  if ((accountMask & kMiniTradeHongKongBit) == 0) serviceMask &= ~kMiniTradeHongKongBit;
  std::vector<int> kinds;
  for (int kind : order) {
    const MiniTradeDealKind* entry = FindMiniTradeDealKind(kind);
    if (entry == nullptr || (serviceMask & entry->supportBit) == 0) continue;
    // A kind listed twice keeps its first place: an order of 3, 1, 3 with both kinds known and
    // supported gives 3, 1.
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
  }
  return kinds;
}

// New panes are appended to m_panes, so a caller that wants a fresh set calls DestroyPanes first.
// Nothing is made while the tab control has no window or there is no deal manager.
void CMiniTradePanes::Build(CWnd* host, CWnd* reportParent, int style) {
  CDealMgr* deal = DealMgr();
  if (m_tab == nullptr || m_tab->GetSafeHwnd() == nullptr || deal == nullptr) return;
  const std::string tsid = deal->GetActServiceTSID();
  m_tab->DeleteAllItems();
  std::vector<int> serviceOrder;
  const bool named = deal->GetTradeBarSeq(tsid, &serviceOrder) != FALSE;
  for (int kind : PaneKinds(named ? &serviceOrder : nullptr, CDealMgr::GetSupportMask(tsid),
                            deal->GetAccountSupportTrade(tsid))) {
    CMiniTradeBase* made = CCreateMiniDialog::CreateMiniDlg(m_tab, kind, kMiniPaneFlag);
    CRect client;
    if (made != nullptr) {
      std::unique_ptr<CMiniTradeBase> pane(made);
      pane->ShowWindow(SW_HIDE);
      pane->SetHost(host);
      pane->SetReportParent(reportParent);
      pane->SetStyle(style);
      pane->GetClientRect(&client);
      m_panes.push_back(std::move(pane));
    } else {
      KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMiniTradePanes::Build() no pane for deal kind %d", kind);
    }
    // A kind without a pane leaves the rectangle empty, so the maxima stay as they are. Width and
    // height grow separately: panes of 300x200 and 250x260 give 300x260.
    m_panelSize.cx = std::max(m_panelSize.cx, static_cast<LONG>(client.Width()));
    m_panelSize.cy = std::max(m_panelSize.cy, static_cast<LONG>(client.Height()));
  }
}

void CMiniTradePanes::ShowPanes(int dealKind) {
  if (m_tab == nullptr || m_tab->GetSafeHwnd() == nullptr) return;
  for (const std::unique_ptr<CMiniTradeBase>& pane : m_panes) {
    if (dealKind != -1 && pane->GetDealKind() != dealKind) continue;
    const MiniTradeDealKind* entry = FindMiniTradeDealKind(pane->GetDealKind());
    // The tab control shows its current page alone.
    m_tab->InsertView(m_tab->GetItemCount(), entry != nullptr ? LoadString(entry->titleId) : std::string(), pane.get());
  }
  // A selection that already exists is kept, so showing further kinds does not move the user off
  // the current tab.
  if (m_tab->GetItemCount() > 0 && m_tab->GetCurSel() < 0) m_tab->SetCurSel(0);
  m_tab->SyncShownTab();
}

void CMiniTradePanes::HideTradePanes() {
  for (const std::unique_ptr<CMiniTradeBase>& pane : m_panes) pane->ShowWindow(SW_HIDE);
  if (m_tab == nullptr || m_tab->GetSafeHwnd() == nullptr) return;
  // The tabs go; their panes stay children of the tab control for the next show.
  m_tab->DeleteAllItems();
  m_tab->SyncShownTab();
}

// Tabs are searched, not m_panes, so a pane that was built but not shown is not found. The
// selection is left alone when nothing matches.
CMiniTradeBase* CMiniTradePanes::SelectKindTab(int dealKind) {
  if (m_tab == nullptr) return nullptr;
  for (int tab = 0; tab < m_tab->GetItemCount(); ++tab) {
    CMiniTradeBase* pane = GetTabPane(tab);
    if (pane == nullptr || pane->GetDealKind() != dealKind) continue;
    m_tab->SetCurSel(tab);
    m_tab->SyncShownTab();
    return pane;
  }
  return nullptr;
}

BOOL CMiniTradePanes::SelectOrderPane(const COrder& order, int priceRuleOption) {
  CMiniTradeBase* pane = SelectKindTab(order.dealType);
  if (pane == nullptr) return FALSE;
  pane->LoadOrder(&order, priceRuleOption);
  return TRUE;
}

void CMiniTradePanes::UpdateConnectState(const std::string& tsid, BOOL connected) {
  for (const std::unique_ptr<CMiniTradeBase>& pane : m_panes) {
    pane->SetTradeService(tsid, connected);
    // The service and its state are set before the refresh, which runs only for a connected
    // service.
    pane->SetTradeState(connected ? kDealResetLoggedIn : kDealResetLoggedOut, connected);
    if (connected) pane->RefreshPane(0, 0, 0);
  }
}

void CMiniTradePanes::RefreshConnectState() {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr) return;
  const std::string tsid = deal->GetActServiceTSID();
  UpdateConnectState(tsid, IsConnectedState(CDealMgr::TradeConnState(tsid)) ? TRUE : FALSE);
}

void CMiniTradePanes::DestroyPanes() {
  // Windows are destroyed while their objects still exist; clearing the vector then frees the
  // objects. A second call finds the vector empty and does nothing, so the destructor can follow
  // an explicit call.
  for (const std::unique_ptr<CMiniTradeBase>& pane : m_panes)
    if (pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
  m_panes.clear();
}

CMiniTradeBase* CMiniTradePanes::GetPane(int index) const {
  return index >= 0 && index < GetPaneCount() ? m_panes[index].get() : nullptr;
}

CMiniTradeBase* CMiniTradePanes::GetTabPane(int tab) const {
  return m_tab != nullptr ? dynamic_cast<CMiniTradeBase*>(m_tab->GetItemWnd(tab)) : nullptr;
}

bool CMiniTradePanes::IsConnectedState(int state) { return state == kTradeStateLoggedIn || state == kTradeStateOnline; }

int CMiniTradePanes::PriceRuleOf(const COrder& order) {
  CDealMgr* deal = DealMgr();
  // Without a deal manager the rule is worked out as for a logged-out service.
  const int state = deal != nullptr ? CDealMgr::TradeConnState(deal->GetActServiceTSID()) : kTradeStateLoggedOut;
  int option = 0;
  CTradeUtility::GetPriceRuleOpt(&order, state, &option);
  return option;
}
