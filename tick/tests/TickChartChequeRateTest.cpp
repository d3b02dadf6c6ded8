// The bills-rate module page on real windows, offscreen, opened from a module document in a view over hand-made
// deals of "SIRQ.TW": the minutes its chart builds (a correction at its deal's place, a cancelled deal nowhere),
// the filter texts the module takes and the ones it leaves, the morning session that grows past noon, the middle
// of the range as the reference, the rates' texts, the information box without a minute, and the picture.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/tests/WindowPicture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteFields.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "tick/TickChartChequeRateBaseModuleWnd.h"
#include "tick/TickChartChequeRateModuleWnd.h"
#include "tick/TickChartTypes.h"
#include "tick/TickModuleConstants.h"
#include "tick/tests/TickPageTestBase.h"
#include "util/PageURL.h"

namespace billsratemoduletest {

constexpr const char* kBills = "SIRQ.TW";
constexpr int kBillsDecimals = 4;
constexpr int kMorningToHalfPastTwelve = 9001230;

// One record of the bills symbol's trades: time, rate, volume and the deal fields.
struct Deal {
  int time, rate, volume, id, kind, cls, term, record;
};

class BillsRateModuleTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    CTickChartBaseModuleWnd::Register();
    CStockAttr attr(kBills, 1, 1);
    attr.SetDecimalPt(kBillsDecimals);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kBills, "SIRQ", kBills), attr);
    CQuoteStore::SetField(kBills, kFieldQuoteTime, static_cast<int>(CTime(2026, 12, 21, 9, 30, 0).GetTime()));
    CQuoteStore::SetTradeTimes(kBills, {kMorningToHalfPastTwelve});
    // Deals are counted one by one: a lot of 1.
    CQuoteStore::SetField(kBills, kFieldTradeUnit, 1);
  }
  void TearDown() override {
    if (view && view->GetSafeHwnd() != nullptr) view->DestroyWindow();
    view.reset();
    TickPageTestBase::TearDown();
  }
  static void AddDeals(const std::vector<Deal>& deals) {
    for (const Deal& d : deals) {
      QuoteFields tick;
      tick[kTickFieldTime].number = d.time;
      tick[kFieldLast].number = d.rate;
      tick[kTickFieldVolume].number = d.volume;
      tick[220].number = d.id;
      tick[221].number = d.kind;
      tick[222].number = d.cls;
      tick[223].number = d.term;
      tick[224].number = d.record;
      CQuoteStore::AddTick(kBills, kTickFreqTrade, tick);
    }
  }
  CTickChartChequeRateBaseModuleWnd* Open(const std::string& query = std::string()) {
    if (!doc.OnOpenDocument(CPageURL::Format(kSchemeModule, "18", query))) return nullptr;
    view = std::make_unique<CkvView>();
    if (!view->Create(&doc, CRect(0, 0, 640, 480), &main, 2)) return nullptr;
    view->ShowWindow(SW_SHOW);
    view->OnInitialUpdate();
    return dynamic_cast<CTickChartChequeRateBaseModuleWnd*>(view->GetContentWnd());
  }
  static CTickChartChequeRateModuleWnd* Chart(CTickChartChequeRateBaseModuleWnd* module) {
    return dynamic_cast<CTickChartChequeRateModuleWnd*>(module->GetPane().GetPlaceChild(0));
  }
  // The chart takes what the key holds now, as after a data notification of its symbol.
  static void Notify(CTickChartChequeRateBaseModuleWnd* module) {
    CStockKey* key = module->GetPane().GetStockKey();
    key->UpdateQuote();
    key->UpdateTick(kTickFreqTrade, 0, 0);
    Chart(module)->OnDataNotify(kHqsTick, nullptr, 1);
  }
  // (time, average, volume) of every minute the chart serves as its trades.
  static std::vector<std::vector<int>> Served(CTickChartChequeRateModuleWnd* chart, CStockKey* key) {
    std::vector<std::vector<int>> out;
    for (int i = 0; i < chart->GetTickCount(key, kTickFreqTrade); ++i)
      out.push_back({chart->GetTickField(key, kTickFreqTrade, i, kTickFieldTime),
                     chart->GetTickField(key, kTickFreqTrade, i, kFieldLast),
                     chart->GetTickField(key, kTickFreqTrade, i, kTickFieldVolume)});
    return out;
  }
  CkvDoc doc;
  std::unique_ptr<CkvView> view;
};

constexpr int k0930 = 9 * 3600 + 30 * 60;
constexpr int k0931 = k0930 + 60;

TEST_F(BillsRateModuleTest, ThePageOpensOnTheBillsSymbolWithItsRateChart) {
  auto* module = Open();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->GetModuleKind(), kTickModuleBillsRate);
  CStockKey* key = module->GetPane().GetStockKey();
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->GetSymbolID(), kBills);
  auto* chart = Chart(module);
  ASSERT_NE(chart, nullptr) << "the pane's one chart is the bills-rate chart";
  EXPECT_TRUE(chart->IsWindowVisible());
  EXPECT_EQ(module->GetPane().GetPlaceChild(1), nullptr);
  // The tick programs offer no filter page: the pane takes the whole module and every deal shows.
  EXPECT_EQ(module->GetFilterWnd(), nullptr);
  CRect pane, client;
  module->GetPane().GetWindowRect(&pane);
  module->GetClientRect(&client);
  EXPECT_EQ(pane.Height(), client.Height());
  std::string state;
  EXPECT_FALSE(module->GetNavStateText(state));
  // Rates of four decimals on the scale and in texts; the date of the quote.
  EXPECT_EQ(chart->PriceLabelText(key, 145), "1.4500");
  std::string text;
  chart->FormatPrice(key, 1201, text);
  EXPECT_EQ(text, "12.0100");
  EXPECT_EQ(chart->GetDateText(), "2026/12/21");
}

TEST_F(BillsRateModuleTest, MinutesAverageTheShownDealsACorrectionCountsAtItsDealAndACancelledDealNowhere) {
  AddDeals({
      {k0930, 1500, 10, 1, 1, 1, 10, 0},       // deal 1
      {k0930 + 20, 1600, 30, 2, 1, 1, 10, 0},  // deal 2, corrected below
      {k0930 + 40, 9999, 50, 3, 1, 1, 10, 0},  // deal 3, cancelled below
      {k0931 + 5, 1700, 40, 2, 1, 1, 10, 1},   // the correction of deal 2: its rate and volume at deal 2's minute
      {k0931 + 10, 0, 0, 3, 1, 1, 10, 2},      // the cancellation of deal 3
      {k0931 + 30, 1200, 20, 4, 2, 2, 90, 0},  // deal 4: kind 2, class 2, 90 days
      {0, 1800, 5, 5, 1, 1, 10, 0},            // no time: skipped
      {k0931 + 40, 1800, 0, 6, 1, 1, 10, 0},   // no volume: skipped
  });
  auto* module = Open();
  ASSERT_NE(module, nullptr);
  auto* chart = Chart(module);
  ASSERT_NE(chart, nullptr);
  CStockKey* key = module->GetPane().GetStockKey();
  Notify(module);
  // Minute 09:30: deal 1 (1500 x 10) and deal 2 as corrected (1700 x 40); minute 09:31: deal 4 alone. The
  // default filter shows terms of 1 to 30 days only, so deal 4 (90 days) is not among them.
  const std::vector<std::vector<int>> minutes = Served(chart, key);
  ASSERT_EQ(minutes.size(), 1u);
  EXPECT_EQ(minutes[0], (std::vector<int>{k0930, (1500 * 10 + 1700 * 40) / 50, 50}));
  EXPECT_EQ(chart->GetTickCount(key, kTickFreqMinute), 1) << "the minute bars are the same minutes";
  EXPECT_EQ(chart->GetTickField(key, kTickFreqMinute, 0, kMinuteFieldClose), (1500 * 10 + 1700 * 40) / 50);
  // A filter from the page: terms from 5 days up, kind 2, class 2 (the first term number is not used).
  const std::string wide = "0,5-2-2";
  EXPECT_EQ(module->SendMessage(WM_CHEQUERATE_SETTINGS, 0, reinterpret_cast<LPARAM>(wide.c_str())), 0);
  EXPECT_EQ(Served(chart, key), (std::vector<std::vector<int>>{{k0931, 1200, 20}}));
  BOOL found = FALSE;
  EXPECT_EQ(chart->GetRefPrice(key, &found), 1200);
  EXPECT_TRUE(found);
  // Texts that are no filter of the page change nothing.
  for (const char* bad : {"0,1,30-1,2", "0,1,30-1-a", "", "1-2-3-4"}) {
    SCOPED_TRACE(bad);
    const std::string text = bad;
    module->SendMessage(WM_CHEQUERATE_SETTINGS, 0, reinterpret_cast<LPARAM>(text.c_str()));
    EXPECT_EQ(module->GetFilter().GetTermLow(), 5);
    EXPECT_EQ(module->GetFilter().GetTermHigh(), CBillsRateFilter::kOpenTerm);
    EXPECT_EQ(Served(chart, key).size(), 1u);
  }
  // Every kind and class with terms 1 to 365: both minutes, the range's middle is the reference.
  const std::string all = "0,1,365-1,2,3,4,5-1,2";
  module->SendMessage(WM_CHEQUERATE_SETTINGS, 0, reinterpret_cast<LPARAM>(all.c_str()));
  ASSERT_EQ(Served(chart, key).size(), 2u);
  EXPECT_EQ(chart->GetRefPrice(key, &found), ((1500 * 10 + 1700 * 40) / 50 + 1200) / 2);
  EXPECT_EQ(chart->GetTickField(key, kTickFreqTrade, 1, kFieldTotalVolume), 70) << "the day's volume to the minute";
  // A drawing tool's text at the second minute: its time and rate, the day's first, highest and lowest rate of
  // the shown deals, no reference, the day's volume to the minute.
  TickToolPoint point;
  point.absIndex = 1;
  std::string tool;
  chart->GetToolPointText(0, point, tool);
  for (const char* part : {"09:31", "12.0000", "15.0000", "17.0000", ":70"}) EXPECT_NE(tool.find(part), std::string::npos) << part << " in " << tool;
}

TEST_F(BillsRateModuleTest, AMorningSessionPastNoonShowsToNoonUntilADealAtNoonArrives) {
  AddDeals({{k0930, 1500, 10, 1, 1, 1, 10, 0}});
  auto* module = Open();
  ASSERT_NE(module, nullptr);
  auto* chart = Chart(module);
  Notify(module);
  const int extension = static_cast<int>(chart->GetSessionEnds()[0]) - 12 * 3600;
  ASSERT_EQ(chart->GetSessionCount(), 1);
  EXPECT_GE(extension, 0) << "the session is cut at noon (plus the closing extension)";
  EXPECT_LT(extension, 1800);
  // A deal in the minute before the shown end leaves it; one at the shown end shows the session to its real end
  // (12:30) and the extension.
  const int shownEnd = static_cast<int>(chart->GetSessionEnds()[0]);
  AddDeals({{shownEnd - 60, 1550, 10, 2, 1, 1, 10, 0}});
  Notify(module);
  EXPECT_EQ(static_cast<int>(chart->GetSessionEnds()[0]), shownEnd);
  AddDeals({{shownEnd + 5, 1560, 10, 3, 1, 1, 10, 0}});
  Notify(module);
  EXPECT_EQ(static_cast<int>(chart->GetSessionEnds()[0]), 12 * 3600 + 30 * 60 + extension);
}

TEST_F(BillsRateModuleTest, TheChartDrawsItsHeaderAndLineAndADayWithoutDealsShowsNoValues) {
  auto* module = Open();
  ASSERT_NE(module, nullptr);
  auto* chart = Chart(module);
  CStockKey* key = module->GetPane().GetStockKey();
  // Without deals the information box has no minute: every value but the symbol's name is the no-value text.
  std::vector<InspectorRow> rows;
  chart->FillPriceInspectorRows(-1, key, rows, FALSE, 0, FALSE, FALSE);
  ASSERT_FALSE(rows.empty());
  for (const InspectorRow& row : rows)
    if (row.label != LoadString(kBillsRowSymbol)) { EXPECT_EQ(row.value, LoadString(kBillsNoValue)) << row.label; }
  CRect client, header;
  chart->GetClientRect(&client);
  ASSERT_TRUE(chart->CalcHeaderRect(nullptr, client, header));
  auto inkedRows = [&](const WindowPicture& picture, int top, int bottom) {
    const COLORREF ground = picture.At(client.right - 2, top);
    int inked = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < client.Width(); x += 2)
        if (picture.At(x, y) != ground) {
          ++inked;
          break;
        }
    return inked;
  };
  chart->UpdateWindow();
  WindowPicture empty(chart);
  ASSERT_TRUE(empty.ok);
  EXPECT_GT(inkedRows(empty, header.top, header.bottom), 4) << "the title and date lines are written";
  // With a rising morning the line is drawn in the chart below the header.
  std::vector<Deal> deals;
  for (int m = 0; m < 90; ++m) deals.push_back({k0930 + m * 60, 1300 + m * 4, 10 + m, m + 1, 1, 1, 10, 0});
  AddDeals(deals);
  Notify(module);
  ASSERT_EQ(chart->GetTickCount(key, kTickFreqTrade), 90);
  rows.clear();
  chart->FillPriceInspectorRows(89, key, rows, FALSE, 0, FALSE, FALSE);
  // The last minute's rows: its time, its average as a rate, its ratio to the middle of the range (1300 to 1656),
  // its volume and the day's; no trade rows.
  auto valueOf = [&rows](UINT label) {
    for (const InspectorRow& row : rows)
      if (row.label == LoadString(label)) return row.value;
    return std::string("(none)");
  };
  EXPECT_EQ(valueOf(kBillsRowTime), "10:59");
  EXPECT_EQ(valueOf(39001), "16.5600");
  EXPECT_EQ(valueOf(kBillsRowRatio), StrFormat("%.2f%%", (1656 - 1478) * 100.0 / 1478));
  EXPECT_EQ(valueOf(kBillsRowTickVolume), "(none)");
  EXPECT_EQ(valueOf(kBillsRowMinuteTime), "(none)");
  EXPECT_NE(valueOf(kBillsRowVolume).find(std::to_string(90 * 10 + 89 * 90 / 2)), std::string::npos)
      << valueOf(kBillsRowVolume);
  // The minute's volume, unsigned, before the day's.
  EXPECT_EQ(valueOf(kBillsRowMinuteVolume).rfind("99", 0), 0u) << valueOf(kBillsRowMinuteVolume);
  auto rowIndex = [&rows](UINT label) {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].label == LoadString(label)) return static_cast<int>(i);
    return -1;
  };
  EXPECT_EQ(rowIndex(kBillsRowMinuteVolume) + 1, rowIndex(kBillsRowVolume));
  chart->UpdateWindow();
  WindowPicture drawn(chart);
  ASSERT_TRUE(drawn.ok);
  TickChartLayout layout;
  ASSERT_TRUE(chart->CalcInsetLayout(nullptr, layout));
  int differing = 0;
  for (int y = layout.price.top; y < layout.price.bottom; ++y)
    for (int x = layout.price.left; x < layout.price.right; x += 3)
      if (drawn.At(x, y) != empty.At(x, y)) ++differing;
  EXPECT_GT(differing, 30) << "the minute line stands in the price area";
}

TEST_F(BillsRateModuleTest, PrintingScalesTheModuleAndDrawsTheChartWithItsHeader) {
  AddDeals({{k0930, 1500, 10, 1, 1, 1, 10, 0}, {k0931, 1520, 10, 2, 1, 1, 10, 0}});
  auto* module = Open();
  ASSERT_NE(module, nullptr);
  Notify(module);
  struct Case {
    int width, height;
    bool scaled;
  };
  for (const Case& c : {Case{200, 150, false}, Case{2600, 2200, true}}) {
    SCOPED_TRACE(c.width);
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    CDC dc;
    CBitmap page;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    ASSERT_TRUE(page.CreateCompatibleBitmap(&screen, c.width, c.height));
    CBitmap* old = dc.SelectObject(&page);
    dc.FillSolidRect(CRect(0, 0, c.width, c.height), RGB(255, 255, 255));
    module->PrintView(&dc, 1, 0, nullptr);
    EXPECT_EQ(module->GetPane().GetLastPrintFactor() > 1, c.scaled) << module->GetPane().GetLastPrintFactor();
    if (c.scaled) {
      // The module's top (the header's ground) lands below the top margin, scaled: the page is no longer blank.
      int printed = 0;
      for (int y = 200; y < c.height; y += 7)
        for (int x = 0; x < c.width; x += 7)
          if (dc.GetPixel(x, y) != RGB(255, 255, 255)) ++printed;
      EXPECT_GT(printed, 1000);
      EXPECT_EQ(dc.GetPixel(c.width / 2, 100), RGB(255, 255, 255)) << "nothing above the top margin";
    }
    dc.SelectObject(old);
  }
}

}  // namespace billsratemoduletest
