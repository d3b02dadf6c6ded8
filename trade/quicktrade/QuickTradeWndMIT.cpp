// The market-if-touched orders of a quick-trade window: a click on the ladder's MIT columns becomes a task of the
// engine (the order it sends when the market touches the price), cancels go to the engine by the tasks' GUIDs,
// and the engine's news of the window's account and symbol reach the ladder.

#include <memory>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeRecords.h"
#include "ext/trade/ZROrder.h"
#include "platform/core/Guid.h"
#include "platform/ui/MessageBox.h"
#include "plugins/interface/ZRTradeHelper.h"
#include "trade/quicktrade/QTMITHooks.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QuickBarWnd4.h"
#include "trade/quicktrade/QuickTradeConstants.h"
#include "trade/quicktrade/QuickTradeWnd4.h"
#include "trade/strategy/MITConstants.h"
#include "trade/strategy/MITHost.h"

namespace {
constexpr UINT IDS_MIT_NO_RIGHT = 38891;
constexpr UINT IDS_MIT_PRE_ORDER = 38894;
}  // namespace

int CQuickTradeWnd4::TouchDirection(double touchPrice, double referencePrice) {
  return touchPrice >= referencePrice ? MIT_DIRECTION_FROM_BELOW : MIT_DIRECTION_FROM_ABOVE;
}

void CQuickTradeWnd4::PrepareMITOrder(COrder* order, int steps, bool simulated) {
  if (order == nullptr) return;
  if (order->dealType == kDealTypeStock) {
    if (steps != MIT_STEPS_KEEP_PRICE) return;
    // A stock has no market order in simulated trading: it buys at limit-up and sells at limit-down.
    if (simulated) {
      order->priceKind = order->side == kOrderSideBuy ? kOrderPriceLimitUp : kOrderPriceLimitDown;
    } else {
      order->priceKind = kOrderPriceMarket;
      order->condition = kOrderConditionROD;
    }
    return;
  }
  if (!IsFuturesDeal(order->dealType)) return;
  if (steps == MIT_STEPS_KEEP_PRICE) {
    order->priceKind = kOrderPriceMarket;
    order->condition = kOrderConditionIOC;
  }
  // A futures or options market order cannot wait for the day.
  if (order->priceKind == kOrderPriceMarket && order->condition == kOrderConditionROD)
    order->condition = kOrderConditionIOC;
}

int CQuickTradeWnd4::DoTradeMIT(char side, int priceType, double touchPrice, double referencePrice,
                                const CQTModeData4* settings) {
  CStockMgr2* stocks = StockMgr();
  CDealMgr* deal = DealMgr();
  if (settings == nullptr || stocks == nullptr || deal == nullptr || m_mit == nullptr) return 0;
  AccInfo account{};
  if (!GetActiveAccount(&account)) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQuickTradeWnd4::DoTradeMIT the order bar has no account");
    return 0;
  }
  if (m_mitAccounts == nullptr || !m_mitAccounts->IsAccountEnabled(&account)) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQuickTradeWnd3::DoTradeMIT : Account Do not have MIT Auth");
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MIT_NO_RIGHT), MB_OK);
    return 0;
  }
  auto order = std::make_unique<COrder>();
  order->symbolId = m_symbol;
  order->side = side;
  order->priceKind = priceType;
  order->price = 0;
  order->sourceCode = std::string(1, kOrderEntryMIT);
  if (!m_toolBar->FillOrder(order.get())) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQuickTradeWnd4::DoTradeMIT the order bar cannot complete the order");
    return 0;
  }
  const int steps = settings->GetMITPrice(side == kOrderSideBuy ? 1 : 0);
  const int direction = TouchDirection(touchPrice, referencePrice);
  PrepareMITOrder(order.get(), steps, IsSimulated());
  deal->GetOrderTDate(order.get());
  // The engine sends the order when the market touches it: an order that would wait for the next session
  // cannot be one.
  if ((order->flag & kOrderFlagPreOrder) != 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MIT_PRE_ORDER), MB_OK);
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQuickTradeWnd3::DoTradeMIT MITPreOrderWarn");
    return 0;
  }
  const std::string id = FormatGuidText(CoCreateGuid());
  // The symbol's key is held while the task is made (the task then follows the symbol's trades itself).
  if (stocks->AddPoolStockKey(order->symbolId, 0) == nullptr) {
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQuickTradeWnd4::DoTradeMIT GetPoolStockKey fail");
    return 0;
  }
  const QTMITHooks& hooks = GetQTMITHooks();
  if (hooks.addTask == nullptr) {
    stocks->DelPoolStockKey(order->symbolId);
    KVLogLine(kMITLogName, KVLOG_FAILURE, "CQuickTradeWnd4::DoTradeMIT no market-if-touched engine");
    return 0;
  }
  const std::string symbol = order->symbolId;
  KVLogLine(kMITLogName, KVLOG_INFO, "CQuickTradeWnd4::DoTradeMIT: Add Task TargetPrice:%f MITPriceType:%d MITCond:%d",
            touchPrice, steps, direction);
  // The task takes the order over from here on.
  const int result = hooks.addTask(m_mit, id, new CZROrder(*order, touchPrice), steps, direction);
  stocks->DelPoolStockKey(symbol);
  return result;
}

int CQuickTradeWnd4::CancelMIT(const std::vector<std::string>& taskIds) {
  return m_mit != nullptr ? m_mit->RemoveTasks(&taskIds) : 0;
}

int CQuickTradeWnd4::RegisterMITAccount() {
  if (!m_settings.IsMITEnabled() || m_mit == nullptr || m_symbol.empty()) return 0;
  std::string account;
  if (!m_toolBar->GetAccount(&account)) return 0;
  return m_mit->QueryTasks(account, m_symbol);
}

LRESULT CQuickTradeWnd4::OnMITOrderUpdate(int code, std::unique_ptr<QTMITUpdates> updates) {
  if (updates == nullptr || updates->empty() || updates->front() == nullptr) return 0;
  std::string account;
  if (!m_toolBar->GetAccount(&account)) return 0;
  // Only the news of this window's account and symbol: the first row names them.
  const QTMITUpdate& header = *updates->front();
  if (header.account != account || header.product != m_symbol) return 0;
  int action = -1;
  switch (code) {
    case MIT_NOTIFY_QUERY:
      action = CQTPriceWnd4::kMITReset;
      break;
    case MIT_NOTIFY_TOUCHED:
    case MIT_NOTIFY_REMOVED:
      action = CQTPriceWnd4::kMITRemove;
      break;
    case MIT_NOTIFY_ADDED:
      action = CQTPriceWnd4::kMITAdd;
      break;
    default:
      return 0;
  }
  return m_ladder->OnMITOrderUpdate(action, updates.get());
}
