// The alert symbols' part of the market feed: their records and their ticks of series 24 and 25 in the store,
// where the quote table's alert column reads them through the alert ids' keys.

#include <cmath>
#include <cstdint>
#include <tuple>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "data/MarketFeed.h"
#include "ext/marketdata/HQAlertTicks.h"
#include "ext/marketdata/HQConstants.h"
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

void AddMarketAlertGroups(CKVSymbolListMgr& lists) {
  struct Market {
    int exchange;
    const char* group;
    UINT title;
  };
  const Market kMarkets[] = {{HQ_EXCH_TW, "ALERT_TW", IDS_FEED_ALERT_GROUP_TW},
                             {HQ_EXCH_HK, "ALERT_HK", IDS_FEED_ALERT_GROUP_HK},
                             {HQ_EXCH_SH, "ALERT_SH", IDS_FEED_ALERT_GROUP_SH}};
  const std::vector<HQAlertSymbol> alerts = HQGetAlertSymbols(0);
  std::vector<AlertBaseAttr> records;
  for (const HQAlertSymbol& alert : alerts)
    records.push_back({static_cast<std::int16_t>(alert.exchange), alert.id, alert.name,
                       static_cast<std::int16_t>(alert.direction)});
  lists.SetBaseAttrs(kBaseAttrAlerts, records);
  // A load of one exchange again finds the groups there.
  if (lists.GetGroupCount(kGroupAlert) > 0) return;
  for (const Market& market : kMarkets) {
    std::vector<std::string> price, volume;
    for (const HQAlertSymbol& alert : alerts)
      if (alert.exchange == market.exchange) (alert.direction == 2 ? volume : price).push_back(alert.id);
    if (price.empty() && volume.empty()) continue;
    const std::string title = LoadString(market.title);
    for (const auto& [sub, ids, subTitle] : {std::tuple{"PRICE", &price, IDS_FEED_ALERT_PRICE},
                                            std::tuple{"VOLUME", &volume, IDS_FEED_ALERT_VOLUME}}) {
      if (ids->empty()) continue;
      lists.AddGroup(kGroupAlert, market.group, sub, *ids);
      lists.SetSubGroupTitle(kGroupAlert, market.group, sub, LoadString(subTitle));
      // The signal pane's group of the market, the same sub-groups: named as titled, as the pane and its
      // settings find a group's market by its name.
      lists.AddGroup(kGroupSignal, title, sub, *ids);
      lists.SetSubGroupTitle(kGroupSignal, title, sub, LoadString(subTitle));
    }
    lists.SetGroupTitle(kGroupAlert, market.group, title);
    // The second family: every alert of the market in one sub-group.
    std::vector<std::string> all = price;
    all.insert(all.end(), volume.begin(), volume.end());
    const std::string second = std::string(market.group) + "_2";
    lists.AddGroup(kGroupAlert2, second, "ALL", all);
    lists.SetGroupTitle(kGroupAlert2, second, title + LoadString(IDS_FEED_ALERT_SIGNALS));
    lists.SetSubGroupTitle(kGroupAlert2, second, "ALL", LoadString(IDS_FEED_ALERT_SIGNALS));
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
