// A trading day of four fills at the simulated broker, against the market's quotes: the account pages' answers
// (holdings, unrealised gains, open positions, futures equity) each give the figure worked out by hand below.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <map>
#include <string>

#include "sim/broker/SimAccountPages.h"
#include "sim/broker/SimFutureBook.h"
#include "sim/broker/SimQuoteBoard.h"
#include "sim/broker/SimStockBook.h"

namespace {

const std::string kDayDate = "20240102";
const std::string kDayStamp = "20240102 093000";
constexpr const char* kStocks = "S001";
constexpr const char* kFutures = "F001";

// The day. The stock account held 3000 shares of 2303 the day before (cost 147,209: 147,000 and the fee of 209).
// 2303 closed at 49.00 the day before and is quoted 48.45 bid, 48.50 ask (5,000 shares there).
//  1. buy 2 lots limit 48.60: it reaches the ask and fills there, 2000 at 48.50 (97,000, fee 138);
//  2. sell 1 lot limit 48.40 from the holding: it reaches the bid, 1000 at 48.45;
//  then 2303 trades at 48.55.
// The futures account: the call TXO23000C quoted 115 bid / 120 ask, TXF00 23015 / 23016.
//  3. buy 1 call limit 125: 1 at 120, a premium of 6,000 (50 a point) and a fee of 50;
//  4. buy 2 TXF00 limit 23020: 2 at 23016, fees 100;
//  then the call trades at 118 and TXF00 at 23006.
class SimAccountDay : public ::testing::Test {
 protected:
  void SetUp() override {
    stocks.UseQuoteBoard(&board);
    futures.UseQuoteBoard(&board);
    stocks.AddOpeningHolding({kStocks, "2303", "0", 3000, 147209});
    board.Quote("2303", {"聯電", 49.00, 48.50, 48.45, 48.50, 10000, 5000});
    board.Quote("TXO23000C", {"臺指選23000買權", 118, 119, 115, 120, 10, 10});
    board.Quote("TXF00", {"臺股期貨近月", 23020, 23015, 23015, 23016, 8, 8});
    std::string inner;
    ASSERT_TRUE(stocks.Answer("eOrder.aspx", StockOrder("B", "2", "48.60"), kDayDate, kDayStamp, inner));
    ASSERT_TRUE(stocks.Answer("eOrder.aspx", StockOrder("S", "1", "48.40"), kDayDate, kDayStamp, inner));
    stocks.Trade("2303", 48.55, 1000, kDayStamp);
    ASSERT_TRUE(futures.Answer("efOrder.aspx", FuturesOrder("1", "TXO23000C", "1", "125"), kDayDate, kDayStamp, inner));
    ASSERT_TRUE(futures.Answer("efOrder.aspx", FuturesOrder("0", "TXF00", "2", "23020"), kDayDate, kDayStamp, inner));
    futures.Trade("TXO23000C", 118, 1, kDayStamp);
    futures.Trade("TXF00", 23006, 1, kDayStamp);
  }

  static SimForm StockOrder(const std::string& side, const std::string& lots, const std::string& price) {
    return {{"p0", kStocks}, {"p1", "0"}, {"p2", "0"}, {"p3", side}, {"p4", "2303"}, {"p5", lots},
            {"p6", "L"},     {"p7", price}};
  }
  static CSimFutureBook::Form FuturesOrder(const std::string& productType, const std::string& contract,
                                           const std::string& qty, const std::string& price) {
    return {{"u0", kFutures}, {"p1", productType}, {"p2", contract}, {"p3", "B"}, {"p4", "L"},
            {"p5", price},    {"p6", qty},         {"p8", "R"}};
  }

  // The answer of a page for an account.
  std::string Answer(const std::string& page, const std::string& account) {
    const SimForm form = {{"u0", account}};
    std::string inner;
    const bool served = stocks.Answer(page, form, kDayDate, kDayStamp, inner) ||
                        futures.Answer(page, form, kDayDate, kDayStamp, inner) ||
                        CSimAccountPages::Answer(page, form, stocks, futures, kDayDate, inner);
    EXPECT_TRUE(served) << page;
    return inner;
  }

  CSimQuoteBoard board;
  CSimStockBook stocks;
  CSimFutureBook futures;
};

// The attribute of the answer's row whose key attribute has the key's value; "(no row)" without one.
std::string RowValue(const std::string& inner, const char* keyName, const char* key, const char* name) {
  pugi::xml_document doc;
  if (!doc.load_string(("<Result>" + inner + "</Result>").c_str())) return "(not xml)";
  for (pugi::xpath_node row : doc.select_nodes("//Row")) {
    if (std::string(row.node().attribute(keyName).value()) == key) return row.node().attribute(name).value();
  }
  return "(no row)";
}

// The equity statement's figures by heading.
std::map<std::string, std::string> EquityFigures(const std::string& inner) {
  std::map<std::string, std::string> figures;
  pugi::xml_document answer, table;
  if (!answer.load_string(("<Result>" + inner + "</Result>").c_str())) return figures;
  if (!table.load_string(answer.child("Result").child("Data").text().get())) return figures;
  for (pugi::xml_node tr : table.child("table").children("tr"))
    figures[tr.child("th").text().get()] = tr.child("td").text().get();
  return figures;
}

}  // namespace

TEST_F(SimAccountDay, TheAccountPagesGiveTheFiguresWorkedByHand) {
  const struct {
    const char* page;
    const char* account;
    const char* keyName;
    const char* key;
    const char* name;
    const char* expected;
  } kFigures[] = {
      // Holdings: 4000 now (Info1: the day before's 3000, 2000 bought, 1000 sold), nothing open, 1000 sold
      // (Info4) and 2000 bought (Info5); the reader's day before is 4000 + 1000 - 2000 = 3000.
      {"eRtPosition.aspx", kStocks, "StockID", "2303", "StockName", "聯電"},
      {"eRtPosition.aspx", kStocks, "StockID", "2303", "Qty0Info1", "4000"},
      {"eRtPosition.aspx", kStocks, "StockID", "2303", "Qty0Info2", "0"},
      {"eRtPosition.aspx", kStocks, "StockID", "2303", "Qty0Info3", "0"},
      {"eRtPosition.aspx", kStocks, "StockID", "2303", "Qty0Info4", "1000"},
      {"eRtPosition.aspx", kStocks, "StockID", "2303", "Qty0Info5", "2000"},
      {"eRtPosition.aspx", kStocks, "StockID", "2303", "Qty0Info6", "0"},
      // What the 4000 shares still held cost (the unrealised gains' cost below) and that over the shares.
      {"eRtPosition.aspx", kStocks, "StockID", "2303", "Cost", "195478"},
      {"eRtPosition.aspx", kStocks, "StockID", "2303", "AvgPrice", "48.87"},
      // The fills' prices: the ask for the buy, the bid for the sell.
      {"eMatch.aspx", kStocks, "BS", "B", "Price", "48.50"},
      {"eMatch.aspx", kStocks, "BS", "S", "Price", "48.45"},
      // Unrealised: 4000 shares costing 147,209 + 97,138 = 244,347 less the sold fifth (48,869) = 195,478;
      // worth 4000 x 48.55 = 194,200, less the fee 276 and the tax 582 = 193,342; a loss of 2,136 (-1.09 %);
      // even at 195,478 / 4000 / (1 - 0.001425 - 0.003) = 49.09.
      {"eUnGains.aspx", kStocks, "StockID", "2303", "StockName", "聯電"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "Qty", "4000"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "MPrice", "48.55"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "RefPrice", "49.00"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "pricerange", "-0.45"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "CostSum", "195478"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "RefAMT", "194200"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "UnNet", "193342"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "UnGains", "-2136"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "UnRatePer", "-1.09"},
      {"eUnGains.aspx", kStocks, "StockID", "2303", "EvnPrice", "49.09"},
      // Open positions, their gains in NTD: (23006 - 23016) x 2 x 200 and (118 - 120) x 1 x 50.
      {"efPosition.aspx", kFutures, "CommID", "TXF00", "CommName", "臺股期貨近月"},
      {"efPosition.aspx", kFutures, "CommID", "TXF00", "BS", "B"},
      {"efPosition.aspx", kFutures, "CommID", "TXF00", "Qty", "2"},
      {"efPosition.aspx", kFutures, "CommID", "TXF00", "AvgPrice", "23016.00"},
      {"efPosition.aspx", kFutures, "CommID", "TXF00", "MPrice", "23006.00"},
      {"efPosition.aspx", kFutures, "CommID", "TXF00", "Gain", "-4000.00"},
      {"efPosition.aspx", kFutures, "CommID", "TXF00", "Currency", "NTD"},
      {"efPosition.aspx", kFutures, "CommID", "TXO23000C", "CommName", "臺指選23000買權"},
      {"efPosition.aspx", kFutures, "CommID", "TXO23000C", "BS", "B"},
      {"efPosition.aspx", kFutures, "CommID", "TXO23000C", "AvgPrice", "120.00"},
      {"efPosition.aspx", kFutures, "CommID", "TXO23000C", "Gain", "-100.00"},
  };
  for (const auto& f : kFigures) {
    SCOPED_TRACE(std::string(f.page) + " " + f.key + " " + f.name);
    EXPECT_EQ(RowValue(Answer(f.page, f.account), f.keyName, f.key, f.name), f.expected);
  }
}

TEST_F(SimAccountDay, TheEquityStatementTakesThePremiumAndNoMarginForTheBoughtCall) {
  // Cash: 5,000,000 less the fees (50 + 100) and the call's premium (6,000) = 4,993,850; the futures float
  // -4,000: equity 4,989,850. The call is worth 118 x 50 = 5,900. Margin: the two futures only, 2 x 184,000.
  const std::map<std::string, std::string> figures = EquityFigures(Answer("efEquity.aspx", kFutures));
  const struct {
    const char* heading;
    const char* expected;
  } kFigures[] = {
      {"權益數", "4989850"},     {"期貨未平倉損益", "-4000"}, {"選擇權市值", "5900"}, {"權益總值", "4995750"},
      {"原始保證金", "368000"}, {"可動用保證金", "4621850"}, {"未平倉口數", "3"},
  };
  for (const auto& f : kFigures) {
    const auto it = figures.find(f.heading);
    ASSERT_NE(it, figures.end()) << f.heading;
    EXPECT_EQ(it->second, f.expected) << f.heading;
  }
  EXPECT_EQ(figures.size(), std::size(kFigures));
}
