/*
 * Turns a module's kind, pane size and field values into the names, factors and texts its window
 * shows. The functions are static and keep no state apart from two constant term tables, so they
 * can be called in any order. The rate and the change share one conversion, while the axis label
 * scales by itself and agrees with them from two decimals up.
 */
#include "tick/TickModuleRules.h"

#include <algorithm>
#include <cmath>

#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "tick/TickChartTypes.h"

namespace {

double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

// A rate's value: the field value times 100 over 10 to the decimals.
double RateOf(int value, int decimals) { return static_cast<double>(value) * 100.0 / PowerOfTen(decimals); }

}  // namespace

std::string CTickModuleRules::ModuleSymbol(int kind, const std::string& query) {
  const char* fallback = kind == kTickModuleBillsRate     ? kTickModuleBillsSymbol
                         : kind == kTickModuleSymbolRate ? kTickModuleSymbolRateSymbol
                         : kind == kTickModuleAccRate    ? kTickModuleAccRateSymbol
                         : kind == kTickModuleTS         ? kTickModuleBillsSymbol
                                                         : nullptr;
  // A kind without a default returns here, before the query is looked at, so its query is dropped
  // even when it holds a symbol.
  if (fallback == nullptr) return std::string();
  const std::string trimmed = TrimBlanksTabs(query);
  return trimmed.empty() ? std::string(fallback) : trimmed;
}

const char* CTickModuleRules::ChildClassName(int kind, int number) {
  if (number != kTickModuleChartNumber) return nullptr;
  switch (kind) {
    case kTickModuleBillsRate: return "CTickChartChequeRateModuleWnd";
    case kTickModuleSymbolRate: return "CTickChartChequeSymbolRateModuleWnd";
    case kTickModuleAccRate: return "CTickChartChequeAccRateModuleWnd";
    case kTickModuleTS: return "CTickTSModuleWnd";
    default: return "CTickChartModuleWnd";
  }
}

std::string CTickModuleRules::TradeDateText(long long seconds) {
  if (seconds <= 0) return kTermRateNoDate;
  return CTime(static_cast<std::time_t>(seconds)).Format(kTermRateDateFormat);
}

int CTickModuleRules::PrintFactor(int vertRes, int horzRes, int width, int height, int vertReserve, int horzReserve) {
  // Keeps the divisions below from a zero width or height.
  if (width <= 0 || height <= 0) return 1;
  // The tighter direction decides. With V = 3000, H = 2000 and a pane 400 wide and 300 high, 10 is
  // compared with 5, so the width rules, and a reserve of 100 gives (2000 - 100) / 400 = 4.
  const bool byHeight = static_cast<double>(vertRes) / height < static_cast<double>(horzRes) / width;
  const int factor = byHeight ? (vertRes - vertReserve) / height : (horzRes - horzReserve) / width;
  return std::max(factor, 1);
}

const std::array<const char*, 5>& CTickModuleRules::SymbolRateTerms() {
  static const std::array<const char*, 5> terms = {"rit01.TW", "rit03.TW", "rit06.TW", "rit09.TW", "rit12.TW"};
  return terms;
}

const std::array<const char*, 5>& CTickModuleRules::AccRateTerms() {
  static const std::array<const char*, 5> terms = {"ri01.TW", "ri03.TW", "ri06.TW", "ri09.TW", "ri12.TW"};
  return terms;
}

int CTickModuleRules::TermIndex(const std::array<const char*, 5>& terms, const std::string& symbol) {
  for (size_t i = 0; i < terms.size(); ++i)
    if (EqualsNoCase(terms[i], symbol)) return static_cast<int>(i);
  return -1;
}

std::string CTickModuleRules::RateText(int value, int decimals) {
  if (value == kChartMissing || value < 0) return "--";
  return StrFormat("%.*f", kTermRateDecimals, RateOf(value, decimals));
}

std::string CTickModuleRules::RateChangeText(int value, int decimals) {
  // A negative change is valid here and the format prints its minus itself; zero gets no sign. 5
  // with 2 decimals gives "+5.0000".
  if (value == kChartMissing) return "--";
  const double rate = RateOf(value, decimals);
  return StrFormat(static_cast<double>(value) * 100.0 >= 1.0 ? "+%.*f" : "%.*f", kTermRateDecimals, rate);
}

std::string CTickModuleRules::RateAxisText(int value, int decimals) {
  if (value == kChartMissing || value < 0) return "--";
  // 150 with 4 decimals gives 150 / 100 = "1.500"; with fewer than 2 decimals the value is not
  // divided at all.
  return StrFormat("%.*f", kTermRateAxisDecimals, value / PowerOfTen(std::max(decimals - 2, 0)));
}
