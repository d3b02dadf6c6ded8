#include <gtest/gtest.h>

#include <string>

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
  EXPECT_EQ(book.Orders()[0].actions[1].code, "9");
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
  EXPECT_NE(inner.find("<Subrow Action='9'"), std::string::npos);
  EXPECT_NE(inner.find("<Subrow Action='4'"), std::string::npos);
  ASSERT_TRUE(book.Answer("eQueryAll.aspx", {{"u0", "X9"}}, kDate, kStamp, inner));
  EXPECT_EQ(inner, "<Data></Data>");
  ASSERT_TRUE(book.Answer("eQueryTrade.aspx", {{"u0", "A001"}}, kDate, kStamp, inner));
  EXPECT_NE(inner.find("<Data Type='2'><Row Type='0' StockID='2330' StockName='股票 2330' Qty0Info1='1000'"),
            std::string::npos) << inner;
  EXPECT_FALSE(book.Answer("eUnknown.aspx", {}, kDate, kStamp, inner));
}
