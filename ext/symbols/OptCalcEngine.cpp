/*
 * Turns remaining days into years, with fixed answers for missing, negative and zero counts.
 */
#include "ext/symbols/OptCalcEngine.h"

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"

double COptCalcEngine::CalcYearPeriod(int days) {
  if (days == kMissingInt || days < 0) return kMissingDoubleValue;
  if (days == 0) return kExpiryDayYears;
  return days / kDaysPerYear;
}
