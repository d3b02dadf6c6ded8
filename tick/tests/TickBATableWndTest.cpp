// The bid/ask detail table in a tick pane (offscreen): a stock's book from its series-3 levels, who may see the
// table, the value and label cells, the gap rule, the wide and narrow layouts, the scrolled book and the
// no-detail caption, and pictures a person can look at.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DlgControls.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ScrollInfo.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Screenshot.h"
#include "tick/TickBATableWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

class TickBATableTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CQuoteStore::SetField(kHostListed, kFieldReference, 58000, "580.00");
    CQuoteStore::SetField(kHostListed, kFieldLimitUp, 63800, "638.00");
    CQuoteStore::SetField(kHostListed, kFieldLimitDown, 52200, "522.00");
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1);
  }
  void Host(const std::string& symbol, int width = 520, int height = 400) {
    OpenWith(RUNTIME_CLASS(CTickBATableWnd), symbol);
    table = dynamic_cast<CTickBATableWnd*>(Hosted());
    ASSERT_NE(table, nullptr);
    table->MoveWindow(CRect(0, 0, width, height));
  }
  // One level of the book: price, volume, side character.
  static void AddLevel(const std::string& id, int price, int volume, int side) {
    QuoteFields tick;
    tick[kBATableFieldPrice].number = price;
    tick[kBATableFieldVolume].number = volume;
    tick[kBATableFieldSide].number = side;
    tick[kBATableFieldSide].text = std::string(1, static_cast<char>(side));
    tick[kBATableFieldSide].hasText = true;
    CQuoteStore::AddTick(id, kBATableFreqBook, tick);
  }
  // A price field with the text the feed gives it (two decimals).
  static void SetPrice(const std::string& id, int field, int price) {
    CQuoteStore::SetField(id, field, price, price == 0 ? "" : StrFormat("%d.%02d", price / 100, price % 100));
  }
  // A book of n levels a side around 580.00 and the best five of the quote from it.
  static void AddBook(const std::string& id, int levels) {
    for (int k = 0; k < levels; ++k) AddLevel(id, 57950 - 50 * k, 10 + k, '0');
    for (int k = 0; k < levels; ++k) AddLevel(id, 58000 + 50 * k, 20 + k, '1');
    for (int k = 0; k < kBoardLevels && k < levels; ++k) {
      SetPrice(id, kFieldBookBidPrice + k, 57950 - 50 * k);
      CQuoteStore::SetField(id, kFieldBookBidVolume + k, 10 + k, std::to_string(10 + k));
      SetPrice(id, kFieldBookAskPrice + k, 58000 + 50 * k);
      CQuoteStore::SetField(id, kFieldBookAskVolume + k, 20 + k, std::to_string(20 + k));
    }
  }
  // The pane's symbol changed; the pane may make its children again.
  void Switch(const std::string& id) {
    ASSERT_TRUE(Pane()->SetSymbol(id, TRUE, FALSE)) << id;
    table = dynamic_cast<CTickBATableWnd*>(Hosted());
    ASSERT_NE(table, nullptr);
  }
  void Paint() {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    table->DrawBackground(&dc, 1);
  }
  CTickBATableWnd* table = nullptr;
};

TEST_F(TickBATableTest, TheBookTakesTheLevelsOfItsTwoSidesSortedWithTheirSums) {
  AddLevel(kHostListed, 57900, 5, '0');
  AddLevel(kHostListed, 58000, 7, '1');
  AddLevel(kHostListed, 57950, 3, '0');
  AddLevel(kHostListed, 58100, 9, '2');  // neither side: left out
  AddLevel(kHostListed, kMissingInt, 4, '0');
  AddLevel(kHostListed, 58050, 2, '1');
  Host(kHostListed);
  ASSERT_TRUE(table->BuildBookLevels());
  const auto prices = [](const CTickDataArray& book) {
    std::vector<int> out;
    for (int i = 0; i <= book.GetLastIndex(); ++i) out.push_back(book[static_cast<size_t>(i)].GetPrice());
    return out;
  };
  EXPECT_EQ(prices(table->GetBidBook()), (std::vector<int>{57900, 57950}));
  EXPECT_EQ(prices(table->GetAskBook()), (std::vector<int>{58000, 58050}));
  EXPECT_EQ(table->GetBidSum(), 8);
  EXPECT_EQ(table->GetAskSum(), 9);
  // The pane's kind 7.
  EXPECT_EQ(CTickPaneWnd::GetKindClassName(kTickKindBATable), std::string("CTickBATableWnd"));
}

TEST_F(TickBATableTest, WhoMayHaveTheTable) {
  const struct {
    const char* id;
    int type;
    const char* attr8;  // extended attribute 8, null for none
    bool available;
  } rows[] = {
      {"BA1.TW", 5, nullptr, true},
      {"BA2.TW", 5, "V1=0", false},
      {"BA3.TW", 5, "V1=1", false},
      {"BA4.TW", 5, "V1=3", true},
      // An index and a future have their statistics, an emerging stock its brokers, a Hong Kong security
      // without a queue its best N unless its attribute shows one level or none.
      {"BA6.TW", 2, nullptr, true},
      {"BA8.TW", 6, nullptr, true},
      {"BA9.TW", 12, nullptr, true},
      {"BA7.TW", 16, nullptr, true},
      {"BB7.TW", 16, "V1=1", false},
      // A stock needs an active trade service whose accounts trade overseas; the tests have none.
      {"BA5.TW", 1, nullptr, false},
  };
  Host(kHostListed);
  for (const auto& row : rows) {
    AddPageSymbol(row.id, 1, row.type);
    if (row.attr8 != nullptr) CQuoteStore::SetExtendAttr(row.id, kTickExtAttrLevels, row.attr8);
    ASSERT_TRUE(Pane()->SetSymbol(row.id, TRUE, FALSE)) << row.id;
    EXPECT_EQ(table->IsAvailable() != FALSE, row.available) << row.id;
  }
}

TEST_F(TickBATableTest, ValueCellsAndTheirShortening) {
  AddBook(kHostListed, 8);
  SetPrice(kHostListed, kFieldBookBidPrice, 63800);  // the limit up
  SetPrice(kHostListed, kFieldBookAskPrice + 1, 0);
  Host(kHostListed);
  ASSERT_TRUE(table->BuildBookLevels());
  const struct {
    int code;
    BOOL sums;
    const char* text;
    int textColor;
    int backColor;
  } rows[] = {
      {kFieldBookBidPrice, FALSE, "638.00", kTickLimitUpTextColor, kTickLimitUpBackColor},
      {kFieldBookBidPrice + 1, FALSE, "579.00", kTickValueDownColor, kTSColorBack},
      {kFieldBookBidVolume + 2, FALSE, "12", kTickValueEvenColor, kTSColorBack},
      {kFieldBookAskPrice, FALSE, "580.00", kTickValueEvenColor, kTSColorBack},
      {kFieldBookAskPrice + 1, FALSE, "--", kTickValueEvenColor, kTSColorBack},
      {kBoardFieldBidTotal, TRUE, "(108)", kTickValueEvenColor, kTSColorBack},
  };
  for (const auto& row : rows) {
    int textColor = 0, backColor = 0;
    EXPECT_EQ(table->GetValueText(row.code, row.sums, textColor, backColor), row.text) << row.code;
    EXPECT_EQ(textColor, row.textColor) << row.code;
    EXPECT_EQ(backColor, row.backColor) << row.code;
  }
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const struct {
    const char* text;
    int width;
    BOOL value;
    const char* shown;
  } fits[] = {{"12345", 500, TRUE, "12345"}, {"(123456)", 2, TRUE, "..."}, {"123456", 2, TRUE, "..."},
              {"", 0, TRUE, ""}};
  for (const auto& row : fits) {
    std::string text = row.text;
    CTickBATableWnd::ShortenCellText(&dc, text, row.width, row.value);
    EXPECT_EQ(text, row.shown) << row.text << " in " << row.width;
  }
  std::string bracket = "(123456789)";
  CTickBATableWnd::ShortenCellText(&dc, bracket, dc.GetTextExtent("(...").cx, TRUE);
  EXPECT_EQ(bracket, "(...");
}

TEST_F(TickBATableTest, TheBookListsTheHighestBidAndTheLowestAskFirstAndScrolls) {
  AddBook(kHostListed, 40);
  Host(kHostListed, 520, 300);
  table->OnSymbolChanged();
  ASSERT_TRUE(table->IsScrollInUse()) << "forty levels do not fit";
  SCROLLINFO info;
  table->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nMax, 39);
  EXPECT_EQ(info.nPos, 0);
  Paint();
  EXPECT_TRUE(table->WasWide());
  EXPECT_EQ(table->GetFirstBookRow(), 0);
  EXPECT_EQ(table->GetBookRowsDrawn(), static_cast<int>(info.nPage));
  // Page down moves a whole page; the end clamps at max - page + 1.
  table->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  table->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nPos, static_cast<int>(info.nPage));
  for (int i = 0; i < 20; ++i) table->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  table->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nPos, info.nMax - static_cast<int>(info.nPage) + 1);
  Paint();
  EXPECT_EQ(table->GetFirstBookRow(), info.nPos);
  EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "ba-table-stock.png"));
  // A narrow window draws the four columns without bars.
  table->MoveWindow(CRect(0, 0, 180, 300));
  Paint();
  EXPECT_FALSE(table->WasWide());
  // With every level in view the bar goes and no position applies.
  CQuoteStore::ClearTicks(kHostListed, kBATableFreqBook);
  AddBook(kHostListed, 3);
  table->MoveWindow(CRect(0, 0, 520, 400));
  table->OnSymbolChanged();
  EXPECT_FALSE(table->IsScrollInUse());
  Paint();
  EXPECT_EQ(table->GetBookRowsDrawn(), 3);
}

TEST_F(TickBATableTest, TheGapRuleSharesTheWidth) {
  AddBook(kHostListed, 5);
  Host(kHostListed);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  table->MeasureColumns(&dc, TRUE);
  int w[4];
  int sum = 0, largest = 0;
  for (int c = 0; c < 4; ++c) {
    w[c] = table->GetColumnWidth(c);
    ASSERT_GT(w[c], 0) << c;
    sum += w[c];
    largest = std::max(largest, w[c]);
  }
  const struct {
    int width;
    int uniform;
    int gap;
  } rows[] = {
      {4 * largest + 3 * 31, largest, 30},        // room for four of the widest: uniform columns
      // Too narrow for four of the widest: the natural widths, what is left shared.
      {4 * largest - 1, 0, std::max((4 * largest - 1 - sum) / 3 - 1, 0)},
      {w[0] + w[1] + 1, 0, 1},                    // only the first columns fit
      {w[0] - 1, 0, 0},                           // not even the first
  };
  for (const auto& row : rows) {
    int gap = -1;
    EXPECT_EQ(table->GetColumnGap(0, row.width, gap), row.uniform) << row.width;
    EXPECT_EQ(gap, row.gap) << row.width;
  }
}

TEST_F(TickBATableTest, AContractShowsItsOrderStatisticsInFiveOrFourColumns) {
  for (const char* id : {"TXF00.TF", "CON11.TF"}) {
    AddPageSymbol(id, 2, std::string(id) == "TXF00.TF" ? 6 : 11);
    const struct {
      int field;
      int value;
      const char* text;
    } fields[] = {{40, 120, "120"}, {41, 30, "30"},    {42, 100, "100"},  {43, 25, "25"},   {98, 40, "40"},
                  {115, 20, "20"},  {116, 5, "5"},     {117, 400, "4.00"}, {118, 400, "4.00"}, {120, 0, "0"},
                  {122, 7, "7"},    {123, 9, "9"},     {311, -2, "-2"},    {52, 3456, "3456"}, {97, 50, "50"}};
    for (const auto& f : fields) CQuoteStore::SetField(id, f.field, f.value, f.text);
    // The day's first order totals: 6 lots in 2 bids, 4 in 1 ask.
    QuoteFields record;
    for (const auto& [field, value] : {std::pair{40, 6}, {41, 2}, {42, 4}, {43, 1}}) record[field].number = value;
    CQuoteStore::AddTick(id, kBATableFreqMarket1Fallback, record);
  }
  Host("TXF00.TF", 520, 400);
  EXPECT_TRUE(table->IsAvailable());
  table->OnSymbolChanged();
  const struct {
    const char* id;
    int code;
    BOOL first;
    const char* text;
    int color;
  } cells[] = {
      {"TXF00.TF", 40, FALSE, "120", kTickValueUpColor},
      {"TXF00.TF", 115, FALSE, "+20", kTickValueUpColor},
      {"TXF00.TF", 120, FALSE, "0", kTSColorPlain},
      {"TXF00.TF", 311, FALSE, "-2", kTickValueDownColor},
      // The five-column form: 97 is the day's volume, 98 and 119 stay empty.
      {"TXF00.TF", 97, FALSE, "3456", kTickValueEvenColor},
      {"TXF00.TF", 98, FALSE, "", kTickValueEvenColor},
      {"TXF00.TF", 119, TRUE, "", kTickValueEvenColor},
      // The day's first record: its fields and the codes worked out from them; no first trade yet reads 0.
      {"TXF00.TF", 40, TRUE, "6", kTickValueUpColor},
      {"TXF00.TF", 115, TRUE, "+2", kTickValueUpColor},
      {"TXF00.TF", 117, TRUE, "3.00", kTickValueUpColor},
      {"TXF00.TF", 120, TRUE, "-1.00", kTickValueDownColor},
      {"TXF00.TF", 97, TRUE, "0", kTickValueEvenColor},
      // The four-column form: 97 and 98 are the quote's, the derived orders are not shown.
      {"CON11.TF", 97, FALSE, "50", kTickValueEvenColor},
      {"CON11.TF", 98, FALSE, "40", kTickValueEvenColor},
      {"CON11.TF", 122, FALSE, "", kTickValueEvenColor},
  };
  for (const auto& c : cells) {
    if (table->GetStockKey()->GetSymbolID() != c.id) {
      // The five-column form whole before the pane leaves the future (the store keeps a series only while a
      // key holds it, and these are the test's own).
      table->MoveWindow(CRect(0, 0, 520, 400));
      Paint();
      EXPECT_EQ(table->GetStatRowsDrawn(), 10);
      EXPECT_GT(table->GetColumnWidth(4), 0) << "the derived orders' column";
      EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "ba-table-futures.png"));
      Switch(c.id);
    }
    int colour = -1;
    EXPECT_EQ(table->GetContractCellText(c.code, c.first, colour), c.text) << c.id << " " << c.code;
    EXPECT_EQ(colour, c.color) << c.id << " " << c.code;
  }
  Paint();
  EXPECT_EQ(table->GetColumnWidth(4), 0);
}

// Stocks with quoting brokers: an emerging stock (type 12) and a strategic-board stock (type 27), their brokers'
// information tables and their information ticks (series 9).
class TickBABrokersTest : public TickBATableTest {
 protected:
  void SetUp() override {
    TickBATableTest::SetUp();
    CStockKey::SetInfoArray(kBATableInfoEmerging, {{"9200", "凱基證券", "台北總公司", "02-2181-8888"},
                                                   {"9800", "元大證券", "敦南分公司", "02-2718-5886"}});
    CStockKey::SetInfoArray(kBATableInfoBoard, {{"9200", "凱基證券股份有限公司"}});
    for (const auto& [id, type] : {std::pair{"6547.TW", kBATableEmergingType}, {"7599.TW", kBATableBoardType},
                                   {"6999.TW", kBATableEmergingType}}) {
      AddPageSymbol(id, 1, type);
      CQuoteStore::SetField(id, kFieldReference, 4530, "45.30");
      CQuoteStore::SetField(id, kFieldLimitUp, 4980, "49.80");
      CQuoteStore::SetField(id, kFieldLimitDown, 4080, "40.80");
    }
    CQuoteStore::SetField("6547.TW", kBATableFieldUnitShares, 1000, "1000");
    CQuoteStore::SetField("6999.TW", kBATableFieldUnitShares, 0, "0");
  }
  void TearDown() override {
    CStockKey::SetInfoArray(kBATableInfoEmerging, {});
    CStockKey::SetInfoArray(kBATableInfoBoard, {});
    TickBATableTest::TearDown();
  }
  static void AddQuote(const std::string& id, int broker, int units, int odd, int price, int side) {
    QuoteFields tick;
    tick[kInfoTickFieldBroker].number = broker;
    tick[kInfoTickFieldAmount].number = units;
    tick[kBATableFieldOddShares].number = odd;
    tick[kBATableFieldPrice].number = price;
    tick[kBATableFieldSide].number = side;
    CQuoteStore::AddTick(id, kBATableFreqBrokerQuotes, tick);
  }
};

TEST_F(TickBABrokersTest, AnEmergingStocksBrokersQuoteSideBySideWithTheirInformation) {
  AddQuote("6547.TW", 9200, 5, 500, 4520, '0');
  AddQuote("6547.TW", 9800, 2, 0, 4510, '0');
  AddQuote("6547.TW", 9800, 1, 0, 4540, '1');
  const struct {
    int field;
    int value;
  } quote[] = {{kFieldBookBidPrice, 4520}, {kFieldBookBidVolume, 3}, {kBATableFieldBestBidOdd, 250},
               {kFieldBookAskPrice, 4540}, {kFieldBookAskVolume, 0}, {kBATableFieldBestAskOdd, 0},
               {kBATableFieldOuterVolume, 60}, {kBATableFieldInnerVolume, 40}, {kFieldOuterShare, 6000}};
  for (const auto& q : quote) CQuoteStore::SetField("6547.TW", q.field, q.value, std::to_string(q.value));
  Host("6547.TW", 520, 400);
  EXPECT_TRUE(table->IsAvailable());
  table->OnSymbolChanged();
  ASSERT_EQ(table->GetBrokerRowCount(0), 2);
  ASSERT_EQ(table->GetBrokerRowCount(1), 1);
  const CTickBrokerData* best = table->GetBrokerRow(0, 0);
  ASSERT_NE(best, nullptr);
  EXPECT_DOUBLE_EQ(best->GetValue(), 5.5) << "five units and 500 odd shares of 1000";
  EXPECT_EQ(best->GetName(), "凱基證券");
  EXPECT_EQ(best->GetExtra(0), "台北總公司");
  EXPECT_EQ(table->GetBrokerRow(1, 0)->GetName(), "元大證券");
  // The best quote's volumes in units with their odd shares; none shows 0.
  EXPECT_EQ(table->GetEmergingVolumeText(kFieldBookBidVolume), "3.250");
  EXPECT_EQ(table->GetEmergingVolumeText(kFieldBookAskVolume), "0");
  // The quote line's shares: the outer 60 % of field 80, the inner the rest; without figures both 0.00%.
  const struct {
    std::vector<long> figures;
    const char* inner;
    const char* outer;
  } ratios[] = {{{40, 60}, "40.00%", "60.00%"}, {{}, "0.00%", "0.00%"}, {{0, 0}, "0.00%", "0.00%"}};
  for (const auto& r : ratios) {
    std::string a, b;
    CTickChildWnd::DrawInOutRatio(nullptr, nullptr, CRect(), table->GetStockKey(), a, b, r.figures);
    EXPECT_EQ(a, r.inner);
    EXPECT_EQ(b, r.outer);
  }
  // The day's pair (outer first), and no trades in the last 15 minutes.
  EXPECT_EQ(table->GetInOutFigures(), (std::vector<long>{60, 40, 0, 0}));
  Paint();
  EXPECT_EQ(table->GetBrokerRowsDrawn(), 2);
  EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "ba-table-emerging.png"));
  // A stock without shares per unit has no volumes to show: its ticks are left out.
  AddQuote("6999.TW", 9200, 5, 500, 4520, '0');
  Switch("6999.TW");
  table->OnSymbolChanged();
  EXPECT_EQ(table->GetBrokerRowCount(0), 0);
}

TEST_F(TickBABrokersTest, AStrategicBoardStockTotalsItsSidesAndKeepsTwentyBrokersASide) {
  for (int i = 0; i < 22; ++i) AddQuote("7599.TW", 9200, 1 + i, 0, 4530 - 10 * i, '0');
  AddQuote("7599.TW", 9200, 4, 0, 4980, '1');
  Host("7599.TW", 520, 300);
  table->OnSymbolChanged();
  EXPECT_EQ(table->GetBrokerRowCount(0), kBATableBrokerRows) << "the first twenty";
  EXPECT_DOUBLE_EQ(table->GetBrokerRow(0, kBATableBrokerRows - 1)->GetValue(), 20);
  ASSERT_EQ(table->GetBrokerRowCount(1), 1);
  EXPECT_EQ(table->GetBrokerRow(1, 0)->GetKind(), kBATableInfoBoard);
  int text = 0, back = 0;
  table->GetBrokerRow(1, 0)->GetColorIndexes(table->GetStockKey(), text, back);
  EXPECT_EQ(back, kTickLimitUpBackColor) << "an ask at the limit up";
  ASSERT_TRUE(table->IsScrollInUse());
  SCROLLINFO info;
  table->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nMax, kBATableBrokerRows - 1);
  table->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  Paint();
  EXPECT_GT(table->GetBrokerRowsDrawn(), 0);
  EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "ba-table-board.png"));
}

// A Hong Kong stock whose table is its broker queue, and the broker-name table of the quote library.
class TickBAQueueTest : public TickBATableTest {
 protected:
  static constexpr const char* kQueued = "0700.HK";
  void SetUp() override {
    TickBATableTest::SetUp();
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kQueued, "0700", kQueued),
                           CStockAttr(kQueued, kTickHongKongExchange, kBATableHKType, 2));
    CQuoteStore::SetField(kQueued, kFieldReference, 41860, "418.60");
    CQuoteStore::SetField(kQueued, kFieldLimitUp, 41880, "418.80");
    CStockKey::SetInfoArray(kBrokerNameInfoKind, {{"0100", "0199", "Range One"}, {"0007", "0007", "Seven"}});
  }
  void TearDown() override {
    CStockKey::SetInfoArray(kBrokerNameInfoKind, {});
    TickBATableTest::TearDown();
  }
  // The queue in the explicit layout: levels (price, quantity, brokers) of the bids then the asks, then the
  // broker numbers in the same order.
  static void SetQueue(const std::vector<int>& entries) {
    CQuoteStore::ClearTicks(kQueued, kBrokerQueueExplicitSeries);
    for (int value : entries) {
      QuoteFields tick;
      tick[48].number = value;
      CQuoteStore::AddTick(kQueued, kBrokerQueueExplicitSeries, tick);
    }
  }
};

TEST_F(TickBAQueueTest, EachLevelTakesTheLinesOfItsLongerSideOnBothHalves) {
  // Bids 418.40 with brokers 7, 150 and 12, 418.20 with none; one ask at the limit up with broker 150.
  SetQueue({2, 1, 41840, 5, 3, 41820, 2, 0, 41880, 4, 1, 7, 150, 12, 150});
  Host(kQueued);
  ASSERT_TRUE(table->BuildBrokerQueue());
  EXPECT_EQ(table->GetQueueCounts(0), (std::vector<int>{3, 0}));
  EXPECT_EQ(table->GetQueueCounts(1), (std::vector<int>{1}));
  // Level 1 has three lines on both halves (its bids'), level 2 none: header and titles each.
  EXPECT_EQ(table->GetQueueLevelLines(), (std::vector<int>{3, 0}));
  EXPECT_EQ(table->GetQueueLineTotal(), 3 + 2 + 0 + 2);
  const struct {
    int number;
    const char* text;
    const char* name;
  } brokers[] = {{7, "0007", "Seven"}, {150, "0150", "Range One"}, {12, "0012", ""}, {100, "0100", "Range One"}};
  for (const auto& b : brokers) {
    EXPECT_EQ(CTickBATableWnd::GetQueueBrokerText(b.number), b.text);
    EXPECT_EQ(table->GetQueueBrokerName(b.number), b.name) << b.number;
  }
  // The ask level's price is the limit up: its own colours, even above the reference.
  int text = 0, back = 0;
  CTickBATableWnd::GetPriceColours(*table->GetStockKey(), 41880, text, back);
  EXPECT_EQ(text, kTickLimitUpTextColor);
  EXPECT_EQ(back, kTickLimitUpBackColor);
  // Another exchange's symbol has no queue.
  Host(kHostListed);
  EXPECT_FALSE(table->BuildBrokerQueue());
  EXPECT_TRUE(table->GetQueueLevelLines().empty());
}

TEST_F(TickBAQueueTest, TheQueueScrollsByLinesAndKeepsItsBarWhenAllFit) {
  // Ten bid levels of four brokers: sixty lines.
  std::vector<int> entries = {10, 0};
  for (int level = 0; level < 10; ++level) entries.insert(entries.end(), {41840 - 20 * level, 5, 4});
  for (int b = 0; b < 40; ++b) entries.push_back(100 + b);
  SetQueue(entries);
  Host(kQueued, 420, 300);
  EXPECT_TRUE(table->IsAvailable());
  table->OnSymbolChanged();
  ASSERT_TRUE(table->IsScrollInUse());
  SCROLLINFO info;
  table->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nMax, 59);
  Paint();
  EXPECT_EQ(table->GetFirstQueueLine(), 0);
  EXPECT_EQ(table->GetQueueLinesDrawn(), static_cast<int>(info.nPage));
  table->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  table->GetScrollBar()->GetScrollInfo(&info, SIF_ALL);
  EXPECT_EQ(info.nPos, static_cast<int>(info.nPage));
  Paint();
  EXPECT_EQ(table->GetFirstQueueLine(), info.nPos);
  EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "hk-broker-queue.png"));
  // A short queue: the bar stays, disabled, without a range.
  SetQueue({1, 1, 41840, 5, 1, 41860, 3, 1, 7, 8});
  table->OnSymbolChanged();
  EXPECT_FALSE(table->IsScrollInUse());
  EXPECT_TRUE(table->GetScrollBar()->IsWindowVisible());
  EXPECT_FALSE(table->GetScrollBar()->IsWindowEnabled());
  Paint();
  EXPECT_EQ(table->GetQueueLinesDrawn(), 3);
  // A Hong Kong security of another sub type has its best levels, which do not scroll.
  AddPageSymbol("0001.HK", kTickHongKongExchange, kBATableHKType);
  Switch("0001.HK");
  EXPECT_TRUE(table->IsAvailable());
  EXPECT_FALSE(table->GetScrollBar()->IsWindowVisible());
}

// What the index table repaints: a new pair of limit prices repaints it, the same pair and the market already
// shown do not, another market does.
TEST_F(TickBATableTest, TheIndexTableRepaintsForNewLimitsAndAnotherMarketOnly) {
  AddPageSymbol("IDX.TW", 1, kBATableIndexType);
  CQuoteStore::SetField("IDX.TW", kFieldLimitUp, 25000, "250.00");
  CQuoteStore::SetField("IDX.TW", kFieldLimitDown, 20000, "200.00");
  Host("IDX.TW");
  table->OnSymbolChanged();
  // An index has inner and outer volumes, but its table has no broker-quote line to show them.
  EXPECT_TRUE(table->GetInOutFigures().empty());
  int repaints = 0;
  const HWND self = table->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect&) { repaints += hwnd == self ? 1 : 0; });
  auto notify = [&] {
    table->GetStockKey()->UpdateQuote();
    table->OnDataNotify(kHqsQuoteOrTick, nullptr, 1);
  };
  const struct {
    const char* step;
    std::function<void()> act;
    bool repaints;
  } steps[] = {
      {"first limits seen", notify, true},
      {"the same limits", notify, false},
      {"a new limit up",
       [&] {
         CQuoteStore::SetField("IDX.TW", kFieldLimitUp, 25100, "251.00");
         notify();
       },
       true},
      {"the market shown", [&] { table->OnMarketButton(table->GetMarket()); }, false},
      {"another market", [&] { table->OnMarketButton(table->GetMarket() % kBATableMarketLast + 1); }, true},
  };
  for (const auto& s : steps) {
    repaints = 0;
    s.act();
    EXPECT_EQ(repaints > 0, s.repaints) << s.step;
  }
  CWnd::SetInvalidateObserver(nullptr);
}

TEST_F(TickBATableTest, AHongKongSecurityWithoutAQueueShowsItsBestNOnRowsOfTheirOwn) {
  constexpr const char* kFund = "2800.HK";
  CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kFund, "2800", kFund),
                         CStockAttr(kFund, kTickHongKongExchange, kBATableHKType, 206));
  CQuoteStore::SetField(kFund, kFieldReference, 1876, "18.76");
  CQuoteStore::SetField(kFund, kFieldTradeUnit, 1);
  for (int k = 0; k < kBoardLevels; ++k) {
    SetPrice(kFund, kFieldBookBidPrice + k, 1875 - k);
    SetPrice(kFund, kFieldBookAskPrice + k, 1877 + k);
    CQuoteStore::SetField(kFund, kFieldBookBidVolume + k, 100 * (k + 1), std::to_string(100 * (k + 1)));
    CQuoteStore::SetField(kFund, kFieldBookAskVolume + k, 50 * (k + 1), std::to_string(50 * (k + 1)));
  }
  const struct {
    const char* attr8;  // null for none
    int width;
    int levels;
    bool wide;
  } rows[] = {
      {nullptr, 520, 5, true},   // five without the attribute
      {"V1=3", 520, 3, true},
      {"V1=8", 520, 8, true},    // more than the five of the quote: still a row each
      {"V1=3", 200, 3, false},   // bars below their least width: narrow
      {"V1=5000", 520, 20, true},
  };
  Host(kFund, 520, 600);
  EXPECT_TRUE(CTickBATableWnd::IsQuoteOnlySymbol(Pane()->GetStockKey()));
  EXPECT_TRUE(table->IsAvailable());
  for (const auto& row : rows) {
    SCOPED_TRACE(row.attr8 != nullptr ? row.attr8 : "none");
    CQuoteStore::SetExtendAttr(kFund, kTickExtAttrLevels, row.attr8 != nullptr ? row.attr8 : "");
    Switch(kFund);
    table->MoveWindow(CRect(0, 0, row.width, 600));
    EXPECT_EQ(table->GetQuoteLevels(), row.levels);
    Paint();
    EXPECT_EQ(table->GetBookRowsDrawn(), row.levels);
    EXPECT_EQ(table->WasWide() != FALSE, row.wide);
  }
  // The rows stop at the window's bottom; every volume 0 leaves the bars out.
  CQuoteStore::SetExtendAttr(kFund, kTickExtAttrLevels, "V1=5");
  Switch(kFund);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int digits = std::max(table->GetFontHeight(&dc, 1, FALSE, TRUE), 1);
  const int header = std::max(table->GetFontHeight(&dc, 0, FALSE, TRUE), digits);
  table->MoveWindow(CRect(0, 0, 520, 2 + header + 2 * digits));
  Paint();
  EXPECT_EQ(table->GetBookRowsDrawn(), 2);
  for (int k = 0; k < kBoardLevels; ++k) {
    CQuoteStore::SetField(kFund, kFieldBookBidVolume + k, 0, "0");
    CQuoteStore::SetField(kFund, kFieldBookAskVolume + k, 0, "0");
  }
  Switch(kFund);
  table->MoveWindow(CRect(0, 0, 520, 300));
  Paint();
  EXPECT_FALSE(table->WasWide());
  EXPECT_EQ(table->GetBookRowsDrawn(), 5);
}

TEST_F(TickBATableTest, LevelVolumesFollowTheirSymbolsUnit) {
  // A level's volume in the unit of the symbol's price denominator; the one exchange whose type-16 volumes are
  // text in the quote's own units formats that text times the unit, as its neighbours format the figure; no
  // unit or no volume shows "--".
  const struct {
    const char* id;
    int exchange;
    int type;
    int volume;
    const char* volumeText;
    int unit;  // field 128; missing for none
  } rows[] = {
      {"V1.TW", 1, 1, 12, "12", 1000},
      {"V2.TW", 1, 1, 12, "12", kMissingInt},
      {"V3.TW", 1, 1, kMissingInt, "", 1000},
      {"V4.HK", kTickHongKongExchange, kBATableHKType, 1500, "1500", 1000},
      {"V5.US", kBATableUnitTextExchange, kBATableHKType, 2, "1.5", 1000},
  };
  Host(kHostListed);
  std::vector<std::string> shown;
  for (const auto& row : rows) {
    AddPageSymbol(row.id, row.exchange, row.type);
    CQuoteStore::SetField(row.id, kFieldBookBidVolume + 1, row.volume, row.volumeText);
    if (row.unit != kMissingInt) CQuoteStore::SetField(row.id, kFieldTradeUnit, row.unit);
    ASSERT_TRUE(Pane()->SetSymbol(row.id, TRUE, FALSE)) << row.id;
    table = dynamic_cast<CTickBATableWnd*>(Hosted());
    ASSERT_NE(table, nullptr);
    shown.push_back(table->GetLevelVolumeText(kFieldBookBidVolume + 1));
  }
  EXPECT_EQ(shown[0], "12000");
  EXPECT_EQ(shown[1], "--");
  EXPECT_EQ(shown[2], "--");
  EXPECT_FALSE(shown[3].empty());
  EXPECT_NE(shown[3], "--");
  // 1.5 units of 1000 are the 1500 of the neighbour, not the figure 2 the field holds.
  EXPECT_EQ(shown[4], shown[3]);
}

// What printing and copying the table draws: the caption for type 26 (whose screen shows its statistics), nothing
// but the background for the types without a table, the caption for the other types; an index's limit-order
// choice in its text colour where it stands.
TEST_F(TickBATableTest, PrintingDrawsTheCaptionTheBackgroundOrTheControlsAsTheTypeAsks) {
  const struct {
    const char* id;
    int type;
    bool caption;
  } rows[] = {{"P26.TW", 26, true}, {"P05.TW", 5, false}, {"P15.TW", 15, false}, {"P19.TW", 19, true}};
  Host(kHostListed, 400, 200);
  CColorSet* colours = table->GetColorSet();
  ASSERT_NE(colours, nullptr);
  // The pixels of a colour the table printed into a picture of its size, within a rectangle.
  auto printed = [&](COLORREF colour, const CRect& within) {
    CRect client;
    table->GetClientRect(&client);
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, client.Width(), client.Height()));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    table->DrawBackground(&dc, 1);
    int n = 0;
    for (int y = within.top; y < within.bottom; ++y)
      for (int x = within.left; x < within.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    return n;
  };
  const COLORREF caption = colours->GetColor(kBATableColorCaption);
  const COLORREF back = colours->GetColor(kTSColorBack);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    AddPageSymbol(row.id, 1, row.type);
    Switch(row.id);
    table->MoveWindow(CRect(0, 0, 400, 200));
    EXPECT_EQ(printed(caption, CRect(0, 0, 400, 200)) > 0, row.caption);
    if (!row.caption) { EXPECT_EQ(printed(back, CRect(0, 0, 400, 200)), 400 * 200); }
  }
  AddPageSymbol("PIX.TW", 1, kBATableIndexType);
  Switch("PIX.TW");
  table->MoveWindow(CRect(0, 0, 400, 200));
  CButton* choice = table->GetLimitChoice(1);
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(choice->IsWindowVisible());
  CRect place, self;
  choice->GetWindowRect(&place);
  table->GetWindowRect(&self);
  place.OffsetRect(-self.left, -self.top);
  EXPECT_GT(printed(colours->GetColor(kTSColorPlain), place), 0) << "the choice's text";
}

TEST_F(TickBATableTest, OtherSymbolsShowTheNoDetailCaption) {
  AddPageSymbol("OTH.TW", 1, 5);
  Host("OTH.TW");
  table->OnSymbolChanged();
  EXPECT_FALSE(table->IsScrollInUse());
  EXPECT_FALSE(table->GetScrollBar()->IsWindowVisible());
  EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "ba-table-other.png"));
}

// A forced symbol while the table updates (the pane shown again, a forced hand-over, a rotation): the symbol already
// shown keeps its key, so a key taken before the call is still the pane's, with the series the table brought up;
// a forced switch to another symbol and back shows each one's book in the same table window (a symbol the pane
// left is no longer held by the store: coming back, it takes the book the feed sends to its new subscription).
TEST_F(TickBATableTest, AForcedSymbolWhileTheTableUpdatesKeepsTheKeyOfTheSymbolShown) {
  constexpr const char* kOther = "BK2.TW";
  AddPageSymbol(kOther, 1, kBATableStockType);
  CQuoteStore::SetField(kOther, kFieldReference, 58000, "580.00");
  AddBook(kHostListed, 8);
  AddBook(kOther, 3);
  Host(kHostListed);
  table->OnSymbolChanged();
  CTickBATableWnd* const shown = table;
  const struct {
    const char* id;
    BOOL sameAllowed;
    int levels;
    bool sent;  // the feed sends the book after the call
  } steps[] = {{kHostListed, TRUE, 8, false}, {kHostListed, FALSE, 8, false}, {kOther, FALSE, 3, false},
               {kOther, TRUE, 3, false}, {kHostListed, FALSE, 8, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.id);
    CStockKey* held = Pane()->GetStockKey();
    ASSERT_NE(held, nullptr);
    const bool same = held->GetSymbolID() == step.id;
    shown->OnDataNotify(kHqsQuoteOrTick, nullptr, 1);
    ASSERT_TRUE(Pane()->SetSymbol(step.id, TRUE, step.sameAllowed));
    EXPECT_EQ(Hosted(), shown) << "the pane keeps its children";
    if (same) {
      EXPECT_EQ(Pane()->GetStockKey(), held) << "the symbol shown keeps its key";
      EXPECT_EQ(held->GetSymbolID(), step.id);
      EXPECT_EQ(held->GetTickCurrentIndex(kBATableFreqBook), 2 * step.levels) << "the table's series stay";
    }
    if (step.sent) AddBook(step.id, step.levels);
    shown->OnDataNotify(kHqsQuoteOrTick, nullptr, 1);
    ASSERT_TRUE(shown->BuildBookLevels());
    EXPECT_EQ(shown->GetBidBook().GetLastIndex() + 1, step.levels);
    EXPECT_EQ(shown->GetStockKey()->GetSymbolID(), step.id);
  }
}

}  // namespace
