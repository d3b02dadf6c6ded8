// The alert symbols' part of the market feed: their records and their ticks of series 24 and 25 in the store,
// where the quote table's alert column reads them through the alert ids' keys.

#include <cmath>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "ext/marketdata/HQAlertTicks.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"

void LoadMarketAlertSymbols(int onlyExchange) {
  for (const HQAlertSymbol& alert : HQGetAlertSymbols(onlyExchange)) {
    const std::string shortCode = alert.id.substr(0, alert.id.find('.'));
    CQuoteStore::AddSymbol(SymbolRecord::Make(alert.exchange, alert.id, shortCode, alert.name, 0),
                           CStockAttr(alert.id, alert.exchange, 0, 0));
    CQuoteStore::SetField(alert.id, kFieldSymbolID, 0, alert.id);
    CQuoteStore::SetField(alert.id, kFieldName, 0, alert.name);
  }
}

namespace {

QuoteValue PriceValue(double price, int decimals) {
  return QuoteValue{static_cast<int>(std::lround(price * std::pow(10.0, decimals))), StrFormat("%.*f", decimals, price),
                    true};
}

QuoteValue Number(std::int64_t value) { return QuoteValue{static_cast<int>(value), std::string(), false}; }

// The fields the signal pane reads of an alert tick beside the stock and the value (field 47 keeps the value
// the quote table's alert column reads; its text is the trade's time).
QuoteFields AlertTickFields(const HQAlertTick& tick) {
  QuoteFields fields;
  fields[kAlertTickFieldSymbol] = QuoteValue{0, tick.symbol, true};
  fields[kAlertTickFieldValue] = QuoteValue{static_cast<int>(tick.value),
                                            StrFormat("%02d:%02d:%02d", tick.time / 10000, tick.time / 100 % 100,
                                                      tick.time % 100),
                                            true};
  fields[kFieldReference] = PriceValue(tick.refPrice, tick.decimals);
  fields[kFieldLast] = PriceValue(tick.price, tick.decimals);
  fields[kTickFieldVolume] = Number(tick.volume);
  fields[kFieldTotalVolume] = Number(tick.dayVolume);
  fields[kFieldPriceBase] = Number(tick.averageTrade);
  fields[kTickFieldSide] = Number(tick.side);
  return fields;
}

}  // namespace

BOOL ApplyMarketAlertTicks(const std::string& alertId) {
  bool any = false;
  const HQAlertTick* newest = nullptr;
  std::vector<HQAlertTick> ticks[2];
  int s = 0;
  for (int series : {kAlertTickSeriesMain, kAlertTickSeriesSecondBoard}) {
    // Only the ticks the store does not hold yet, counted without copying them: the service keeps the whole
    // day's, and a day of signals would otherwise copy the series once per notification.
    int held = 0;
    CQuoteStore::GetTickCount(alertId, series, held);
    std::vector<HQAlertTick>& fresh = ticks[s++];
    if (!HQGetAlertTicks(alertId, series, held, &fresh)) return FALSE;
    any = true;
    for (const HQAlertTick& tick : fresh) {
      CQuoteStore::AddTick(alertId, series, AlertTickFields(tick));
      if (newest == nullptr || tick.date > newest->date || (tick.date == newest->date && tick.time > newest->time))
        newest = &tick;
    }
  }
  // The alert id's quote time is its newest tick's: the signal pane dates its signals by it.
  if (newest != nullptr && newest->date > 0) {
    const CTime time(newest->date / 10000, newest->date / 100 % 100, newest->date % 100, newest->time / 10000,
                     newest->time / 100 % 100, newest->time % 100);
    CQuoteStore::SetField(alertId, kFieldQuoteTime, static_cast<int>(time.GetTime()));
  }
  return any ? TRUE : FALSE;
}
