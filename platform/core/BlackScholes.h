#pragma once
// The option calculator's pure part: European prices and sensitivities by the Black-Scholes model with a
// continuous dividend yield (Merton's form) and the implied volatility of a price. The quote library's warrant
// calculator and the simulated market's option quotes both value with it, so the terminal's derived values and
// the market's prices come from one model.

#include "platform/core/WinTypes.h"

// The inputs of one valuation. Rates, yield and volatility are annual and continuously compounded, as fractions
// (0.2 for 20 %); the time is in years.
struct BSInputs {
  double spot = 0;
  double strike = 0;
  double years = 0;
  double rate = 0;
  double dividendYield = 0;
  double volatility = 0;
  bool call = true;
};

// Price and sensitivities. Theta is per year (divide by 365 for a calendar day), vega and rho per unit of
// volatility and rate (divide by 100 for one percentage point).
struct BSResult {
  double price = 0;
  double delta = 0;
  double gamma = 0;
  double vega = 0;
  double theta = 0;
  double rho = 0;
};

class CBlackScholes {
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
};
