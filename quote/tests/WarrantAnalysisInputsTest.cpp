// The warrant analysis's inputs: the condition panel's request text applied to the inputs and the settings,
// what it asks of the pane, the years a held warrant has left and the underlying prices of a curve.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "pages/model/QuoteModeData.h"
#include "quote/QuoteConstants.h"
#include "quote/WarrantAnalysisInputs.h"

namespace {

using Change = CWarrantAnalysisInputs::Change;

// A new base asks for a reload, other changed inputs for a recompute, and an unchanged request for
// nothing. The settings get the texts as typed, except the base, which is stored in upper case.
TEST(WarrantAnalysisInputsTest, ARequestSetsTheInputsAndTellsWhatTheTableMustDo) {
  struct Case {
    const char* name;
    const char* stored;
    std::vector<const char*> texts;  // applied in turn; the last one is checked
    BOOL result;
    Change change;
    double price, volatility;
    int days;
    const char* storedAfter;
    const char* priceText;
    const char* volatilityText;
    const char* daysText;
    bool volatilityOnly;
  };
  const double missing = kQuoteMissingDouble;
  // The parts are base, price, volatility in percent and hold days, so 25 becomes 0.25. The base
  // is compared with the stored text after it is put in upper case: a typed 2330.tw equals the
  // stored 2330.TW, but a stored 2330.tw differs and reloads. A part left out keeps its setting,
  // while an empty part overwrites it with an empty text. Both give a missing value.
  const Case kCases[] = {
      {"the current base, no price, 25 %, 10 days", "2330.TW", {"WarrantAnalyze:2330.TW,--,25,10"}, TRUE,
       Change::Recompute, missing, 0.25, 10, "2330.TW", "--", "25", "10", false},
      {"the same base typed in lower case", "2330.TW", {"WarrantAnalyze:2330.tw,600,30,0"}, TRUE, Change::Recompute,
       600, 0.30, 0, "2330.TW", "600", "30", "0", false},
      {"a stored base in lower case is stored anew and reloads", "2330.tw", {"WarrantAnalyze:2330.tw,--,25,10"}, TRUE,
       Change::Reload, missing, 0.25, 10, "2330.TW", "--", "25", "10", false},
      {"another base reloads", "2330.TW", {"WarrantAnalyze:2317.TW,100,30,5"}, TRUE, Change::Reload, 100, 0.30, 5,
       "2317.TW", "100", "30", "5", false},
      {"the same request again changes nothing", "2330.TW",
       {"WarrantAnalyze:2330.TW,--,25,10", "WarrantAnalyze:2330.TW,--,25,10"}, TRUE, Change::None, missing, 0.25, 10,
       "2330.TW", "--", "25", "10", false},
      {"the volatility alone", "2330.TW", {"WarrantAnalyze:2330.TW,--,25,10", "WarrantAnalyze:2330.TW,--,40,10"},
       TRUE, Change::Recompute, missing, 0.40, 10, "2330.TW", "--", "40", "10", true},
      {"parts left out are missing and keep their texts", "2330.TW", {"WarrantAnalyze:2330.TW"}, TRUE, Change::None,
       missing, missing, 0, "2330.TW", "kept", "kept", "kept", false},
      {"an empty volatility is missing", "2330.TW", {"WarrantAnalyze:2330.TW,50,,3"}, TRUE, Change::Recompute, 50,
       missing, 3, "2330.TW", "50", "", "3", false},
      {"no analysis request", "2330.TW", {"Analyze:2330.TW,--,25,10"}, FALSE, Change::None, missing, missing, 0,
       "2330.TW", "kept", "kept", "kept", false},
      {"no parts", "2330.TW", {"WarrantAnalyze:"}, FALSE, Change::None, missing, missing, 0, "2330.TW", "kept",
       "kept", "kept", false},
  };
  for (const Case& c : kCases) {
    CQuoteModeData data;
    data.SetBaseSymbol(c.stored);
    // These marker texts show which settings a request left untouched.
    data.SetBasePrice("kept");
    data.SetVolatility("kept");
    data.SetHoldDays("kept");
    CWarrantAnalysisInputs inputs;
    BOOL result = FALSE;
    Change change = Change::None;
    // The same inputs take all the requests, so the last one is judged against the state left by
    // the one before. That is how None and the volatility alone can come about.
    for (const char* text : c.texts) result = inputs.Apply(text, data, change);
    EXPECT_EQ(result, c.result) << c.name;
    EXPECT_EQ(change, c.change) << c.name;
    EXPECT_NEAR(inputs.GetBasePrice(), c.price, 1e-9) << c.name;
    EXPECT_NEAR(inputs.GetVolatility(), c.volatility, 1e-9) << c.name;
    EXPECT_EQ(inputs.GetHoldDays(), c.days) << c.name;
    EXPECT_EQ(data.GetBaseSymbol(), c.storedAfter) << c.name;
    EXPECT_EQ(data.GetBasePrice(), c.priceText) << c.name;
    EXPECT_EQ(data.GetVolatility(), c.volatilityText) << c.name;
    EXPECT_EQ(data.GetHoldDays(), c.daysText) << c.name;
    EXPECT_EQ(inputs.IsVolatilityOnly(), c.volatilityOnly) << c.name;
  }
}

TEST(WarrantAnalysisInputsTest, AHeldWarrantsYearsNeverReachNone) {
  CQuoteModeData data;
  data.SetBaseSymbol("2330.TW");
  CWarrantAnalysisInputs inputs;
  Change change = Change::None;
  ASSERT_TRUE(inputs.Apply("WarrantAnalyze:2330.TW,--,25,10", data, change));
  struct Case {
    int days;
    double years;
  };
  // The 10 hold days come off the days left before the division by 365: 375 gives 365 days or 1
  // year, and 11 gives one day. At 10 or fewer nothing is left, and the result is held at
  // kQuoteZeroYears instead of going to 0 or below. Missing days stay missing and are not reduced
  // by 10.
  const Case kCases[] = {{375, 1.0}, {11, 1.0 / 365}, {10, kQuoteZeroYears}, {4, kQuoteZeroYears},
                         {kMissingInt, kQuoteMissingDouble}};
  for (const Case& c : kCases) EXPECT_NEAR(inputs.YearsToExpiry(c.days), c.years, 1e-12) << c.days << " days";
}

TEST(WarrantAnalysisInputsTest, ACurveRunsTenStepsOfOnePercentEachSideOfTheBasePrice) {
  const std::vector<double> prices = CWarrantAnalysisInputs::CurvePrices(100);
  // The points are not in rising order. The ten below come first, nearest first, then the base
  // price at index 10, then the ten above. Each step is 1 % of the base price and does not
  // compound, so the lowest is 90.
  const std::vector<double> expected = {99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 100,
                                        101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
  ASSERT_EQ(prices.size(), expected.size());
  for (size_t i = 0; i < prices.size(); ++i) EXPECT_NEAR(prices[i], expected[i], 1e-9) << i;
  // Steps in percent need a price to start from, so a missing or zero price gives an empty curve.
  EXPECT_TRUE(CWarrantAnalysisInputs::CurvePrices(kQuoteMissingDouble).empty());
  EXPECT_TRUE(CWarrantAnalysisInputs::CurvePrices(0).empty());
}

// Price and volatility are settled each on its own: the panel's text if it has one, then the
// setting, then the base's value. An empty text and "--" both count as none.
TEST(WarrantAnalysisInputsTest, ThePanelsInputsFallBackOnTheSettingsThenOnTheBase) {
  struct Case {
    const char* name;
    std::vector<std::string> panel;   // base price, volatility %, hold days
    const char* price;                // the settings' texts before
    const char* volatility;
    const char* days;
    const char* baseText;             // the base's price text ("": none)
    double baseVolatility;            // in % (missing: none)
    std::vector<std::string> shown;   // what the panel shows after, also the settings' texts
    double basePrice, analysisVolatility;
    int holdDays;
  };
  const double missing = kQuoteMissingDouble;
  // A volatility from the base is written with two decimals and used as a fraction: 31.5 is shown
  // as 31.50 and used as 0.315. Where the panel has its own price and volatility, these texts are
  // stored but the numeric inputs stay missing. The hold days shown come from the settings in each
  // case, even where the panel says 5 and the setting 15.
  const Case kCases[] = {
      {"an empty panel takes the base's price and volatility", {"", "", ""}, "--", "--", "0", "1040.00", 31.5,
       {"1040.00", "31.50", "0"}, 1040, 0.315, 0},
      {"\"--\" in the panel does the same", {"--", "--", "--"}, "--", "--", "0", "1040.00", 31.5,
       {"1040.00", "31.50", "0"}, 1040, 0.315, 0},
      {"the settings' texts come before the base's", {"--", "--", ""}, "1000", "20", "15", "1040.00", 31.5,
       {"1000", "20", "15"}, 1000, 0.20, 15},
      {"the panel's own texts stand and leave the inputs as they were", {"990", "40", "5"}, "1000", "20", "15",
       "1040.00", 31.5, {"990", "40", "15"}, missing, missing, 15},
      {"no base price and no volatility", {"", "", ""}, "--", "--", "0", "", missing, {"--", "--", "0"}, missing,
       missing, 0},
      {"a volatility not above 0 is none", {"", "", ""}, "--", "--", "0", "50.5", 0.0, {"50.5", "--", "0"}, 50.5,
       missing, 0},
  };
  for (const Case& c : kCases) {
    CQuoteModeData data;
    data.SetBaseSymbol("2330.TW");
    data.SetBasePrice(c.price);
    data.SetVolatility(c.volatility);
    data.SetHoldDays(c.days);
    CWarrantAnalysisInputs inputs;
    const std::vector<std::string> shown = inputs.Refresh(c.panel, data, c.baseText, c.baseVolatility);
    EXPECT_EQ(shown, c.shown) << c.name;
    // What the panel shows is also written back to the settings, so the two agree after a refresh.
    EXPECT_EQ(data.GetBasePrice(), c.shown[0]) << c.name;
    EXPECT_EQ(data.GetVolatility(), c.shown[1]) << c.name;
    EXPECT_EQ(data.GetHoldDays(), c.shown[2]) << c.name;
    EXPECT_NEAR(inputs.GetBasePrice(), c.basePrice, 1e-9) << c.name;
    EXPECT_NEAR(inputs.GetVolatility(), c.analysisVolatility, 1e-9) << c.name;
    EXPECT_EQ(inputs.GetHoldDays(), c.holdDays) << c.name;
  }
}

// A call on a base at 100, struck at 105, expiring 200 days after its quote date.
class WarrantCurveTest : public testing::Test {
 protected:
  void SetUp() override {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so this is 1 January 2026. Noon keeps the
    // local date clear of a day boundary, and -1 lets mktime work out daylight saving. 20 July is
    // day 201 of that year, which leaves 200 days.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    warrant.SetField(kFieldQuoteTime, static_cast<int>(std::mktime(&tm)));
    warrant.SetField(kFieldExpiry, 20260720);
    // The raw number is the price times 100, while the curve and the model below work with the
    // price itself, 105.
    warrant.SetField(kFieldStrike, 10500, "105.00");
    warrant.SetField(kFieldCallPut, 0, "C");
    base.SetField(kFieldLast, 10000, "100.00");
  }
  // The strike repeats the one set on the warrant and has to change with it. Inputs not set here
  // keep the defaults of BSInputs.
  static double Model(double spot, double years, double volatility) {
    BSInputs in;
    in.spot = spot;
    in.strike = 105;
    in.years = years;
    in.volatility = volatility;
    BSResult r;
    EXPECT_TRUE(CWarrantCalcEngine::Value(in, r));
    return r.price;
  }
  CStockKey warrant;
  CStockKey base;
};

TEST_F(WarrantCurveTest, EachPointIsTheModelPriceAtItsUnderlyingPriceForTheYearsLeftOnceHeld) {
  // The expected years below are written for 200 days, so the test stops here if the dates give
  // another number.
  ASSERT_EQ(CWarrantCalcEngine::GetRemDay(&warrant), 200);
  struct Case {
    const char* request;
    double years;  // 0: no curve values
  };
  // The hold days shorten the life: 200 - 20 leaves 180 days, and 200 - 200 leaves none, which
  // becomes kQuoteZeroYears. The plain 0 in the last case is only this table's mark for no values.
  const Case kCases[] = {
      {"WarrantAnalyze:2330.TW,100,25,0", 200 / 365.0},
      {"WarrantAnalyze:2330.TW,100,25,20", 180 / 365.0},
      {"WarrantAnalyze:2330.TW,100,40,200", kQuoteZeroYears},  // held to its end: what it is worth then
      {"WarrantAnalyze:2330.TW,100,--,0", 0},                   // no volatility: no values
  };
  const std::vector<double> prices = {99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 100,
                                      101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
  for (const Case& c : kCases) {
    CQuoteModeData data;
    data.SetBaseSymbol("2330.TW");
    CWarrantAnalysisInputs inputs;
    CWarrantAnalysisInputs::Change change = CWarrantAnalysisInputs::Change::None;
    ASSERT_TRUE(inputs.Apply(c.request, data, change)) << c.request;
    const auto points = inputs.CurvePoints(warrant, base);
    // Without a volatility the curve still has its 21 underlying prices, and only the values are
    // missing.
    ASSERT_EQ(points.size(), prices.size()) << c.request;
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].first, prices[i], 1e-9) << c.request << " point " << i;
      // The missing value is a fixed marker and not a computed number, so it is compared exactly.
      if (c.years == 0)
        EXPECT_EQ(points[i].second, kQuoteMissingDouble) << c.request << " point " << i;
      else
        EXPECT_NEAR(points[i].second, Model(prices[i], c.years, inputs.GetVolatility()), 1e-9)
            << c.request << " point " << i;
    }
  }
  // Held to its end a call is worth what it is in the money.
  CQuoteModeData data;
  data.SetBaseSymbol("2330.TW");
  CWarrantAnalysisInputs held;
  CWarrantAnalysisInputs::Change change = CWarrantAnalysisInputs::Change::None;
  // 250 hold days go past the 200 the warrant has left. The years stop at kQuoteZeroYears, as they
  // do for exactly 200.
  ASSERT_TRUE(held.Apply("WarrantAnalyze:2330.TW,100,40,250", data, change));
  const auto points = held.CurvePoints(warrant, base);
  // Index 20 is the highest price and index 0 the first step below the base. At 110 the call is
  // worth 110 - 105 = 5, and at 99, below the strike, it is worth nothing.
  EXPECT_NEAR(points[20].second, 5.0, 1e-9) << "at 110 against a strike of 105";
  EXPECT_NEAR(points[0].second, 0.0, 1e-9) << "at 99";
  // No base price: no curve at all.
  ASSERT_TRUE(held.Apply("WarrantAnalyze:2330.TW,--,40,0", data, change));
  // The base still has a last price of 100, but it does not stand in for the price missing from
  // the request.
  EXPECT_TRUE(held.CurvePoints(warrant, base).empty());
}

TEST(WarrantAnalysisInputsTest, AWarrantsInputsCountAsChangedOnlyWhenTheyDiffer) {
  // The two variants are copies: `moved` differs from `first` in one value and `flagged` in the
  // flag alone.
  WarrantCalcInput first;
  first.flag = 1;
  first.values = {{254, 0.5}, {268, 1040}, {219, 0.25}};
  WarrantCalcInput moved = first;
  moved.values[268] = 1045;
  WarrantCalcInput flagged = first;
  flagged.flag = 0;
  CWarrantAnalysisInputs inputs;
  struct Step {
    const char* symbol;
    const WarrantCalcInput* input;
    BOOL changed;
  };
  // The first input stored counts as a change, and repeating it does not. The same values under
  // another symbol do count, so the symbol is part of the comparison. The last step brings back
  // the first values with the other flag.
  const Step kSteps[] = {{"031201.TW", &first, TRUE},   {"031201.TW", &first, FALSE}, {"03401P.TW", &first, TRUE},
                         {"031201.TW", &moved, TRUE},   {"031201.TW", &moved, FALSE}, {"031201.TW", &flagged, TRUE}};
  int step = 0;
  // One object takes all the steps, so each answer depends on what the earlier ones stored, and
  // the steps cannot be reordered.
  for (const Step& s : kSteps) EXPECT_EQ(inputs.StoreCalcInput(s.symbol, *s.input), s.changed) << "step " << step++;
}

}  // namespace
