#include "trade/minitrade/MiniTradeMainTab.h"

#include "ext/trade/DealConstants.h"
#include "ext/trade/MiniTradeBase.h"
#include "ext/trade/Order.h"
#include "trade/minitrade/MiniTradeConstants.h"

void CMiniTradeMainTab::OnItemClick() {
  const int previous = m_shown;
  const int selected = GetCurSel();
  m_shown = selected;
  CWnd* parent = GetParent();
  if (selected < 0 || parent == nullptr) return;
  COrder order;
  if (auto* pane = dynamic_cast<CMiniTradeBase*>(GetItemWnd(selected))) {
    // The quote pages read the symbol by its deal kind (a spread's legs, a related symbol).
    order.symbolId = pane->GetCurrentStockId();
    order.dealType = pane->GetDealKind();
  }
  parent->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdPaneSymbol, reinterpret_cast<LPARAM>(&order));
  parent->SendMessage(WM_MINITRADE_TAB_CHANGED, static_cast<WPARAM>(previous), static_cast<LPARAM>(selected));
}
