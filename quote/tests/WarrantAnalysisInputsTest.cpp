// The warrant analysis's inputs: the condition panel's request text applied to the inputs and the settings,
// what it asks of the pane, the years a held warrant has left and the underlying prices of a curve.

#include <gtest/gtest.h>

#include <vector>

#include "ext/symbols/StockKey.h"
#include "pages/model/QuoteModeData.h"
#include "quote/QuoteConstants.h"
#include "quote/WarrantAnalysisInputs.h"

namespace {

using Change = CWarrantAnalysisInputs::Change;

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
    data.SetBasePrice("kept");
    data.SetVolatility("kept");
    data.SetHoldDays("kept");
    CWarrantAnalysisInputs inputs;
    BOOL result = FALSE;
    Change change = Change::None;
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
  const Case kCases[] = {{375, 1.0}, {11, 1.0 / 365}, {10, kQuoteZeroYears}, {4, kQuoteZeroYears},
                         {kMissingInt, kQuoteMissingDouble}};
  for (const Case& c : kCases) EXPECT_NEAR(inputs.YearsToExpiry(c.days), c.years, 1e-12) << c.days << " days";
}

TEST(WarrantAnalysisInputsTest, ACurveRunsTenStepsOfOnePercentEachSideOfTheBasePrice) {
  const std::vector<double> prices = CWarrantAnalysisInputs::CurvePrices(100);
  const std::vector<double> expected = {99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 100,
                                        101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
  ASSERT_EQ(prices.size(), expected.size());
  for (size_t i = 0; i < prices.size(); ++i) EXPECT_NEAR(prices[i], expected[i], 1e-9) << i;
  EXPECT_TRUE(CWarrantAnalysisInputs::CurvePrices(kQuoteMissingDouble).empty());
  EXPECT_TRUE(CWarrantAnalysisInputs::CurvePrices(0).empty());
}

}  // namespace
