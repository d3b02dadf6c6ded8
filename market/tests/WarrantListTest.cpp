// The warrant analysis layout's list: over the simulated market, a Taiwan stock with warrants names its warrant
// group (extended attribute 16), the feed puts that group in the symbol-list manager, and the quote pane in show
// type 2 with its condition panel lists the group's warrants; any other base symbol gives an empty list, told only
// when asked. The panel's analysis requests compute the warrants again or load another base's.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "market/MarketClasses.h"
#include "pages/panes/PaneHost.h"
#include "quote/WarrantAnalysisViews.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"
#include "quote/QuotePaneRelated.h"
#include "quote/WarrantAnalysisInputs.h"
#include "quote/tests/QuotePaneFixture.h"

namespace {

// The simulated market's warrants on 2330.TW: a call and a put.
const std::vector<std::string> kWarrantsOn2330 = {"031201.TW", "03401P.TW"};

class WarrantListTest : public QuotePaneTestBase {
 protected:
  void SetUp() override {
    SetUpQuotePane();
    // As the program's start-up does: the market panes' views registered for the warrant layout.
    RegisterMarketPaneClasses();
    HQTestReset(7);
    CQuoteStore::Clear();
    ASSERT_TRUE(LoadMarketSymbols(stockMgr));
    CKVTitle set("T1", "Basic", 0);
    for (int field : {1, 2, 48}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
  }
  // The feed's services go with the test: a later test's store answers from what it holds.
  void TearDown() override {
    QuotePaneTestBase::TearDown();
    ForgetMarketServices();
  }
  CQuotePaneWnd* OpenWarrants(const std::string& base) {
    OpenQuotePage(CListID(kListUser, "none"), "T1", [&](CQuoteModeData& data) {
      data.SetShowType(CQuoteModeData::kShowTypeWarrant);
      data.SetBaseSymbol(base);
    });
    return Pane();
  }
};

TEST_F(WarrantListTest, TheFeedGivesEachStockWithWarrantsItsWarrantGroup) {
  struct Row {
    const char* id;
    const char* attribute;  // empty: none
  };
  const Row kRows[] = {{"2330.TW", "V1=WRT.2330"}, {"2303.TW", "V1=WRT.2303"}, {"2882.TW", ""},
                       {"031201.TW", ""}, {"0700.HK", ""}};
  for (const Row& row : kRows) {
    CStockKey key;
    ASSERT_TRUE(key.Setup(row.id, 0, nullptr, "", 0, 0)) << row.id;
    std::string text;
    const int found = key.GetExtendAttr(kExtAttrWarrantGroup, text);
    EXPECT_EQ(text, row.attribute) << row.id;
    EXPECT_EQ(found != kMissingInt, *row.attribute != '\0') << row.id;
  }
  CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
  int handle = 0;
  ASSERT_TRUE(lists->GetGroupHandle(kGroupNormal, "WRT,2330", handle, 0));
  ASSERT_EQ(lists->GetGroupSymbolCount(handle), 2);
  for (int i = 0; i < 2; ++i) {
    SymbolRecord record;
    ASSERT_TRUE(lists->GetGroupSymbolInfo(handle, i, record));
    EXPECT_EQ(record.GetID(), kWarrantsOn2330[static_cast<size_t>(i)]);
  }
  EXPECT_FALSE(lists->GetGroupHandle(kGroupNormal, "WRT,2882", handle, 0)) << "a stock without warrants has no group";
}

TEST_F(WarrantListTest, TheBaseSymbolChoosesTheListOfItsWarrants) {
  struct Row {
    const char* base;
    int type;
    const char* text;
    std::vector<std::string> rows;
  };
  const Row kRows[] = {
      {"2330.TW", kListGroup, "WRT,2330", kWarrantsOn2330},
      {"2882.TW", kListSymbols, "", {}},  // a Taiwan stock without warrants
      {"0700.HK", kListSymbols, "", {}},  // another market
      {"NONE.TW", kListSymbols, "", {}},  // no such symbol
  };
  for (const Row& row : kRows) {
    int asked = 0;
    ResponderScope count([&](const ModalRequest&) {
      ++asked;
      return static_cast<int>(IDOK);
    });
    CQuotePaneWnd* pane = OpenWarrants(row.base);
    ASSERT_NE(pane, nullptr) << row.base;
    ASSERT_NE(pane->GetListID(), nullptr) << row.base;
    EXPECT_EQ(pane->GetListID()->GetType(), row.type) << row.base;
    EXPECT_EQ(pane->GetListID()->GetText(), row.text) << row.base;
    std::vector<std::string> names;
    for (const QuoteRow& shown : pane->GetRows()) names.push_back(shown.name);
    EXPECT_EQ(names, row.rows) << row.base;
    EXPECT_EQ(asked, 0) << "opening the page tells nothing: " << row.base;

    // Asked with warn: only a base without warrants is told, with its own message.
    std::string told;
    ResponderScope tell([&](const ModalRequest& request) {
      told = request.text;
      return static_cast<int>(IDOK);
    });
    EXPECT_TRUE(pane->SetWarrantList(pane->GetQuoteModeData(), TRUE));
    EXPECT_EQ(told, row.type == kListGroup ? std::string() : LoadString(IDS_QUOTE_NO_WARRANTS)) << row.base;
    page->DestroyWindow();
  }
}

TEST_F(WarrantListTest, TheConditionPanelsRequestComputesTheWarrantsAgainOrLoadsAnotherBase) {
  // A stored base in lower case lists nothing until a request names it: upper-cased, it is stored anew and its
  // warrants are loaded.
  CQuotePaneWnd* pane = OpenWarrants("2330.tw");
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(pane->GetRows().empty());
  auto analyze = [pane](const char* text) {
    return pane->SendMessage(WM_WARRANT_ANALYZE, reinterpret_cast<WPARAM>(text), 0);
  };
  EXPECT_TRUE(analyze("WarrantAnalyze:2330.tw,--,25,10"));
  EXPECT_EQ(pane->GetQuoteModeData()->GetBaseSymbol(), "2330.TW");
  std::vector<std::string> names;
  for (const QuoteRow& row : pane->GetRows()) names.push_back(row.name);
  ASSERT_EQ(names, kWarrantsOn2330);

  // The same base with other inputs: the rows are computed again where they stand, the list is not loaded again
  // (which would put the cursor back on the first row).
  pane->SelectGridRow(1, kQuoteGridFirstId);
  ASSERT_EQ(pane->GetCurRow(), 1);
  EXPECT_TRUE(analyze("WarrantAnalyze:2330.TW,--,30,20"));
  EXPECT_EQ(pane->GetCurRow(), 1);
  EXPECT_EQ(pane->GetAnalysisInputs().GetBasePrice(), kQuoteMissingDouble);
  EXPECT_NEAR(pane->GetAnalysisInputs().GetVolatility(), 0.30, 1e-12);
  EXPECT_EQ(pane->GetAnalysisInputs().GetHoldDays(), 20);
  EXPECT_EQ(pane->GetQuoteModeData()->GetHoldDays(), "20");
  // Each shown warrant's years are those left after the 20 days held.
  for (const std::string& id : kWarrantsOn2330) {
    CStockKey key;
    ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    const int days = CWarrantCalcEngine::GetRemDay(&key);
    ASSERT_NE(days, kMissingInt) << id;
    const auto years = pane->GetRelatedState().expiryYears.find(id);
    ASSERT_NE(years, pane->GetRelatedState().expiryYears.end()) << id;
    EXPECT_NEAR(years->second, days > 20 ? (days - 20) / 365.0 : kQuoteZeroYears, 1e-12) << id;
  }

  EXPECT_FALSE(analyze("Analyze:2330.TW")) << "no analysis request";
  // Another market's base: its empty list, told.
  std::string told;
  ResponderScope tell([&](const ModalRequest& request) {
    told = request.text;
    return static_cast<int>(IDOK);
  });
  EXPECT_TRUE(analyze("WarrantAnalyze:0700.HK,--,25,0"));
  EXPECT_EQ(told, LoadString(IDS_QUOTE_NO_WARRANTS));
  EXPECT_EQ(pane->GetListID()->GetType(), kListSymbols);
  EXPECT_TRUE(pane->GetRows().empty());
  page->DestroyWindow();
}

TEST_F(WarrantListTest, EachShownWarrantGetsItsCurveInTheColourOfItsRow) {
  // The warrant values shown make the base a related symbol of the rows, whose quotes the curves stand on.
  CKVTitle set("TW", "Warrants", 0);
  for (int field : {1, 2, 48, 143}) set.AddColumn(field);
  stockMgr.GetTitleMgr()->Add(set);
  OpenQuotePage(CListID(kListUser, "none"), "TW", [&](CQuoteModeData& data) {
    data.SetShowType(CQuoteModeData::kShowTypeWarrant);
    data.SetBaseSymbol("2330.TW");
  });
  CQuotePaneWnd* pane = Pane();
  ASSERT_NE(pane, nullptr);
  IWarrantChartView* chart = pane->GetAnalysisChart();
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetCaptions(), std::make_pair(LoadString(41055), LoadString(40149))) << "a stock's prices";
  ASSERT_EQ(pane->GetRelatedState().relatedIDs, "2330.TW");
  EXPECT_EQ(chart->GetTitleText(), "2330.TW");

  ASSERT_TRUE(pane->SendMessage(WM_WARRANT_ANALYZE, reinterpret_cast<WPARAM>("WarrantAnalyze:2330.TW,1000,30,0"), 0));
  ASSERT_EQ(chart->GetCurveCount(), 2);
  CColorSet* colours = GetWndColorSet(pane);
  ASSERT_NE(colours, nullptr);
  for (size_t row = 0; row < kWarrantsOn2330.size(); ++row) {
    const std::string& id = kWarrantsOn2330[row];
    const WarrantCurve* curve = chart->FindCurve(id);
    ASSERT_NE(curve, nullptr) << id;
    EXPECT_EQ(curve->colour, colours->GetColor(450 + static_cast<int>(row))) << id;
    ASSERT_EQ(curve->points.size(), 21u) << id;
    // The middle point at the base price, each against the model at the warrant's own terms.
    CStockKey key;
    ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    std::string text;
    BSInputs in;
    in.spot = 1000;
    in.strike = key.GetDoubleFieldString(kFieldStrike, text);
    in.years = CWarrantCalcEngine::GetRemDay(&key) / 365.0;
    in.volatility = 0.30;
    key.GetFieldString(kFieldCallPut, text, 0);
    in.call = text != "P";
    double ratio = key.GetDoubleFieldString(kFieldExerciseRatio, text);
    if (!(ratio > 0)) ratio = 1;
    BSResult r;
    ASSERT_TRUE(CWarrantCalcEngine::Value(in, r)) << id;
    EXPECT_NEAR(curve->points[10].first, 1000, 1e-9) << id;
    EXPECT_NEAR(curve->points[10].second, r.price * ratio, 1e-9) << id;
  }
  // A warrant picked in the chart is chosen in the table and marked in the chart.
  pane->SendMessage(WM_ANALYSIS_PICK_SYMBOL, reinterpret_cast<WPARAM>(kWarrantsOn2330[1].c_str()), 0);
  EXPECT_EQ(pane->GetCurRow(), 1);
  EXPECT_EQ(chart->GetMarkedSymbol(), kWarrantsOn2330[1]);
  EXPECT_EQ(pane->GetQuoteModeData()->GetWrtActiveID(), kWarrantsOn2330[1]);

  // Without a volatility the curves keep their prices but have no values.
  ASSERT_TRUE(pane->SendMessage(WM_WARRANT_ANALYZE, reinterpret_cast<WPARAM>("WarrantAnalyze:2330.TW,1000,--,0"), 0));
  ASSERT_NE(chart->FindCurve(kWarrantsOn2330[0]), nullptr);
  for (const auto& point : chart->FindCurve(kWarrantsOn2330[0])->points) EXPECT_EQ(point.second, kQuoteMissingDouble);
  page->DestroyWindow();
}

}  // namespace
