// The texts of the calculated series a chart draws for a key: basis, inner value, theoretical price and the
// option calculator's figures, and the basis at a time of the day.

#include <cmath>
#include <string>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kTextFreqTrades = 1;
// The option calculator's series carry their figures in 1/10000.
constexpr double kTextCalcScale = 10000.0;
constexpr int kTextCalcDigits = 4;
constexpr int kTextPercentDigits = 2;
constexpr double kTextPercent = 100.0;

bool IsMissingValue(double value) { return value == kMissingDoubleValue || std::isnan(value); }

double PowerOfTen(int n) {
  double v = 1;
  for (int i = 0; i < n; ++i) v *= 10;
  return v;
}

// printf rounds the binary value, so 0.125 may come out as 0.12; the texts round half away from zero.
double RoundHalfAway(double value, int digits) {
  const double scale = PowerOfTen(digits);
  return std::round(value * scale) / scale;
}

// The index of the key's last trade at or before the time: the trade at exactly the time when there is one (the
// night session's trades after midnight have smaller times than the evening's); -1 when none.
int TradeAtTime(const CStockKey& key, int time) {
  const int count = key.GetTickCurrentIndex(kTextFreqTrades);
  int before = -1;
  for (int i = count - 1; i >= 0; --i) {
    const int t = key.GetTickField(kTextFreqTrades, i, kTickFieldTime);
    if (t == kMissingInt || key.GetTickField(kTextFreqTrades, i, kFieldLast) == kMissingInt) continue;
    if (t == time) return i;
    if (t < time && before < 0) before = i;
  }
  return before;
}

}  // namespace

int CStockKey::GetBaseDif(int time) const {
  const int own = TradeAtTime(*this, time);
  if (own < 0) return kMissingInt;
  const int basis = GetTickField(kTextFreqTrades, own, kTickFieldBasis);
  if (basis != kMissingInt) return basis;
  const CStockKey* underlying = GetLinkedKey();
  if (underlying == nullptr) return kMissingInt;
  const int theirs = TradeAtTime(*underlying, time);
  if (theirs < 0) return kMissingInt;
  // The underlying's value in this key's price units.
  const double value = underlying->GetTickField(kTextFreqTrades, theirs, kFieldLast) *
                       PowerOfTen(m_attr.GetDecimalPt()) / PowerOfTen(underlying->GetAttr().GetDecimalPt());
  return static_cast<int>(std::lround(value)) - GetTickField(kTextFreqTrades, own, kFieldLast);
}

std::string CStockKey::PriceUnitsText(double value, int digits) const {
  if (IsMissingValue(value) || value == kMissingInt) return "--";
  const double shown = value / PowerOfTen(m_attr.GetDecimalPt());
  return StrFormat("%.*f", digits, RoundHalfAway(shown, digits) + 0.0);
}

std::string CStockKey::GetBaseDifString(double value) const { return PriceUnitsText(value, m_attr.GetDecimalPt()); }

std::string CStockKey::GetInnerValueString(double value) const {
  return PriceUnitsText(value, m_attr.GetDecimalPt());
}

std::string CStockKey::GetTheoryPriceString(double value, int digits) const {
  return PriceUnitsText(value, digits < 0 ? 0 : digits);
}

std::string CStockKey::GetOPTVolatilityString(double value, BOOL percent) const {
  if (IsMissingValue(value) || value == kMissingInt) return "--";
  const double figure = value / kTextCalcScale;
  if (percent) {
    const double share = figure * kTextPercent;
    return StrFormat("%.*f", kTextPercentDigits, RoundHalfAway(share, kTextPercentDigits) + 0.0);
  }
  return StrFormat("%.*f", kTextCalcDigits, RoundHalfAway(figure, kTextCalcDigits) + 0.0);
}

int CStockKey::FindInnerValueSpread(int value) const {
  if (value == kMissingInt) return 0;
  return m_attr.FindSpread(value);
}
