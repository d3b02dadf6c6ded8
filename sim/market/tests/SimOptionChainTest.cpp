#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/BlackScholes.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "platform/core/StrFormat.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimTickFields.h"
#include "sim/market/SimUniverse.h"

namespace {

const std::int64_t kThursdayMorning = CSimClock::FromLocal(20261217, 90000);
constexpr int kStartDate = 20261217;

class ChainRecorder : public ISimMarketListener {
 public:
  void OnTrade(const SimSymbol& s, const SimTick& t) override {
    if (SimChainContractOf(s.id) != nullptr || SimMonthFuturesOf(s.id) != nullptr)
      trades.push_back(s.id + "@" + std::to_string(t.timeMs) + ":" + std::to_string(t.price) + "/" +
                       std::to_string(t.bid) + "/" + std::to_string(t.ask));
  }
  void OnNews(const SimNews&) override {}
  std::vector<std::string> trades;
};

std::map<std::string, std::string> Items(const std::string& text) {
  std::map<std::string, std::string> items;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    items[item.substr(0, item.find('='))] = item.substr(item.find('=') + 1);
    start = end + 1;
  }
  return items;
}

double Mid(const SimQuote& q) { return SimPriceToDouble(q.best5.bid[0] + q.best5.ask[0]) / 2; }
double HalfSpread(const SimQuote& q) { return SimPriceToDouble(q.best5.ask[0] - q.best5.bid[0]) / 2; }

TEST(SimOptionChainTest, OneSeedGivesOneChainAndQuoteStream) {
  ChainRecorder a, b, c;
  CSimMarket ma(7, kThursdayMorning), mb(7, kThursdayMorning), mc(8, kThursdayMorning);
  for (CSimMarket* m : {&ma, &mb, &mc}) m->SetRate(200);
  ma.Advance(10 * 60 * 1000, &a);
  mb.Advance(10 * 60 * 1000, &b);
  mc.Advance(10 * 60 * 1000, &c);
  ASSERT_GT(a.trades.size(), 500u);
  EXPECT_EQ(a.trades, b.trades);
  EXPECT_NE(a.trades, c.trades);
  // Every chain trade meets its bid or its ask.
  std::set<std::string> traded;
  for (const std::string& t : a.trades) {
    traded.insert(t.substr(0, t.find('@')));
    const std::string prices = t.substr(t.find(':') + 1);
    const std::string price = prices.substr(0, prices.find('/'));
    const std::string bid = prices.substr(prices.find('/') + 1, prices.rfind('/') - prices.find('/') - 1);
    const std::string ask = prices.substr(prices.rfind('/') + 1);
    EXPECT_TRUE(price == bid || price == ask) << t;
  }
  // The listed near month, a weekly series, the stock options and a month futures all trade.
  for (const char* id : {"TXO23000C.TF", "TX123000P.TF", "CDO1040C.TF"}) EXPECT_TRUE(traded.count(id)) << id;
  EXPECT_TRUE(traded.count("FITXN01.TF")) << "near month futures";
  EXPECT_FALSE(traded.count("FITXN*1.TF")) << "its alias only quotes";
  EXPECT_FALSE(traded.count("FIMTXN01.TF")) << "the mini futures only quote";
}

// With no interest, a call less its put plus the strike is the month futures' value: the mids of each near-month
// strike lie within the futures' bid and ask widened by the two options' half spreads, at any moment.
TEST(SimOptionChainTest, NearMonthParityHoldsWithinTheSpreads) {
  CSimMarket market(11, kThursdayMorning);
  market.SetRate(150);
  const CSimUniverse& u = market.Universe();
  const SimOptionProduct& txo = SimOptionProducts()[0];
  const SimSymbol* futures = u.Find(SimNearFuturesID(txo, kStartDate));  // the near month's alias
  ASSERT_NE(futures, nullptr);
  int checked = 0;
  for (int step = 0; step < 4; ++step) {
    market.Advance(7 * 60 * 1000 + 1234, nullptr);
    const SimQuote f = market.Quote(*futures);
    ASSERT_GT(f.best5.bid[0], 0);
    for (int strike = 22000; strike <= 24000; strike += 100) {
      SCOPED_TRACE(strike);
      const SimSymbol* call = u.Find("TXO" + std::to_string(strike) + "C.TF");
      const SimSymbol* put = u.Find("TXO" + std::to_string(strike) + "P.TF");
      ASSERT_NE(call, nullptr);
      ASSERT_NE(put, nullptr);
      const SimQuote c = market.Quote(*call);
      const SimQuote p = market.Quote(*put);
      const double synthetic = Mid(c) - Mid(p) + strike;
      const double widen = HalfSpread(c) + HalfSpread(p);
      EXPECT_GE(synthetic, SimPriceToDouble(f.best5.bid[0]) - widen);
      EXPECT_LE(synthetic, SimPriceToDouble(f.best5.ask[0]) + widen);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 4 * 21);
}

// The mid of a contract near the money gives back the volatility it was priced at, within 0.1 point.
TEST(SimOptionChainTest, TheImpliedVolatilityOfAMidIsTheSeededOne) {
  CSimMarket market(3, kThursdayMorning);
  market.SetRate(100);
  market.Advance(25 * 60 * 1000, nullptr);
  const CSimUniverse& u = market.Universe();
  const double spot = SimPriceToDouble(market.Quote(*u.Find("TSE.TW")).last);
  const int today = market.TodayOf(*u.Find("TXO23000C.TF"));
  // Near the money is near where the spot stands now: a deep call of a weekly has almost no time value, and its
  // mid's tick tells its volatility only roughly.
  const int atTheMoney = static_cast<int>(std::lround(spot / 100)) * 100;
  const int reach = 300;
  int checked = 0;
  for (const char* prefix : {"TXO", "TX1", "TX2"}) {
    for (int strike = atTheMoney - reach; strike <= atTheMoney + reach; strike += 100) {
      for (const char* side : {"C", "P"}) {
        const std::string id = prefix + std::to_string(strike) + side + ".TF";
        SCOPED_TRACE(id);
        const SimSymbol* s = u.Find(id);
        ASSERT_NE(s, nullptr);
        const SimChainContract* contract = SimChainContractOf(id);
        ASSERT_NE(contract, nullptr);
        BSInputs in;
        in.spot = spot;
        in.strike = strike;
        in.years = SimChainYears(market.ExpiryDate(*s), today);
        in.dividendYield = SimOptionProducts()[static_cast<size_t>(contract->product)].dividendYield;
        in.call = contract->side == 'C';
        double volatility = 0;
        ASSERT_TRUE(CBlackScholes::ImpliedVolatility(in, Mid(market.Quote(*s)), volatility));
        EXPECT_NEAR(volatility * 100, SimChainVolatility(3, *contract) * 100, 0.1);
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 3 * (2 * reach / 100 + 1) * 2);
}

// The products, their attributes, relations and reference underlyings as the data service reports them.
TEST(SimOptionChainTest, ProductsListTheirContractsByMonthAndStrike) {
  const CSimUniverse u;
  const auto rows = SimOptionProductRows();
  ASSERT_EQ(rows.size(), 5u);
  int hidden = 0;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[0], "TF");
    const SimSymbol* product = u.Find(row[4]);
    ASSERT_NE(product, nullptr) << row[4];
    EXPECT_EQ(product->type, kSimTypeOptionProduct);
    hidden += row[5] == "1";
  }
  EXPECT_EQ(hidden, 1);

  // The near month expires 30 days on (2027-01-16), the next two 35 days apart: three calendar months.
  struct Case {
    const char* product;
    size_t contracts;
    std::set<std::string> pages;  // year/month and series
  };
  const Case cases[] = {
      {"TXO.TF", 126, {"2027/01", "2027/02", "2027/03"}},
      {"TX1.TF", 42, {"2027/01W1"}},
      {"TX2.TF", 42, {"2027/01W2"}},
      {"CDO.TF", 84, {"2027/01", "2027/02"}},
      {"TEO.TF", 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    const auto contracts = SimProductRelated(u, c.product, 4, kStartDate);
    EXPECT_EQ(contracts.size(), c.contracts);
    std::set<std::string> pages;
    std::map<std::string, int> strikesPerPage;
    for (const std::string& id : contracts) {
      const SimSymbol* s = u.Find(id);
      ASSERT_NE(s, nullptr) << id;
      auto items = Items(SimChainAttr(*s, kSimExtAttrContract, kStartDate));
      ASSERT_EQ(items.count("V4"), 1u) << id;
      const std::string page = items["V1"] + "/" + items["V2"] + (items.count("V5") ? items["V5"] + items["V6"] : "");
      pages.insert(page);
      ++strikesPerPage[page];
      EXPECT_EQ(items["V3"], std::to_string(s->strike));
      EXPECT_EQ(items["V4"], std::string(1, s->side));
    }
    EXPECT_EQ(pages, c.pages);
    for (const auto& [page, count] : strikesPerPage) EXPECT_EQ(count, 42) << page;  // 21 strikes, both sides
  }
  // The listed near-month codes are the TXO chain's.
  const auto txo = SimProductRelated(u, "TXO.TF", 4, kStartDate);
  EXPECT_NE(std::find(txo.begin(), txo.end(), "TXO22500C.TF"), txo.end());

  const SimSymbol& product = *u.Find("TXO.TF");
  EXPECT_EQ(SimChainAttr(product, kSimExtAttrUnderlying, kStartDate), "V1=FITXN*1.TF");
  EXPECT_EQ(SimChainAttr(product, kSimExtAttrFurtherProducts, kStartDate), "V1=TX1.TF,TX2.TF");
  EXPECT_EQ(SimChainAttr(*u.Find("CDO.TF"), kSimExtAttrUnderlying, kStartDate), "V1=CDF*1.TF");
  EXPECT_EQ(SimChainAttr(*u.Find("TEO.TF"), kSimExtAttrUnderlying, kStartDate), "");
  EXPECT_EQ(SimChainAttr(*u.Find("2330.TW"), kSimExtAttrContract, kStartDate), "");
  EXPECT_EQ(SimProductRelated(u, "TXO.TF", 3, kStartDate), (std::vector<std::string>{"FITXN*1.TF", "TSE.TW"}));
  EXPECT_TRUE(SimProductRelated(u, "TXO22500C.TF", 4, kStartDate).empty());
  const std::string indexReferences =
      "FITXN*1.TF,FITXN*2.TF,FITXN*3.TF,FIMTXN*1.TF,FIMTXN*2.TF,FIMTXN*3.TF,TSE.TW";
  const std::vector<std::vector<std::string>> references = {{"TXO.TF", indexReferences},
                                                            {"TX1.TF", indexReferences},
                                                            {"TX2.TF", indexReferences},
                                                            {"CDO.TF", "CDF*1.TF,CDF*2.TF,2330.TW"}};
  EXPECT_EQ(SimReferenceUnderlyingRows(kStartDate), references);
  // The listed months and their aliases read each other; a month no listed contract falls in has none.
  const struct {
    const char* id;
    const char* readId;
    const char* spot;
  } reads[] = {{"FITXN02.TF", "FITXN*2.TF", "TSE.TW"}, {"FITXN*1.TF", "FITXN01.TF", "TSE.TW"},
               {"FIMTXN*1.TF", "FIMTXN01.TF", "TSE.TW"}, {"FIMTXN02.TF", "FIMTXN*2.TF", "TSE.TW"},
               {"CDF*2.TF", "CDF02.TF", "2330.TW"},    {"FITXN07.TF", "", "TSE.TW"},
               {"TXO23000C.TF", "", "TSE.TW"},         {"TXO.TF", "", "TSE.TW"},
               {"TEO.TF", "", ""},                     {"2330.TW", "", ""}};
  for (const auto& r : reads) {
    ASSERT_NE(u.Find(r.id), nullptr) << r.id;
    EXPECT_EQ(SimChainReadID(*u.Find(r.id), kStartDate), r.readId) << r.id;
    EXPECT_EQ(SimChainSpotID(*u.Find(r.id)), r.spot) << r.id;
  }
  // The ratio of a conversion: a futures point is worth four option points.
  const auto multipliers = SimMultiplierRows();
  auto multiplier = [&multipliers](const std::string& code) {
    for (const auto& row : multipliers)
      if (row.size() >= 3 && row[0] == code) return std::stoi(row[1]);
    return 0;
  };
  EXPECT_EQ(multiplier("FITXN") / multiplier("TXO"), 4);
  EXPECT_EQ(multiplier("FIMTXN") / multiplier("TXO"), 1) << "the mini futures: a quarter of the big contract";
  EXPECT_EQ(multiplier("CDF") / multiplier("CDO"), 1);
}

// The month futures follow the spot with the carry of their months: the later the month, the deeper its
// discount; a month no listed contract falls in expires on the 15th of its next occurrence.
TEST(SimOptionChainTest, MonthFuturesFollowTheSpotWithACarry) {
  CSimMarket market(5, kThursdayMorning);
  market.SetRate(100);
  market.Advance(15 * 60 * 1000, nullptr);
  const CSimUniverse& u = market.Universe();
  const double spot = SimPriceToDouble(market.Quote(*u.Find("TSE.TW")).last);
  double previous = spot;
  for (const char* id : {"FITXN01.TF", "FITXN02.TF", "FITXN03.TF"}) {
    SCOPED_TRACE(id);
    const SimQuote q = market.Quote(*u.Find(id));
    const double years = SimChainYears(SimMonthFuturesExpiry(*SimMonthFuturesOf(id), kStartDate), 20261217);
    const double value = spot * std::exp(-SimOptionProducts()[0].dividendYield * years);
    EXPECT_LE(SimPriceToDouble(q.best5.bid[0]), value);
    EXPECT_GT(SimPriceToDouble(q.best5.ask[0]), value);
    EXPECT_LT(value, previous);
    previous = value;
  }
  // An alias is quoted as its month is, and a mini month as the big contract's.
  EXPECT_EQ(market.Quote(*u.Find("FITXN*2.TF")).best5.bid[0], market.Quote(*u.Find("FITXN02.TF")).best5.bid[0]);
  for (const char* mini : {"FIMTXN02.TF", "FIMTXN*2.TF"})
    EXPECT_EQ(market.Quote(*u.Find(mini)).best5.ask[0], market.Quote(*u.Find("FITXN02.TF")).best5.ask[0]) << mini;
  EXPECT_EQ(SimMonthFuturesExpiry(*SimMonthFuturesOf("FITXN07.TF"), kStartDate), 20270715);
  EXPECT_EQ(SimMonthFuturesExpiry(*SimMonthFuturesOf("FITXN12.TF"), kStartDate), 20271215);
  EXPECT_EQ(SimMonthFuturesExpiry(*SimMonthFuturesOf("FITXN01.TF"), kStartDate), 20270116);
  EXPECT_EQ(SimMonthFuturesExpiry(*SimMonthFuturesOf("FITXN*3.TF"), kStartDate), 20270327);
}

// An option's trades carry the calculator's values at each trade: the sensitivities at the volatility the trade's
// price implies, the value at the contract's seeded volatility, and the spot then; other symbols have none.
TEST(SimOptionChainTest, AnOptionsTradesCarryTheCalculatorsValuesAtEachTrade) {
  CSimMarket market(5, kThursdayMorning);
  market.SetRate(200);
  market.Advance(15 * 60 * 1000, nullptr);
  const CSimUniverse& u = market.Universe();
  const double previous = SimPriceToDouble(market.Quote(*u.Find("TSE.TW")).prevClose);
  for (const char* id : {"TXO23000C.TF", "TXO23000P.TF"}) {
    SCOPED_TRACE(id);
    const SimSymbol& symbol = *u.Find(id);
    const SimChainContract& contract = *SimChainContractOf(id);
    const std::vector<SimFieldValues> calc = SimTickSeries(market, symbol, kSimSeriesOptionCalc);
    const std::vector<SimFieldValues> spot = SimTickSeries(market, symbol, kSimSeriesOptionSpot);
    ASSERT_GT(market.Ticks(symbol).size(), 2u);
    ASSERT_EQ(calc.size(), market.Ticks(symbol).size());
    ASSERT_EQ(spot.size(), calc.size());
    // Read from an index on, the series gives the same tail.
    EXPECT_EQ(SimTickSeries(market, symbol, kSimSeriesOptionCalc, 2), std::vector<SimFieldValues>(calc.begin() + 2, calc.end()));
    size_t i = 0;
    for (const SimTick& t : market.Ticks(symbol)) {
      const SimFieldValues& v = calc[i];
      const double s = v.at(141) / 100.0;
      EXPECT_EQ(spot[i].at(141), v.at(141));
      EXPECT_NEAR(spot[i].at(145) / 100.0, (s - previous) / previous * 100, 0.006);
      BSInputs in;
      in.spot = s;
      in.strike = contract.strike;
      in.years = SimChainYears(SimChainContractExpiry(contract, kStartDate), 20261217);
      in.dividendYield = SimOptionProducts()[0].dividendYield;
      in.call = contract.side == 'C';
      in.volatility = SimChainVolatility(5, contract);
      BSResult seeded;
      ASSERT_TRUE(CBlackScholes::Value(in, seeded));
      EXPECT_NEAR(v.at(143) / 100.0, seeded.price, 0.006) << "the value at the seeded volatility";
      // Valued at the implied volatility the model gives the trade's price back, within its rounding.
      ASSERT_TRUE(v.count(142)) << i;
      EXPECT_EQ(v.at(151), v.at(142));
      in.volatility = v.at(142) / 10000.0;
      BSResult implied;
      ASSERT_TRUE(CBlackScholes::Value(in, implied));
      EXPECT_NEAR(implied.price, SimPriceToDouble(t.price), implied.vega * 0.0001 + 0.01);
      EXPECT_NEAR(v.at(137) / 10000.0, implied.delta, 0.002);
      EXPECT_EQ(v.at(137) > 0, in.call) << "a call's delta is positive, a put's negative";
      EXPECT_GT(v.at(138), 0);
      const double price = SimPriceToDouble(t.price);
      EXPECT_NEAR(v.at(148) / 100.0, in.call ? contract.strike + price : contract.strike - price, 0.006);
      ++i;
    }
  }
  // The futures and the spot have no calculator series.
  for (const char* id : {"FITXN01.TF", "TSE.TW"}) EXPECT_TRUE(SimTickSeries(market, *u.Find(id), kSimSeriesOptionCalc).empty()) << id;
}

}  // namespace

namespace sim_chain_target_test {

// The option target quotes the spot itself, never trades, and the chain's quotes count their days to expiry.
TEST(SimOptionChainTargetTest, TheTargetQuotesTheSpotAndContractsCountTheirDays) {
  CSimMarket market(5, kThursdayMorning);
  market.SetRate(100);
  ChainRecorder recorder;
  market.Advance(15 * 60 * 1000, &recorder);
  const CSimUniverse& u = market.Universe();
  ASSERT_NE(u.Find("TXO00.TF"), nullptr);
  ASSERT_NE(u.Find("CDO00.TF"), nullptr);
  EXPECT_EQ(u.Find("TX100.TF"), nullptr);  // a weekly product has no target of its own
  const double spot = SimPriceToDouble(market.Quote(*u.Find("TSE.TW")).last);
  const SimQuote target = market.Quote(*u.Find("TXO00.TF"));
  EXPECT_LE(SimPriceToDouble(target.best5.bid[0]), spot);
  EXPECT_GT(SimPriceToDouble(target.best5.ask[0]), spot);
  for (const std::string& trade : recorder.trades) EXPECT_NE(trade.rfind("TXO00.TF@", 0), 0u) << trade;

  struct Row {
    const char* id;
    int days;  // from the first day, 20261217
  } rows[] = {{"TXO23000C.TF", 30}, {"TXO23000C2.TF", 65}, {"TX123000P.TF", 9}, {"FITXN*1.TF", 30}, {"FITXN*2.TF", 65},
              {"TSE.TW", -1},       {"TXO00.TF", -1}};
  for (const Row& r : rows) {
    SimFieldValues f = SimQuoteFields(market, *u.Find(r.id));
    if (r.days < 0) {
      EXPECT_EQ(f.count(254), 0u) << r.id;
    } else {
      EXPECT_EQ(f[254], r.days) << r.id;
    }
  }
}

// The target carries the volatility its near month is priced at about the centre: the options' own level, as
// the historical volatility in 1/10000 and the implied one in 1/100 of a per cent; nothing else carries them.
TEST(SimOptionChainTargetTest, TheTargetCarriesItsNearMonthsVolatility) {
  CSimMarket market(5, kThursdayMorning);
  const CSimUniverse& u = market.Universe();
  const SimChainContract* atm = SimChainContractOf("TXO23000C.TF");
  ASSERT_NE(atm, nullptr);
  SimChainContract centre = *atm;
  centre.strike = SimOptionProducts()[static_cast<size_t>(atm->product)].centre;
  const double level = SimChainVolatility(5, centre);
  EXPECT_GT(level, 0.1);
  EXPECT_LT(level, 0.3);
  SimFieldValues f = SimQuoteFields(market, *u.Find("TXO00.TF"));
  EXPECT_EQ(f[219], std::llround(level * 10000));
  EXPECT_EQ(f[185], std::llround(level * 10000));
  for (const char* id : {"TXO23000C.TF", "FITXN*1.TF", "TSE.TW"}) {
    SimFieldValues other = SimQuoteFields(market, *u.Find(id));
    EXPECT_EQ(other.count(219) + other.count(185), 0u) << id;
  }
}

// Information table 28: each monthly product's near-month volatility about its centre strike, and the view it
// gives (1 for a volatility above the middle of the seeded range, expected to fall). Seeds give both views.
TEST(SimOptionChainTargetTest, TheVolatilityViewTableFollowsEachProductsSeededVolatility) {
  std::set<std::string> views;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    const auto rows = SimVolatilityViewRows(seed);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][0], "TXO.TF") << "the index options come first";
    for (const auto& row : rows) {
      ASSERT_EQ(row.size(), 3u);
      const int product = SimOptionProductOf(row[0]);
      ASSERT_GE(product, 0) << row[0];
      EXPECT_EQ(SimOptionProducts()[static_cast<size_t>(product)].week, 0) << "monthly products only";
      SimChainContract centre;
      centre.product = product;
      centre.strike = SimOptionProducts()[static_cast<size_t>(product)].centre;
      const double level = SimChainVolatility(seed, centre);
      EXPECT_EQ(row[1], StrFormat("%.2f", level * 100)) << row[0];
      EXPECT_EQ(row[2], level > 0.18 ? "1" : "0") << row[0] << " " << level;
      views.insert(row[2]);
    }
  }
  EXPECT_EQ(views.size(), 2u) << "some seed gives each view";
}

}  // namespace sim_chain_target_test
