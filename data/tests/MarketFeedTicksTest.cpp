// The feed's tick series in the store: trades appended as the market trades (as one read from the start would
// give them), the trial-match mark with its text, the Hong Kong broker queue with its broker names, and a quoted
// rate's quotes with their dealers' names, and a stock's whole book.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "data/StockMgr.h"
#include "data/tests/MarketFeedFixture.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQBoardTicks.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "sim/market/SimBookDetail.h"
#include "sim/market/SimQuotedRates.h"

namespace {

class MarketFeedTicksTest : public MarketFeedFixture<5> {
 protected:
  void TearDown() override {
    CStockKey::SetInfoArray(kFeedBrokerNameKind, {});
    MarketFeedFixture::TearDown();
  }
  static std::vector<QuoteFields> Ticks(const std::string& id, int series) {
    std::vector<QuoteFields> ticks;
    CQuoteStore::GetTicks(id, series, ticks);
    return ticks;
  }
};

TEST_F(MarketFeedTicksTest, TradesArriveInPiecesAsOneReadGivesThem) {
  for (int step = 0; step < 6; ++step) {
    HQTestAdvance(20000);
    ASSERT_TRUE(ApplyMarketQuote("2330.TW"));
  }
  const std::vector<QuoteFields> pieces = Ticks("2330.TW", 1);
  ASSERT_GT(pieces.size(), 2u);
  std::vector<HQTickEntry> whole;
  ASSERT_TRUE(HQGetBoardTicks("2330.TW", 1, 0, &whole));
  ASSERT_EQ(pieces.size(), whole.size());
  for (size_t i = 0; i < whole.size(); ++i)
    for (const HQTickValue& v : whole[i]) ASSERT_EQ(pieces[i].at(v.field).number, v.value) << i << ":" << v.field;
  // Prices are integers of the symbol's two decimals; sides carry their text for the boards.
  EXPECT_EQ(pieces.back().at(48).number, CQuoteStore::Find("2330.TW")->fields.at(48).number);
  EXPECT_EQ(pieces.back().at(kTickFieldSide).text, std::to_string(pieces.back().at(kTickFieldSide).number));
  EXPECT_FALSE(ApplyMarketTicks("NOPE.TW"));
}

TEST_F(MarketFeedTicksTest, TrialMatchMarksAndTheBrokerQueueReachTheStore) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  // Hong Kong opens half an hour after the start.
  HQTestAdvance(35 * 60000);
  ASSERT_TRUE(ApplyMarketTicks("2330.TW"));
  const std::vector<QuoteFields> marks = Ticks("2330.TW", 28);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].at(kTickFieldMark).text, LoadString(kFeedStrTrialMatch));

  ASSERT_TRUE(ApplyMarketQuote("0700.HK"));
  const std::vector<QuoteFields> queue = Ticks("0700.HK", 9);
  ASSERT_GE(queue.size(), 2u);
  EXPECT_GT(queue[0].at(48).number, 0);
  // The first bid level's price is the best bid in the symbol's integer units.
  EXPECT_EQ(queue[2].at(48).number, CQuoteStore::Find("0700.HK")->fields.at(17).number);
  CStockKey key;
  EXPECT_FALSE(key.GetInfoArray(kFeedBrokerNameKind).empty());
  // Applied again without trading, the replaced series stay as they were.
  ASSERT_TRUE(ApplyMarketTicks("0700.HK"));
  EXPECT_EQ(Ticks("0700.HK", 9).size(), queue.size());
}

TEST_F(MarketFeedTicksTest, AStocksWholeBookIsReadWholeWithItsSidesAsCharacters) {
  HQTestAdvance(10 * 60000);
  ASSERT_TRUE(ApplyMarketQuote("2330.TW"));
  std::vector<HQTickEntry> service;
  ASSERT_TRUE(HQGetBoardTicks("2330.TW", kSimSeriesBookDetail, 0, &service));
  std::vector<QuoteFields> book = Ticks("2330.TW", kSimSeriesBookDetail);
  ASSERT_EQ(book.size(), service.size());
  ASSERT_GT(book.size(), 10u);
  for (size_t i = 0; i < book.size(); ++i) {
    for (const HQTickValue& v : service[i]) EXPECT_EQ(book[i].at(v.field).number, v.value) << i << ":" << v.field;
    const QuoteValue& side = book[i].at(kTickFieldBookSide);
    EXPECT_EQ(side.text, std::string(1, static_cast<char>(side.number))) << i;
    EXPECT_TRUE(side.text == "0" || side.text == "1") << i;
  }
  // The best bid leads the book, in the symbol's integer units.
  EXPECT_EQ(book.front().at(kFieldLast).number, CQuoteStore::Find("2330.TW")->fields.at(17).number);
  // Read again after the market moved, the book is replaced, not appended to.
  for (int step = 0; step < 5; ++step) {
    HQTestAdvance(20000);
    ASSERT_TRUE(ApplyMarketQuote("2330.TW"));
  }
  ASSERT_TRUE(HQGetBoardTicks("2330.TW", kSimSeriesBookDetail, 0, &service));
  EXPECT_EQ(Ticks("2330.TW", kSimSeriesBookDetail).size(), service.size());
}

TEST_F(MarketFeedTicksTest, ARatesQuotesReachTheStoreWithTheirDealersNames) {
  HQTestAdvance(10 * 60000);
  ASSERT_TRUE(ApplyMarketQuote("USDTWD.TW"));
  CStockAttr attr;
  ASSERT_TRUE(CQuoteStore::GetAttr("USDTWD.TW", attr));
  EXPECT_EQ(attr.GetSymbolType(), 17);
  EXPECT_EQ(attr.GetDecimalPt(), 3);
  const std::vector<QuoteFields> quotes = Ticks("USDTWD.TW", 1);
  ASSERT_GT(quotes.size(), 20u);
  std::set<std::string> dealers;
  for (const QuoteFields& quote : quotes) {
    const QuoteValue& remark = quote.at(kSimTickFieldRemark);
    ASSERT_TRUE(remark.hasText);
    EXPECT_EQ(remark.text, SimRateRemarkText(remark.number));
    dealers.insert(remark.text);
    EXPECT_LT(quote.at(kFieldBid).number, quote.at(kFieldAsk).number);
  }
  EXPECT_GT(dealers.size(), 1u);
  EXPECT_EQ(dealers.count(""), 0u);
  // Prices are integers of the rate's three decimals; the last quote is the quote's best bid and ask.
  const std::optional<QuoteSymbol> stored = CQuoteStore::Find("USDTWD.TW");
  ASSERT_TRUE(stored.has_value());
  const auto& fields = stored->fields;
  EXPECT_EQ(quotes.back().at(kFieldBid).number, fields.at(17).number);
  EXPECT_EQ(quotes.back().at(kFieldAsk).number, fields.at(27).number);
  EXPECT_GT(fields.at(17).number, 30000);
  EXPECT_LT(fields.at(17).number, 35000);
  // A traded stock's trades carry no remark.
  ASSERT_TRUE(ApplyMarketQuote("2330.TW"));
  ASSERT_FALSE(Ticks("2330.TW", 1).empty());
  EXPECT_EQ(Ticks("2330.TW", 1).front().count(kSimTickFieldRemark), 0u);
}

}  // namespace
