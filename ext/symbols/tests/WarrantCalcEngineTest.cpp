/*
 * Checks option valuation at two levels. The first tests call the engine with plain numbers and
 * hold it against printed values, put-call parity, finite differences and a round trip through
 * implied volatility. The fixture tests then feed quote fields to a warrant key and an underlying
 * key and compare the calculated fields with the engine's result for the same case, so they rely
 * on the engine tests. Units change between the levels: the keys take percentages and an expiry
 * date, the engine takes fractions and years.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/WarrantCalcEngine.h"

namespace {

// Rates, yield and volatility are fractions, 0.05 for 5 %, and time is in years. The yield comes
// last so that cases without dividends can leave it out.
BSInputs Inputs(double s, double k, double t, double r, double sigma, bool call, double q = 0) {
  BSInputs in;
  in.spot = s;
  in.strike = k;
  in.years = t;
  in.rate = r;
  in.volatility = sigma;
  in.call = call;
  in.dividendYield = q;
  return in;
}

// EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and can't be used in a
// function that returns one. A refused input therefore fails the test but doesn't stop it.
double PriceOf(BSInputs in) {
  BSResult r;
  EXPECT_TRUE(CWarrantCalcEngine::Value(in, r));
  return r.price;
}

// Worked examples of the standard option textbooks, to the precision they print.
struct TextbookCase {
  // The tolerance is half a unit of the last printed digit: 0.005 for 4.76, 0.00005 for 10.4506.
  double s, k, t, r, sigma;
  bool call;
  double price;
  double tolerance;
};

TEST(WarrantCalcEngineTest, PricesMatchTextbookValues) {
  const TextbookCase cases[] = {
      {42, 40, 0.5, 0.10, 0.20, true, 4.76, 0.005},   // call of the classic worked example
      {42, 40, 0.5, 0.10, 0.20, false, 0.81, 0.005},  // its put
      {49, 50, 20.0 / 52, 0.05, 0.20, true, 2.40, 0.005},
      {100, 100, 1.0, 0.05, 0.20, true, 10.4506, 0.00005},
      {100, 100, 1.0, 0.05, 0.20, false, 5.5735, 0.00005},
  };
  for (const TextbookCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s << "/" << c.k << (c.call ? " call" : " put"));
    EXPECT_NEAR(PriceOf(Inputs(c.s, c.k, c.t, c.r, c.sigma, c.call)), c.price, c.tolerance);
  }
}

// These are the engine's raw units: vega and rho per change of 1.00 in volatility or rate, theta
// per year. A vega of 12.1 thus means about 0.121 for one percentage point.
TEST(WarrantCalcEngineTest, GreeksOfTheTextbookExample) {
  BSResult r;
  ASSERT_TRUE(CWarrantCalcEngine::Value(Inputs(49, 50, 20.0 / 52, 0.05, 0.20, true), r));
  EXPECT_NEAR(r.delta, 0.522, 0.0005);
  EXPECT_NEAR(r.gamma, 0.066, 0.0005);
  EXPECT_NEAR(r.vega, 12.1, 0.05);
  EXPECT_NEAR(r.theta, -4.31, 0.005);
  EXPECT_NEAR(r.rho, 8.91, 0.005);
}

// Parity holds whatever the volatility, so it ties the call and put formulas together without a
// reference price. For a spot of 100 and no yield the difference must be 100 - 100 * exp(-0.03),
// about 2.955.
TEST(WarrantCalcEngineTest, CallsAndPutsSatisfyPutCallParity) {
  const double spots[] = {50, 90, 100, 130};
  const double vols[] = {0.05, 0.25, 0.8};
  const double yields[] = {0, 0.03};
  for (double s : spots)
    for (double sigma : vols)
      for (double q : yields) {
        const double t = 0.75, k = 100, r = 0.04;
        const double call = PriceOf(Inputs(s, k, t, r, sigma, true, q));
        const double put = PriceOf(Inputs(s, k, t, r, sigma, false, q));
        EXPECT_NEAR(call - put, s * std::exp(-q * t) - k * std::exp(-r * t), 1e-9) << s << " " << sigma << " " << q;
      }
}

// Compares each sensitivity with a central difference of the engine's own prices, so a formula
// that disagrees with the price it belongs to shows up. The cases cover calls and puts, with and
// without a yield.
TEST(WarrantCalcEngineTest, GreeksEqualFiniteDifferencesOfThePrices) {
  const BSInputs cases[] = {Inputs(100, 95, 0.5, 0.03, 0.25, true, 0.01), Inputs(100, 95, 0.5, 0.03, 0.25, false, 0.01),
                            Inputs(80, 100, 2.0, 0.05, 0.40, true), Inputs(120, 100, 0.1, 0.01, 0.15, false)};
  for (const BSInputs& base : cases) {
    SCOPED_TRACE(testing::Message() << base.spot << (base.call ? " call" : " put"));
    BSResult r;
    ASSERT_TRUE(CWarrantCalcEngine::Value(base, r));
    // The pointer to member lets one helper shift whichever input is asked for; it works on a
    // copy, so base stays the same for the next shift.
    auto bumped = [&base](double BSInputs::*member, double by) {
      BSInputs in = base;
      in.*member += by;
      return PriceOf(in);
    };
    const double h = 1e-4;
    EXPECT_NEAR(r.delta, (bumped(&BSInputs::spot, h) - bumped(&BSInputs::spot, -h)) / (2 * h), 1e-6);
    // Gamma divides by the square of the step, which magnifies rounding. An error near 1e-14 in
    // the prices would grow to about 1e-6 with h, the tolerance itself, but to about 1e-8 with
    // this larger step.
    const double hg = 1e-3;
    EXPECT_NEAR(r.gamma, (bumped(&BSInputs::spot, hg) - 2 * r.price + bumped(&BSInputs::spot, -hg)) / (hg * hg),
                1e-6);
    EXPECT_NEAR(r.vega, (bumped(&BSInputs::volatility, h) - bumped(&BSInputs::volatility, -h)) / (2 * h), 1e-6);
    EXPECT_NEAR(r.rho, (bumped(&BSInputs::rate, h) - bumped(&BSInputs::rate, -h)) / (2 * h), 1e-6);
    // Theta is the change as time passes, so the negative of the derivative by the time left.
    EXPECT_NEAR(r.theta, -(bumped(&BSInputs::years, h) - bumped(&BSInputs::years, -h)) / (2 * h), 1e-6);
  }
}

// Prices an option at a known volatility and asks for that volatility back. The strikes lie below,
// at and above the spot of 100, so the search also faces prices that react weakly to volatility.
TEST(WarrantCalcEngineTest, ImpliedVolatilityRecoversTheVolatility) {
  const double vols[] = {0.08, 0.2, 0.45, 1.2};
  const double strikes[] = {70, 100, 140};
  for (double sigma : vols)
    for (double k : strikes)
      for (bool call : {true, false}) {
        BSInputs in = Inputs(100, k, 0.6, 0.02, sigma, call);
        const double price = PriceOf(in);
        double found = 0;
        // Cleared so that the search can't simply return the volatility the price was made with.
        in.volatility = 0;
        ASSERT_TRUE(CWarrantCalcEngine::ImpliedVolatility(in, price, found)) << sigma << " " << k << " " << call;
        EXPECT_NEAR(found, sigma, 1e-7) << k << " " << call;
      }
}

TEST(WarrantCalcEngineTest, RefusesWhatCannotBeValued) {
  BSResult r;
  // A spot or strike of zero and a negative time are refused, while a time of exactly zero is
  // accepted below.
  EXPECT_FALSE(CWarrantCalcEngine::Value(Inputs(0, 100, 1, 0, 0.2, true), r));
  EXPECT_FALSE(CWarrantCalcEngine::Value(Inputs(100, 0, 1, 0, 0.2, true), r));
  EXPECT_FALSE(CWarrantCalcEngine::Value(Inputs(100, 100, -1, 0, 0.2, true), r));
  // At expiry the price is the intrinsic value.
  ASSERT_TRUE(CWarrantCalcEngine::Value(Inputs(110, 100, 0, 0.05, 0.2, true), r));
  // With no time left the 5 % rate has nothing to discount, so the result is exactly 110 - 100.
  EXPECT_DOUBLE_EQ(r.price, 10);
  double sigma = 0;
  // Below the intrinsic value no volatility gives the price.
  EXPECT_FALSE(CWarrantCalcEngine::ImpliedVolatility(Inputs(110, 100, 0.5, 0, 0, true), 5.0, sigma));
}

// The stock key's calculated fields, fed as the quote library is.
class WarrantFieldTest : public testing::Test {
 protected:
  // Prices go in twice, as a whole number of hundredths and as text: 4200 and "42.00".
  void SetUp() override {
    underlying.SetField(kFieldLast, 4200, "42.00");
    // Quote time: noon of 2026-01-01 local time; expiry 182 days later (half a year of 365 days would be 182.5).
    warrant.SetField(kFieldQuoteTime, static_cast<int>(CTimeNoon(2026, 1, 1)));
    // The expiry is a date written as yyyymmdd. From 1 January to 2 July 2026 is 182 days, the
    // count the tests below use.
    warrant.SetField(kFieldExpiry, 20260702);
    warrant.SetField(kFieldStrike, 4000, "40.00");
    warrant.SetField(kFieldCallPut, 0, "C");
  }
  // Noon keeps the time well away from either midnight, so the calendar day is clear. std::tm
  // counts years from 1900 and months from 0, and tm_isdst of -1 leaves daylight saving to mktime.
  static std::time_t CTimeNoon(int y, int m, int d) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
  }
  CStockKey underlying;
  CStockKey warrant;
};

TEST_F(WarrantFieldTest, FieldsFollowTheModel) {
  const std::vector<double> inputs = {20.0, 10.0};  // volatility 20 %, rate 10 %, the key's own years
  BSInputs in = Inputs(42, 40, 182.0 / 365.0, 0.10, 0.20, true);
  BSResult r;
  ASSERT_TRUE(CWarrantCalcEngine::Value(in, r));
  struct Row {
    int field;
    double expected;
  };
  // The fields use trading units: vega and rho per percentage point, hence / 100, and theta per
  // day, hence / 365. Intrinsic value is 42 - 40 = 2, and moneyness is the distance from the
  // strike in percent, (42 / 40 - 1) * 100 = 5.
  const Row rows[] = {{kCalcTheoretical, r.price},      {kCalcDelta, r.delta},          {kCalcGamma, r.gamma},
                      {kCalcVega, r.vega / 100},        {kCalcTheta, r.theta / 365},    {kCalcRho, r.rho / 100},
                      {kCalcUnderlyingPrice, 42.0},     {kCalcIntrinsic, 2.0},          {kCalcDaysLeft, 182},
                      {kCalcMoneyness, 5.0}};
  for (const Row& row : rows) {
    std::string text;
    EXPECT_NEAR(warrant.GetWarrantFieldString(row.field, &underlying, inputs, text, 0, true), row.expected, 1e-12)
        << row.field;
    EXPECT_NE(text, "--") << row.field;
  }
}

TEST_F(WarrantFieldTest, GivenYearsTakeThePlaceOfTheExpiry) {
  // The warrant layout hands the years left after its holding days third; a missing third input keeps the
  // expiry's own time, and the days-left field always counts to the expiry.
  struct Row {
    std::vector<double> inputs;
    double years;
  };
  const Row rows[] = {{{20.0, kMissingDoubleValue, 0.25}, 0.25},
                      {{20.0, 10.0, 0.1}, 0.1},
                      {{20.0, kMissingDoubleValue, kMissingDoubleValue}, 182.0 / 365.0}};
  for (const Row& row : rows) {
    // A missing rate counts as 0 and does not block the valuation; a given one is a percentage, so
    // 10.0 becomes 0.10.
    const double rate = row.inputs[1] == kMissingDoubleValue ? 0 : row.inputs[1] / 100;
    BSResult r;
    ASSERT_TRUE(CWarrantCalcEngine::Value(Inputs(42, 40, row.years, rate, 0.20, true), r));
    std::string text;
    EXPECT_NEAR(warrant.GetWarrantFieldString(kCalcTheoretical, &underlying, row.inputs, text, 0, true), r.price,
                1e-12)
        << row.years;
    // Even with 0.25 or 0.1 years given, this field must stay at 182.
    EXPECT_EQ(warrant.GetWarrantFieldString(kCalcDaysLeft, &underlying, row.inputs, text, 0, true), 182) << row.years;
  }
}

TEST_F(WarrantFieldTest, ImpliedVolatilityOfTheWarrantPrice) {
  BSInputs in = Inputs(42, 40, 182.0 / 365.0, 0.10, 0.30, true);
  const double price = PriceOf(in);
  // The whole number cuts the price to hundredths, while the text keeps six decimals. One
  // volatility point is worth about 0.10 here, so a result within 1e-4 points needs a price good
  // to about 1e-5, which the text provides.
  warrant.SetField(kFieldLast, static_cast<int>(price * 100), std::to_string(price));
  std::string text;
  // The first input, the volatility, is missing on purpose: it is what the field has to find from
  // the last price, at a rate of 10 %.
  const double vol = warrant.GetOptFieldString(kOptImpliedVol, &underlying, {kMissingDoubleValue, 10.0}, text, 0, true);
  EXPECT_NEAR(vol, 30.0, 1e-4);
}

TEST_F(WarrantFieldTest, MissingInputsGiveTheMissingValue) {
  std::string text;
  EXPECT_EQ(warrant.GetWarrantFieldString(kCalcDelta, nullptr, {20.0}, text, 0, true), kMissingDoubleValue);
  EXPECT_EQ(text, "--");
  // The other calls in these tests pass true as the last argument. With false the field is
  // expected to be missing although the underlying and a volatility are given.
  EXPECT_EQ(warrant.GetWarrantFieldString(kCalcDelta, &underlying, {20.0}, text, 0, false), kMissingDoubleValue);
  // No volatility given and no price to imply one from.
  EXPECT_EQ(warrant.GetWarrantFieldString(kCalcDelta, &underlying, {}, text, 0, true), kMissingDoubleValue);
  // Intrinsic value needs no volatility, but it can't be formed without a strike.
  warrant.ClearField(kFieldStrike);
  EXPECT_EQ(warrant.GetWarrantFieldString(kCalcIntrinsic, &underlying, {20.0}, text, 0, true), kMissingDoubleValue);
}

TEST_F(WarrantFieldTest, AScenarioPriceIsTheModelPriceAtItsOwnUnderlyingPriceAndTime) {
  // The warrant's own days left (182) and the underlying's price (42) play no part; the rates are 0.
  struct Row {
    const char* name;
    const char* callPut;
    std::vector<double> inputs;  // volatility %, underlying price, years
    double ratio;                // 0: none set
    double expected;             // the missing value: none
  };
  const double missing = kMissingDoubleValue;
  // An exercise ratio scales the model price, so 0.1 gives a tenth of it. The row held to its end
  // uses 1e-10 years instead of zero and must still come to 44 - 40 = 4 within 1e-9.
  const Row rows[] = {
      {"a call below the strike", "C", {25.0, 38.0, 0.5}, 0, PriceOf(Inputs(38, 40, 0.5, 0, 0.25, true))},
      {"a call above it, for a year", "C", {25.0, 46.2, 1.0}, 0, PriceOf(Inputs(46.2, 40, 1.0, 0, 0.25, true))},
      {"a put", "P", {30.0, 36.0, 0.25}, 0, PriceOf(Inputs(36, 40, 0.25, 0, 0.30, false))},
      {"per warrant of a tenth of a share", "C", {25.0, 42.0, 0.5}, 0.1,
       0.1 * PriceOf(Inputs(42, 40, 0.5, 0, 0.25, true))},
      {"held to its end: the intrinsic value", "C", {25.0, 44.0, 1e-10}, 0, 4.0},
      {"no volatility", "C", {missing, 42.0, 0.5}, 0, missing},
      {"no underlying price", "C", {25.0, missing, 0.5}, 0, missing},
      {"no years", "C", {25.0, 42.0, missing}, 0, missing},
      {"too few inputs", "C", {25.0, 42.0}, 0, missing},
  };
  for (const Row& row : rows) {
    // One warrant key serves all rows, so each sets its type and either sets or clears the ratio.
    // A ratio of 0.1 left over from the row before would turn the 4.0 of the next one into 0.4.
    warrant.SetField(kFieldCallPut, 0, row.callPut);
    if (row.ratio > 0)
      warrant.SetField(kFieldExerciseRatio, 10, std::to_string(row.ratio));
    else
      warrant.ClearField(kFieldExerciseRatio);
    std::string text;
    const double value = warrant.GetWarrantFieldString(kCalcScenarioPrice, &underlying, row.inputs, text, 0, true);
    // The missing value is a fixed marker and not a computed number, so it is compared exactly,
    // and the text must be "--" along with it.
    if (row.expected == missing) {
      EXPECT_EQ(value, missing) << row.name;
      EXPECT_EQ(text, "--") << row.name;
    } else {
      EXPECT_NEAR(value, row.expected, 1e-9) << row.name;
      EXPECT_NE(text, "--") << row.name;
    }
  }
}

}  // namespace
