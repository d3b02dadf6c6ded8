// Re-query on order and fill events: the broker's order and match notifications tell the trade centre that the
// day's orders or fills changed; it asks again, and its windows hear of the answer. A burst of fills (an order
// swept through many price levels, a basket filled at the open) would otherwise ask for the whole day once per
// fill: the requests are coalesced, one pass under way and at most one waiting, and the waiting pass starts after
// the last notification it stands for, so the last state is always asked about.

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeProxyConstants.h"

BOOL CTradeCenter::OnTradeNotify(int type, const HVP_NOTIFY* payload) {
  if (type != HVP_NOTIFY_ORDER && type != HVP_NOTIFY_MATCH) return FALSE;
  const BOOL started = dayQuery_.Request();
  KVLogLine("Trade", KVLOG_INFO, "Trade centre: %s of %.32s, %s", type == HVP_NOTIFY_ORDER ? "order" : "fill",
            payload != nullptr ? payload->account : "",
            started ? "asking again" : "asking again after the query under way");
  return TRUE;
}
