#include "platform/core/BlackScholes.h"

#include <cmath>

namespace {

constexpr double kMaxVolatility = 5.0;  // 500 %: the top of the implied-volatility search
constexpr double kPriceTolerance = 1e-12;
constexpr int kMaxSearchSteps = 200;

}  // namespace

double CBlackScholes::NormCdf(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

double CBlackScholes::NormPdf(double x) { return std::exp(-0.5 * x * x) / std::sqrt(2.0 * M_PI); }

// Black-Scholes-Merton: with d1 = (ln(S/K) + (r - q + s^2/2) T) / (s sqrt T) and d2 = d1 - s sqrt T,
//   call = S e^-qT N(d1) - K e^-rT N(d2),   put = K e^-rT N(-d2) - S e^-qT N(-d1).
// The sensitivities are the analytic derivatives of those prices.
BOOL CBlackScholes::Value(const BSInputs& in, BSResult& out) {
  if (!(in.spot > 0) || !(in.strike > 0) || in.years < 0 || in.volatility < 0) return FALSE;
  const double dq = std::exp(-in.dividendYield * in.years);
  const double dr = std::exp(-in.rate * in.years);
  const double forwardS = in.spot * dq;
  const double forwardK = in.strike * dr;
  out = BSResult();
  const double sqrtT = std::sqrt(in.years);
  const double sigmaT = in.volatility * sqrtT;
  if (sigmaT <= 0) {
    // No uncertainty left: the option is worth its discounted intrinsic value and moves one for one (or not).
    const bool inMoney = in.call ? forwardS > forwardK : forwardK > forwardS;
    out.price = inMoney ? std::fabs(forwardS - forwardK) : 0;
    out.delta = inMoney ? (in.call ? dq : -dq) : 0;
    return TRUE;
  }
  const double d1 = (std::log(in.spot / in.strike) + (in.rate - in.dividendYield) * in.years) / sigmaT + sigmaT / 2;
  const double d2 = d1 - sigmaT;
  const double pdf = NormPdf(d1);
  out.gamma = dq * pdf / (in.spot * sigmaT);
  out.vega = forwardS * pdf * sqrtT;
  const double decay = -forwardS * pdf * in.volatility / (2 * sqrtT);
  if (in.call) {
    out.price = forwardS * NormCdf(d1) - forwardK * NormCdf(d2);
    out.delta = dq * NormCdf(d1);
    out.theta = decay + in.dividendYield * forwardS * NormCdf(d1) - in.rate * forwardK * NormCdf(d2);
    out.rho = in.years * forwardK * NormCdf(d2);
  } else {
    out.price = forwardK * NormCdf(-d2) - forwardS * NormCdf(-d1);
    out.delta = -dq * NormCdf(-d1);
    out.theta = decay - in.dividendYield * forwardS * NormCdf(-d1) + in.rate * forwardK * NormCdf(-d2);
    out.rho = -in.years * forwardK * NormCdf(-d2);
  }
  return TRUE;
}

// The price rises strictly with the volatility (vega > 0), so a bracketing search always settles; Newton steps
// speed it up where vega is large and bisection keeps it inside the bracket where it is not.
BOOL CBlackScholes::ImpliedVolatility(const BSInputs& in, double price, double& volatility) {
  if (!(in.years > 0)) return FALSE;
  BSInputs trial = in;
  BSResult result;
  trial.volatility = 0;
  if (!Value(trial, result) || price < result.price - kPriceTolerance) return FALSE;
  double low = 0;
  double high = kMaxVolatility;
  trial.volatility = high;
  if (!Value(trial, result) || price > result.price) return FALSE;
  double sigma = 0.3;
  for (int step = 0; step < kMaxSearchSteps; ++step) {
    trial.volatility = sigma;
    Value(trial, result);
    const double diff = result.price - price;
    if (std::fabs(diff) < kPriceTolerance) {
      volatility = sigma;
      return TRUE;
    }
    if (diff > 0)
      high = sigma;
    else
      low = sigma;
    double next = result.vega > 1e-12 ? sigma - diff / result.vega : -1;
    if (!(next > low && next < high)) next = (low + high) / 2;
    if (std::fabs(next - sigma) < 1e-15) {
      volatility = next;
      return TRUE;
    }
    sigma = next;
  }
  volatility = sigma;
  return high - low < 1e-9;
}
