#include "ext/trade/OptionCalcEng.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/core/BlackScholes.h"

namespace OptionCalcEng {

static_assert(offsetof(COptionCalcEng::Item, bought) == 4 && offsetof(COptionCalcEng::Item, price) == 8 &&
              offsetof(COptionCalcEng::Item, quantity) == 16 && offsetof(COptionCalcEng::Item, call) == 20 &&
              offsetof(COptionCalcEng::Item, strike) == 24 && offsetof(COptionCalcEng::Item, days) == 28 &&
              offsetof(COptionCalcEng::Item, multiplier) == 32 && offsetof(COptionCalcEng::Item, dps) == 40);

namespace {

constexpr double kDaysPerYear = 365.0;
constexpr double kPercentPoint = 100.0;  // vega and rho per point of volatility and of interest
constexpr double kMinRangeDays = 1.0;    // the range of a strategy on its expiry day spans at least a day's move
// A range is cut at this many points a curve, so that a tiny step or a wide factor cannot exhaust memory.
constexpr int kMaxPoints = 200000;

std::atomic<double> g_rate{0.0};

double Sign(const COptionCalcEng::Item& leg) { return leg.bought != 0 ? 1.0 : -1.0; }
double Scale(const COptionCalcEng::Item& leg) { return Sign(leg) * leg.quantity * leg.multiplier; }

// The option's model value and sensitivities per contract in points. The dividend points still to come shrink
// with the days left, so that on the expiry day the option is worth its payoff on the underlying.
BSResult OptionValue(const COptionCalcEng::Item& leg, double underlying, double volatility, double daysLeft) {
  const double dpsLeft = leg.days > 0 ? leg.dps * std::min(1.0, daysLeft / leg.days) : 0.0;
  BSInputs in;
  in.spot = std::max(underlying - dpsLeft, std::numeric_limits<double>::min());
  in.strike = leg.strike;
  in.years = std::max(0.0, daysLeft) / kDaysPerYear;
  in.rate = g_rate.load();
  in.volatility = std::max(0.0, volatility);
  in.call = leg.call != 0;
  BSResult out;
  CBlackScholes::Value(in, out);
  return out;
}

bool ValidLeg(const COptionCalcEng::Item& leg) {
  if (leg.kind == COptionCalcEng::kKindFutures) return true;
  return leg.kind == COptionCalcEng::kKindOption && leg.strike > 0;
}

}  // namespace

void COptionCalcEng::Set_RisklessR(double rate) { g_rate.store(std::isfinite(rate) ? rate : 0.0); }

double COptionCalcEng::Get_RisklessR() { return g_rate.load(); }

double COptionCalcEng::LegProfit(const Item& leg, double underlying, double volatility, double daysLeft) {
  if (leg.kind == kKindFutures) return (underlying - leg.price) * Scale(leg);
  return (OptionValue(leg, underlying, volatility, daysLeft).price - leg.price) * Scale(leg);
}

double COptionCalcEng::LegGreek(const Item& leg, int greek, double underlying, double volatility, double daysLeft) {
  if (leg.kind == kKindFutures) return greek == kGreekDelta ? Sign(leg) : 0.0;
  if (greek < 0 || greek >= kGreekCount) return 0.0;
  const BSResult r = OptionValue(leg, underlying, volatility, daysLeft);
  const double parts[kGreekCount] = {r.delta, r.gamma, r.vega / kPercentPoint, r.theta / kDaysPerYear,
                                     r.rho / kPercentPoint};
  return Sign(leg) * parts[greek];
}

StatData* COptionCalcEng::CalcStrategyStat(int count, const Item* legs, double price, double vol1, double vol2,
                                           double factor, double step, double* low, double* high, int withGreeks,
                                           int days, CurveSeries** profits, GreekSeries** greeks) {
  if (profits != nullptr) *profits = nullptr;
  if (greeks != nullptr) *greeks = nullptr;
  if (count <= 0 || legs == nullptr || !(price > 0) || !(step > 0) || !(vol1 > 0) || !(factor > 0)) return nullptr;
  int nearest = std::numeric_limits<int>::max();
  for (int i = 0; i < count; ++i) {
    if (!ValidLeg(legs[i])) return nullptr;
    if (legs[i].kind == kKindOption) nearest = std::min(nearest, std::max(0, legs[i].days));
  }
  if (nearest == std::numeric_limits<int>::max()) nearest = 0;
  const double lawVol = vol2 > 0 ? vol2 : vol1;
  // The curves are drawn `days` before the nearest expiry: every leg is aged by the same number of days.
  const int aged = std::max(0, nearest - std::max(0, days));
  auto daysLeft = [&](const Item& leg, int elapsed) { return std::max(0.0, double(std::max(0, leg.days) - elapsed)); };

  const double width = factor * vol1 * std::sqrt(std::max(kMinRangeDays, double(nearest)) / kDaysPerYear);
  double from = std::max(step, std::floor(price * std::exp(-width) / step) * step);
  double to = std::ceil(price * std::exp(width) / step) * step;
  int points = static_cast<int>(std::llround((to - from) / step)) + 1;
  if (points > kMaxPoints) {
    points = kMaxPoints;
    from = std::max(step, std::floor((price - step * (points / 2)) / step) * step);
    to = from + step * (points - 1);
  }
  if (low != nullptr) *low = from;
  if (high != nullptr) *high = to;

  auto* stat = new StatData();
  std::vector<double> expiry(static_cast<size_t>(points));
  for (int p = 0; p < points; ++p) {
    const double u = from + p * step;
    double sum = 0;
    for (int i = 0; i < count; ++i) sum += LegProfit(legs[i], u, vol1, daysLeft(legs[i], nearest));
    expiry[static_cast<size_t>(p)] = sum;
  }

  for (int i = 0; i < count; ++i) {
    stat->values[kStatNetPremium] += legs[i].price * Scale(legs[i]);
    stat->values[kStatProfitNow] += LegProfit(legs[i], price, vol1, daysLeft(legs[i], aged));
    if (legs[i].kind == kKindOption)
      stat->values[kStatModelValue] += OptionValue(legs[i], price, vol1, daysLeft(legs[i], 0)).price * Scale(legs[i]);
    else
      stat->values[kStatModelValue] += (price - legs[i].price) * Scale(legs[i]);
  }
  const auto [minIt, maxIt] = std::minmax_element(expiry.begin(), expiry.end());
  stat->values[kStatMaxProfit] = *maxIt;
  stat->values[kStatMaxLoss] = std::max(0.0, -*minIt);

  // The law of the underlying at the nearest expiry: ln(U/S) normal with mean (r - s^2/2) T and spread s sqrt T.
  const double years = std::max(kMinRangeDays, double(nearest)) / kDaysPerYear;
  const double mean = (g_rate.load() - lawVol * lawVol / 2) * years;
  const double spread = lawVol * std::sqrt(years);
  auto cdf = [&](double u) { return CBlackScholes::NormCdf((std::log(u / price) - mean) / spread); };
  double chance = 0, expected = 0, below = cdf(from);
  // The tails beyond the range carry the profit of the range's ends.
  chance += expiry.front() > 0 ? below : 0;
  expected += expiry.front() * below;
  for (int p = 0; p + 1 < points; ++p) {
    const double above = cdf(from + (p + 1) * step);
    const double mid = (expiry[static_cast<size_t>(p)] + expiry[static_cast<size_t>(p + 1)]) / 2;
    chance += mid > 0 ? above - below : 0;
    expected += mid * (above - below);
    below = above;
  }
  chance += expiry.back() > 0 ? 1 - below : 0;
  expected += expiry.back() * (1 - below);
  stat->values[kStatProfitChance] = chance;
  stat->values[kStatExpectedProfit] = expected;

  std::vector<double> evens;
  for (int p = 0; p + 1 < points; ++p) {
    const double a = expiry[static_cast<size_t>(p)], b = expiry[static_cast<size_t>(p + 1)];
    if ((a < 0 && b >= 0) || (a > 0 && b <= 0)) evens.push_back(from + p * step + step * a / (a - b));
  }
  stat->breakEvenCount = static_cast<std::int32_t>(evens.size());
  if (!evens.empty()) {
    stat->breakEvens = new double[evens.size()];
    std::copy(evens.begin(), evens.end(), stat->breakEvens);
  }

  CurveSeries* series = nullptr;
  GreekSeries* set = nullptr;
  auto curves = [&](CurveSeries& c) {
    c.count = points;
    c.curves = count + 1;
    c.values = new double[static_cast<size_t>(points) * static_cast<size_t>(count + 1)]();
  };
  if (profits != nullptr) curves(*(series = new CurveSeries()));
  if (greeks != nullptr && withGreeks) {
    set = new GreekSeries();
    for (CurveSeries& c : set->greeks) curves(c);
  }
  // One valuation per leg and point gives its profit and its five greeks alike.
  for (int p = 0; p < points && (series != nullptr || set != nullptr); ++p) {
    const double u = from + p * step;
    for (int i = 0; i < count; ++i) {
      const Item& leg = legs[i];
      double greek[kGreekCount] = {Sign(leg), 0, 0, 0, 0};
      double profit = (u - leg.price) * Scale(leg);
      if (leg.kind == kKindOption) {
        const BSResult r = OptionValue(leg, u, vol1, daysLeft(leg, aged));
        profit = (r.price - leg.price) * Scale(leg);
        const double parts[kGreekCount] = {r.delta, r.gamma, r.vega / kPercentPoint, r.theta / kDaysPerYear,
                                           r.rho / kPercentPoint};
        for (int g = 0; g < kGreekCount; ++g) greek[g] = Sign(leg) * parts[g];
      }
      const size_t legAt = static_cast<size_t>(i) * points + p;
      const size_t strategyAt = static_cast<size_t>(count) * points + p;
      if (series != nullptr) {
        series->values[legAt] = profit;
        series->values[strategyAt] += profit;
      }
      for (int g = 0; set != nullptr && g < kGreekCount; ++g) {
        set->greeks[g].values[legAt] = greek[g];
        // The strategy's greeks are money, as its profit is: each leg's per contract x quantity x multiplier.
        set->greeks[g].values[strategyAt] += greek[g] * leg.quantity * leg.multiplier;
      }
    }
  }
  if (profits != nullptr) *profits = series;
  if (greeks != nullptr) *greeks = set;
  return stat;
}

}  // namespace OptionCalcEng
