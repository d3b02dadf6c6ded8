/*
 * Turns the warrant analysis panel's request text into three numeric inputs and prices a warrant's
 * curve from them. Apply parses a request into base price, volatility and hold days and copies
 * their texts to the pane's settings; Refresh fills gaps in the panel from those settings or from
 * the base symbol. CurvePoints works on what the last Apply or Refresh left in the members.
 * StoreCalcInput remembers what each warrant was computed from and tells whether that changed.
 */
#include "quote/WarrantAnalysisInputs.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "data/QuoteFieldRules.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "pages/model/QuoteModeData.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"

namespace {

bool IsMissingText(const std::string& text) { return text.empty() || text == kQuoteNoValueText; }

}  // namespace

BOOL CWarrantAnalysisInputs::Apply(const std::string& text, CQuoteModeData& data, Change& change) {
  // Both results are cleared before the text is examined, so a refused text leaves Change::None
  // and no volatility-only mark from an earlier request.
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
  // A part left out resets its input: "ABC,50,35" after the tag gives price 50, volatility 0.35
  // and 0 hold days. The settings' text is overwritten only when the part is there, even if it
  // reads as missing.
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
  // Stays false for a new base symbol, since that gives Reload whatever else changed.
  m_volatilityOnly = change == Change::Recompute && m_basePrice == oldPrice && m_holdDays == oldDays;
  return TRUE;
}

double CWarrantAnalysisInputs::YearsToExpiry(int remainingDays) const {
  // The missing marker is caught before the subtraction, which would take it for a day count. With
  // 40 hold days, 100 remaining days leave 60, while 30 leave 0 and so give kQuoteZeroYears.
  if (remainingDays == kMissingInt) return kQuoteMissingDouble;
  const double years = std::max(0, remainingDays - m_holdDays) / kQuoteDaysPerYear;
  return years == 0 ? kQuoteZeroYears : years;
}

std::vector<double> CWarrantAnalysisInputs::CurvePrices(double basePrice) {
  std::vector<double> prices;
  if (basePrice == kQuoteMissingDouble || !(basePrice > 0)) return prices;
  // A base of 50 gives a step of 0.5: first 49.5 down to 45, then 50, then 50.5 up to 55, so the
  // result is not in rising order.
  const double step = basePrice * kWarrantCurveStep;
  for (int i = 1; i <= kWarrantCurveSteps; ++i) prices.push_back(basePrice - i * step);
  prices.push_back(basePrice);
  for (int i = 1; i <= kWarrantCurveSteps; ++i) prices.push_back(basePrice + i * step);
  return prices;
}

std::vector<std::pair<double, double>> CWarrantAnalysisInputs::CurvePoints(const CStockKey& warrant,
                                                                           const CStockKey& base) const {
  std::vector<std::pair<double, double>> points;
  const std::vector<double> prices = CurvePrices(m_basePrice);
  if (prices.empty()) return points;
  const double years = YearsToExpiry(CWarrantCalcEngine::GetRemDay(&warrant));
  // The fraction goes out in % again, 0.35 as 35; the missing value must pass unscaled or it would
  // no longer be recognised.
  const double volatility = m_volatility != kQuoteMissingDouble ? m_volatility * kQuotePercent : kQuoteMissingDouble;
  // Warrants and options are valued by their own calculators. The base's live quote plays no part in a
  // scenario (its prices are the analysis's own), so the check that the base's quotes may value the warrant
  // (a delayed feed's may not) does not apply.
  const CStockAttr& attr = warrant.GetAttr();
  const bool option = !CWarrantCalcEngine::IsWarrantSymbol(attr.GetSymbolType(), attr.GetSubType()) &&
                      IsOptionSymbolType(attr.GetSymbolType());
  std::string text;
  for (double price : prices) {
    const std::vector<double> inputs = {volatility, price, years};
    const double value = option ? warrant.GetOptFieldString(kCalcScenarioPrice, &base, inputs, text, 0, true)
                                : warrant.GetWarrantFieldString(kCalcScenarioPrice, &base, inputs, text, 0, true);
    points.emplace_back(price, value);
  }
  return points;
}

std::vector<std::string> CWarrantAnalysisInputs::Refresh(const std::vector<std::string>& panel, CQuoteModeData& data,
                                                         const std::string& basePriceText,
                                                         double baseVolatilityPercent) {
  std::vector<std::string> shown = panel;
  // Makes indexes 0 to 2 valid for a panel that gave fewer texts.
  shown.resize(kWarrantInputCount);
  // The base price: the panel's, else the settings', else the base's own price.
  if (IsMissingText(shown[0])) {
    shown[0] = !IsMissingText(data.GetBasePrice()) ? data.GetBasePrice() : basePriceText;
    m_basePrice = IsMissingText(shown[0]) ? kQuoteMissingDouble : std::atof(shown[0].c_str());
    if (shown[0].empty()) shown[0] = kQuoteNoValueText;
  }
  data.SetBasePrice(shown[0]);
  // The volatility in %: the panel's, else the settings', else the base's own; a value not above 0 is none.
  if (IsMissingText(shown[1])) {
    if (!IsMissingText(data.GetVolatility())) {
      shown[1] = data.GetVolatility();
      m_volatility = std::atof(shown[1].c_str()) / kQuotePercent;
    } else if (baseVolatilityPercent != kQuoteMissingDouble && baseVolatilityPercent > 0) {
      // 32.456 is shown and stored as "32.46", while the input keeps 0.32456 unrounded.
      shown[1] = StrFormat("%.2f", baseVolatilityPercent);
      m_volatility = baseVolatilityPercent / kQuotePercent;
    } else {
      shown[1] = kQuoteNoValueText;
      m_volatility = kQuoteMissingDouble;
    }
  }
  data.SetVolatility(shown[1]);
  // The hold days are the settings' own.
  if (data.GetHoldDays() != "0") m_holdDays = std::atoi(data.GetHoldDays().c_str());
  // The panel's own third text is replaced whatever it says. With "0" in the settings it shows the
  // days already held in m_holdDays; an empty settings text reads as 0 days.
  shown[2] = StrFormat("%d", m_holdDays);
  data.SetHoldDays(shown[2]);
  return shown;
}

BOOL CWarrantAnalysisInputs::StoreCalcInput(const std::string& symbol, const WarrantCalcInput& input) {
  auto [it, added] = m_calcInputs.try_emplace({symbol, kCalcScenarioPrice}, input);
  // The first input for a symbol counts as a change. After that, exact equality of flag and values
  // decides.
  if (added) return TRUE;
  if (it->second == input) return FALSE;
  it->second = input;
  return TRUE;
}
