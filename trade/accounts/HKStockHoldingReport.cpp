#include "trade/accounts/HKStockHoldingReport.h"

#include <memory>

#include "ext/trade/OrderUtil.h"
#include "ext/ui/KvtReportCtrl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/ModeViewHKStockHoldingRec.h"

int CHKStockHoldingReport::LeftToSell(const COrder& order) {
  return order.holding[3] + order.holding[0] - order.holding[4] - order.cancelled;
}

void CHKStockHoldingReport::AddHoldingRow(const std::shared_ptr<COrder>& order) {
  if (m_report == nullptr || order == nullptr) return;
  int* s = order->holding;
  s[1] = s[3];
  s[2] = s[0] + s[3] - s[4] - order->cancelled;
  if (s[0] <= 0 && s[1] <= 0 && s[2] <= 0) return;
  const int label = (order->flag & kOrderFlagPreOrder) != 0 ? 1 : 0;
  m_report->AddRecord(std::make_unique<CModeViewHKStockHoldingRec>(*order, label));
}

void CHKStockHoldingReport::PrepareAction(int column, COrder& order, CStockKey* key) {
  if (column != 7) return;
  order.orderType = 0;
  order.side = kOrderSideSell;
  order.quantity = LeftToSell(order);
  const double price = COrderUtil::GetFitPrice(key, kOrderSideSell);
  if (price > 0) order.price = price;
}

LPARAM CHKStockHoldingReport::BroadcastGroup() const { return kHKHoldingRefreshGroup; }
