#pragma once
// The option calculator's time measure: the years a number of remaining calendar days makes.

class COptCalcEngine {
 public:
  // days / 365; -2147483648.0 for the missing day count (the smallest 32-bit integer) or a negative one. Zero
  // days give 1e-10 years so that a valuation on its expiry day never divides by zero.
  static double CalcYearPeriod(int days);
};
