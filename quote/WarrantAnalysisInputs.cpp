#include "quote/WarrantAnalysisInputs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "ext/symbols/StockKey.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/TextTrim.h"

namespace {

bool IsMissingText(const std::string& text) { return text.empty() || text == kQuoteNoValueText; }

}  // namespace

BOOL CWarrantAnalysisInputs::Apply(const std::string& text, CQuoteModeData& data, Change& change) {
  change = Change::None;
  m_volatilityOnly = false;
  const size_t tag = text.find(kWarrantAnalyzeTag);
  if (tag == std::string::npos) return FALSE;
  std::string rest = text;
  rest.erase(tag, std::char_traits<char>::length(kWarrantAnalyzeTag));
  if (rest.empty()) return FALSE;
  const std::vector<std::string> parts = SplitAll(rest, ',');
  std::string base = parts[0];
  std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) { return std::toupper(c); });
  const std::string stored = data.GetBaseSymbol();
  const double oldPrice = m_basePrice;
  const double oldVolatility = m_volatility;
  const int oldDays = m_holdDays;

  const bool hasPrice = parts.size() > 1;
  m_basePrice = hasPrice && !IsMissingText(parts[1]) ? std::atof(parts[1].c_str()) : kQuoteMissingDouble;
  if (hasPrice) data.SetBasePrice(parts[1]);
  const bool hasVolatility = parts.size() > 2;
  m_volatility =
      hasVolatility && !IsMissingText(parts[2]) ? std::atof(parts[2].c_str()) / kQuotePercent : kQuoteMissingDouble;
  if (hasVolatility) data.SetVolatility(parts[2]);
  const bool hasDays = parts.size() > 3;
  m_holdDays = hasDays ? std::atoi(parts[3].c_str()) : 0;
  if (hasDays) data.SetHoldDays(parts[3]);

  // The stored symbol is compared as typed: a stored symbol in lower case is stored anew upper-cased, and the
  // list follows it.
  if (base != stored) {
    data.SetBaseSymbol(base);
    change = Change::Reload;
  } else if (m_basePrice != oldPrice || m_volatility != oldVolatility || m_holdDays != oldDays) {
    change = Change::Recompute;
  }
  m_volatilityOnly = change == Change::Recompute && m_basePrice == oldPrice && m_holdDays == oldDays;
  return TRUE;
}

double CWarrantAnalysisInputs::YearsToExpiry(int remainingDays) const {
  if (remainingDays == kMissingInt) return kQuoteMissingDouble;
  const double years = std::max(0, remainingDays - m_holdDays) / kQuoteDaysPerYear;
  return years == 0 ? kQuoteZeroYears : years;
}

std::vector<double> CWarrantAnalysisInputs::CurvePrices(double basePrice) {
  std::vector<double> prices;
  if (basePrice == kQuoteMissingDouble || !(basePrice > 0)) return prices;
  const double step = basePrice * kWarrantCurveStep;
  for (int i = 1; i <= kWarrantCurveSteps; ++i) prices.push_back(basePrice - i * step);
  prices.push_back(basePrice);
  for (int i = 1; i <= kWarrantCurveSteps; ++i) prices.push_back(basePrice + i * step);
  return prices;
}
