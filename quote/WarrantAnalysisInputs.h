#pragma once
// The warrant analysis's inputs in the quote table's warrant layout: the base price, the volatility and the
// holding days the condition panel applies as "WarrantAnalyze:<base>,<price>,<volatility in %>,<days>", kept
// with their texts in the pane's settings, and what they give: the years a warrant has left once held, and the
// underlying prices of a warrant's curve.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "quote/QuoteConstants.h"

class CQuoteModeData;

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

 private:
  double m_basePrice = kQuoteMissingDouble;
  double m_volatility = kQuoteMissingDouble;
  int m_holdDays = 0;
  bool m_volatilityOnly = false;
};
