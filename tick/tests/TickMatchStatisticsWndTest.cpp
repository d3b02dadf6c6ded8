// The statistics of an index's markets in a tick pane (offscreen): the values the bid/ask detail table reads from a
// market's records, with and without the orders at the limits, market 1's fallback and market 4's sections; the
// match statistics window's cells, its scaled counts and what it draws for an index and for a stock.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickMatchStatisticsWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr const char* kStatisticsIndex = "TSE.TW";

// A statistics record of the given fields.
void AddRecord(const std::string& id, int frequency, const std::vector<std::pair<int, int>>& fields) {
  QuoteFields tick;
  for (const auto& [field, value] : fields) tick[field].number = value;
  CQuoteStore::AddTick(id, frequency, tick);
}

class TickMarketStatsTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kStatisticsIndex, "TSE", kStatisticsIndex), CStockAttr(kStatisticsIndex, 1, kBATableIndexType));
  }
  // The window of the class on the index, the mode data's market and limit-order choice set first.
  template <class Wnd>
  Wnd* HostOn(const std::string& id, int market = 1, int noUpDown = 0) {
    // One page while the symbol stays: a row changes only the settings.
    Wnd* wnd = page != nullptr ? dynamic_cast<Wnd*>(Hosted()) : nullptr;
    if (wnd == nullptr || Pane()->GetStockKey() == nullptr || Pane()->GetStockKey()->GetSymbolID() != id) {
      OpenWith(RUNTIME_CLASS(Wnd), id);
      wnd = dynamic_cast<Wnd*>(Hosted());
    }
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    Pane()->GetTickModeData()->SetBAMarket(market);
    Pane()->GetTickModeData()->SetNoUpDown(noUpDown);
    wnd->MoveWindow(CRect(0, 0, 520, 300));
    wnd->OnSymbolChanged();
    return wnd;
  }
  // A whole market's first and newest records: 40-43, 97, 98 and the limit orders 351-354.
  static void AddMarketRecords(int frequency) {
    AddRecord(kStatisticsIndex, frequency, {{40, 100}, {41, 10}, {42, 50}, {43, 5}, {97, 20}, {98, 4}});
    AddRecord(kStatisticsIndex, frequency,
              {{40, 9000}, {41, 300}, {42, 4000}, {43, 200}, {97, 123456}, {98, 50000},
               {351, 1000}, {352, 100}, {353, 500}, {354, 50}});
  }
};

TEST_F(TickMarketStatsTest, AMarketsValuesFromItsRecordsWithAndWithoutTheLimitOrders) {
  AddMarketRecords(kBATableFreqMarket1);
  AddRecord(kStatisticsIndex, kBATableFreqMarket2, {{40, 7}, {42, 3}});
  const struct {
    int market;
    int noUpDown;
    int code;
    BOOL first;
    int value;
    const char* text;
  } rows[] = {
      {1, 0, 40, FALSE, 9000, nullptr},
      {1, 0, 43, FALSE, 200, nullptr},
      {1, 0, 98, FALSE, 50000, "5"},  // counts show whole
      {1, 0, 115, FALSE, 5000, nullptr},
      {1, 0, 116, FALSE, 100, nullptr},
      {1, 0, 117, FALSE, 3000, "30.00"},  // 9000 over 300 orders, in hundredths
      {1, 0, 118, FALSE, 2000, "20.00"},
      {1, 0, 119, FALSE, 247, "2.47"},
      {1, 0, 120, FALSE, 1000, "10.00"},
      {1, 0, 99, FALSE, kMissingInt, "--"},
      {1, 0, 40, TRUE, 100, nullptr},
      {1, 0, 115, TRUE, 50, nullptr},
      // Without the orders at the limits: 40 to 43 less 351 to 354, 97 and 98 as they are.
      {1, 1, 40, FALSE, 8000, nullptr},
      {1, 1, 115, FALSE, (9000 - 1000) - (4000 - 500), nullptr},
      {1, 1, 97, FALSE, 123456, nullptr},
      {1, 1, 117, FALSE, 4000, "40.00"},
      // The first record has no limit fields: its reduced values are missing.
      {1, 1, 40, TRUE, kMissingInt, "--"},
      {1, 1, 115, TRUE, kMissingInt, "--"},
      // Market 2's record lacks the counts: the averages and the count difference are missing.
      {2, 0, 115, FALSE, 4, nullptr},
      {2, 0, 116, FALSE, kMissingInt, "--"},
      {2, 0, 117, FALSE, kMissingInt, "--"},
      // Market 3 has no record at all.
      {3, 0, 40, FALSE, kMissingInt, "--"},
  };
  for (const auto& row : rows) {
    CTickBATableWnd* table = HostOn<CTickBATableWnd>(kStatisticsIndex, row.market, row.noUpDown);
    ASSERT_NE(table, nullptr);
    std::string text;
    EXPECT_EQ(table->GetStatValue(row.code, text, row.first), row.value)
        << "market " << row.market << " code " << row.code << " noUpDown " << row.noUpDown;
    if (row.text != nullptr) { EXPECT_EQ(text, row.text) << row.code; }
    if (row.value != kMissingInt) { EXPECT_NE(text, "--") << row.code; }
  }
}

TEST_F(TickMarketStatsTest, MarketOneFallsBackToTheOrderTotalsAndMarketFourAddsItsParts) {
  AddRecord(kStatisticsIndex, kBATableFreqMarket1Fallback, {{40, 70}, {42, 30}, {97, 9}});
  AddRecord(kStatisticsIndex, kBATableFreqMarket4Part2, {{97, 1000}, {98, 40}});
  AddRecord(kStatisticsIndex, kBATableFreqMarket4Part3, {{97, 500}});
  CTickBATableWnd* table = HostOn<CTickBATableWnd>(kStatisticsIndex);
  ASSERT_NE(table, nullptr);
  std::string text;
  EXPECT_EQ(table->GetStatValue(115, text, FALSE), 40) << "market 1 without series 33 reads series 2";
  const struct {
    int code;
    int section;
    int value;
  } rows[] = {{97, 1, 1500}, {97, 2, 1000}, {97, 3, 500}, {98, 2, 40}, {98, 3, kMissingInt}, {98, 1, kMissingInt},
              {97, 4, kMissingInt}};
  for (const auto& row : rows)
    EXPECT_EQ(table->GetMarket4StatValue(row.code, text, row.section), row.value)
        << row.code << " section " << row.section;
  // Once series 33 has a record, market 1 reads it.
  AddRecord(kStatisticsIndex, kBATableFreqMarket1, {{40, 5}, {42, 1}});
  table->OnSymbolChanged();
  EXPECT_EQ(table->GetStatValue(115, text, FALSE), 4);
}

TEST_F(TickMarketStatsTest, ScaledCountsShowWholeFromOneHundredThousandUnitsThenTwoThenFourDecimals) {
  const struct {
    int value;
    const char* text;
  } rows[] = {{123456, "12"}, {100000, "10"}, {99999, "10.00"}, {5000, "0.50"},
              {1000, "0.10"}, {999, "0.0999"}, {500, "0.0500"}, {0, "0.0000"}};
  for (const auto& row : rows) EXPECT_EQ(CTickBATableWnd::FormatScaledCount(row.value), row.text) << row.value;
}

TEST_F(TickMarketStatsTest, TheMatchStatisticsCellsOfEveryMarket) {
  AddMarketRecords(kBATableFreqMarket1);
  AddRecord(kStatisticsIndex, kBATableFreqMarket2, {{97, 5000}, {98, 20000}});
  AddRecord(kStatisticsIndex, kBATableFreqMarket3, {{97, 500}, {98, 10000}});
  AddRecord(kStatisticsIndex, kBATableFreqMarket4Part2, {{97, 300}, {98, 10000}});
  AddRecord(kStatisticsIndex, kBATableFreqMarket4Part3, {{97, 200}, {98, 20000}});
  CQuoteStore::SetField(kStatisticsIndex, kMatchFieldMarket1, 0);
  CQuoteStore::SetField(kStatisticsIndex, kMatchFieldPart2, 30000);
  auto* stats = HostOn<CTickMatchStatisticsWnd>(kStatisticsIndex, 3, 1);
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->GetVariant(), kBATableVariantMatch);
  EXPECT_FALSE(stats->IsLimitOrdersLeftOut()) << "the match statistics read every market whole";
  EXPECT_EQ(CTickPaneWnd::GetKindClassName(kTickKindMatchStatistics), std::string("CTickMatchStatisticsWnd"));
  const struct {
    int column;
    int row;
    const char* text;
  } rows[] = {
      {2, 1, "12"},     {2, 2, "0.50"},   {2, 3, "0.0500"}, {2, 4, "0.0500"}, {2, 5, "0.0300"}, {2, 6, "0.0200"},
      {1, 1, "0"},      {1, 3, "--"},     {1, 4, "--"},     {1, 6, "--"},     {0, 1, "--"},     {2, 0, "--"},
  };
  for (const auto& row : rows)
    EXPECT_EQ(stats->GetStatisticText(row.column, row.row), row.text) << row.column << "," << row.row;
  // Column 3 shows the trade counts whole.
  EXPECT_EQ(stats->GetStatisticText(3, 1), "5");
  EXPECT_EQ(stats->GetStatisticText(3, 2), "2");
  EXPECT_EQ(stats->GetStatisticText(3, 4), "3");
  EXPECT_NE(stats->GetStatisticText(1, 5), "--");
  // Row 4 of column 1 is the two parts' sum once both are there, formatted as the first part.
  CQuoteStore::SetField(kStatisticsIndex, kMatchFieldPart3, 10000);
  Pane()->GetStockKey()->UpdateQuote();
  EXPECT_NE(stats->GetStatisticText(1, 4), "--");
  EXPECT_NE(stats->GetStatisticText(1, 4), stats->GetStatisticText(1, 5));
}

TEST_F(TickMarketStatsTest, AnIndexShowsTheTableAStockTheCaptionButItsPrintoutTheTable) {
  AddMarketRecords(kBATableFreqMarket1);
  auto* stats = HostOn<CTickMatchStatisticsWnd>(kStatisticsIndex);
  ASSERT_NE(stats, nullptr);
  EXPECT_TRUE(stats->IsAvailable());
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  stats->DrawBackground(&dc, 1);
  EXPECT_EQ(stats->GetRowsDrawn(), kMatchRows);
  EXPECT_TRUE(RenderToPng(stats, testing::TempDir() + "match-statistics.png"));
  // A low window draws only the rows that fit.
  stats->MoveWindow(CRect(0, 0, 520, 40));
  stats->DrawBackground(&dc, 1);
  EXPECT_GT(stats->GetRowsDrawn(), 0);
  EXPECT_LT(stats->GetRowsDrawn(), kMatchRows);

  auto* onStock = HostOn<CTickMatchStatisticsWnd>(kHostListed);
  ASSERT_NE(onStock, nullptr);
  EXPECT_TRUE(onStock->IsAvailable());
  onStock->DrawBackground(&dc, 1);
  EXPECT_EQ(onStock->GetRowsDrawn(), kMatchRows) << "a printout draws the table";
  EXPECT_TRUE(RenderToPng(onStock, testing::TempDir() + "match-statistics-stock.png"));
  EXPECT_EQ(onStock->GetRowsDrawn(), 0) << "the screen shows the caption";
}


// The detail table of an index: the market buttons and the limit-order choice write the pane's settings, the
// controls stand above the market's title band, and the statistics show as many rows as the market has.
TEST_F(TickMarketStatsTest, AnIndexsDetailTableFollowsItsMarketButtonsAndTheLimitOrderChoice) {
  AddMarketRecords(kBATableFreqMarket1);
  AddRecord(kStatisticsIndex, kBATableFreqMarket3, {{40, 10}, {41, 30000}, {42, 10}, {43, 10000}, {97, 5}, {98, 1}});
  AddRecord(kStatisticsIndex, kBATableFreqMarket4Part2, {{40, 300000}, {42, 200000}, {97, 1000}, {98, 40}});
  AddRecord(kStatisticsIndex, kBATableFreqMarket4Part3, {{40, 100000}, {42, 400000}, {97, 500}, {98, 10}});
  CTickBATableWnd* table = HostOn<CTickBATableWnd>(kStatisticsIndex, 2, 0);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->IsAvailable());
  CTickModeData* data = Pane()->GetTickModeData();
  EXPECT_EQ(table->GetMarket(), 2);
  for (int m = 1; m <= 4; ++m) {
    ASSERT_NE(table->GetMarketButton(m), nullptr);
    EXPECT_TRUE(table->GetMarketButton(m)->IsWindowVisible()) << m;
    EXPECT_EQ(table->GetMarketButton(m)->GetState(), m == 2 ? 1 : 0) << m;
  }
  EXPECT_EQ(table->GetLimitChoice(1)->GetCheck(), static_cast<UINT>(BST_CHECKED)) << "orders at the limits kept in";
  // The band lies below the controls, across the table.
  CRect button, self;
  table->GetMarketButton(1)->GetWindowRect(&button);
  table->GetWindowRect(&self);
  button.OffsetRect(-self.left, -self.top);
  EXPECT_GT(table->GetTitleBand().top, button.bottom);
  EXPECT_GT(table->GetTitleBand().Width(), 500);

  // A click on market 4's button selects it, writes it and leaves the others up.
  table->GetMarketButton(4)->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  table->GetMarketButton(4)->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  EXPECT_EQ(table->GetMarket(), 4);
  EXPECT_EQ(data->GetBAMarket(), 4);
  for (int m = 1; m <= 4; ++m) EXPECT_EQ(table->GetMarketButton(m)->GetState(), m == 4 ? 1 : 0) << m;
  // The same button again keeps it selected.
  table->OnMarketButton(4);
  EXPECT_EQ(table->GetMarketButton(4)->GetState(), 1);

  // The choice: leaving the limit orders out writes NoUpDown and reads the records reduced.
  table->GetLimitChoice(0)->Click();
  EXPECT_EQ(data->GetNoUpDown(), 1);
  EXPECT_TRUE(table->IsLimitOrdersLeftOut());
  EXPECT_EQ(table->GetLimitChoice(1)->GetCheck(), static_cast<UINT>(BST_UNCHECKED));
  table->GetLimitChoice(1)->Click();
  EXPECT_EQ(data->GetNoUpDown(), 0);

  // Rows by market: ten (newest and first record), five for market 3, fifteen for market 4's sections.
  table->MoveWindow(CRect(0, 0, 520, 600));
  const struct {
    int market;
    int rows;
  } markets[] = {{1, 10}, {3, 5}, {4, 15}};
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  for (const auto& row : markets) {
    table->OnMarketButton(row.market);
    table->DrawBackground(&dc, 1);
    EXPECT_EQ(table->GetStatRowsDrawn(), row.rows) << row.market;
  }
  table->OnPaneRefresh();
  EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "ba-table-index.png"));

  // Cells: a difference has its sign and colour, 0 shows "0" in the plain colour.
  const struct {
    int market;
    int code;
    int section;
    const char* text;
    int colour;
  } cells[] = {
      {3, 115, 0, "0", kTSColorPlain},          {3, 116, 0, "+2", kTickValueUpColor},
      {4, 115, 2, "+10.00", kTickValueUpColor}, {4, 115, 3, "-30.00", kTickValueDownColor},
      {4, 115, 1, "-20.00", kTickValueDownColor},  {1, 40, 0, nullptr, kTickValueUpColor},
      {1, 42, 0, nullptr, kTickValueDownColor}, {2, 40, 0, "--", kTickValueEvenColor},
  };
  for (const auto& cell : cells) {
    table->OnMarketButton(cell.market);
    int colour = 0;
    const std::string text = table->GetStatCellText(cell.code, FALSE, cell.section, colour);
    if (cell.text != nullptr) { EXPECT_EQ(text, cell.text) << cell.market << "/" << cell.code; }
    EXPECT_EQ(colour, cell.colour) << cell.market << "/" << cell.code;
  }
}

}  // namespace
