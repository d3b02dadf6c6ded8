// Re-query on order and fill events: the broker's order and match notifications tell the trade centre that the
// day's orders or fills changed; it asks again, and its windows hear of the answer.

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeProxyConstants.h"

BOOL CTradeCenter::OnTradeNotify(int type, const HVP_NOTIFY* payload) {
  if (type != HVP_NOTIFY_ORDER && type != HVP_NOTIFY_MATCH) return FALSE;
  KVLogLine("Trade", KVLOG_INFO, "Trade centre: %s of %.32s, asking again", type == HVP_NOTIFY_ORDER ? "order" : "fill",
            payload != nullptr ? payload->account : "");
  SetQueryData(1);
  return TRUE;
}
