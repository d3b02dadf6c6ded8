// The quote board's item model and minute flow on plain symbol keys: which row and display type a symbol gets,
// the colours of prices against the limits and the reference, and the 16-minute ring.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "tick/QuoteBoardFlow.h"
#include "tick/tests/QuoteBoardTrades.h"
#include "tick/QuoteBoardModel.h"
#include "tick/TickConstants.h"

namespace {

// The layout row equals the symbol type except for type 15, whose sub-types 1 and 2 borrow row 4
// while sub-type 3 keeps row 15. Display type 0 alone does not tell that a symbol has no board:
// type 0 has display 0 and a board, type 5 has display 0 and none, so HasBoard must be asked
// separately.
TEST(QuoteBoardModelTest, SymbolTypesChooseRowDisplayTypeAndBoard) {
  const struct {
    int type, sub, row, display;
    BOOL board;
  } cases[] = {
      {15, 1, 4, 3, TRUE},  {15, 2, 4, 3, TRUE},  {15, 3, 15, 1, TRUE}, {1, 0, 1, 4, TRUE},  {2, 0, 2, 3, TRUE},
      {12, 0, 12, 5, TRUE}, {13, 0, 13, 2, TRUE}, {16, 2, 16, 6, TRUE}, {27, 0, 27, 7, TRUE}, {17, 0, 17, 1, TRUE},
      {5, 0, 5, 0, FALSE},  {20, 0, 20, 0, FALSE}, {25, 0, 25, 0, FALSE}, {28, 0, 28, 0, FALSE}, {0, 0, 0, 0, TRUE},
  };
  for (const auto& c : cases) {
    const CStockAttr attr("X", 1, c.type, c.sub);
    // No case expects -1, so a call that returned true without writing display would fail the
    // comparison below.
    int display = -1;
    EXPECT_EQ(CQuoteBoardModel::GetLayoutRow(attr), c.row) << c.type << "/" << c.sub;
    EXPECT_TRUE(CQuoteBoardModel::GetDisplayType(&attr, display));
    EXPECT_EQ(display, c.display) << c.type << "/" << c.sub;
    EXPECT_EQ(CQuoteBoardModel::HasBoard(attr), c.board) << c.type;
  }
  int display = 7;
  EXPECT_FALSE(CQuoteBoardModel::GetDisplayType(nullptr, display));
}

TEST(QuoteBoardModelTest, ItemTableSplitsUpperAndLowerParts) {
  CQuoteBoardModel model;
  // Row 4 is row 3's: an index of type 15 sub-type 1 shows what a type-4 index shows.
  EXPECT_EQ(model.GetUpperItems(4), model.GetUpperItems(3));
  // The lists are compared as vectors, so the order of the items is pinned as well as their
  // presence.
  EXPECT_EQ(model.GetLowerItems(4), (std::vector<int>{54, 55, 58, 56, 57, 59, 14, 15, 65, 61, 62, 60}));
  // Upper counts past 16 run on into the lower slots.
  EXPECT_EQ(model.GetUpperItems(1), (std::vector<int>{48, 78, 79, 8, 9, 77, 225, 14, 96, 47, 51, 52, 13, 6, 7, 158,
                                                      15, 206}));
  // Row 1 has 18 upper items, two more than 16, so its lower part must come back empty instead of
  // repeating the overflow.
  EXPECT_TRUE(model.GetLowerItems(1).empty());
  EXPECT_EQ(model.GetLowerItems(16), (std::vector<int>{17, 22, 27, 32}));
  // A row without items yields an empty list, not an error; 5 is the row of a type that has no
  // board.
  EXPECT_TRUE(model.GetUpperItems(5).empty());
  EXPECT_TRUE(model.GetUpperItems(41).empty());
}

// Prices are whole hundredths paired with their text: reference 50.00 in field 6, upper limit
// 55.00 in field 10, lower limit 45.00 in field 11. The last price is left unset, so each test
// supplies its own.
CStockKey PricedKey(int type) {
  CStockKey key(CStockAttr("2330.TW", 1, type));
  key.SetField(6, 5000, "50.00");
  key.SetField(10, 5500, "55.00");
  key.SetField(11, 4500, "45.00");
  return key;
}

// Reaching a limit exactly gives an opaque background and its own text colour. Between the limits
// only the text changes, by comparison with the reference of 5000: 5100 gives 28, 4900 gives 29
// and 5000 the neutral 27. A price of 0 is neutral too, although it lies below the lower limit.
TEST(QuoteBoardModelTest, PricesTakeLimitAndDirectionColours) {
  const struct {
    int item, value, text, back;
    bool opaque;
    const char* shown;
  } cases[] = {
      {48, 5500, 347, 31, true, "55.00"},  {48, 4500, 348, 33, true, "45.00"}, {48, 5100, 28, 20, false, "51.00"},
      {48, 4900, 29, 20, false, "49.00"},  {48, 5000, 27, 20, false, "50.00"}, {8, 5500, 347, 31, true, "55.00"},
      {17, kQuoteMarketPrice, 21, 20, false, nullptr}, {9, 0, 27, 20, false, "--"},
  };
  for (const auto& c : cases) {
    // A fresh key for each case keeps a price set by one row from influencing the next.
    CStockKey key = PricedKey(1);
    key.SetField(c.item, c.value, c.shown != nullptr ? c.shown : "");
    CQuoteBoardModel model;
    std::string text;
    const QuoteItemColors colours = model.GetItemColors(&key, nullptr, c.item, text);
    EXPECT_EQ(colours.textIndex, c.text) << c.item << " " << c.value;
    EXPECT_EQ(colours.backIndex, c.back) << c.item << " " << c.value;
    EXPECT_EQ(colours.opaque, c.opaque) << c.item << " " << c.value;
    if (c.shown != nullptr) {
      EXPECT_EQ(text, c.shown) << c.item << " " << c.value;
    }
  }
}

TEST(QuoteBoardModelTest, CaptionsAndValuesFollowTheSymbolType) {
  // The caption checks below compare real resource strings, so the resources have to be loaded
  // first; the test stops here if they are not.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CQuoteBoardModel model;
  CStockKey stock = PricedKey(1);
  CStockKey index = PricedKey(2);
  EXPECT_EQ(model.GetItemCaption(nullptr, 48), "");
  EXPECT_NE(model.GetItemCaption(&stock, 48), model.GetItemCaption(&index, 48));
  // Item 1000 has a caption for type 2 but none for type 1, so captions depend on the symbol as
  // well as the item.
  EXPECT_EQ(model.GetItemCaption(&stock, 1000), "");
  EXPECT_NE(model.GetItemCaption(&index, 1000), "");
  // The day's prices and the two sides' volumes are captioned by what their fields hold.
  const struct {
    int item;
    const char* caption;
  } named[] = {{6, "參考"}, {7, "開盤"}, {8, "最高"}, {9, "最低"}, {14, "外盤"}, {15, "內盤"}, {47, "時間"}, {13, "昨量"}};
  for (const auto& n : named) EXPECT_EQ(model.GetItemCaption(&stock, n.item), n.caption) << n.item;
  // The last price of type 17 is the best bid; a last price of 0 shows "--".
  CStockKey future = PricedKey(17);
  // Fields 49 and 48 get different prices so that the result shows which one was read: asking for
  // item 48 must return 5200, not 5300.
  future.SetField(49, 5200, "52.00");
  future.SetField(48, 5300, "53.00");
  std::string text;
  EXPECT_EQ(model.GetItemValue(&future, 48, text), 5200);
  EXPECT_EQ(text, "52.00");
  // The stored text "0.00" is replaced by "--" while the returned number stays 0.
  stock.SetField(48, 0, "0.00");
  EXPECT_EQ(model.GetItemValue(&stock, 48, text), 0);
  EXPECT_EQ(text, "--");
  // Missing volumes and counts read "--" and the missing value; the sign of item 78 picks its colour.
  EXPECT_EQ(model.GetItemValue(&stock, 13, text), kMissingInt);
  EXPECT_EQ(text, "--");
  stock.SetField(78, -50, "-0.50");
  EXPECT_EQ(model.GetItemColors(&stock, nullptr, 78, text).textIndex, kQuoteColorDown);
  stock.SetField(78, 50, "0.50");
  EXPECT_EQ(model.GetItemColors(&stock, nullptr, 78, text).textIndex, kQuoteColorUp);
  // Item 115: the difference of the two count texts, coloured by its sign.
  stock.SetField(115, 1, "1");
  stock.SetField(40, 700, "700");
  stock.SetField(42, 900, "900");
  EXPECT_EQ(model.GetItemColors(&stock, nullptr, 115, text).textIndex, kQuoteColorDown);
  EXPECT_EQ(text, "-200");
}

// Statuses 49, 50, 52 and 53 give a character whatever the average is. Status 48 falls through to
// comparing the price with the average in field 82: 5100 against 5000 points up, against 5200
// down, and equal is even. An average of 0 gives no mark, and neither does a last price that is 0
// or missing, even under status 49.
TEST(QuoteBoardModelTest, LastPriceMarksFollowStatusThenTheAveragePrice) {
  const struct {
    int status, average, value;
    QuoteStatusMark::Kind kind;
    char text;
    int colour;
  } cases[] = {
      {49, 5000, 5100, QuoteStatusMark::kText, 's', 27},      {50, 5000, 5100, QuoteStatusMark::kText, '!', 470},
      {52, 5000, 5100, QuoteStatusMark::kText, '*', 474},     {53, 5000, 5100, QuoteStatusMark::kText, '#', 474},
      {48, 5000, 5100, QuoteStatusMark::kUpArrow, 0, 28},     {48, 5200, 5100, QuoteStatusMark::kDownArrow, 0, 29},
      {48, 5100, 5100, QuoteStatusMark::kEven, 0, 27},        {48, 0, 5100, QuoteStatusMark::kNone, 0, 0},
      {49, 5000, 0, QuoteStatusMark::kNone, 0, 0},            {49, 5000, kMissingInt, QuoteStatusMark::kNone, 0, 0},
  };
  for (const auto& c : cases) {
    CStockKey key = PricedKey(1);
    key.SetField(kFieldStatus, c.status);
    key.SetField(82, c.average);
    const QuoteStatusMark mark = CQuoteBoardModel::GetLastPriceMark(&key, c.value);
    EXPECT_EQ(mark.kind, c.kind) << c.status << " " << c.average;
    EXPECT_EQ(mark.text, c.text) << c.status;
    EXPECT_EQ(mark.colour, c.colour) << c.status;
  }
}

// The size of the value picks the decimals: none from 100000, two from 1000, four below. The
// choice is made before rounding, so 99999 (9.9999) still takes two decimals and reads "10.00",
// while 100000 reads "10".
TEST(QuoteBoardModelTest, TenThousandthsTakeDecimalsBySize) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{123456, "12"}, {100000, "10"}, {99999, "10.00"}, {1000, "0.10"}, {999, "0.0999"}, {0, "0.0000"}};
  for (const auto& c : cases) EXPECT_EQ(CQuoteBoardModel::FormatTenThousandths(c.value), c.text) << c.value;
}

TEST(QuoteBoardFlowTest, SixteenMinuteAmountsRunAndRestartAfterAQuietSpell) {
  CStockKey key(CStockAttr("2330.TW", 1, 1));
  const int nine = 9 * 3600;
  key.AddTick(1, QuoteBoardTrade(nine + 5, 5000, 10, 1));
  key.AddTick(1, QuoteBoardTrade(nine + 30, 5010, 4, 2));
  key.AddTick(1, QuoteBoardTrade(nine + 65, 5020, 6, 1));
  key.AddTick(1, QuoteBoardTrade(nine + 600, 5030, 3, 2));   // 9 minutes later: still within 16
  key.AddTick(1, QuoteBoardTrade(nine + 1200, 5040, 7, 1));  // 10 more minutes: the first two drop out
  key.AddTick(1, QuoteBoardTrade(nine + 2400, 5050, 2, 2));  // 20 quiet minutes: its own amounts only
  CQuoteBoardFlow flow;
  // The arguments are a half-open range of tick indexes and the set of indexes to leave out, empty
  // here.
  EXPECT_TRUE(flow.AddTicks(key, 0, key.GetTickCurrentIndex(1), {}));
  const std::vector<QuoteMinuteRecord>& r = flow.GetRecords();
  // Only minutes with trades get a record: the first two ticks share 9:00, and the others fall in
  // minutes 1, 10, 20 and 40.
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0].minuteKey, nine);
  EXPECT_EQ(r[0].open, 5000);
  EXPECT_EQ(r[0].close, 5010);
  EXPECT_EQ(r[0].amount, 14);
  const struct {
    std::int64_t recent1, recent2;
  } expected[] = {{10, 4}, {16, 4}, {16, 7}, {7, 3}, {0, 2}};
  // At minute 20 the window reaches back to minute 5, so side 1 keeps only its own 7 and side 2
  // only the 3 from minute 10.
  for (size_t i = 0; i < r.size(); ++i) {
    EXPECT_EQ(r[i].recent1, expected[i].recent1) << i;
    EXPECT_EQ(r[i].recent2, expected[i].recent2) << i;
  }
  EXPECT_EQ(r[4].recent1, r[4].side1);
  EXPECT_EQ(r[4].recent2, r[4].side2);
}

TEST(QuoteBoardFlowTest, ChunkedTicksBuildWhatOneBatchBuilds) {
  CStockKey key(CStockAttr("2330.TW", 1, 1));
  // Trades in time order, some seconds apart, some minutes apart and now and then after a quiet spell.
  int seconds = 9 * 3600;
  for (int i = 0; i < 300; ++i) {
    // Steps below 50 seconds let several trades share a minute, so a chunk can end inside one.
    // Every 41st step jumps 25 minutes, longer than the 16-minute window, to exercise the restart.
    seconds += i % 41 == 40 ? 1500 : (i * 7) % 50;
    // Sides cycle through 1, 2 and 3, so some trades are neither outer nor inner.
    key.AddTick(1, QuoteBoardTrade(seconds, 5000 + (i * 37) % 90, 1 + i % 11, 1 + i % 3));
  }
  CQuoteBoardFlow batch;
  batch.AddTicks(key, 0, 300, {});
  CQuoteBoardFlow chunked;
  // Each chunk resumes at the flow's own end index, as a caller with a growing series would. The
  // last one starts at 299 and holds a single trade.
  for (int from = 0; from < 300; from += 23) chunked.AddTicks(key, chunked.GetEndIndex(), std::min(300, from + 23), {});
  EXPECT_EQ(chunked.GetRecords(), batch.GetRecords());
  // Without this, two empty or nearly empty flows would pass the comparison above.
  EXPECT_GT(batch.GetRecords().size(), 10u);
}

TEST(QuoteBoardFlowTest, ExcludedAndInvalidTicksStayOut) {
  CStockKey key(CStockAttr("2330.TW", 1, 1));
  key.AddTick(1, QuoteBoardTrade(0, 5000, 5, 1));  // midnight is no valid time of day
  key.AddTick(1, QuoteBoardTrade(30, 5000, 5, 1));
  key.AddTick(1, QuoteBoardTrade(40, 5000, 9, 2));
  CQuoteBoardFlow flow;
  // The set holds tick indexes, not sides: 2 names the third tick. With the tick at time 0
  // rejected as well, only the volume of 5 at index 1 remains.
  flow.AddTicks(key, 0, 3, {2});
  ASSERT_EQ(flow.GetRecords().size(), 1u);
  // Ticks in the first minute of the day get the key 1, never 0.
  EXPECT_EQ(flow.GetRecords()[0].minuteKey, 1);
  EXPECT_EQ(flow.GetRecords()[0].amount, 5);
  EXPECT_EQ(flow.GetRecords()[0].side2, 0);
}

}  // namespace
