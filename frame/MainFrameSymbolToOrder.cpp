// The symbol the user picks in the quote windows handed to the current trade pane as a new order, when the
// user's trade settings ask for it.
#include <string>

#include "ext/base/KVLog.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeCenter.h"
#include "frame/MainFrame.h"
#include "frame/FrameSymbolServices.h"
#include "frame/TradePaneManager.h"

BOOL CMainFrame::SendSymbolToOrderPane(const std::string& symbol) {
  CDealMgr* deal = DealMgr();
  if (!tradePanes_ || deal == nullptr || deal->GetTradeSetting()->GetPriceToOrder() == 0) return FALSE;
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  int symbolType = 0;
  int subType = 0;
  if (symbol.empty() || !symbolServices.symbolType || !symbolServices.symbolType(symbol, &symbolType, &subType))
    return FALSE;
  const int dealType = CTradeCenter::DealTypeOf(symbolType, subType);
  if (dealType == kDealTypeNone) return FALSE;
  // A pane the user closed is not opened again by a symbol picked elsewhere.
  const CTradePane* pane = tradePanes_->FindPane(-1);
  if (pane == nullptr || pane->IsClosed()) return FALSE;
  COrder order;
  order.dealType = dealType;
  order.symbolId = symbol;
  if (dealType == kDealTypeFuturesCombo) {
    // A futures combination is ordered by its two legs, each of which the broker must know.
    std::string leg1;
    std::string leg2;
    if (!COrderUtil::TradedComboLegs(symbol, &leg1, &leg2)) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::SendSymbolToOrderPane() %s has no traded legs", symbol.c_str());
      return FALSE;
    }
    order.symbolId = leg1;
    order.symbolId2 = leg2;
  }
  return tradePanes_->OpenOrderInTradeBar(kCmdOpenOrderInPane, &order, -1) != 0 ? TRUE : FALSE;
}
