/*
 * Connects the alert library to the program and turns an alert into an order for the main frame.
 * InitPos comes first: it starts the library and keeps the parent window through which
 * PlaceAlertOrder finds the frame. Notifications and window messages are passed straight to the
 * library until TermPre shuts it down. PlaceAlertOrder looks the symbol up, has MakeAlertOrder
 * fill in the order and posts it to the frame as an order-entry command.
 */
#include "services/MgrAlert.h"

#include <exception>
#include <memory>

#include "config/Config.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"
#include "services/ServiceConstants.h"
#include "services/TickMeter.h"

BOOL CMgrAlert::InitPos(CWnd* parent) {
  CTickMeter meter(MainLog(), "MgrAlert InitPos");
  CMgrObj::InitPos(parent);
  parent_ = parent;
  // An exception from the library's start becomes a logged FALSE instead of leaving this method;
  // the base class is already initialised and parent_ set by then.
  try {
    return CKvAlertMgr::Init(CConfig::GetUserDataPath(), Host().GetEditionCode(), parent,
                             CConfig::GetBaseFolder() + "/Sound/");
  } catch (const std::exception& e) {
    MainLog()(KVLOG_FAILURE).Write("MgrAlert InitPos: the alert library failed: %s", e.what());
    return FALSE;
  }
}

LRESULT CMgrAlert::OnNotify(WPARAM wParam, LPARAM lParam) {
  return CKvAlertMgr::OnHQSDataNotify(static_cast<UINT>(wParam), lParam);
}

BOOL CMgrAlert::FilterMessage(void* msg) { return CKvAlertMgr::FilterAlertMsg(static_cast<MSG*>(msg)); }

BOOL CMgrAlert::TermPre() {
  CTickMeter meter(MainLog(), "MgrAlert TermPre");
  // The library is shut down before the base class, the reverse of the order in InitPos.
  CKvAlertMgr::Fini();
  CMgrObj::TermPre();
  return TRUE;
}

CKVSymbolListMgr* CMgrAlert::GetSymbolListMgr() {
  return g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
}

BOOL CMgrAlert::SetZRAlertConditionInfo(const std::string& symbol, const std::string& alertId,
                                        const std::string& condition) {
  return CKvAlertMgr::SetZRAlertConditionInfo(symbol, alertId, condition);
}

// The sub type matters for futures only: a futures symbol with the combo sub type gives
// kHandedDealFuturesCombo, with any other kHandedDealFutures. Symbol types not listed count as
// stock.
int CMgrAlert::AlertDealKind(int symbolType, int subType) {
  switch (symbolType) {
    case kDealSymbolTypeFutures:
      return subType == kDealFuturesComboSubType ? kHandedDealFuturesCombo : kHandedDealFutures;
    case kDealSymbolTypeOption:
      return kHandedDealOption;
    case kDealSymbolTypeEmerging:
      return kHandedDealEmerging;
    case kDealSymbolTypeHongKong:
      return kHandedDealHongKong;
    default:
      return kHandedDealStock;
  }
}

std::unique_ptr<COrder> CMgrAlert::MakeAlertOrder(const AlertOrderSymbol& symbol, int priceKind, double price,
                                                  int side, BOOL tradeSim) {
  auto order = std::make_unique<COrder>();
  // Every side value other than kAlertOrderSideSell becomes a buy.
  order->side = side == kAlertOrderSideSell ? kOrderSideSell : kOrderSideBuy;
  order->symbolId = symbol.readId.empty() ? symbol.id : symbol.readId;
  order->symbolName = symbol.name;
  // The deal type has to be set first, since the market info on the next line is derived from it.
  order->dealType = COrderUtil::Transform(AlertDealKind(symbol.symbolType, symbol.subType));
  order->marketInfo = COrderUtil::Convert(order->dealType, order->symbolId);
  order->condition = kOrderConditionROD;
  order->priceKind = kOrderPriceLimit;
  order->price = priceKind == kAlertOrderPriceGiven ? price : 0.0;
  // The market test looks at the price, not at priceKind, and overrides the limit defaults above.
  // With price equal to kAlertOrderAtMarket, a future becomes a market IOC order and a stock
  // outside simulation a market ROD order. A simulated stock, or an emerging or Hong Kong symbol,
  // stays a limit ROD order with price 0.0.
  if (price == kAlertOrderAtMarket) {
    order->price = 0.0;
    if (symbol.symbolType == kDealSymbolTypeOption || symbol.symbolType == kDealSymbolTypeFutures) {
      // Derivatives go at market only as immediate-or-cancel.
      order->priceKind = kOrderPriceMarket;
      order->condition = kOrderConditionIOC;
    } else if (symbol.symbolType == kDealSymbolTypeStock && !tradeSim) {
      order->priceKind = kOrderPriceMarket;
    }
  }
  return order;
}

void CMgrAlert::PlaceAlertOrder(const std::string& symbol, int priceKind, double price, int side) {
  CMainFrame* frame = Host().GetFrameMgrMainFrame(parent_, 0);
  CTradePaneManager* panes = frame != nullptr ? frame->GetTradePaneManager() : nullptr;
  if (panes == nullptr) {
    MainLog()(KVLOG_INFO).Write("MgrAlert: no trade panes take the alert order of %s", symbol.c_str());
    return;
  }
  CSymbolTableMgr* table = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolTableMgr() : nullptr;
  AlertOrderSymbol known;
  known.id = symbol;
  // The symbol type is the one required field, as it decides the deal type and the market rules.
  // The results of the three lookups below are not checked; an empty readId makes MakeAlertOrder
  // use the plain id.
  if (table == nullptr || !table->LookUpSymbolGetValue(kSymbolFieldType, symbol, "", &known.symbolType)) {
    MainLog()(KVLOG_INFO).Write("MgrAlert: the alert order's symbol %s is not known", symbol.c_str());
    return;
  }
  table->LookUpSymbolGetValue(kSymbolFieldSubType, symbol, "", &known.subType);
  table->LookUpSymbolGetString(kSymLookUpID, symbol, "", known.readId);
  table->LookUpSymbolGetString(kSymLookUpName, symbol, "", known.name);
  const CDealMgr* deal = DealMgr();
  // Without a deal manager the order counts as not simulated.
  std::unique_ptr<COrder> order =
      MakeAlertOrder(known, priceKind, price, side, deal != nullptr && deal->IsTradeSimType(0) ? TRUE : FALSE);
  order->accountName = panes->GetCurrentPaneTitle();
  // The frame owns the order from here on; the layer frees it when the frame is gone.
  COrder* raw = order.release();
  // The failure log names the symbol rather than reading the order, which no longer belongs to
  // this method after the call.
  if (!::PostMessage(frame->GetSafeHwnd(), WM_TRADE_VIEW_COMMAND, kTradeViewCmdOrderEntry, reinterpret_cast<LPARAM>(raw),
                     [raw] { delete raw; }))
    MainLog()(KVLOG_FAILURE).Write("MgrAlert: the alert order of %s did not reach the main frame", symbol.c_str());
}
