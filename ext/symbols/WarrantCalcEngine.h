#pragma once
// The warrant and option calculator of the quote library: European prices and sensitivities by the
// Black-Scholes model with a continuous dividend yield (Merton's form, platform/core/BlackScholes.h), the implied
// volatility of a price, and the classification of warrant symbols. Pure functions of their inputs; the stock
// key feeds them.

#include "platform/core/BlackScholes.h"
#include "platform/core/WinTypes.h"

class CStockKey;

class CWarrantCalcEngine {
 public:
  // The standard normal distribution and density.
  static double NormCdf(double x);
  static double NormPdf(double x);

  // FALSE when the inputs cannot be valued (a spot or strike not above 0, a negative time or volatility). At
  // expiry (time 0) or with no volatility the price is the discounted intrinsic value of the forward.
  static BOOL Value(const BSInputs& in, BSResult& out);
  // The volatility that makes the model price equal the given price; FALSE when the price lies outside what the
  // model can give (below the discounted intrinsic value, above its upper bound) or the search cannot settle.
  static BOOL ImpliedVolatility(const BSInputs& in, double price, double& volatility);

  // Whether a symbol is a warrant: a stock (type 1) of the call or put warrant sub-type.
  static BOOL IsWarrantSymbol(int symbolType, int subType);

  // Calendar days from the date of the key's quote time (field 3; today when it has none) to its expiry
  // (field 211, yyyymmdd), negative once expired; the smallest 32-bit integer without an expiry.
  static int GetRemDay(const CStockKey* key);
};
