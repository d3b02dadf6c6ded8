// The strategy calculator against figures computed outside the code (the Black-Scholes values of the table were
// worked out separately), against the payoffs a leg has at expiry, against put-call parity and against finite
// differences of its own price curves.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ext/trade/OptionCalcEng.h"

namespace optcalc_test {

using OptionCalcEng::COptionCalcEng;
using OptionCalcEng::CurveSeries;
using OptionCalcEng::GreekSeries;
using OptionCalcEng::StatData;
using Item = COptionCalcEng::Item;

// Builds an option leg, by default one contract of multiplier 50 without dividend points.
// Value-initialising the item leaves no field undefined.
Item Option(bool bought, bool call, int strike, double price, int days, int quantity = 1, int multiplier = 50,
            double dps = 0) {
  Item leg{};
  leg.kind = COptionCalcEng::kKindOption;
  leg.bought = bought ? 1 : 0;
  leg.price = price;
  leg.quantity = quantity;
  leg.call = call ? 1 : 0;
  leg.strike = strike;
  leg.days = days;
  leg.multiplier = multiplier;
  leg.dps = dps;
  return leg;
}

// Strike, call flag and dividend points stay 0, as a futures leg has none. The days are fixed at
// 30 and are not the days a test passes to the valuation.
Item Futures(bool bought, double price, int quantity, int multiplier) {
  Item leg{};
  leg.kind = COptionCalcEng::kKindFutures;
  leg.bought = bought ? 1 : 0;
  leg.price = price;
  leg.quantity = quantity;
  leg.days = 30;
  leg.multiplier = multiplier;
  return leg;
}

// The riskless rate is static and outlives a test. Setting it back to 0 keeps a rate from leaking
// into tests that never set one, such as the expiry payoff test, whose expected chance has no
// interest term.
class OptionCalcEngTest : public ::testing::Test {
 protected:
  void TearDown() override { COptionCalcEng::Set_RisklessR(0.0); }
};

TEST_F(OptionCalcEngTest, OptionValuesMatchAnIndependentTable) {
  // Volatility and rate are yearly fractions, dps is in index points. The rows take calls and puts
  // at, in and out of the money, one of them with dividend points.
  struct Row {
    double spot;
    int strike, days;
    double vol, rate;
    bool call;
    double dps, value;
  } rows[] = {
      {23000, 23000, 30, 0.20, 0.000, true, 0, 526.0446444503432},
      {23000, 23500, 30, 0.20, 0.000, false, 0, 818.7229555565646},
      {17530, 17500, 12, 0.18, 0.015, true, 0, 247.82182552179438},
      {17530, 17000, 65, 0.25, 0.015, false, 120, 517.8288471934866},
      {9800, 10400, 7, 0.30, 0.010, true, 0, 14.525696831334358},
  };
  for (const Row& r : rows) {
    COptionCalcEng::Set_RisklessR(r.rate);
    // Bought at a price of 0, one contract of multiplier 1: the profit is the model's value.
    const Item leg = Option(true, r.call, r.strike, 0, r.days, 1, 1, r.dps);
    // The days to value at are an argument of their own, separate from the leg's days; here both
    // are the same.
    EXPECT_NEAR(COptionCalcEng::LegProfit(leg, r.spot, r.vol, r.days), r.value, 1e-8) << r.strike;
  }
}

// Call minus put must equal spot less dividend points less the discounted strike, whatever the
// volatility. At spot 17530 and 12 days that is 17530 - 80 - 17488.50, about -38.50.
TEST_F(OptionCalcEngTest, PutCallParityHolds) {
  COptionCalcEng::Set_RisklessR(0.02);
  for (double spot : {16000.0, 17530.0, 19000.0})
    for (int days : {1, 12, 90}) {
      const int strike = 17500;
      const double dps = 80;
      // With a price of 0 and a multiplier of 1 the profits are bare option values, so their
      // difference needs no correction for premiums.
      const Item call = Option(true, true, strike, 0, days, 1, 1, dps);
      const Item put = Option(true, false, strike, 0, days, 1, 1, dps);
      const double lhs = COptionCalcEng::LegProfit(call, spot, 0.22, days) - COptionCalcEng::LegProfit(put, spot, 0.22, days);
      const double rhs = spot - dps - strike * std::exp(-0.02 * days / 365.0);
      EXPECT_NEAR(lhs, rhs, 1e-9) << spot << " " << days;
    }
}

// A bull call spread in the contract's points x quantity x multiplier: bought 17500 at 300, sold 17600 at 250.
TEST_F(OptionCalcEngTest, AtZeroDaysTheCurvesAreTheExpiryPayoffsAndTheStatisticsFollow) {
  // The legs have 12 days left, but the curves are asked for at 0 days. The statistics still use
  // the 12 days for the chance of profit.
  const std::vector<Item> legs = {Option(true, true, 17500, 300, 12, 2, 50), Option(false, true, 17600, 250, 12, 2, 50)};
  double low = 0, high = 0;
  CurveSeries* profits = nullptr;
  GreekSeries* greeks = nullptr;
  std::unique_ptr<StatData> stat(COptionCalcEng::CalcStrategyStat(2, legs.data(), 17530, 0.2, 0, 2, 1, &low, &high,
                                                                   TRUE, 0, &profits, &greeks));
  // The caller owns both series handed out through the pointers. They are taken over before the
  // first ASSERT, which would return from the test and leak them.
  std::unique_ptr<CurveSeries> ownedProfits(profits);
  std::unique_ptr<GreekSeries> ownedGreeks(greeks);
  ASSERT_TRUE(stat && profits && greeks);
  // The range must reach past both strikes, or the flat ends where the spread has its greatest
  // loss and profit would go unchecked.
  ASSERT_LT(low, 17400);
  ASSERT_GT(high, 17700);
  // One curve for each leg in order, then the total as the last one.
  ASSERT_EQ(profits->curves, 3);
  // Both ends of the range are points, so at a step of 1 a range from 17400 to 17700 would have
  // 301.
  ASSERT_EQ(profits->count, static_cast<int>(std::llround(high - low)) + 1);
  for (int p = 0; p < profits->count; ++p) {
    const double u = low + p;
    // At 17550 the bought call gives (50 - 300) x 100 = -25000 and the sold one 250 x 100 = 25000,
    // so the total is 0: the break-even checked below.
    const double bought = (std::max(0.0, u - 17500) - 300) * 2 * 50;
    const double sold = -(std::max(0.0, u - 17600) - 250) * 2 * 50;
    ASSERT_NEAR(profits->At(0, p), bought, 1e-9) << u;
    ASSERT_NEAR(profits->At(1, p), sold, 1e-9) << u;
    ASSERT_NEAR(profits->At(2, p), bought + sold, 1e-9) << u;
  }
  using namespace OptionCalcEng;
  // The net premium is positive when money is paid: 50 points x 100 = 5000. The greatest loss is
  // also given as a positive amount, which is why it is negated in the comparison with the
  // expected profit.
  EXPECT_DOUBLE_EQ(stat->values[kStatNetPremium], (300 - 250) * 2 * 50);
  EXPECT_NEAR(stat->values[kStatMaxProfit], (100 - 50) * 2 * 50, 1e-9);
  EXPECT_NEAR(stat->values[kStatMaxLoss], 50 * 2 * 50, 1e-9);
  ASSERT_EQ(stat->breakEvenCount, 1);
  EXPECT_NEAR(stat->breakEvens[0], 17550, 1e-9);
  // A profit above the break-even: the chance the lognormal law gives the underlying of ending above it.
  const double years = 12 / 365.0;
  // z is about 0.0496 here, giving a chance of about 0.48: a little under one half, as the
  // break-even lies 20 points above the spot.
  const double z = (std::log(17550 / 17530.0) + 0.2 * 0.2 / 2 * years) / (0.2 * std::sqrt(years));
  EXPECT_NEAR(stat->values[kStatProfitChance], 0.5 * std::erfc(z / std::sqrt(2.0)), 1e-12);
  EXPECT_GT(stat->values[kStatExpectedProfit], -stat->values[kStatMaxLoss]);
  EXPECT_LT(stat->values[kStatExpectedProfit], stat->values[kStatMaxProfit]);
}

// The legs mix bought and sold, option and futures, and different quantities and multipliers, so a
// wrong sign or scale in a greek shows up.
TEST_F(OptionCalcEngTest, GreeksAgreeWithFiniteDifferencesOfThePriceCurve) {
  COptionCalcEng::Set_RisklessR(0.01);
  const std::vector<Item> legs = {Option(true, false, 17000, 120, 40, 1, 50, 30), Option(false, true, 18000, 90, 40, 3, 50, 0),
                                  Futures(true, 17500, 1, 200)};
  const double vol = 0.21, days = 40, h = 0.5;
  for (size_t i = 0; i < legs.size(); ++i)
    for (double u : {16500.0, 17530.0, 18400.0}) {
      const double perContract = legs[i].quantity * legs[i].multiplier;
      // Dividing by quantity x multiplier brings the money profit to one contract in points, the
      // scale of LegGreek. The sign of a sold leg stays in, and the premium paid is a constant
      // that cancels in the differences.
      auto profit = [&](double s, double v, double d) { return COptionCalcEng::LegProfit(legs[i], s, v, d) / perContract; };
      const double delta = (profit(u + h, vol, days) - profit(u - h, vol, days)) / (2 * h);
      // The second difference is divided by h squared, so a much smaller h would let rounding
      // errors swamp the result.
      const double gamma = (profit(u + h, vol, days) - 2 * profit(u, vol, days) + profit(u - h, vol, days)) / (h * h);
      // The last division by 100 turns the change per unit of volatility into one per percentage
      // point.
      const double vega = (profit(u, vol + 1e-4, days) - profit(u, vol - 1e-4, days)) / 2e-4 / 100;
      // A day less to expiry (the dividend points still to come shrink with it).
      const double theta = (profit(u, vol, days - 1e-3) - profit(u, vol, days + 1e-3)) / 2e-3;
      using namespace OptionCalcEng;
      EXPECT_NEAR(COptionCalcEng::LegGreek(legs[i], kGreekDelta, u, vol, days), delta, 1e-6) << i << " " << u;
      EXPECT_NEAR(COptionCalcEng::LegGreek(legs[i], kGreekGamma, u, vol, days), gamma, 1e-5) << i << " " << u;
      EXPECT_NEAR(COptionCalcEng::LegGreek(legs[i], kGreekVega, u, vol, days), vega, 1e-5) << i << " " << u;
      // Leaves out the put with 30 dividend points; the sold call and the futures leg are checked.
      if (legs[i].dps == 0) {
        EXPECT_NEAR(COptionCalcEng::LegGreek(legs[i], kGreekTheta, u, vol, days), theta, 1e-5) << i;
      }
    }
  // The rho of a leg: the change of its value with a point of interest.
  const Item put = legs[0];
  // The comma operator sets the shared rate before the leg is valued.
  const double up = (COptionCalcEng::Set_RisklessR(0.0101), COptionCalcEng::LegProfit(put, 17530, vol, days));
  const double down = (COptionCalcEng::Set_RisklessR(0.0099), COptionCalcEng::LegProfit(put, 17530, vol, days));
  // Back to the middle rate, since LegGreek reads the same static value that the two valuations
  // moved.
  COptionCalcEng::Set_RisklessR(0.01);
  EXPECT_NEAR(COptionCalcEng::LegGreek(put, OptionCalcEng::kGreekRho, 17530, vol, days),
              (up - down) / 0.0002 / 100 / (put.quantity * put.multiplier), 1e-6);
}

TEST_F(OptionCalcEngTest, TheStrategysGreekCurvesAreTheLegsInMoney) {
  // The option weighs 2 x 50 = 100 and the sold futures contract 200 in the total, so the total
  // can't match by merely adding the legs' deltas.
  const std::vector<Item> legs = {Option(true, true, 17500, 300, 20, 2, 50), Futures(false, 17520, 1, 200)};
  double low = 0, high = 0;
  CurveSeries* profits = nullptr;
  GreekSeries* greeks = nullptr;
  std::unique_ptr<StatData> stat(
      COptionCalcEng::CalcStrategyStat(2, legs.data(), 17530, 0.2, 0.25, 2, 1, &low, &high, TRUE, 20, &profits, &greeks));
  std::unique_ptr<CurveSeries> ownedProfits(profits);
  std::unique_ptr<GreekSeries> ownedGreeks(greeks);
  ASSERT_TRUE(stat && profits && greeks);
  const CurveSeries& delta = greeks->greeks[OptionCalcEng::kGreekDelta];
  // Stops one short of each end because the slope needs both neighbours; the stride of 97 only
  // samples the curve.
  for (int p = 1; p + 1 < profits->count; p += 97) {
    const double slope = (profits->At(2, p + 1) - profits->At(2, p - 1)) / 2;
    // The tolerance is 2 percent of the slope, but at least 0.02, so it doesn't vanish where the
    // total delta crosses zero.
    EXPECT_NEAR(delta.At(2, p), slope, 2e-2 * std::max(1.0, std::fabs(slope))) << low + p;
    // A leg's own curve stays per contract: the sold futures reads -1 at every sampled point, not
    // -200.
    EXPECT_DOUBLE_EQ(delta.At(1, p), -1.0);
  }
}

TEST_F(OptionCalcEngTest, WhatCannotBeValuedGivesNoStatistics) {
  const Item good = Option(true, true, 17500, 300, 12);
  // Each bad leg differs from the good one in a single field, so a refusal can come only from that
  // field.
  Item noStrike = good;
  noStrike.strike = 0;
  Item otherKind = good;
  otherKind.kind = 3;
  // Each row spoils one input and keeps the rest valid.
  struct Row {
    const char* what;
    int count;
    const Item* legs;
    double price, vol, factor, step;
  } rows[] = {
      {"no legs", 0, &good, 17530, 0.2, 2, 1},     {"no price", 1, &good, 0, 0.2, 2, 1},
      {"no volatility", 1, &good, 17530, 0, 2, 1}, {"no step", 1, &good, 17530, 0.2, 2, 0},
      {"no factor", 1, &good, 17530, 0.2, 0, 1},   {"an option without a strike", 1, &noStrike, 17530, 0.2, 2, 1},
      {"a kind of leg unknown", 1, &otherKind, 17530, 0.2, 2, 1},
  };
  for (const Row& r : rows) {
    // Starts as a non-null dummy, never dereferenced, so the check below proves that a refused
    // calculation sets the pointer to null and doesn't just leave it alone.
    CurveSeries* profits = reinterpret_cast<CurveSeries*>(1);
    StatData* stat = COptionCalcEng::CalcStrategyStat(r.count, r.legs, r.price, r.vol, 0, r.factor, r.step, nullptr,
                                                      nullptr, TRUE, 0, &profits, nullptr);
    EXPECT_EQ(stat, nullptr) << r.what;
    EXPECT_EQ(profits, nullptr) << r.what;
    // Does nothing for the expected null, and frees the result should a row be valued after all.
    delete stat;
  }
  // The counterpart to the rows: the good leg with valid inputs is valued even when the range and
  // both series are not asked for. The caller still has to delete the statistics.
  StatData* stat = COptionCalcEng::CalcStrategyStat(1, &good, 17530, 0.2, 0, 2, 1, nullptr, nullptr, TRUE, 0, nullptr, nullptr);
  EXPECT_NE(stat, nullptr);
  delete stat;
}

}  // namespace optcalc_test
