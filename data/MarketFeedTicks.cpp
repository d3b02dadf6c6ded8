// The feed's side of the single-symbol windows' tick series: the market-data service's series of a symbol put
// into the quote library's store, the trades appended as they come and the small series replaced whole.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQBoardTicks.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"

namespace {

QuoteFields ToStoreTick(const HQTickEntry& entry) {
  QuoteFields tick;
  for (const HQTickValue& v : entry) {
    QuoteValue& value = tick[v.field];
    value.number = v.value;
    if (v.field == kFeedTickFieldSide) {
      value.text = std::to_string(v.value);
      value.hasText = true;
    } else if (v.field == kFeedTickFieldTrialMark && v.value == kFeedTrialMatchCode) {
      value.text = LoadString(kFeedStrTrialMatch);
      value.hasText = true;
    }
  }
  return tick;
}

void LoadBrokerNamesOnce() {
  static bool loaded = false;
  if (loaded) return;
  std::vector<std::vector<std::string>> rows;
  if (!HQGetBrokerNames(&rows)) return;
  CStockKey::SetInfoArray(kFeedBrokerNameKind, CInfoArray(rows.begin(), rows.end()));
  loaded = true;
}

}  // namespace

BOOL ApplyMarketTicks(const std::string& id) {
  CStockAttr attr;
  if (!CQuoteStore::GetAttr(id, attr)) return FALSE;
  if (attr.GetExchID() == kFeedHongKongExchange) LoadBrokerNamesOnce();
  for (int series : kFeedTickSeries) {
    const bool appendOnly = std::find(std::begin(kFeedAppendOnlySeries), std::end(kFeedAppendOnlySeries), series) !=
                            std::end(kFeedAppendOnlySeries);
    // Only the trades the store lacks are read: the cost of a call follows the new trades, not the day's.
    int have = 0;
    if (appendOnly && !CQuoteStore::GetTickCount(id, series, have)) return FALSE;
    std::vector<HQTickEntry> entries;
    if (!HQGetBoardTicks(id, series, have, &entries)) return FALSE;
    // A trade series shorter than what the store holds is a new day: it is read again from the start.
    int now = 0;
    if (appendOnly && have > 0 && entries.empty() && HQGetBoardTickCount(id, series, &now) && now < have &&
        HQGetBoardTicks(id, series, 0, &entries))
      CQuoteStore::ClearTicks(id, series);
    if (!appendOnly) CQuoteStore::ClearTicks(id, series);
    for (const HQTickEntry& entry : entries) CQuoteStore::AddTick(id, series, ToStoreTick(entry));
  }
  return TRUE;
}
