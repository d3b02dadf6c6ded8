// The bills market's term rates: ten rate symbols of the Taiwan market after every older symbol, trading on their
// own streams with four decimals on a grid of 0.0001, the longer terms at higher rates.
#include <gtest/gtest.h>

#include <string>

#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimTermRates.h"
#include "sim/market/SimTickFields.h"

namespace {

// Runs a simulated market from a mid-morning Taipei start and reads back what its rate symbols
// quote and trade. Both tests use the same seed, set the trading rate before advancing the clock
// and query afterwards, since the trades exist only once time has passed. One builds ten ids from
// two prefixes and five terms and compares neighbouring terms. The other walks the trade series of
// the bills symbol by row number, then repeats the run in a second market to show that it can be
// reproduced.
const std::int64_t kTaipeiMorning = CSimClock::FromLocal(20261216, 100000);

TEST(SimTermRatesTest, TheTermRatesTradeAsRatesOfFourDecimals) {
  CSimMarket market(7, kTaipeiMorning);
  market.SetRate(400);
  market.Advance(3 * 60 * 1000, nullptr);
  const SimSymbol* older = market.Universe().Find("USDKRW.TW");
  ASSERT_NE(older, nullptr);
  for (const char* set : {"rit", "ri"}) {
    // Starts again at zero for each prefix, so the first term need only be positive and the two
    // sets are not compared with each other.
    std::int64_t shorter = 0;
    for (const char* term : {"01", "03", "06", "09", "12"}) {
      const std::string id = std::string(set) + term + ".TW";
      SCOPED_TRACE(id);
      const SimSymbol* symbol = market.Universe().Find(id);
      ASSERT_NE(symbol, nullptr);
      EXPECT_EQ(symbol->id, id);
      EXPECT_EQ(symbol->exchange, kSimExchTW);
      EXPECT_EQ(symbol->decimals, kSimTermRateDecimals);
      EXPECT_TRUE(symbol->ownStream);
      EXPECT_GT(symbol->index, older->index) << "after every older symbol";
      EXPECT_GT(symbol->basePrice, shorter) << "a longer term's rate is higher";
      shorter = symbol->basePrice;
      const SimQuote quote = market.Quote(*symbol);
      ASSERT_GT(quote.volume, 0) << "the rate trades";
      // A rate between 0.5 and 5 per cent: a fraction below 0.05 of the price scale.
      EXPECT_LT(quote.last, kSimPriceScale / 20);
      EXPECT_GT(quote.last, kSimPriceScale / 200);
    }
  }
}

TEST(SimTermRatesTest, TheBillsRatesTradesAreDealsWithCorrectionsAndCancellations) {
  CSimMarket market(7, kTaipeiMorning);
  market.SetRate(400);
  market.Advance(40 * 60 * 1000, nullptr);
  const SimSymbol* bills = market.Universe().Find(kSimBillsSymbol);
  ASSERT_NE(bills, nullptr);
  EXPECT_EQ(bills->decimals, kSimTermRateDecimals);
  EXPECT_EQ(bills->type, kSimTypeChequeRate) << "the cheque-rate family, whose records the module list filters";
  const std::vector<SimFieldValues> rows = SimTickSeries(market, *bills, kSimSeriesTrades, 0);
  // Fifty rows reach corrections at 24 and 49 and a cancellation at 39, and make sure that row 30,
  // compared at the end, exists.
  ASSERT_GE(rows.size(), 50u) << "enough deals for both kinds of record";
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const SimFieldValues& row = rows[i];
    const std::int64_t kind = row.at(kSimBillsFieldKind), cls = row.at(kSimBillsFieldClass);
    EXPECT_TRUE(kind >= 1 && kind <= 5);
    EXPECT_TRUE(cls >= 1 && cls <= 2);
    EXPECT_GT(row.at(kSimBillsFieldTerm), 0);
    const std::int64_t record = row.at(kSimBillsFieldRecord);
    // The order of the two cases matters: row 199 fits both patterns (199 % 25 is 24, 199 % 40 is
    // 39) and counts as a correction.
    if (i % 25 == 24) {
      EXPECT_EQ(record, 1) << "a correction";
      EXPECT_EQ(row.at(kSimBillsFieldId), rows[i - 1].at(kSimBillsFieldId)) << "of the deal before";
      EXPECT_EQ(kind, rows[i - 1].at(kSimBillsFieldKind));
      EXPECT_EQ(row.at(kSimBillsFieldTerm), rows[i - 1].at(kSimBillsFieldTerm));
    } else if (i % 40 == 39) {
      EXPECT_EQ(record, 2) << "a cancellation";
      // Row 39 repeats the id of row 29, which is 30. The id is read from the row because that one
      // may itself be a correction: row 159 looks back to row 149, which carries the id of row
      // 148.
      EXPECT_EQ(row.at(kSimBillsFieldId), rows[i - 10].at(kSimBillsFieldId));
    } else {
      EXPECT_EQ(record, 0);
      // Ids follow the row number, so those of corrections and cancellations are skipped: row 23
      // has id 24, row 24 repeats it, and row 25 has id 26.
      EXPECT_EQ(row.at(kSimBillsFieldId), static_cast<std::int64_t>(i) + 1);
    }
  }
  // The same trades carry the same deals in another market of the same seed.
  CSimMarket again(7, kTaipeiMorning);
  again.SetRate(400);
  again.Advance(40 * 60 * 1000, nullptr);
  EXPECT_EQ(SimTickSeries(again, *again.Universe().Find(kSimBillsSymbol), kSimSeriesTrades, 0)[30], rows[30]);
}

}  // namespace
