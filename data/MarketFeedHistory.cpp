// The feed's side of the quote library's history: the data service's bars and analysis series put into the
// library's history store, prices at the symbol's decimals, and the analysis values of the day into the store.
#include <cmath>
#include <string>
#include <vector>

#include "data/MarketFeed.h"
#include "ext/marketdata/HQHistory.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/TAStockKey.h"

namespace {

// The symbol's integer price units of a price in its unit.
std::int32_t HistPriceUnits(double price, double scale) { return static_cast<std::int32_t>(std::llround(price * scale)); }

KBar ToKBar(const HQHistBar& h, double scale) {
  KBar b;
  b.date = h.date;
  b.tradingDate = h.tradingDate;
  b.time = h.time;
  b.volume = h.volume;
  b.sequence = h.sequence;
  b.open = HistPriceUnits(h.open, scale);
  b.high = HistPriceUnits(h.high, scale);
  b.low = HistPriceUnits(h.low, scale);
  b.close = HistPriceUnits(h.close, scale);
  return b;
}

// The opening bid and ask of each market as the service's text names it, and the number the keys read it by.
struct InstantKind {
  int storedAs;
  const char* text;
};
constexpr InstantKind kOpeningInstants[] = {{CTAStockKey::kOpenBidAskId, "0"}, {CTAStockKey::kOpenBidAskNetId, "1"}};

}  // namespace

void ApplyMarketInstants(const std::string& id) {
  for (const InstantKind& kind : kOpeningInstants) {
    HQTARecord today;
    std::vector<double> values;
    if (HQGetTAInstant(id, CTAStockKey::kOpenBidAskId, kind.text, &today)) values = {today.value[0], today.value[1]};
    CQuoteStore::SetInstant(id, kind.storedAs, values);
  }
}

HistDataService MarketHistService() {
  HistDataService service;
  service.bars = [](const std::string& id, int frequency, std::vector<KBar>& bars) {
    CStockAttr attr;
    std::vector<HQHistBar> got;
    if (!CQuoteStore::GetAttr(id, attr) || !HQGetHistBars(id, frequency, &got)) return FALSE;
    const double scale = std::pow(10.0, attr.GetDecimalPt());
    bars.clear();
    bars.reserve(got.size());
    for (const HQHistBar& h : got) bars.push_back(ToKBar(h, scale));
    return TRUE;
  };
  service.series = [](const std::string& id, int type, int frequency, const std::string& text, QuoteTASeries& s) {
    std::vector<HQTARecord> got;
    if (!HQGetTASeries(id, type, frequency, text, &got, &s.values)) return FALSE;
    s.records.clear();
    s.records.reserve(got.size());
    for (const HQTARecord& r : got) {
      QuoteTARecord q;
      q.date = r.date;
      for (int v = 0; v < 4; ++v) q.value[v] = r.value[v];
      s.records.push_back(q);
    }
    return TRUE;
  };
  service.seriesSupported = [](const std::string& id, int type, int frequency, int& values) {
    return HQIsTASupported(id, type, frequency, &values);
  };
  service.adjusted = [](const std::string& id) { return HQIsAdjustDataAvailable(id); };
  service.serverFrequency = [](int frequency) { return HQIsServerFreq(frequency); };
  service.tradingDate = [](const std::string& id) { return HQGetTradingDate(id); };
  return service;
}
