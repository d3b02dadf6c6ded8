#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/broker/SimStockBook.h"

namespace {
const std::string kDate = "20240102";
const std::string kStamp = "20240102 093000";

// Places an order of kind 0 (lots of 1000) or 1 (shares) and answers its id.
std::string Place(CSimStockBook& book, const std::string& side, const std::string& qty, const std::string& price,
                  const std::string& kind = "0") {
  std::string inner;
  EXPECT_TRUE(book.Answer("eOrder.aspx", {{"p0", "A001"}, {"p1", kind}, {"p3", side}, {"p4", "2330"}, {"p5", qty},
                                          {"p6", "L"}, {"p7", price}}, kDate, kStamp, inner));
  return book.Orders().back().oid;
}
}  // namespace

TEST(SimStockBookTest, OrdersMoveThroughTheirStatesAsTheMarketTrades) {
  CSimStockBook book;
  book.AddOpeningHolding({"A001", "2330", "0", 2000, 1150000});  // the shares the sell sells
  Place(book, "B", "3", "580");       // buys 3 lots up to 580
  Place(book, "S", "2", "590");       // sells 2 lots from 590
  Place(book, "B", "500", "585", "1");  // buys 500 shares up to 585
  const struct {
    double price;
    int volume;
    int matched[3];
    int state[3];
  } kTrades[] = {
      {581, 5000, {0, 0, 500}, {10, 10, 30}},   // above the first buy's limit, below the sell's
      {580, 1500, {1, 0, 500}, {20, 10, 30}},   // a lot and a half: one whole lot fills
      {590, 9000, {1, 2, 500}, {20, 30, 30}},   // the sell fills, the buy stays partly filled
      {575, 9000, {3, 2, 500}, {30, 30, 30}},
  };
  for (const auto& t : kTrades) {
    SCOPED_TRACE(t.price);
    book.Trade("2330", t.price, t.volume, kStamp);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(book.Orders()[static_cast<size_t>(i)].matched, t.matched[i]) << i;
      EXPECT_EQ(book.Orders()[static_cast<size_t>(i)].state, t.state[i]) << i;
    }
  }
  // Each fill is an action of its order.
  EXPECT_EQ(book.Orders()[0].actions.size(), 3u);
  EXPECT_EQ(book.Orders()[0].actions[1].code, "5");  // a fill
  EXPECT_EQ(book.Orders()[0].actions[1].matchTime.size(), 9u);
}

TEST(SimStockBookTest, ChangesCancelsAndQueries) {
  CSimStockBook book;
  std::string oid = Place(book, "B", "4", "580");
  std::string inner;
  ASSERT_TRUE(book.Answer("eModifyOrder.aspx", {{"p4", oid}, {"p13", "1"}, {"p14", "Q"}}, kDate, kStamp, inner));
  EXPECT_EQ(book.Orders()[0].current, 3);
  ASSERT_TRUE(book.Answer("eModifyOrder.aspx", {{"p4", oid}, {"p12", "575"}, {"p14", "P"}}, kDate, kStamp, inner));
  EXPECT_EQ(book.Orders()[0].price, 575);
  book.Trade("2330", 575, 1000, kStamp);
  ASSERT_TRUE(book.Answer("eModifyOrder.aspx", {{"p4", oid}, {"p14", "C"}}, kDate, kStamp, inner));
  EXPECT_EQ(book.Orders()[0].state, CSimStockBook::kStateCancelled);
  EXPECT_EQ(book.Orders()[0].current, 1);  // what had filled stays
  ASSERT_TRUE(book.Answer("eModifyOrder.aspx", {{"p4", "nope"}}, kDate, kStamp, inner));
  EXPECT_NE(inner.find("<Error Code='E_OID'"), std::string::npos);
  // A refused order is answered as a row with its code.
  ASSERT_TRUE(book.Answer("eOrder.aspx", {{"p0", "A001"}, {"p3", "X"}, {"p4", "2330"}, {"p5", "1"}}, kDate, kStamp,
                          inner));
  EXPECT_NE(inner.find("Code='000001'"), std::string::npos) << inner;
  // The order query shows the account's orders with their actions as sub-rows; another account sees nothing.
  ASSERT_TRUE(book.Answer("eQueryAll.aspx", {{"u0", "X9,A001"}}, kDate, kStamp, inner));
  EXPECT_NE(inner.find("<Detail><Subrow Action='0'"), std::string::npos) << inner;
  EXPECT_NE(inner.find("<Subrow Action='5'"), std::string::npos);  // the fill
  EXPECT_NE(inner.find("<Subrow Action='4'"), std::string::npos);
  ASSERT_TRUE(book.Answer("eQueryAll.aspx", {{"u0", "X9"}}, kDate, kStamp, inner));
  EXPECT_EQ(inner, "<Data></Data>");
  ASSERT_TRUE(book.Answer("eQueryTrade.aspx", {{"u0", "A001"}}, kDate, kStamp, inner));
  // The holding: the lot bought, held now; none asked for, none sold.
  EXPECT_NE(inner.find("<Data Type='2'><Row Type='0' StockID='2330' StockName='' Qty0Info1='1000' Qty0Info2='0' "
                       "Qty0Info3='0' Qty0Info4='0' Qty0Info5='1000'"),
            std::string::npos) << inner;
  EXPECT_FALSE(book.Answer("eUnknown.aspx", {}, kDate, kStamp, inner));
}

namespace {
// A list post of the page: p0 the count it claims, then the sets it carries as p1 ...
SimForm ListPost(const std::string& count, const std::vector<std::string>& sets) {
  SimForm form = {{"u0", "A001"}, {"p0", count}};
  for (size_t i = 0; i < sets.size(); ++i) form.emplace_back("p" + std::to_string(i + 1), sets[i]);
  return form;
}

// A list record of one securities order: account, -, kind, -, side, symbol, quantity, price type, price.
std::string ListedOrder(const std::string& qty = "1") { return "A001||0||B|2330|" + qty + "|L|580"; }
}  // namespace

// The list pages take their count from the post, so a post may claim any count: one that names more sets than it
// carries, more than a list holds or is not a plain count is refused whole, at once, with nothing booked.
TEST(SimStockBookTest, ListPostsAreBoundedByTheSetsTheyCarry) {
  const std::vector<std::string> five(5, ListedOrder());
  const std::vector<std::string> most(500, ListedOrder());
  const std::vector<std::string> tooMany(501, ListedOrder());
  const struct {
    const char* name;
    std::string count;
    const std::vector<std::string>* sets;
    bool refused;
    size_t booked;
  } kCases[] = {
      {"as many as carried", "5", &five, false, 5},
      {"fewer than carried", "2", &five, false, 2},
      {"none", "0", &five, false, 0},
      {"the most a list holds", "500", &most, false, 500},
      {"more than carried", "6", &five, true, 0},
      {"the largest int", "2147483647", &five, true, 0},
      {"past the largest int", "4294967301", &five, true, 0},
      {"more than a list holds", "501", &tooMany, true, 0},
      {"negative", "-1", &five, true, 0},
      {"not a number", "5x", &five, true, 0},
      {"empty", "", &five, true, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CSimStockBook book;
    std::string inner;
    ASSERT_TRUE(book.Answer("eMultiOrder.aspx", ListPost(c.count, *c.sets), kDate, kStamp, inner));
    EXPECT_EQ(inner.find("<Error Code='E_COUNT'") == 0, c.refused) << inner.substr(0, 200);
    EXPECT_EQ(book.Orders().size(), c.booked);
  }
}

TEST(SimStockBookTest, ListCancelsAreBoundedByTheSetsTheyCarry) {
  CSimStockBook book;
  const std::string oid = Place(book, "B", "3", "580");
  Place(book, "B", "1", "570", "0");
  const std::string cancel = "A001|" + kDate + "|0||" + oid + "||2330|B|N";
  struct Case {
    const char* page;
    std::string count;
    std::vector<std::string> sets;
    bool refused;
    int state;  // the first order's state afterwards
  };
  const Case kCases[] = {
      {"eMultiCancelOrder.aspx", "2147483647", {cancel}, true, CSimStockBook::kStateNew},
      {"eMultiCancelOrder.aspx", "2", {cancel}, true, CSimStockBook::kStateNew},
      {"eIOrderMultiCancel.aspx", "2147483647", {"A001|S|I00001"}, true, CSimStockBook::kStateNew},
      {"eIOrderMultiCancel.aspx", "501", std::vector<std::string>(501, "A001|S|I00001"), true,
       CSimStockBook::kStateNew},
      {"eIOrderMultiCancel.aspx", "1", {"A001|S|nope"}, false, CSimStockBook::kStateNew},
      {"eMultiCancelOrder.aspx", "1", {cancel}, false, CSimStockBook::kStateCancelled},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.page + (" " + c.count));
    std::string inner;
    ASSERT_TRUE(book.Answer(c.page, ListPost(c.count, c.sets), kDate, kStamp, inner));
    EXPECT_EQ(inner.find("<Error Code='E_COUNT'") == 0, c.refused) << inner.substr(0, 200);
    EXPECT_EQ(book.Orders()[0].state, c.state);
  }
  EXPECT_EQ(book.Orders()[1].state, CSimStockBook::kStateNew);
}

// Quantities are numbers from 1 to the largest int: anything else is refused, not read as whatever atoi makes of
// it, and a cut can only take units away.
TEST(SimStockBookTest, QuantitiesAreRangeChecked) {
  const struct {
    const char* qty;
    int booked;  // the quantity booked, 0 when refused
  } kCases[] = {
      {"1", 1}, {"2147483647", 2147483647}, {"2147483648", 0}, {"99999999999999999999", 0}, {"0", 0}, {"-1", 0},
      {"-2147483648", 0}, {"3x", 0}, {"", 0}, {" 3", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.qty);
    CSimStockBook book;
    std::string inner;
    ASSERT_TRUE(book.Answer("eOrder.aspx", {{"p0", "A001"}, {"p1", "1"}, {"p3", "B"}, {"p4", "2330"}, {"p5", c.qty},
                                            {"p6", "L"}, {"p7", "580"}}, kDate, kStamp, inner));
    ASSERT_EQ(book.Orders().size(), c.booked ? 1u : 0u) << inner;
    if (c.booked) {
      EXPECT_EQ(book.Orders()[0].qty, c.booked);
    }
  }
  CSimStockBook book;
  const std::string oid = Place(book, "B", "2147483647", "580", "1");
  for (const char* cut : {"-2147483648", "-1", "0", "x"}) {
    SCOPED_TRACE(cut);
    std::string inner;
    ASSERT_TRUE(book.Answer("eModifyOrder.aspx", {{"p4", oid}, {"p13", cut}, {"p14", "Q"}}, kDate, kStamp, inner));
    EXPECT_NE(inner.find("<Error Code='E_QTY'"), std::string::npos) << inner;
    EXPECT_EQ(book.Orders()[0].current, 2147483647);
  }
  std::string inner;
  ASSERT_TRUE(book.Answer("eModifyOrder.aspx", {{"p4", oid}, {"p13", "2147483647"}, {"p14", "Q"}}, kDate, kStamp,
                          inner));
  EXPECT_EQ(book.Orders()[0].current, 0);
  EXPECT_EQ(book.Orders()[0].state, CSimStockBook::kStateCancelled);
}

// With the market's quotes an order that reaches the opposite best fills there, as far as the volume standing there
// goes; a cash sell needs the shares the account holds (the day before's and the day's, less its open sells).
TEST(SimStockBookTest, OrdersMeetTheOppositeBestAndCashSellsNeedTheShares) {
  const struct {
    const char* name;
    const char* side;
    const char* orderType;
    const char* lots;
    const char* priceType;
    const char* price;
    bool booked;
    int matched;
    double fillPrice;
  } kCases[] = {
      {"a buy through the ask fills at the ask", "B", "0", "2", "L", "48.60", true, 2, 48.50},
      {"as far as the ask's 3000 shares go", "B", "0", "5", "L", "48.60", true, 3, 48.50},
      {"a buy under the ask waits", "B", "0", "2", "L", "48.45", true, 0, 0},
      {"a market buy fills at the ask", "B", "0", "1", "M", "0", true, 1, 48.50},
      {"a sell through the bid fills at the bid", "S", "0", "1", "L", "48.00", true, 1, 48.45},
      {"a cash sell of the shares held", "S", "0", "2", "L", "49.00", true, 0, 0},
      {"a cash sell of more than held", "S", "0", "3", "L", "49.00", false, 0, 0},
      {"a sell without an order type is a cash sell", "S", "", "3", "L", "49.00", false, 0, 0},
      {"a day-trade sell keeps its rules", "S", "3", "5", "L", "49.00", true, 0, 0},
      {"a short sale keeps its rules", "S", "2", "5", "L", "49.00", true, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CSimQuoteBoard board;
    board.Quote("2303", {"聯電", 49.00, 48.50, 48.45, 48.50, 2000, 3000});
    CSimStockBook book;
    book.UseQuoteBoard(&board);
    book.AddOpeningHolding({"A001", "2303", "0", 2000, 98140});
    std::string inner;
    ASSERT_TRUE(book.Answer("eOrder.aspx", {{"p0", "A001"}, {"p1", "0"}, {"p2", c.orderType}, {"p3", c.side},
                                            {"p4", "2303"}, {"p5", c.lots}, {"p6", c.priceType}, {"p7", c.price}},
                            kDate, kStamp, inner));
    ASSERT_EQ(book.Orders().size(), c.booked ? 1u : 0u) << inner;
    if (!c.booked) {
      EXPECT_NE(inner.find(std::string("CodeMsg='") + CSimStockBook::kRefusalNoShares + "'"), std::string::npos)
          << inner;
      continue;
    }
    // The answer acknowledges the booked order; the fill is its next step.
    EXPECT_NE(inner.find("State='10'"), std::string::npos) << inner;
    const CSimStockBook::Order& o = book.Orders()[0];
    EXPECT_EQ(o.matched, c.matched);
    if (c.matched > 0) { EXPECT_DOUBLE_EQ(o.amount / o.matched, c.fillPrice); }
  }
}

TEST(SimStockBookTest, AnOrderAtTheBestFillsAsTheQuoteMovesNotAtTheTradesPrice) {
  CSimQuoteBoard board;
  board.Quote("2303", {"聯電", 49.00, 48.50, 48.45, 48.50, 2000, 2000});
  CSimStockBook book;
  book.UseQuoteBoard(&board);
  Place(book, "B", "1", "600");  // an order of 2330, which the quotes of 2303 do not touch
  std::string inner;
  ASSERT_TRUE(book.Answer("eOrder.aspx", {{"p0", "A001"}, {"p1", "0"}, {"p3", "B"}, {"p4", "2303"}, {"p5", "3"},
                                          {"p6", "L"}, {"p7", "48.60"}},
                          kDate, kStamp, inner));
  const auto& order = [&] { return book.Orders().back(); };
  EXPECT_EQ(order().matched, 2);
  // A trade at the bid, under the ask: the order still reaches the ask and waits for it.
  book.Trade("2303", 48.45, 5000, kStamp);
  EXPECT_EQ(order().matched, 2);
  // The ask moves up to 48.55 with 1000 shares: the last lot fills there.
  board.Quote("2303", {"聯電", 49.00, 48.45, 48.45, 48.55, 2000, 1000});
  book.Quoted("2303", kStamp);
  EXPECT_EQ(order().matched, 3);
  EXPECT_DOUBLE_EQ(order().amount, 2 * 48.50 + 48.55);
  EXPECT_EQ(book.Orders()[0].matched, 0);
}
