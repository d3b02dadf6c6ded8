#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/broker/SimFutureBook.h"

namespace {
const std::string kBookDate = "20240102";
const std::string kBookStamp = "20240102 093000";

// Places a one-leg order of account A001 and answers the book's answer text.
std::string Place(CSimFutureBook& book, const std::string& side, const std::string& qty, const std::string& price,
                  const std::string& priceType = "L") {
  std::string inner;
  EXPECT_TRUE(book.Answer("efOrder.aspx", {{"u0", "A001"}, {"p1", "0"}, {"p2", "TXF"}, {"p3", side},
                                           {"p4", priceType}, {"p5", price}, {"p6", qty}, {"p8", "R"}},
                          kBookDate, kBookStamp, inner));
  return inner;
}
}  // namespace

TEST(SimFutureBookTest, FillsBuildTheNetPosition) {
  CSimFutureBook book;
  Place(book, "B", "3", "100");
  Place(book, "S", "5", "0", "M");  // a market order fills at the next trade
  const struct {
    double price;
    int volume;
    int net;
    double cost;
  } kTrades[] = {
      {101, 9, -5, 505},  // the buy's limit is not reached; the market sell opens 5 short at 101
      {100, 2, -3, 303},  // the buy closes 2 of them
      {99, 9, -2, 202},   // and 1 more
  };
  for (const auto& t : kTrades) {
    SCOPED_TRACE(t.price);
    book.Trade("TXF", t.price, t.volume, kBookStamp);
    ASSERT_EQ(book.Positions().size(), 1u);
    EXPECT_EQ(book.Positions()[0].net, t.net);
    EXPECT_DOUBLE_EQ(book.Positions()[0].cost, t.cost);
  }
  EXPECT_EQ(book.Orders()[0].state, CSimFutureBook::kStateFilled);
  EXPECT_EQ(book.Orders()[1].state, CSimFutureBook::kStateFilled);
  // A buy larger than the short position turns it long at the new price.
  Place(book, "B", "5", "98");
  book.Trade("TXF", 98, 5, kBookStamp);
  ASSERT_EQ(book.Positions().size(), 1u);
  EXPECT_EQ(book.Positions()[0].net, 3);
  EXPECT_DOUBLE_EQ(book.Positions()[0].cost, 294);
}

TEST(SimFutureBookTest, RejectsAndForeignAccounts) {
  CSimFutureBook book;
  EXPECT_NE(Place(book, "X", "1", "100").find("000001"), std::string::npos);
  EXPECT_NE(Place(book, "B", "0", "100").find("000001"), std::string::npos);
  EXPECT_TRUE(book.Orders().empty());
  Place(book, "B", "1", "100");
  std::string inner;
  ASSERT_TRUE(book.Answer("efQueryAll.aspx", {{"u0", "B002"}}, kBookDate, kBookStamp, inner));
  EXPECT_EQ(inner, "<Data></Data>");
  ASSERT_TRUE(book.Answer("efModifyOrder.aspx", {{"u0", "B002"}, {"p2", book.Orders()[0].oid}}, kBookDate, kBookStamp, inner));
  EXPECT_NE(inner.find("<Error"), std::string::npos);
  EXPECT_EQ(book.Orders()[0].state, CSimFutureBook::kStateNew);
  EXPECT_FALSE(book.Answer("eOrder.aspx", {}, kBookDate, kBookStamp, inner));
}

// A list post claims its count in p0: one that names more sets than it carries, or more than a list holds, is
// refused whole before anything is booked or cancelled.
TEST(SimFutureBookTest, ListPostsAreBoundedByTheSetsTheyCarry) {
  CSimFutureBook book;
  Place(book, "B", "1", "100");
  const std::string oid = book.Orders()[0].oid;
  const std::string order = "A001||0|TXF|B|L|100|1||R|||";
  const std::string cancel = "A001|" + kBookDate + "|" + oid + "|f0001||0|0";
  struct Case {
    const char* page;
    std::string count;
    std::vector<std::string> sets;
    bool refused;
    size_t orders;  // orders in the book afterwards
    int state;      // the first order's state afterwards
  };
  const Case kCases[] = {
      {"efMultiOrder.aspx", "2147483647", {order}, true, 1, CSimFutureBook::kStateNew},
      {"efMultiOrder.aspx", "3", {order, order}, true, 1, CSimFutureBook::kStateNew},
      {"efMultiOrder.aspx", "501", std::vector<std::string>(501, order), true, 1, CSimFutureBook::kStateNew},
      {"efMultiOrder.aspx", "2", {order, order}, false, 3, CSimFutureBook::kStateNew},
      {"efMultiCancelOrder.aspx", "2147483647", {cancel}, true, 3, CSimFutureBook::kStateNew},
      {"efMultiCancelOrder.aspx", "2", {cancel}, true, 3, CSimFutureBook::kStateNew},
      {"efMultiCancelOrder.aspx", "1", {cancel}, false, 3, CSimFutureBook::kStateCancelled},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.page + (" " + c.count));
    CSimFutureBook::Form form = {{"u0", "A001"}, {"p0", c.count}};
    for (size_t i = 0; i < c.sets.size(); ++i) form.emplace_back("p" + std::to_string(i + 1), c.sets[i]);
    std::string inner;
    ASSERT_TRUE(book.Answer(c.page, form, kBookDate, kBookStamp, inner));
    EXPECT_EQ(inner.find("<Error Code='E_COUNT'") == 0, c.refused) << inner.substr(0, 200);
    EXPECT_EQ(book.Orders().size(), c.orders);
    EXPECT_EQ(book.Orders()[0].state, c.state);
  }
}

// Orders of up to the largest int contracts each: the net position of their fills goes past an int without
// overflowing, and a quantity past the largest int is refused.
TEST(SimFutureBookTest, PositionsOfHugeOrdersDoNotOverflow) {
  CSimFutureBook book;
  EXPECT_NE(Place(book, "B", "2147483648", "100").find("000001"), std::string::npos);
  EXPECT_NE(Place(book, "B", "-1", "100").find("000001"), std::string::npos);
  ASSERT_TRUE(book.Orders().empty());
  Place(book, "B", "2147483647", "100");
  Place(book, "B", "2147483647", "100");
  book.Trade("TXF", 100, 2147483647, kBookStamp);
  book.Trade("TXF", 100, 2147483647, kBookStamp);
  ASSERT_EQ(book.Positions().size(), 1u);
  EXPECT_EQ(book.Positions()[0].net, 4294967294LL);
  std::string inner;
  ASSERT_TRUE(book.Answer("efPosition.aspx", {{"u0", "A001"}}, kBookDate, kBookStamp, inner));
  EXPECT_NE(inner.find("Qty='4294967294'"), std::string::npos) << inner;
  // Selling them all closes the position.
  Place(book, "S", "2147483647", "100");
  Place(book, "S", "2147483647", "100");
  book.Trade("TXF", 100, 2147483647, kBookStamp);
  book.Trade("TXF", 100, 2147483647, kBookStamp);
  EXPECT_TRUE(book.Positions().empty());
}

// With the market's quotes a single contract's order that reaches the opposite best fills there, as far as the
// contracts standing there go; a spread, which the quotes do not price, waits for a trade. Closing fills keep
// their gain with the position.
TEST(SimFutureBookTest, OrdersMeetTheOppositeBestAndClosedPositionsKeepTheirGain) {
  CSimQuoteBoard board;
  board.Quote("TXF", {"臺股期貨", 100, 100, 99, 101, 4, 3});
  CSimFutureBook book;
  book.UseQuoteBoard(&board);
  Place(book, "B", "5", "102");  // 3 at the ask of 101; 2 wait
  ASSERT_EQ(book.Orders().size(), 1u);
  EXPECT_EQ(book.Orders()[0].matched, 3);
  EXPECT_DOUBLE_EQ(book.Orders()[0].amount, 3 * 101.0);
  Place(book, "S", "2", "0", "M");  // a market sell: 2 at the bid of 99
  EXPECT_EQ(book.Orders()[1].matched, 2);
  EXPECT_DOUBLE_EQ(book.Orders()[1].amount, 2 * 99.0);
  // The two closed lose 2 points each; the one open stays at 101.
  ASSERT_EQ(book.Positions().size(), 1u);
  EXPECT_EQ(book.Positions()[0].net, 1);
  EXPECT_DOUBLE_EQ(book.Positions()[0].realised, -4);
  std::string inner;
  EXPECT_TRUE(book.Answer("efOrder.aspx", {{"u0", "A001"}, {"p1", "0"}, {"p2", "TXF"}, {"p3", "B"}, {"p4", "L"},
                                           {"p5", "200"}, {"p6", "1"}, {"p8", "R"}, {"p9", "MXF"}, {"p10", "S"}},
                          kBookDate, kBookStamp, inner));
  EXPECT_EQ(book.Orders()[2].matched, 0) << "a spread waits for a trade";
  EXPECT_NE(inner.find("CommName='臺股期貨'"), std::string::npos) << inner;
}
