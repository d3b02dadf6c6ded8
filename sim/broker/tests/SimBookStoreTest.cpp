// The broker's books in their SQLite file: a restart on the same trading day finds the day's orders, fills,
// holdings, positions and order numbers again; a new day opens with the old day's holdings, positions and closing
// cash only; a damaged or unusable file is reported and the books start empty.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sim/broker/SimAccountPages.h"
#include "sim/broker/SimBookStore.h"
#include "sim/broker/SimBroker.h"
#include "sim/broker/SimQuoteBoard.h"
#include "testsupport/TempFolder.h"

namespace {

const std::string kDay = "20240102";
const std::string kNextDay = "20240103";
const std::string kStoreStamp = "20240102 093000";
constexpr const char* kBookStocks = "S001";
constexpr const char* kBookFutures = "F001";

SimForm StockOrder(const std::string& side, const std::string& lots, const std::string& price) {
  return {{"p0", kBookStocks}, {"p1", "0"}, {"p2", "0"}, {"p3", side}, {"p4", "2303"}, {"p5", lots},
          {"p6", "L"},     {"p7", price}};
}

CSimFutureBook::Form FuturesBuy(const std::string& qty, const std::string& price) {
  return {{"u0", kBookFutures}, {"p1", "0"}, {"p2", "TXF00"}, {"p3", "B"}, {"p4", "L"},
          {"p5", price},    {"p6", qty}, {"p8", "R"}};
}

// The books a broker holds, kept by a store in one file.
struct KeptBooks {
  CSimQuoteBoard board;
  CSimStockBook stock;
  CSimFutureBook future;
  std::vector<SimHKOrder> hk;
  long long hkNext = 1;
  CSimBookStore store;
  KeptBooks() {
    stock.UseQuoteBoard(&board);
    future.UseQuoteBoard(&board);
  }
  CSimBookStore::Books Books() { return {&stock, &future, &hk, &hkNext}; }
  bool Open(const std::string& path, const std::string& day, std::string* problem) {
    return store.Open(path, day, Books(), problem);
  }
  void Save() {
    std::string problem;
    EXPECT_TRUE(store.Save(Books(), &problem)) << problem;
  }
  std::string Place(const SimForm& form) {
    std::string inner;
    EXPECT_TRUE(stock.Answer("eOrder.aspx", form, kDay, kStoreStamp, inner));
    Save();
    return stock.Orders().empty() ? std::string() : stock.Orders().back().orderNo;
  }
};

// The day: 3000 shares of 2303 held from the day before; a buy of 2 lots fills at the ask, 2000 at 48.50, a sell
// of 1 lot from the holding at the bid, 1000 at 48.45, a buy of 5 lots at 40 rests; 2 TXF00 bought at 23016.
void TradeADay(KeptBooks& b) {
  b.stock.AddOpeningHolding({kBookStocks, "2303", "0", 3000, 147209});
  b.board.Quote("2303", {"聯電", 49.00, 48.50, 48.45, 48.50, 10000, 5000});
  b.board.Quote("TXF00", {"臺股期貨近月", 23020, 23015, 23015, 23016, 8, 8});
  b.Save();
  b.Place(StockOrder("B", "2", "48.60"));
  b.Place(StockOrder("S", "1", "48.40"));
  b.Place(StockOrder("B", "5", "40"));
  std::string inner;
  ASSERT_TRUE(b.future.Answer("efOrder.aspx", FuturesBuy("2", "23020"), kDay, kStoreStamp, inner));
  b.hk.push_back({"A0001", "A0001", "H001", "00700", "B", "L", 300, 100, 0, 0, kDay, kStoreStamp});
  b.hkNext = 2;
  b.Save();
}

// A securities order for S001 posted to the broker as the plug-in posts it; the answer carries no error.
void PostOrder(CSimBroker& broker) {
  CSimBroker::Recorded rec;
  rec.page = "trade/eOrder.aspx";
  rec.body = "u0=S001&p0=S001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=600";
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  broker.Handle(rec, status, headers, body);
  EXPECT_EQ(body.find("<Error"), std::string::npos) << body;
}

TEST(SimBookStoreTest, TheDaysBooksComeBackAfterARestartOnTheSameDay) {
  TempFolder folder;
  const std::string path = folder / CSimBookStore::kFileName;
  std::vector<CSimStockBook::Order> stockBefore;
  std::vector<CSimFutureBook::Position> positionsBefore;
  {
    KeptBooks day;
    std::string problem;
    ASSERT_TRUE(day.Open(path, kDay, &problem)) << problem;
    EXPECT_TRUE(problem.empty()) << problem;
    TradeADay(day);
    stockBefore = day.stock.Orders();
    positionsBefore = day.future.Positions();
  }
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the books are the owner's alone";

  KeptBooks again;
  std::string problem;
  ASSERT_TRUE(again.Open(path, kDay, &problem)) << problem;
  EXPECT_TRUE(problem.empty()) << problem;
  const std::vector<CSimStockBook::Order>& orders = again.stock.Orders();
  ASSERT_EQ(orders.size(), stockBefore.size());
  for (size_t i = 0; i < orders.size(); ++i) {
    SCOPED_TRACE(orders[i].oid);
    EXPECT_EQ(orders[i].oid, stockBefore[i].oid);
    EXPECT_EQ(orders[i].matched, stockBefore[i].matched);
    EXPECT_EQ(orders[i].state, stockBefore[i].state);
    EXPECT_EQ(orders[i].price, stockBefore[i].price);
    EXPECT_EQ(orders[i].amount, stockBefore[i].amount);
    EXPECT_EQ(orders[i].actions.size(), stockBefore[i].actions.size());
  }
  EXPECT_EQ(orders[0].matched, 2);
  ASSERT_EQ(again.stock.OpeningHoldings().size(), 1u);
  EXPECT_EQ(again.stock.OpeningHoldings()[0].shares, 3000);
  ASSERT_EQ(again.future.Orders().size(), 1u);
  EXPECT_EQ(again.future.Orders()[0].matched, 2);
  ASSERT_EQ(again.future.Positions().size(), positionsBefore.size());
  EXPECT_EQ(again.future.Positions()[0].net, 2);
  EXPECT_EQ(again.future.Positions()[0].cost, positionsBefore[0].cost);
  ASSERT_EQ(again.hk.size(), 1u);
  EXPECT_EQ(again.hk[0].oid, "A0001");
  EXPECT_EQ(again.hkNext, 2);
  // The day's numbering goes on where it was: the next order is not B0001 again.
  EXPECT_EQ(again.Place(StockOrder("B", "1", "40")), "B0004");
  // The open order still rests in the book and fills when the market reaches it.
  again.stock.Trade("2303", 39.9, 10000, kStoreStamp);
  EXPECT_EQ(again.stock.Orders()[2].matched, 5);
}

TEST(SimBookStoreTest, ANewDayOpensWithTheOldDaysHoldingsPositionsAndClosingCashOnly) {
  TempFolder folder;
  const std::string path = folder / CSimBookStore::kFileName;
  long stockCash = 0, futureCash = 0;
  {
    KeptBooks day;
    std::string problem;
    ASSERT_TRUE(day.Open(path, kDay, &problem)) << problem;
    TradeADay(day);
    stockCash = CSimAccountPages::CashAtClose(day.stock, kBookStocks);
    futureCash = CSimAccountPages::EquityOf(day.future, {{"u0", kBookFutures}}).cash;
  }
  // By hand: 3000 + 2000 bought - 1000 sold. Cash: 5,000,000 less 97,000 and its fee of 138 for the buy, plus
  // 48,450 less its fee of 69 and tax of 145 for the sale.
  EXPECT_EQ(stockCash, 5000000 - (97000 + 138) + (48450 - 69 - 145));

  KeptBooks next;
  std::string problem;
  ASSERT_TRUE(next.Open(path, kNextDay, &problem)) << problem;
  EXPECT_TRUE(next.stock.Orders().empty()) << "the old day's orders and fills are not carried";
  EXPECT_TRUE(next.future.Orders().empty());
  EXPECT_TRUE(next.hk.empty());
  ASSERT_EQ(next.stock.OpeningHoldings().size(), 1u);
  const CSimStockBook::Holding& held = next.stock.OpeningHoldings()[0];
  EXPECT_EQ(held.stock, "2303");
  EXPECT_EQ(held.shares, 4000);
  ASSERT_EQ(next.future.Positions().size(), 1u);
  EXPECT_EQ(next.future.Positions()[0].net, 2);
  EXPECT_EQ(next.future.Positions()[0].realised, 0);
  EXPECT_EQ(next.stock.OpeningCash(kBookStocks, -1), stockCash);
  EXPECT_EQ(next.future.OpeningCash(kBookFutures, -1), futureCash);
  // The new day's numbers start again; a cash sell may sell the shares carried over.
  EXPECT_EQ(next.Place(StockOrder("S", "4", "48.40")), "B0001");
  EXPECT_NE(next.stock.Orders().back().state, CSimStockBook::kStateRejected);

  // What the new day wrote is what a restart of it finds: no trace of the old day's orders.
  KeptBooks restarted;
  ASSERT_TRUE(restarted.Open(path, kNextDay, &problem)) << problem;
  ASSERT_EQ(restarted.stock.Orders().size(), 1u);
  EXPECT_EQ(restarted.stock.Orders()[0].orderNo, "B0001");
  EXPECT_EQ(restarted.stock.OpeningHoldings().size(), 1u);
}

TEST(SimBookStoreTest, ADamagedOrUnusableFileIsReportedAndTheBooksStartEmpty) {
  TempFolder folder;
  // Not a database: moved aside, reported, and a new day's file begun in its place.
  const std::string damaged = folder / "damaged.db";
  { std::ofstream(damaged) << std::string(4096, 'x'); }
  {
    KeptBooks books;
    std::string problem;
    EXPECT_TRUE(books.Open(damaged, kDay, &problem));
    EXPECT_NE(problem.find("damaged"), std::string::npos) << problem;
    EXPECT_TRUE(std::filesystem::exists(damaged + CSimBookStore::kDamagedSuffix));
    EXPECT_TRUE(books.stock.Orders().empty());
    EXPECT_EQ(books.Place(StockOrder("B", "1", "40")), "B0001");
  }
  {
    KeptBooks books;
    std::string problem;
    ASSERT_TRUE(books.Open(damaged, kDay, &problem)) << problem;
    EXPECT_EQ(books.stock.Orders().size(), 1u) << "the new file keeps the day";
  }

  // A folder where the file should be: nothing can be kept; the broker still trades, with its books in memory.
  const std::string unusable = folder / "folder.db";
  std::filesystem::create_directory(unusable);
  CSimBroker broker("");
  std::vector<std::string> logged;
  broker.SetProblemLog([&](const std::string& line) { logged.push_back(line); });
  std::string problem;
  EXPECT_FALSE(broker.KeepBooksIn(unusable, &problem));
  EXPECT_FALSE(problem.empty());
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], problem);
  PostOrder(broker);
  EXPECT_EQ(broker.StockOrders().size(), 1u);
}

// Through the broker: an order posted before a stop is in the books of a broker started on the same file.
TEST(SimBookStoreTest, ABrokerStartedAgainOnItsFileHoldsTheDaysOrders) {
  TempFolder folder;
  const std::string path = folder / CSimBookStore::kFileName;
  {
    CSimBroker broker("");
    std::string problem;
    ASSERT_TRUE(broker.KeepBooksIn(path, &problem)) << problem;
    PostOrder(broker);
    broker.MarketTrade("2330", 590, 1000);
  }
  CSimBroker broker("");
  std::string problem;
  ASSERT_TRUE(broker.KeepBooksIn(path, &problem)) << problem;
  const std::vector<CSimStockBook::Order> orders = broker.StockOrders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0].orderNo, "B0001");
  EXPECT_EQ(orders[0].matched, 1) << "its fill too";
  PostOrder(broker);
  EXPECT_EQ(broker.StockOrders().back().orderNo, "B0002");
}

}  // namespace
