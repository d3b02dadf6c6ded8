// The single-symbol windows' fields from the simulated market: deterministic, and agreeing with the quote, the
// trades and the bars they come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sim/market/KLineBuilder.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimTickFields.h"

namespace {

// Compares the numbered fields and series of single symbols with the quotes, trade logs and bars
// of the same market. Many of the tests share markets that have already traded for half an hour,
// kept by seed, while those about the state before trading or about advancing in steps build their
// own. Expected values are worked out again from the raw trades, so a field is checked against its
// source and not against a stored number. Series are read in whole or from a row onwards, and both
// ways must give the same rows.
const std::int64_t kTickFieldsOpen = CSimClock::FromLocal(20261216, 100000);

// A market that traded for half an hour at a brisk rate, while Taiwan, Hong Kong and the mainland are open.
CSimMarket& TradedMarket(std::uint64_t seed) {
  // Kept for the whole run, so a market is traded once per seed and then shared. Tests must only
  // read it: advancing it would change what the tests after them see.
  static std::map<std::uint64_t, std::unique_ptr<CSimMarket>> markets;
  // Indexing adds an empty pointer for a new seed, which is how the first use is told from later
  // ones.
  auto& m = markets[seed];
  if (!m) {
    m = std::make_unique<CSimMarket>(seed, kTickFieldsOpen);
    m->SetRate(200);
    m->Advance(30 * 60 * 1000, nullptr);
  }
  return *m;
}

// The change in per cent, in 1/10000, is the change's share of the previous close to the nearest unit, as the
// two decimals of a per cent show it: a change of a fraction of a unit shows the unit nearer it, with its sign.
TEST(SimTickFieldsTest, TheChangeRatioIsTheNearestUnitOfTheChangesShare) {
  CSimMarket& market = TradedMarket(11);
  int traded = 0;
  for (const SimSymbol& s : market.Universe().Symbols()) {
    const SimQuote q = market.Quote(s);
    // Without a trade there is no change to check, and a previous close of zero would divide by
    // zero below.
    if (market.Ticks(s).empty() || q.prevClose <= 0) continue;
    ++traded;
    const SimFieldValues f = SimQuoteFields(market, s);
    // Worked in floating point to keep the fraction: a change of 5 on a close of 600 is 83.33, so
    // only 83 lies within half a unit. Cutting 83.7 down to 83 would fail.
    const double share = static_cast<double>(q.last - q.prevClose) * 10000 / static_cast<double>(q.prevClose);
    EXPECT_LE(std::abs(static_cast<double>(f.at(79)) - share), 0.5) << s.id << ": " << share;
  }
  // Keeps the test from passing with every symbol skipped.
  EXPECT_GT(traded, 0);
}

TEST(SimTickFieldsTest, FieldsAgreeWithTheQuoteTradesAndBarsOfTheDay) {
  CSimMarket& market = TradedMarket(11);
  int checked = 0;
  for (const char* id : {"2330.TW", "2317.TW", "0700.HK", "600519.SH"}) {
    const SimSymbol* s = market.Universe().Find(id);
    ASSERT_NE(s, nullptr) << id;
    const SimQuote q = market.Quote(*s);
    const CSimTickLog& ticks = market.Ticks(*s);
    if (ticks.empty()) continue;
    ++checked;
    SimFieldValues f = SimQuoteFields(market, *s);
    SCOPED_TRACE(id);
    EXPECT_EQ(f[5], 48);
    // Fields 11 and 10 enclose the day's trading range from below and above.
    EXPECT_GE(q.low, f[11]);
    EXPECT_LE(q.high, f[10]);
    EXPECT_EQ(f[78], q.last - q.prevClose);
    EXPECT_GE(f[82], q.low);
    EXPECT_LE(f[82], q.high);
    EXPECT_EQ(f[714], s->exchange);
    EXPECT_EQ(f[12], 48) << "no notice on these stocks";
    const int side = SimTradeSide(ticks.back());
    // The values are the characters '2' for the outer side, '1' for the inner side and '0' for a
    // trade on neither.
    EXPECT_EQ(f[53], side == kSimSideOuter ? 50 : side == kSimSideInner ? 49 : 48);
    // Not an equality, because a trade on neither side counts in the volume but in neither of
    // these totals.
    EXPECT_LE(f[14] + f[15], q.volume);
    if (f[14] + f[15] > 0) {
      // The share of field 14 in 1/10000, cut and not rounded: totals of 2 and 1 give 20000 / 3,
      // or 6666. The condition above avoids a division by zero.
      EXPECT_EQ(f[80], f[14] * 10000 / (f[14] + f[15]));
    }
    // Four comparisons cover five price levels a side, fields 17 to 21 and 27 to 31.
    for (int i = 0; i < 4; ++i) {
      EXPECT_GT(f[17 + i], f[17 + i + 1]) << "bids fall";
      EXPECT_LT(f[27 + i], f[27 + i + 1]) << "asks rise";
    }
    EXPECT_LT(f[17], f[27]);
    EXPECT_EQ(f[106], f[22] + f[23] + f[24] + f[25] + f[26]) << "the bid side's total";
    EXPECT_EQ(f[107], f[32] + f[33] + f[34] + f[35] + f[36]) << "the ask side's total";

    const std::vector<SimFieldValues> trades = SimTickSeries(market, *s, 1);
    const std::vector<SimFieldValues> sided = SimTickSeries(market, *s, 5);
    const std::vector<SimFieldValues> minutes = SimTickSeries(market, *s, 50);
    ASSERT_EQ(trades.size(), ticks.size());
    ASSERT_EQ(sided.size(), ticks.size());
    // Field 52 is a running total, so its last row must equal the volume of the quote.
    EXPECT_EQ(trades.back().at(52), q.volume);
    EXPECT_EQ(trades.back().at(48), q.last);
    EXPECT_EQ(sided.back().at(14), f[14]);
    EXPECT_EQ(sided.back().at(15), f[15]);
    EXPECT_EQ(trades.front().count(14), 0u) << "series 1 carries no running sides";
    ASSERT_FALSE(minutes.empty());
    EXPECT_EQ(minutes.back().at(52), q.volume) << "the minutes add up to the day's volume";
    // Times may repeat, since several trades can fall in one second, but must not go back.
    for (size_t i = 1; i < trades.size(); ++i) ASSERT_GE(trades[i].at(47), trades[i - 1].at(47));
  }
  // A symbol without trades is passed over above, so this makes sure that enough of the four were
  // really compared.
  EXPECT_GE(checked, 3);
  EXPECT_TRUE(SimTickSeries(market, *market.Universe().Find("2330.TW"), 99).empty());
}

// Turns a clock time written as digits into seconds since midnight: 93015 gives 9 * 3600 + 30 * 60
// + 15, or 34215.
int SecondsOf(int hhmmss) { return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100; }

TEST(SimTickFieldsTest, TheLastTradeTheDayAndTheDayBeforeAreInTheQuoteFields) {
  CSimMarket& market = TradedMarket(11);
  for (const char* id : {"2330.TW", "0700.HK", "TXF00.TF"}) {
    const SimSymbol& s = *market.Universe().Find(id);
    const SimQuote q = market.Quote(s);
    const CSimTickLog& ticks = market.Ticks(s);
    ASSERT_FALSE(ticks.empty()) << id;
    SimFieldValues f = SimQuoteFields(market, s);
    SCOPED_TRACE(id);
    EXPECT_EQ(f[47], SecondsOf(ticks.back().time));
    EXPECT_EQ(f[51], ticks.back().volume);
    EXPECT_EQ(f[52], q.volume);
    // The last of the past bars is the day before, so field 13 does not depend on today's trades.
    EXPECT_EQ(f[13], market.PastDayBars(s).back().volume);
    EXPECT_EQ(f[77], f[82]);
    // The turnover in units of ten thousand, with the fraction dropped by the cast.
    EXPECT_EQ(f[96], static_cast<std::int64_t>(q.amount / 10000));
    EXPECT_GT(f[96], 0);
  }
}

struct ValuationRow {
  const char* id;
  bool valued;  // a company: price-earnings and price-to-book ratios
  int notice;   // field 12's character less '0'
};

TEST(SimTickFieldsTest, CompaniesHaveValuationRatiosAndOnlyMarkedStocksANotice) {
  const ValuationRow rows[] = {
      {"2330.TW", true, 0}, {"3293.TW", true, 2}, {"4966.TW", true, 1}, {"0050.TW", false, 0},
      {"TSE.TW", false, 0}, {"TXF00.TF", false, 0}, {"600519.SH", true, 0},
  };
  CSimMarket& market = TradedMarket(11);
  // Never advanced, so its fields show the ratios at the reference price. It needs the same seed
  // as the traded market for the two to be comparable.
  CSimMarket fresh(11, kTickFieldsOpen);
  for (const auto& row : rows) {
    const SimSymbol& s = *market.Universe().Find(row.id);
    SimFieldValues f = SimQuoteFields(market, s);
    SimFieldValues before = SimQuoteFields(fresh, s);
    SCOPED_TRACE(row.id);
    EXPECT_EQ(f[12], 48 + row.notice);
    // Counts the key instead of reading a value: a symbol that is no company must lack the field
    // altogether, not hold a zero.
    EXPECT_EQ(f.count(225), row.valued ? 1u : 0u);
    EXPECT_EQ(f.count(206), row.valued ? 1u : 0u);
    if (!row.valued) continue;
    // From 10 to 30 times earnings and 1 to 4 times book at the reference price, following the price since.
    EXPECT_GE(before[225], 1000);
    EXPECT_LE(before[225], 3000);
    EXPECT_GE(before[206], 100);
    EXPECT_LT(before[206], 400);
    const SimQuote q = market.Quote(s);
    if (market.Ticks(s).empty()) continue;
    // The ratio moves with the price: 1500 at a close of 600 becomes 606 * 1500 / 600, or 1515, at
    // a price of 606. Multiplying first matters, as 606 / 600 in integers would be 1.
    EXPECT_EQ(f[225], q.last * before[225] / q.prevClose);
    EXPECT_EQ(f[206], q.last * before[206] / q.prevClose);
  }
}

TEST(SimTickFieldsTest, TheSameSeedAndAnyPiecesGiveTheSameFields) {
  CSimMarket& whole = TradedMarket(11);
  CSimMarket pieces(11, kTickFieldsOpen);
  pieces.SetRate(200);
  // Thirty steps of a minute cover the same half hour that the shared market took in one step, so
  // the size of the steps must leave no trace in the trades.
  for (int i = 0; i < 30; ++i) pieces.Advance(60 * 1000, nullptr);
  CSimMarket& other = TradedMarket(12);
  const SimSymbol& s = *whole.Universe().Find("2330.TW");
  EXPECT_EQ(SimQuoteFields(pieces, s), SimQuoteFields(whole, s));
  EXPECT_EQ(SimTickSeries(pieces, s, 5), SimTickSeries(whole, s, 5));
  EXPECT_EQ(SimTickSeries(pieces, s, 50), SimTickSeries(whole, s, 50));
  // Shows that the equalities above mean something: another seed has to give other trades.
  EXPECT_NE(SimTickSeries(other, s, 1), SimTickSeries(whole, s, 1));
}

TEST(SimTickFieldsTest, BeforeTheFirstTradeTheDaysValuesAreMissing) {
  // The clock is not advanced, so the log is empty. Values that need a trade hold the missing
  // marker, while running totals such as fields 52 and 96 are a true zero.
  CSimMarket market(3, kTickFieldsOpen);
  const SimSymbol& s = *market.Universe().Find("2330.TW");
  SimFieldValues f = SimQuoteFields(market, s);
  EXPECT_EQ(f[78], kSimFieldMissing);
  EXPECT_EQ(f[82], kSimFieldMissing);
  EXPECT_EQ(f[80], kSimFieldMissing);
  EXPECT_EQ(f[12], 48);
  EXPECT_EQ(f[53], 48);
  EXPECT_EQ(f[47], kSimFieldMissing);
  EXPECT_EQ(f[51], kSimFieldMissing);
  EXPECT_EQ(f[52], 0);
  EXPECT_EQ(f[96], 0);
  EXPECT_GT(f[13], 0) << "the day before has its volume before today's first trade";
  // The price bounds are there before the first trade, so they cannot come from today's prices.
  EXPECT_GT(f[10], f[11]);
  EXPECT_TRUE(SimTickSeries(market, s, 1).empty());
}

TEST(SimTickFieldsTest, MinutesAgreeWithBarsBuiltFromTheTradesAndComeInPieces) {
  CSimMarket& market = TradedMarket(11);
  for (const char* id : {"2330.TW", "TXF00.TF", "TSE.TW"}) {
    const SimSymbol& s = *market.Universe().Find(id);
    const CSimTickLog& ticks = market.Ticks(s);
    // One-minute bars built straight from the log give a second source for the series.
    const std::vector<SimBar> bars = CKLineBuilder::Build(ticks, 1);
    const std::vector<SimFieldValues> minutes = SimTickSeries(market, s, kSimSeriesMinutes);
    SCOPED_TRACE(id);
    ASSERT_EQ(minutes.size(), bars.size());
    ASSERT_FALSE(bars.empty());
    std::int64_t total = 0;
    std::int64_t trades = 0;
    for (size_t i = 0; i < bars.size(); ++i) {
      const SimFieldValues& m = minutes[i];
      total += bars[i].volume;
      trades += m.at(516);
      // Bar times have hours and minutes only: 1015 becomes 10 * 3600 + 15 * 60, or 36900 seconds.
      ASSERT_EQ(m.at(47), bars[i].time / 100 * 3600 + bars[i].time % 100 * 60);
      ASSERT_EQ(m.at(511), bars[i].open);
      ASSERT_EQ(m.at(512), bars[i].high);
      ASSERT_EQ(m.at(513), bars[i].low);
      ASSERT_EQ(m.at(514), bars[i].close);
      ASSERT_EQ(m.at(515), bars[i].volume);
      // Field 515 is the minute's own volume, while 517 is the day's volume up to and including
      // that minute.
      ASSERT_EQ(m.at(517), total);
      // A minute without trades has no row, which the walk over the basis of futures below also
      // relies on.
      ASSERT_GE(m.at(516), 1);
    }
    EXPECT_EQ(trades, static_cast<std::int64_t>(ticks.size()));
    // Read from an index on, the series gives exactly the rest of the whole.
    const size_t from = minutes.size() / 2;
    // The rows must equal those of the whole, so the running total in field 517 has to include the
    // minutes before the start and not begin again at zero.
    const std::vector<SimFieldValues> tail = SimTickSeries(market, s, kSimSeriesMinutes, from);
    EXPECT_EQ(tail, std::vector<SimFieldValues>(minutes.begin() + static_cast<std::ptrdiff_t>(from), minutes.end()));
  }
}

TEST(SimTickFieldsTest, OrderTotalsGrowWithEveryTradeOnBothSides) {
  CSimMarket& market = TradedMarket(11);
  const SimSymbol& s = *market.Universe().Find("2330.TW");
  const CSimTickLog& ticks = market.Ticks(s);
  const std::vector<SimFieldValues> totals = SimTickSeries(market, s, kSimSeriesOrderTotals);
  const std::vector<SimFieldValues> trades = SimTickSeries(market, s, kSimSeriesTrades);
  ASSERT_EQ(totals.size(), ticks.size());
  // The previous row's fields 40 to 43, zero at first so that the first trade is checked by the
  // same sums.
  std::int64_t before[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < totals.size(); ++i) {
    const SimFieldValues& t = totals[i];
    ASSERT_EQ(t.at(47), trades[i].at(47));
    // Each side's orders at least match what traded, so the orders left over stay positive.
    ASSERT_GE(t.at(40), 2 * trades[i].at(52));
    ASSERT_GE(t.at(42), 2 * trades[i].at(52));
    // Both sides together grow by five times the trade's volume. After trades of 3 and 2 each side
    // has at least 10, twice the 5 traded, and the two add up to 25.
    ASSERT_EQ(t.at(40) - before[0] + t.at(42) - before[2], 5 * ticks[i].volume);
    // Fields 41 and 43 are counts and grow by three a trade between them, whatever its volume.
    ASSERT_EQ(t.at(41) - before[1] + t.at(43) - before[3], 3);
    // The traded volume and count; the orders met at a limit are some of their side's.
    ASSERT_EQ(t.at(97), trades[i].at(52));
    ASSERT_EQ(t.at(98), static_cast<std::int64_t>(i + 1));
    // Fields 351 to 354 pair with 40 to 43 in order, and each is a part of its partner.
    ASSERT_LE(t.at(351), t.at(40));
    ASSERT_LE(t.at(352), t.at(41));
    ASSERT_LE(t.at(353), t.at(42));
    ASSERT_LE(t.at(354), t.at(43));
    before[0] = t.at(40);
    before[1] = t.at(41);
    before[2] = t.at(42);
    before[3] = t.at(43);
  }
  // Reading only the last three rows must still give totals counted from the start of the day.
  EXPECT_EQ(SimTickSeries(market, s, kSimSeriesOrderTotals, totals.size() - 3),
            std::vector<SimFieldValues>(totals.end() - 3, totals.end()));
}

TEST(SimTickFieldsTest, FuturesCarryTheirBasisAgainstTheUnderlying) {
  CSimMarket& market = TradedMarket(11);
  const SimSymbol& futures = *market.Universe().Find("TXF00.TF");
  const SimSymbol& index = *market.Universe().Find(futures.underlying);
  const CSimTickLog& ticks = market.Ticks(futures);
  const CSimTickLog& indexTicks = market.Ticks(index);
  ASSERT_FALSE(ticks.empty());
  ASSERT_FALSE(indexTicks.empty());
  // The underlying's value at a time, by a plain walk: its last trade at or before, else its previous close.
  auto valueAt = [&](std::int64_t timeMs) {
    std::int64_t value = market.Quote(index).prevClose;
    for (const SimTick& t : indexTicks)
      if (t.timeMs <= timeMs) value = t.price;
    return value;
  };
  const std::vector<SimFieldValues> trades = SimTickSeries(market, futures, kSimSeriesTrades);
  ASSERT_EQ(trades.size(), ticks.size());
  // The basis is the underlying less the futures, so it is negative when the futures stand higher:
  // 23000 against 23020 gives -20.
  for (size_t i = 0; i < ticks.size(); ++i) ASSERT_EQ(trades[i].at(66), valueAt(ticks[i].timeMs) - ticks[i].price) << i;
  // A minute's basis is that of its last trade.
  const std::vector<SimFieldValues> minutes = SimTickSeries(market, futures, kSimSeriesMinutes);
  // Counts the trades used up so far. Minutes of 3 and then 2 trades move it to 3 and 5, so their
  // last trades are at 2 and 4. The first minute needs at least one trade, or next - 1 would wrap
  // around.
  size_t next = 0;
  for (const SimFieldValues& m : minutes) {
    next += static_cast<size_t>(m.at(516));
    ASSERT_EQ(m.at(518), trades[next - 1].at(66));
  }
  // Symbols other than futures have no basis.
  const SimSymbol& stock = *market.Universe().Find("2330.TW");
  // The key itself must be absent, since a zero would read as a futures price equal to its
  // underlying.
  EXPECT_EQ(SimTickSeries(market, stock, kSimSeriesTrades).front().count(66), 0u);
  EXPECT_EQ(SimTickSeries(market, stock, kSimSeriesMinutes).front().count(518), 0u);
}

}  // namespace
