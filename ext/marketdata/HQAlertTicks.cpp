#include "ext/marketdata/HQAlertTicks.h"

#include "ext/marketdata/HQLibrary.h"
#include "sim/market/SimAlerts.h"

using namespace hqlib;

std::vector<HQAlertSymbol> HQGetAlertSymbols(int exchange) {
  std::vector<HQAlertSymbol> symbols;
  for (const std::string& id : CSimAlerts::AlertIds()) {
    const int alertExchange = CSimAlerts::ExchangeOf(id);
    if (exchange != 0 && alertExchange != exchange) continue;
    symbols.push_back({id, alertExchange, CSimAlerts::NameOf(id), CSimAlerts::DirectionOf(id)});
  }
  return symbols;
}

BOOL HQGetAlertTicks(const std::string& alertId, int series, int from, std::vector<HQAlertTick>* ticks) {
  if (ticks == nullptr || Fails(HQOp::GetTicks) || CSimAlerts::ExchangeOf(alertId) == 0) return FALSE;
  ticks->clear();
  Lib().WithAlerts([&](const CSimAlerts& alerts) {
    const std::vector<SimAlertTick>& all = alerts.Ticks(alertId, series);
    for (std::size_t i = from < 0 ? 0 : static_cast<std::size_t>(from); i < all.size(); ++i) {
      const SimAlertTick& a = all[i];
      HQAlertTick tick{a.date, a.time, a.symbol, a.value};
      if (const SimSymbol* stock = Lib().Universe().Find(a.symbol)) tick.decimals = stock->decimals;
      tick.refPrice = SimPriceToDouble(a.refPrice);
      tick.price = SimPriceToDouble(a.price);
      tick.volume = a.volume;
      tick.dayVolume = a.dayVolume;
      tick.averageTrade = a.averageTrade;
      tick.side = a.side;
      ticks->push_back(tick);
    }
  });
  return TRUE;
}
