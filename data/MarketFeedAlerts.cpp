// The alert symbols' part of the market feed: their records and their ticks of series 24 and 25 in the store,
// where the quote table's alert column reads them through the alert ids' keys.

#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "ext/marketdata/HQAlertTicks.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"

void LoadMarketAlertSymbols(int onlyExchange) {
  for (const HQAlertSymbol& alert : HQGetAlertSymbols(onlyExchange)) {
    const std::string shortCode = alert.id.substr(0, alert.id.find('.'));
    CQuoteStore::AddSymbol(SymbolRecord::Make(alert.exchange, alert.id, shortCode, alert.name, 0),
                           CStockAttr(alert.id, alert.exchange, 0, 0));
    CQuoteStore::SetField(alert.id, kFieldSymbolID, 0, alert.id);
    CQuoteStore::SetField(alert.id, kFieldName, 0, alert.name);
  }
}

BOOL ApplyMarketAlertTicks(const std::string& alertId) {
  bool any = false;
  for (int series : {kAlertTickSeriesMain, kAlertTickSeriesSecondBoard}) {
    // Only the ticks the store does not hold yet: the service keeps the whole day's.
    std::vector<QuoteFields> held;
    CQuoteStore::GetTicks(alertId, series, held);
    std::vector<HQAlertTick> ticks;
    if (!HQGetAlertTicks(alertId, series, static_cast<int>(held.size()), &ticks)) return FALSE;
    any = true;
    for (const HQAlertTick& tick : ticks) {
      QuoteFields fields;
      fields[kAlertTickFieldSymbol] = QuoteValue{0, tick.symbol, true};
      fields[kAlertTickFieldValue] = QuoteValue{static_cast<int>(tick.value), std::string(), false};
      CQuoteStore::AddTick(alertId, series, fields);
    }
  }
  return any ? TRUE : FALSE;
}
