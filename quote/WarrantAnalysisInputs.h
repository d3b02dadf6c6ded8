#pragma once
// The warrant analysis's inputs in the quote table's warrant layout: the base price, the volatility and the
// holding days the condition panel applies as "WarrantAnalyze:<base>,<price>,<volatility in %>,<days>", kept
// with their texts in the pane's settings, and what they give: the years a warrant has left once held, and the
// underlying prices of a warrant's curve.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"
#include "quote/QuoteConstants.h"

class CQuoteModeData;
class CStockKey;

// What one warrant's analysis values were computed from, kept to tell when they change: a flag (1 for the base
// symbol, else 1 when the quote time and field 183 are both there) and the values by field (254 the years, 3,
// 183, 27, 268 the base price, 210 the strike, 219 the volatility), the missing value where one is missing.
struct WarrantCalcInput {
  std::uint8_t flag = 0;
  std::map<int, double> values;
  bool operator==(const WarrantCalcInput& other) const { return flag == other.flag && values == other.values; }
};

class CWarrantAnalysisInputs {
 public:
  // What an applied request asks of the pane: nothing, the shown rows computed again, or the list loaded again
  // for another base symbol.
  enum class Change { None, Recompute, Reload };

  // Applies the panel's text to the inputs and the settings. FALSE (nothing changed) for a text that is no
  // analysis request.
  BOOL Apply(const std::string& text, CQuoteModeData& data, Change& change);

  // The missing value (-2147483648.0) when not given.
  double GetBasePrice() const { return m_basePrice; }
  // A fraction (the panel's texts hold percentages).
  double GetVolatility() const { return m_volatility; }
  int GetHoldDays() const { return m_holdDays; }
  // The last request changed the volatility alone, on the same base symbol and base price.
  bool IsVolatilityOnly() const { return m_volatilityOnly; }

  // Years a warrant with that many days left still runs once held for the holding days: never below none, and
  // none at all is a tiny span, so that a pricing model never divides by it; missing days give the missing value.
  double YearsToExpiry(int remainingDays) const;
  // The 21 underlying prices of a curve around a base price, one per cent apart: 1 to 10 steps below it, the
  // base itself, then 1 to 10 steps above. Empty for a missing or non-positive base price.
  static std::vector<double> CurvePrices(double basePrice);
  // A warrant's curve at the inputs: its theoretical price at each underlying price of CurvePrices, with the
  // warrant's years once held; a price it cannot compute (no volatility, no years, no strike) is missing.
  std::vector<std::pair<double, double>> CurvePoints(const CStockKey& warrant, const CStockKey& base) const;

  // Fills the inputs from the condition panel's three texts (base price, volatility in %, hold days) and gives
  // the three texts the panel is to show. A panel text that is neither empty nor "--" is shown as it stands and
  // leaves its input as the last request set it; otherwise the settings' text serves, and without one the base
  // symbol's own price text (field 48, else 6) or volatility in % (missing: none). The hold days come from the
  // settings unless they say "0". The texts used are stored in the settings.
  std::vector<std::string> Refresh(const std::vector<std::string>& panel, CQuoteModeData& data,
                                   const std::string& basePriceText, double baseVolatilityPercent);

  // Stores what a warrant's values were computed from; TRUE when it differs from what was kept for it.
  BOOL StoreCalcInput(const std::string& symbol, const WarrantCalcInput& input);
  void ClearCalcInputs() { m_calcInputs.clear(); }

 private:
  double m_basePrice = kQuoteMissingDouble;
  double m_volatility = kQuoteMissingDouble;
  int m_holdDays = 0;
  bool m_volatilityOnly = false;
  // By warrant and the field the inputs feed (the scenario price).
  std::map<std::pair<std::string, int>, WarrantCalcInput> m_calcInputs;
};
