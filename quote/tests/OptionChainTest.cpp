// The option chain's pages, orders, day counts and month futures codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "quote/option/OptionChain.h"
#include "quote/option/OptionConstants.h"

namespace {

std::string Attr(int year, const char* month, const std::string& strike, char side, const char* series = nullptr) {
  std::string text = "V1=" + std::to_string(year) + ";V2=" + month + ";V3=" + strike + ";V4=" + side;
  if (series != nullptr) text += std::string(";V5=W;V6=") + series;
  return text;
}

std::vector<std::string> Labels(const COptionChain& chain) {
  std::vector<std::string> labels;
  for (const auto& page : chain.MonthPages()) labels.push_back(COptionChain::MonthPageLabel(*page));
  return labels;
}

std::vector<std::string> Strikes(const COptionChain& chain) {
  std::vector<std::string> strikes;
  for (const auto& page : chain.StrikePages()) strikes.push_back(page->strike);
  return strikes;
}

TEST(OptionChainTest, WeeklySeriesComeBeforeTheMonthlyOneOfTheirMonth) {
  COptionChain chain;
  chain.Build({{"M1.TF", Attr(2016, "01", "100", 'C')},
               {"W6.TF", Attr(2015, "12", "100", 'C')},
               {"W2.TF", Attr(2015, "12", "100", 'C', "2")},
               {"W1.TF", Attr(2015, "12", "100", 'P', "1")}});
  EXPECT_EQ(Labels(chain), (std::vector<std::string>{"2015/12W1", "2015/12W2", "2015/12", "2016/01"}));
  EXPECT_EQ(chain.DefaultMonthPage(), 2);  // the first of the monthly series
  EXPECT_EQ(chain.MonthPages()[0]->puts.size(), 1u);
  EXPECT_EQ(chain.MonthPages()[0]->calls.size(), 0u);
  COptionChain weeklies;
  weeklies.Build({{"W1.TF", Attr(2015, "12", "100", 'C', "1")}});
  EXPECT_EQ(weeklies.DefaultMonthPage(), 0);  // none monthly: the first
  COptionChain empty;
  EXPECT_EQ(empty.DefaultMonthPage(), -1);
}

TEST(OptionChainTest, StrikePagesStandInNumericOrderAndEqualStrikesShareOne) {
  COptionChain chain;
  chain.Build({{"A", Attr(2015, "12", "42.5", 'C')},
               {"B", Attr(2015, "12", "100", 'C')},
               {"C", Attr(2015, "12", "9", 'C')},
               {"D", Attr(2015, "12", "100.0", 'P')},
               {"E", ""},                                // no attribute
               {"F", "V1=2015;V2=12;V3=50"},             // no side
               {"G", "  " + Attr(2015, "12", "9", 'p') + " "}});
  EXPECT_EQ(Strikes(chain), (std::vector<std::string>{"9", "42.5", "100"}));
  ASSERT_EQ(chain.StrikePages().size(), 3u);
  EXPECT_EQ(chain.StrikePages()[2]->calls.size(), 1u);
  EXPECT_EQ(chain.StrikePages()[2]->puts.size(), 1u);  // 100.0
  EXPECT_EQ(chain.StrikePages()[0]->puts.size(), 1u);  // "p" is a put, the attribute trimmed
  ASSERT_EQ(chain.MonthPages().size(), 1u);
  EXPECT_EQ(chain.MonthPages()[0]->calls.size(), 3u);
  EXPECT_EQ(chain.MonthPages()[0]->calls[1]->symbol, "B");  // the loaded order inside a page
  EXPECT_EQ(chain.MonthPages()[0]->puts[1]->index, 6);
}

TEST(OptionChainTest, TwentyStrikesOfOneMonthMakeOneMonthPageAndTwentyStrikePages) {
  std::vector<COptionChain::LoadedSymbol> symbols;
  for (int k = 0; k < 20; ++k)
    for (char side : {'C', 'P'})
      symbols.push_back({"TXO" + std::to_string(22000 + 100 * k) + side, Attr(2027, "01", std::to_string(22000 + 100 * k), side)});
  COptionChain chain;
  chain.Build(symbols);
  ASSERT_EQ(chain.MonthPages().size(), 1u);
  EXPECT_EQ(chain.MonthPages()[0]->calls.size(), 20u);
  EXPECT_EQ(chain.MonthPages()[0]->puts.size(), 20u);
  ASSERT_EQ(chain.StrikePages().size(), 20u);
  for (const auto& page : chain.StrikePages()) {
    ASSERT_EQ(page->calls.size(), 1u);
    ASSERT_EQ(page->puts.size(), 1u);
    EXPECT_EQ(page->calls[0]->strike, page->strike);
  }
  chain.Build({});
  EXPECT_TRUE(chain.MonthPages().empty());
  EXPECT_TRUE(chain.StrikePages().empty());
}

TEST(OptionChainTest, DecimalTextsCompareAtTheFinerPrecision) {
  const struct {
    const char* a;
    const char* b;
    int result;
  } cases[] = {{"100", "100.0", 1}, {"95", "102.5", 2}, {"102.5", "95", 0}, {"42.5", "42.50", 1},
               {"9", "42.5", 2},    {"0.3", "0.30", 1}, {"abc", "0", 1}};
  for (const auto& c : cases) EXPECT_EQ(COptionChain::CompareDecimalText(c.a, c.b), c.result) << c.a << " " << c.b;
  EXPECT_EQ(COptionChain::ScaledStrike("95", 1), 950);
  EXPECT_EQ(COptionChain::ScaledStrike("102.5", 1), 1025);
}

TEST(OptionChainTest, EqualStrikesSortInTheirOrderBothWays) {
  std::vector<OptionContract> records(6);
  const char* strikes[] = {"100", "95", "102.5", "100.0", "95", "100"};
  for (size_t i = 0; i < records.size(); ++i) {
    records[i].strike = strikes[i];
    records[i].symbol = std::to_string(i);
  }
  EXPECT_EQ(COptionChain::CompareStrikeDescending(records[0], records[3]), 0);
  EXPECT_EQ(COptionChain::CompareStrikeAscending(records[0], records[3]), 0);
  EXPECT_LT(COptionChain::CompareStrikeAscending(records[1], records[2]), 0);
  EXPECT_GT(COptionChain::CompareStrikeDescending(records[1], records[2]), 0);
  const struct {
    bool ascending;
    std::string order;
  } cases[] = {{true, "140352"}, {false, "203514"}};
  for (const auto& c : cases) {
    std::vector<OptionContract*> rows;
    for (OptionContract& r : records) rows.push_back(&r);
    COptionChain::SortByStrike(rows, c.ascending);
    std::string order;
    for (const OptionContract* r : rows) order += r->symbol;
    EXPECT_EQ(order, c.order) << c.ascending;
  }
  OptionContract early, late;
  early.year = 2015;
  early.month = "12";
  late.year = 2016;
  late.month = "01";
  EXPECT_LT(COptionChain::CompareMonth(early, late), 0);
}

TEST(OptionChainTest, MissingSortValuesComeLastInBothOrders) {
  const double missing = kMissingDoubleValue;
  const struct {
    double left, right;
    int ascending, descending;
  } cases[] = {
      {1.0, 2.0, -1, 1},      {2.0, 1.0, 1, -1},         {2.9, 2.1, 0, 0},  // integer precision
      {missing, 5, 1000, 1000}, {5, missing, -1000, -1000}, {missing, missing, 0, 0},
      {1e12, 5, 1000, 1000},  // outside the integer range: missing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(COptionChain::CompareItemsAscending(c.left, c.right), c.ascending) << c.left << " " << c.right;
    EXPECT_EQ(COptionChain::CompareItemsDescending(c.left, c.right), c.descending) << c.left << " " << c.right;
  }
}

// A sort by a column moves each row's call and put together, puts rows without a value last in both orders and
// keeps equal values in their order.
TEST(OptionChainTest, RowsSortedByAColumnKeepCallAndPutTogether) {
  const double missing = kMissingDoubleValue;
  const std::vector<double> values = {30, missing, 10, 30, 20};
  const struct {
    int order;
    std::vector<int> rows;
  } cases[] = {
      {1, {2, 4, 0, 3, 1}},  // ascending: equal values 30 keep rows 0 before 3
      {2, {0, 3, 4, 2, 1}},  // descending: the missing value is still last
  };
  for (const auto& c : cases) {
    std::vector<OptionContract> records(2 * values.size());
    std::vector<OptionContract*> calls, puts;
    for (size_t i = 0; i < values.size(); ++i) {
      records[i].index = static_cast<int>(i);
      records[values.size() + i].index = static_cast<int>(i);
      calls.push_back(&records[i]);
      puts.push_back(&records[values.size() + i]);
    }
    COptionChain::OrderRowsByValues(values, c.order, calls, puts);
    ASSERT_EQ(calls.size(), c.rows.size());
    ASSERT_EQ(puts.size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(calls[i]->index, c.rows[i]) << "order " << c.order << " position " << i;
      EXPECT_EQ(puts[i]->index, c.rows[i]) << "order " << c.order << " position " << i;
    }
  }
}

TEST(OptionChainTest, DaysToExpiryCountBothEnds) {
  const struct {
    int trade, last, days;
  } cases[] = {
      {20261217, 20261217, 1},  {20261217, 20270116, 31}, {20261231, 20270101, 2}, {20240228, 20240301, 3},
      {20261217, INT_MIN, 0},   {20261217, 19700101, 0},  {19700101, 20270116, 0}, {0, 20270116, 0},
      {20261217, 20300101, 0},  // more than three years on: a fault of the data
      {20261217, 20291231, 1111},
  };
  for (const auto& c : cases) EXPECT_EQ(COptionChain::DaysToExpiry(c.trade, c.last), c.days) << c.trade << " " << c.last;
}

// A recomputed arbitrage value the row already keeps changes nothing, so the cell is not drawn as changed.
TEST(OptionChainTest, AnArbitrageValueIsKeptAndMarkedOnlyWhenItChanges) {
  const struct {
    double kept, value;
    bool mark;
    size_t column;
    bool changed;
    int flag;
  } cases[] = {
      {12.5, 12.5, true, 1, false, 0},  {12.5, 12.5, false, 1, false, 0}, {12.5, 13.0, true, 1, true, 1},
      {12.5, 13.0, false, 1, true, 0},  {0.0, -4.25, true, 0, true, 1},
      {option::kMissingArbitrage, option::kMissingArbitrage, true, 3, false, 0},
      {12.5, 13.0, true, option::kArbitrageColumns, false, 0},  // not an arbitrage column: nothing kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kept << " -> " << c.value << " column " << c.column);
    OptionContract call, put;
    const size_t column = std::min(c.column, option::kArbitrageColumns - 1);
    put.arbitrage[column] = c.kept;
    EXPECT_EQ(COptionChain::StoreArbitrageValue(call, put, c.column, c.value, c.mark, 1001), c.changed);
    EXPECT_EQ(put.arbitrage[column], c.changed ? c.value : c.kept);
    EXPECT_EQ(put.changed[column], c.flag);
    EXPECT_EQ(put.markStamps[column], c.flag != 0 ? 1001 : 0) << "a mark carries its stamp";
    EXPECT_EQ(call.changed[column], c.flag);
    EXPECT_EQ(call.arbitrage[column], 0.0) << "the call keeps no value";
  }
}

TEST(OptionChainTest, TheMonthFuturesCarryTheMonthBeforeTheDot) {
  const struct {
    const char* underlying;
    const char* month;
    const char* id;
  } cases[] = {{"ABC12.XY", "03", "ABC03.XY"}, {"FITX01.TF", "02", "FITX02.TF"}, {"AB.XY", "03", "03.XY"},
               {"A.XY", "03", ""},            {"ABC12", "03", ""},             {"ABC12.XY", "", ""}};
  for (const auto& c : cases) EXPECT_EQ(COptionChain::MakeMonthFuturesID(c.underlying, c.month), c.id) << c.underlying;
}

// A page's sides are completed with empty places where only one side lists a strike, ordered by strike and
// numbered; the order is taken again only when the strike order chosen changes.
TEST(OptionChainTest, APreparedPageHasOneLinePerStrikeOnBothSides) {
  COptionChain chain;
  chain.Build({{"C100", Attr(2015, "12", "100", 'C')},
               {"C120", Attr(2015, "12", "120", 'C')},
               {"C110", Attr(2015, "12", "110", 'C')},
               {"P130", Attr(2015, "12", "130", 'P')},
               {"P110", Attr(2015, "12", "110", 'P')},
               {"P120", Attr(2015, "12", "120", 'P')}});
  ASSERT_EQ(chain.MonthPages().size(), 1u);
  OptionMonthPage& page = *chain.MonthPages()[0];
  const auto lines = [&page] {
    std::vector<std::string> out;
    for (size_t i = 0; i < page.calls.size(); ++i)
      out.push_back(page.calls[i]->strike + ":" + page.calls[i]->symbol + "/" + page.puts[i]->strike + ":" +
                    page.puts[i]->symbol);
    return out;
  };
  chain.PrepareMonthPage(page, true);
  ASSERT_EQ(page.calls.size(), 4u);
  ASSERT_EQ(page.puts.size(), 4u);
  EXPECT_EQ(lines(), (std::vector<std::string>{"100:C100/100:", "110:C110/110:P110", "120:C120/120:P120",
                                               "130:/130:P130"}));
  // The empty places are numbered -1 and stand on their side; the others take their positions.
  EXPECT_EQ(page.calls[3]->index, -1);
  EXPECT_EQ(page.calls[3]->isCall, 1);
  EXPECT_EQ(page.puts[0]->index, -1);
  EXPECT_EQ(page.puts[0]->isCall, 0);
  EXPECT_EQ(page.calls[1]->index, 1);
  EXPECT_EQ(page.puts[3]->index, 3);
  // Prepared again the page stays as it is; a new strike order turns it round.
  chain.PrepareMonthPage(page, true);
  EXPECT_EQ(page.calls.size(), 4u);
  chain.PrepareMonthPage(page, false);
  EXPECT_EQ(lines(), (std::vector<std::string>{"130:/130:P130", "120:C120/120:P120", "110:C110/110:P110",
                                               "100:C100/100:"}));
  EXPECT_EQ(page.calls[3]->index, 3);
}

TEST(OptionChainTest, TheMoneyRowIsCentredAndTheLastPageKeptFull) {
  COptionChain chain;
  std::vector<COptionChain::LoadedSymbol> symbols;
  for (int k = 0; k < 40; ++k) symbols.push_back({"C" + std::to_string(k), Attr(2015, "12", std::to_string(100 + 10 * k), 'C')});
  chain.Build(symbols);
  std::vector<OptionContract*>& calls = chain.MonthPages()[0]->calls;
  // The strike nearest the price, the earlier of two as near.
  EXPECT_EQ(COptionChain::AtTheMoneyRow(calls, 131), 3);
  EXPECT_EQ(COptionChain::AtTheMoneyRow(calls, 135), 3);
  EXPECT_EQ(COptionChain::AtTheMoneyRow(calls, 10), 0);
  EXPECT_EQ(COptionChain::AtTheMoneyRow({}, 10), -1);
  struct Case {
    int rows, page, money, top;
  } kCentred[] = {{40, 10, 3, 0}, {40, 10, 20, 15}, {40, 10, 37, 30}, {40, 10, 36, 30}, {5, 10, 2, 0}};
  for (const Case& c : kCentred)
    EXPECT_EQ(COptionChain::CentredTopRow(c.rows, c.page, c.money), c.top) << c.money;
  // 30 rows in pages of 10 scroll from 0 to 20; a top of 25 is pulled back to 20.
  struct Pull {
    int rows, page, top, pulled;
  } kPulled[] = {{30, 10, 25, 20}, {30, 10, 20, 20}, {30, 10, 0, 0}, {30, 10, 29, 20}, {10, 10, 3, 0}};
  for (const Pull& c : kPulled)
    EXPECT_EQ(COptionChain::PulledBackTopRow(c.rows, c.page, c.top), c.pulled) << c.top;
}

// A change mark made at second t (stamp t + 1) lasts until the first check at or after t + 2, on every cell kind.
TEST(OptionChainTest, AChangeMarkExpiresTwoWholeSecondsAfterItsChange) {
  const std::int64_t t = 1000;
  const struct {
    std::int64_t now;
    bool expired;
  } cases[] = {{t, false}, {t + 1, false}, {t + 2, true}, {t + 3, true}};
  for (const auto& c : cases)
    EXPECT_EQ(COptionChain::IsMarkExpired(COptionChain::MarkStamp(t), c.now), c.expired) << c.now - t;

  // Arbitrage marks expire by column, within the shown columns only, on both sides of the row.
  OptionContract call, put;
  COptionChain::StoreArbitrageValue(call, put, 2, 5.0, true, COptionChain::MarkStamp(t));
  COptionChain::StoreArbitrageValue(call, put, 3, 6.0, true, COptionChain::MarkStamp(t + 1));
  COptionChain::StoreArbitrageValue(call, put, 7, 7.0, true, COptionChain::MarkStamp(t));
  EXPECT_TRUE(COptionChain::ExpireArbitrageMarks(call, put, 0, 5, t + 1).empty()) << "nothing is old enough yet";
  EXPECT_EQ(COptionChain::ExpireArbitrageMarks(call, put, 0, 5, t + 2), std::vector<size_t>{2});
  EXPECT_EQ(put.changed[2], 0);
  EXPECT_EQ(call.changed[2], 0);
  EXPECT_EQ(put.changed[3], 1) << "the later mark stays";
  EXPECT_EQ(put.changed[7], 1) << "a column off screen keeps its mark";
  EXPECT_EQ(COptionChain::ExpireArbitrageMarks(call, put, 0, 9, t + 3), (std::vector<size_t>{3, 7}));
}

// Automatic paging turns a page at a time, shows the last full page when a whole one no longer fits and wraps
// to the top; with every row on show it stays.
TEST(OptionChainTest, AutomaticPagingTurnsWholePagesAndWrapsAfterTheLast) {
  const struct {
    int rows, page;
    std::vector<int> positions;
  } cases[] = {
      {30, 12, {0, 12, 18, 0, 12}},
      {24, 12, {0, 12, 0}},
      {25, 12, {0, 12, 13, 0}},
      {10, 10, {0, 0}},
      {5, 10, {3, 3}},
      {30, 0, {4, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rows << " rows, " << c.page << " a page");
    for (size_t i = 1; i < c.positions.size(); ++i)
      EXPECT_EQ(COptionChain::NextCyclePosition(c.rows, c.page, c.positions[i - 1]), c.positions[i]) << i;
  }
}

}  // namespace
