#include "ta/chartwnd/ChartTAKey.h"

#include <string>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/TAStockKey.h"

namespace {
// The tick series of the symbol's trades.
constexpr int kChartTradeSeries = 1;
}  // namespace

CTAStockKey* ChartTAKeyOf(CStockKey* key, std::unique_ptr<CTAStockKey>& own) {
  if (key == nullptr) return nullptr;
  if (auto* taKey = dynamic_cast<CTAStockKey*>(key)) return taKey;
  // A pane that keeps plain keys: the chart object still needs the analysis services on the same symbol.
  if (!own || own->GetSymbolID() != key->GetSymbolID()) {
    auto made = std::make_unique<CTAStockKey>();
    if (!made->Setup(key->GetSymbolID(), 0, nullptr, std::string(), 1, 0)) return nullptr;
    own = std::move(made);
  }
  UpdateOwnChartKey(*own);
  return own.get();
}

void UpdateOwnChartKey(CStockKey& key) {
  key.UpdateQuote();
  key.UpdateTick(kChartTradeSeries, 0, 0);
}
