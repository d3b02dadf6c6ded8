#include "ext/symbols/WarrantCalcEngine.h"

#include <cmath>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/Time.h"

double CWarrantCalcEngine::NormCdf(double x) { return CBlackScholes::NormCdf(x); }

double CWarrantCalcEngine::NormPdf(double x) { return CBlackScholes::NormPdf(x); }

BOOL CWarrantCalcEngine::Value(const BSInputs& in, BSResult& out) { return CBlackScholes::Value(in, out); }

BOOL CWarrantCalcEngine::ImpliedVolatility(const BSInputs& in, double price, double& volatility) {
  return CBlackScholes::ImpliedVolatility(in, price, volatility);
}

BOOL CWarrantCalcEngine::IsWarrantSymbol(int symbolType, int subType) {
  return symbolType == kSymbolTypeStock && (subType == kSubTypeCallWarrant || subType == kSubTypePutWarrant);
}

int CWarrantCalcEngine::GetRemDay(const CStockKey* key) {
  if (key == nullptr) return kMissingInt;
  const int expiry = key->GetField(kFieldExpiry);
  if (expiry == kMissingInt || expiry <= 0) return kMissingInt;
  const int quoteTime = key->GetField(kFieldQuoteTime);
  const std::time_t from = quoteTime != kMissingInt && quoteTime > 0 ? quoteTime : std::time(nullptr);
  // Both days at noon, so a change of daylight saving time never shifts the count.
  const CTime start(from);
  const CTime day(start.GetYear(), start.GetMonth(), start.GetDay(), 12, 0, 0);
  const CTime end(expiry / 10000, expiry / 100 % 100, expiry % 100, 12, 0, 0);
  return static_cast<int>(std::llround(static_cast<double>((end - day).GetTotalSeconds()) / 86400.0));
}
