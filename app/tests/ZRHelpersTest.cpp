// The helpers the maker's libraries, the add-on plug-ins and the market-if-touched engine reach the program
// through: formatting and price comparisons, tick steps over the quote store, the log writers, the stock pool,
// the trade helper's order calls and the quick-trade helper's listeners.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/ZRAppImp.h"
#include "app/ZRHelperImp.h"
#include "app/ZRQTHelperImp.h"
#include "app/ZRTradeHelperImp.h"
#include "config/ZRFontImp.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SpreadTable.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/ZROrder.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Wnd.h"
#include "testsupport/TempFolder.h"

namespace {

// The quote store holds this symbol only between SetUp and TearDown of ZRTickStepTest, so a test
// that needs its grid or limits must use that fixture.
constexpr const char* kStepSymbol = "9901.TW";

// Numbers are rounded to four decimals, then zeros after the point are dropped: 123.45678 gives
// 123.4568, and 0.00004 rounds to nothing and leaves "0" without a point. The zero of 10 stays
// because it stands before the point.
TEST(ZRHelperTest, FormatsNumbersWithoutTrailingZeros) {
  CZRHelperImp helper;
  const struct {
    double value;
    const char* text;
  } rows[] = {{10, "10"}, {0.1, "0.1"}, {-2.5, "-2.5"}, {1.5, "1.5"}, {2, "2"}, {0.125, "0.125"}, {0.00004, "0"},
              {123.45678, "123.4568"}};
  for (const auto& r : rows) EXPECT_EQ(helper.FormatNumber(r.value), r.text) << r.value;
}

// TRUE does not mean that the text converts to a number. Letters do not count against it, so
// "abc1" passes, while "-" fails for want of a digit and "1-2-3" for its second sign.
TEST(ZRHelperTest, TellsNumbersByDigitsAndAtMostOneSignAndPoint) {
  CZRHelperImp helper;
  const struct {
    const char* text;
    BOOL number;
  } rows[] = {{"1-2-3", FALSE}, {"abc1", TRUE}, {"", FALSE}, {"-1.5", TRUE}, {"1.2.3", FALSE}, {"-", FALSE},
              {"12", TRUE}};
  for (const auto& r : rows) EXPECT_EQ(helper.IsNumber(r.text), r.number) << r.text;
}

// Equality within the epsilon counts for both directions: 100.5 is at or above 100.5 + 5e-8
// although it is the smaller one. A difference of 2e-7 is already a real one.
TEST(ZRHelperTest, ComparesPricesWithADifferenceUnderTheEpsilonAsEqual) {
  CZRHelperImp helper;
  const struct {
    double a, b;
    int equal, atOrAbove, atOrBelow;
  } rows[] = {{100.5, 100.4, 0, 1, 0}, {100.5, 100.5, 1, 1, 1}, {100.5, 100.6, 0, 0, 1},
              {100.5, 100.5 + 5e-8, 1, 1, 1}, {100.5, 100.5 - 5e-8, 1, 1, 1}, {100.5, 100.5 + 2e-7, 0, 0, 1}};
  for (const auto& r : rows) {
    EXPECT_EQ(helper.IsEqual(r.a, r.b), r.equal) << r.a << " " << r.b;
    EXPECT_EQ(helper.IsGreaterOrEqual(r.a, r.b), r.atOrAbove) << r.a << " " << r.b;
    EXPECT_EQ(helper.IsLessOrEqual(r.a, r.b), r.atOrBelow) << r.a << " " << r.b;
    // The second pair of names must agree with the first on every row, since callers may use
    // either.
    EXPECT_EQ(helper.IsAtOrAbove(r.a, r.b), r.atOrAbove);
    EXPECT_EQ(helper.IsAtOrBelow(r.a, r.b), r.atOrBelow);
  }
}

// A Taiwan stock of the quote store with its day's price limits, and the trade library's stock manager, as the
// program has them after its start.
class ZRTickStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stockMgr_ = StartStockMgr2();
    CStockAttr attr(kStepSymbol, 1, 1);
    // Two decimals fix the scale of the integer prices in the quote store: the limits 10500 and
    // 9500 set below mean 105.00 and 95.00.
    attr.SetDecimalPt(2);
    attr.SetSpreadTable(kSpreadTableTwStock);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kStepSymbol, "TSE", kStepSymbol), attr);
    CQuoteStore::SetField(kStepSymbol, kFieldLimitUp, 10500);
    CQuoteStore::SetField(kStepSymbol, kFieldLimitDown, 9500);
  }
  // Undoes SetUp in reverse: the symbols go first, the stock manager last.
  void TearDown() override {
    CQuoteStore::Clear();
    StopStockMgr2();
  }
  // Set anew by each SetUp and used up to StopStockMgr2 in TearDown; the worker test asks it about
  // keys still held by a thread.
  CStockMgr2* stockMgr_ = nullptr;
};

TEST_F(ZRTickStepTest, StepsOneTickOfTheSymbolsGridAndStaysInsideTheDaysLimits) {
  CZRHelperImp helper;
  const struct {
    const char* symbol;
    const char* mode;
    BOOL up;
    double price, stepped;
  } rows[] = {
      {kStepSymbol, "", TRUE, 100.0, 100.5},   // 0.5 a tick from 100
      {kStepSymbol, "", FALSE, 100.0, 99.9},   // 0.1 a tick below 100
      {kStepSymbol, "", TRUE, 100.2, 100.5},   // off the grid: the next grid price
      {kStepSymbol, "", TRUE, 105.0, 105.0},   // the highest allowed price holds
      {kStepSymbol, "", FALSE, 95.0, 95.0},    // and the lowest
      {kStepSymbol, "x", TRUE, 10.5, 11.5},    // a mode steps by 1 whatever the symbol
      {kStepSymbol, "x", FALSE, 10.5, 9.5},
      {"NOSUCH.TW", "", TRUE, 100.0, 0.0},     // no key: 0
  };
  // DOUBLE_EQ rather than an exact comparison, because steps such as 99.9 have no exact binary
  // form.
  for (const auto& r : rows) {
    EXPECT_DOUBLE_EQ(helper.StepPrice(r.symbol, r.mode, r.up, r.price), r.stepped) << r.symbol << " " << r.price;
  }
  // The engine's name: an empty product steps by 1, a symbol by its grid.
  EXPECT_DOUBLE_EQ(helper.GetNextTickPrice("", 1, 10.5), 11.5);
  EXPECT_DOUBLE_EQ(helper.GetNextTickPrice("", 0, 10.5), 9.5);
  // The second argument is the direction, 1 up and 0 down. 100 sits where the tick size changes,
  // so the two steps differ: 0.5 up to 100.5, but 0.1 down to 99.9.
  EXPECT_DOUBLE_EQ(helper.GetNextTickPrice(kStepSymbol, 1, 100.0), 100.5);
  EXPECT_DOUBLE_EQ(helper.GetNextTickPrice(kStepSymbol, 0, 100.0), 99.9);
}

// Four threads take 200 steps each on the same symbol, so keys are taken and given back
// concurrently 800 times. A key left behind or shared between threads would show in the count or
// in the manager's answer at the end.
TEST_F(ZRTickStepTest, WorkerThreadsStepOnKeysOfTheirOwnAndGiveThemBack) {
  CZRHelperImp helper;
  std::atomic<int> wrong{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        // The exact comparison works here because 100.5 can be held exactly in a double.
        if (helper.GetNextTickPrice(kStepSymbol, 1, 100.0) != 100.5) ++wrong;
      }
    });
  }
  // The threads use locals of this test by reference, so they must be joined before the count is
  // read and before the test returns.
  for (std::thread& worker : workers) worker.join();
  EXPECT_EQ(wrong.load(), 0);
  // Every key was given back: the calling thread holds none.
  EXPECT_FALSE(stockMgr_->RemoveThreadUseStockkey(kStepSymbol));
}

TEST_F(ZRTickStepTest, AStockPoolSymbolNeverAddedAnswersTheMissingValue) {
  CZRHelperImp helper;
  // The stock pool is one of the sub-helpers, so they are made before it is asked for.
  ASSERT_EQ(helper.CreateSubHelpers(), 1);
  IZRStockPool* pool = helper.GetStockPool();
  ASSERT_NE(pool, nullptr);
  std::string text = "kept";
  // The quote store knows this symbol, so the missing answers come from its absence from the pool
  // and not from an unknown name.
  const std::string never = kStepSymbol;
  EXPECT_EQ(pool->GetField(never, kFieldLimitUp), kMissingInt);
  EXPECT_EQ(pool->GetFieldString(never, kFieldLimitUp, text), kMissingInt);
  EXPECT_EQ(pool->FindUpperPrice(never, 10000), kMissingInt);
  EXPECT_EQ(pool->FindLowerPrice(never, 10000), kMissingInt);
  EXPECT_EQ(pool->FindSpread(never, 10000), kMissingInt);
  EXPECT_EQ(pool->GetTickField(never, 1, 0, 48), kMissingInt);
  EXPECT_EQ(pool->GetTickFieldString(never, 1, 1, 48, text, 0), kMissingInt);
  // Not every call answers kMissingInt for an absent symbol: the tick count and the decimals are
  // 0, and the price text and the pool check are false.
  EXPECT_EQ(pool->GetTickCount(never, 1), 0);
  EXPECT_EQ(pool->GetDecimalPt(never), 0);
  EXPECT_FALSE(pool->GetPriceString(never, 10000, text, 0));
  EXPECT_FALSE(pool->IsPooled(never));
  // A failed call leaves the caller's string as it was, so the text must not be read without
  // checking the result.
  EXPECT_EQ(text, "kept");
  // Once added, the same calls read the symbol.
  EXPECT_EQ(pool->AddPoolStockKey(never), 1);
  EXPECT_TRUE(pool->IsPooled(never));
  EXPECT_EQ(pool->GetField(never, kFieldLimitUp), 10500);
  // Prices go in and out as scaled integers: 10000 is 100.00, and the next grid price is 10050, or
  // 100.50.
  EXPECT_EQ(pool->FindUpperPrice(never, 10000), 10050);
  EXPECT_EQ(pool->GetDecimalPt(never), 2);
  EXPECT_TRUE(pool->GetPriceString(never, 10050, text, 0));
  // The price text keeps the symbol's two decimals, unlike FormatNumber, which would give 100.5.
  EXPECT_EQ(text, "100.50");
  EXPECT_EQ(pool->DelPoolStockKey(never), 1);
  EXPECT_FALSE(pool->IsPooled(never));
}

// Types 0 to 3 stand for trace, debug, info and failure; type 7 is no level and writes nothing.
// Each row opens the logs with a single level in the mask, so a line appears only if its type maps
// to that very level.
TEST(ZRHelperTest, TheLogHelpersWriteTheirLogsAtTheLevelOfTheType) {
  const struct {
    int type;
    DWORD mask;
    bool written;
  } rows[] = {{3, KVLOG_FAILURE, true}, {3, KVLOG_INFO, false}, {2, KVLOG_INFO, true}, {1, KVLOG_DEBUG, true},
              {1, KVLOG_INFO, false}, {0, KVLOG_TRACE, true}, {7, KVLOG_FAILURE, false}};
  for (const auto& r : rows) {
    // Each row gets its own folder, and KVLogFini closes the logs at its end, so no line of an
    // earlier row can be found in a later one.
    TempFolder folder("zrlogs");
    ASSERT_TRUE(OpenProgramLogs(folder.Path(), r.mask, false, 30));
    CZRHelperImp helper;
    helper.CreateSubHelpers();
    const std::string mit = "mit line of type " + std::to_string(r.type) + " %s";  // never used as a format
    const std::string wt = "trade line of type " + std::to_string(r.type);
    // The answer is 1 even when the mask drops the line, so it does not tell whether something was
    // written.
    EXPECT_EQ(helper.GetMITLogHelper()->Write(r.type, mit), 1);
    EXPECT_EQ(helper.GetWTLogHelper()->WriteLog(r.type, wt), 1);
    std::string mitText, wtText;
    ReadFileContent(MitLog().GetFilePath(), &mitText);
    ReadFileContent(WebTradeLog().GetFilePath(), &wtText);
    EXPECT_EQ(mitText.find(mit) != std::string::npos, r.written) << r.type << " " << mitText;
    EXPECT_EQ(wtText.find(wt) != std::string::npos, r.written) << r.type << " " << wtText;
    EXPECT_EQ(mitText.find(wt), std::string::npos) << "each helper writes its own log";
    KVLogFini();
  }
}

// An order of another library: the trade helper sends none of those.
class ForeignOrder : public IZROrder {
 public:
  // The type is what sets this order apart: orders made by NewOrder(0) answer 0.
  int GetOrderType() const override { return 1; }
  std::string GetProdID() const override { return "2330.TW"; }
  char GetBS() const override { return 'B'; }
  int GetVol() const override { return 1000; }
  double GetUserPrice() const override { return 0; }
  double GetPrice() const override { return 600; }
  char GetCond() const override { return 'R'; }
  int GetOffset() const override { return 0; }
  std::string GetAccDeal() const override { return "9801234"; }
  BOOL CopyOrder(IZROrder*) const override { return FALSE; }
  void SetPrice(double) override {}
  // Nothing to free, because the tests keep this order on the stack.
  void Release() override {}
};

class ZRTradeHelperTest : public ::testing::Test {
 protected:
  void SetUp() override { StartDealMgr(); }
  void TearDown() override { StopDealMgr(); }
  // The account lookup answers null, so these tests run without any account manager.
  CZRTradeHelperImp helper_{[] { return static_cast<CAccountMgr*>(nullptr); }};
};

TEST_F(ZRTradeHelperTest, MakesOrdersOnlyForFlagZeroAndDatesOnlyItsOwn) {
  EXPECT_EQ(helper_.NewOrder(1), nullptr);
  IZROrder* order = helper_.NewOrder(0);
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->GetOrderType(), 0);
  EXPECT_EQ(helper_.CheckOrderTDate(nullptr), 0);
  ForeignOrder foreign;
  EXPECT_EQ(helper_.CheckOrderTDate(&foreign), 0);
  EXPECT_EQ(helper_.CheckOrderTDate(order), 1);
  EXPECT_GT(CZROrder::DealOrderOf(order)->tdate, 20000101);
  // A copy carries the record and the touch price.
  auto* own = static_cast<CZROrder*>(order);
  own->GetDealOrder().symbolId = "2330.TW";
  own->SetUserPrice(612.5);
  IZROrder* copy = helper_.NewOrder(0);
  EXPECT_TRUE(order->CopyOrder(copy));
  EXPECT_EQ(copy->GetProdID(), "2330.TW");
  EXPECT_DOUBLE_EQ(copy->GetUserPrice(), 612.5);
  // The copy is refused when the target is not one of the library's own orders, as it has no
  // record to copy into.
  EXPECT_FALSE(order->CopyOrder(&foreign));
  // Orders from NewOrder belong to the caller and are given back by Release, not by delete.
  copy->Release();
  order->Release();
}

TEST_F(ZRTradeHelperTest, SendsNothingForAnotherLibrarysOrderOrAnEmptyList) {
  ForeignOrder foreign;
  IZROrder* own = helper_.NewOrder(0);
  const struct {
    std::vector<void*> orders;
    const char* what;
  } rows[] = {{{&foreign}, "one order of type 1"}, {{own, &foreign}, "a foreign order after one of ours"}, {{}, "none"}};
  // One foreign order stops the whole list: in the second row our own order comes first and still
  // is not sent, which its empty order number confirms afterwards.
  for (const auto& r : rows) {
    ZRPtrArray orders = r.orders;
    EXPECT_EQ(helper_.SendOrders(&orders, 0, nullptr, 1, 0), 0) << r.what;
  }
  EXPECT_EQ(helper_.SendOrders(nullptr, 0, nullptr, 1, 0), 0);
  EXPECT_EQ(CZROrder::DealOrderOf(own)->orderNo, "") << "nothing went to the broker";
  own->Release();
}

TEST_F(ZRTradeHelperTest, ConvertsSpecialRecordsByDealKindAndDropsTheOthers) {
  ZRSpecialOrder record;
  record.account = "F000123";
  record.symbolId = "TXFA7.TF";
  record.secondLegId = "TXFB7.TF";
  record.side = 'B';
  record.quantity = 2;
  record.price = 23100;
  record.futuresField = 2;
  record.condition = 'I';
  // A kind that the conversion does not take gives null rather than a half-filled order, so
  // callers must check the result.
  for (int kind : {4, 5, 7, -1}) {
    record.dealKind = kind;
    EXPECT_EQ(CZRTradeHelperImp::ConvertSpecialOrder(record), nullptr) << kind;
  }
  // A combo takes its second leg from the record and the opposite side for it: a record with side
  // 'B' gives side2 sell. The record's futuresField becomes openClose.
  record.dealKind = kDealTypeFuturesCombo;
  std::unique_ptr<COrder> combo(CZRTradeHelperImp::ConvertSpecialOrder(record));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->symbolId2, "TXFB7.TF");
  EXPECT_EQ(combo->side2, kOrderSideSell);
  EXPECT_EQ(combo->quantity, 2);
  EXPECT_EQ(combo->condition, 'I');
  EXPECT_EQ(combo->openClose, 2);
  record.dealKind = kDealTypeFutures;
  // The record still carries secondLegId from the combo; the deal kind alone decides that it is
  // ignored.
  std::unique_ptr<COrder> single(CZRTradeHelperImp::ConvertSpecialOrder(record));
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(single->symbolId2, "") << "a single-leg order has no second leg";
  // Only records the library does not take: the library gets an empty list and nothing is sent.
  ZRSpecialOrder hongKong = record;
  hongKong.dealKind = kDealTypeHongKong;
  // The null entry checks that a gap in the list is tolerated. With the Hong Kong record dropped
  // as well, nothing is left to send and the answer is 0.
  ZRPtrArray records{&hongKong, nullptr};
  EXPECT_EQ(helper_.SendOrders(&records, 0, nullptr, 1, 1), 0);
}

TEST_F(ZRTradeHelperTest, AnswersTheOffsetCharAndOnlyTheOffsetOption) {
  // Only 2 gives 'm'; the other values tried, a negative one included, give '5'.
  const struct {
    int value;
    char c;
  } chars[] = {{2, 'm'}, {0, '5'}, {3, '5'}, {-1, '5'}};
  for (const auto& r : chars) EXPECT_EQ(helper_.GetOffsetChar(r.value), r.c) << r.value;
  CTradePriceSetting setting;
  setting.openCloseFlags = CTradePriceSetting::kOpenClosePresetOn;
  setting.openCloseOption = CTradePriceSetting::kOpenCloseOptionAuto;
  DealMgr()->SetTradeSetting(setting);
  // A value no option answers, so it shows that a refused call leaves the output alone.
  int out = -7;
  // The two refusals have different causes: the first has a fitting deal kind but another option
  // name, the second the right name but a stock deal.
  EXPECT_FALSE(helper_.GetTradeOption(kDealTypeFutures, "HV_PRICE", &out));
  EXPECT_FALSE(helper_.GetTradeOption(kDealTypeStock, "HV_OFFSET", &out));
  EXPECT_EQ(out, -7);
  EXPECT_TRUE(helper_.GetTradeOption(kDealTypeFutures, "HV_OFFSET", &out));
  // The automatic setting is answered as 2, the value for which GetOffsetChar gives 'm'; the other
  // setting below is answered as 3.
  EXPECT_EQ(out, 2);
  setting.openCloseOption = CTradePriceSetting::kOpenCloseOptionOther;
  DealMgr()->SetTradeSetting(setting);
  EXPECT_TRUE(helper_.GetTradeOption(kDealTypeOptionPair, "HV_OFFSET", &out));
  EXPECT_EQ(out, 3);
}

// A listener of quick-trade events: what it heard, in order, under a name.
struct Listener : IZRQTEvent {
  Listener(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  // Notes only the number of records and keeps no pointer to them, because the helper frees the
  // rows after telling its listeners.
  void OnQTEvent(int event, const ZRQTRecords& items) override {
    log->push_back(name + " " + std::to_string(event) + " " + std::to_string(items.size()));
  }
  // Shared by several listeners, so the order of its lines is the order in which they were told.
  std::vector<std::string>* log;
  std::string name;
};

struct CountedRow : IZRQTRecord {
  explicit CountedRow(std::atomic<int>* freed) : freed(freed) {}
  // Counts its own destruction, which lets a test see that the helper freed the row.
  ~CountedRow() override { ++*freed; }
  std::atomic<int>* freed;
};

TEST(ZRQTHelperTest, KeepsListenersOnceAndTellsThemInRegistrationOrder) {
  CZRQTHelperImp helper{[] { return static_cast<CAccountMgr*>(nullptr); }};
  std::vector<std::string> log;
  Listener first(&log, "first"), second(&log, "second");
  EXPECT_EQ(helper.AddListener(nullptr), -1);
  // Three answers: -1 for null, 1 for added, 0 for already there. The second listener is added
  // first on purpose, so the expected log can only come from the registration order.
  EXPECT_EQ(helper.AddListener(&second), 1);
  EXPECT_EQ(helper.AddListener(&first), 1);
  EXPECT_EQ(helper.AddListener(&second), 0);
  EXPECT_EQ(helper.ListenerCount(), 2u);
  EXPECT_FALSE(helper.RemoveListener(nullptr));
  Listener stranger(&log, "stranger");
  // Removing a listener that was never added still answers true; only null is refused.
  EXPECT_TRUE(helper.RemoveListener(&stranger));

  std::atomic<int> freed{0};
  // The rows and the array must come from new, because NotifyMITTasks takes them over and deletes
  // them; they must not be touched after the call.
  auto* rows = new ZRQTRecords{new CountedRow(&freed), new CountedRow(&freed)};
  EXPECT_EQ(helper.NotifyMITTasks(2, rows), 1);
  EXPECT_EQ(freed.load(), 2) << "the rows and the array are the helper's to free";
  // From the engine's worker thread, with no rows.
  std::thread worker([&] { helper.NotifyMITTasks(5, new ZRQTRecords); });
  // The log has no lock, so it is read only after the join. This thread handles no messages in
  // between, so the listeners must have been told by the time the worker ends.
  worker.join();
  EXPECT_EQ(log, (std::vector<std::string>{"second 2 2", "first 2 2", "second 5 0", "first 5 0"}));
  EXPECT_TRUE(helper.RemoveListener(&second));
  EXPECT_EQ(helper.SetOwner(nullptr), 0);
  EXPECT_EQ(helper.SetOwner(&log), 1);
  // The first listener and the owner are still set here, so CleanUp has both to drop.
  helper.CleanUp();
  EXPECT_EQ(helper.ListenerCount(), 0u);
  EXPECT_EQ(helper.GetOwner(), nullptr);
}

TEST(ZRAppHelpersTest, TheApplicationObjectMakesTheHelpersAtInitAndHandsThemOut) {
  CWnd frameMgr;
  ASSERT_TRUE(frameMgr.CreateHidden("FrameMgr"));
  {
    // The services are left empty: making the helpers at Init needs none of the callbacks.
    CZRAppImp app{ZRAppServices{}};
    EXPECT_EQ(app.GetHelper(), nullptr);
    EXPECT_EQ(app.GetTradeHelper(), nullptr);
    EXPECT_EQ(app.GetQTHelper(), nullptr);
    app.Init(&frameMgr);
    ASSERT_NE(app.GetHelper(), nullptr);
    EXPECT_NE(app.GetHelper()->GetMITLogHelper(), nullptr);
    EXPECT_NE(app.GetHelper()->GetSymbleHelper(), nullptr);
    EXPECT_NE(app.GetHelper()->GetWTLogHelper(), nullptr);
    EXPECT_NE(app.GetHelper()->GetStockPool(), nullptr);
    ASSERT_NE(app.GetTradeHelper(), nullptr);
    ASSERT_NE(app.GetQTHelper(), nullptr);
    // The interface does not show the window side, so the test casts to the implementation to
    // check that the helper is a child window of the frame manager with its fixed id.
    auto* qt = static_cast<CZRQTHelperImp*>(app.GetQTHelper());
    ASSERT_NE(qt->GetSafeHwnd(), nullptr);
    EXPECT_EQ(qt->GetParent(), &frameMgr);
    EXPECT_EQ(qt->GetDlgCtrlID(), static_cast<int>(CZRQTHelperImp::kWindowId));
  }
  // The inner block has ended, so the application object is destroyed before the window that is
  // the parent of its quick-trade helper.
  frameMgr.DestroyWindow();
}

}  // namespace

namespace {

// GetOffsetSize clamps at the table's ends, so 100 steps from 12 stop at 32 and -100 at 10.
// GetNextSize does not clamp: there is nothing above 32, so it answers 0. A size that is not in
// the table, such as 17, answers 0 in both.
TEST(ZRFontTest, StepsThroughTheSizeTableAndClampsAtItsEnds) {
  IZRFontMgr* fonts = GetZRFontMgr();
  const struct {
    int size, steps, offset;
  } offsets[] = {{12, 100, 32}, {12, -100, 10}, {17, 1, 0}, {0, 1, 0}, {16, 1, 18}, {16, -2, 14}};
  for (const auto& r : offsets) EXPECT_EQ(fonts->GetOffsetSize(r.size, r.steps), r.offset) << r.size << " " << r.steps;
  const struct {
    int size;
    BOOL larger;
    int next;
    bool canChange;
  } nexts[] = {{16, TRUE, 18, true}, {32, TRUE, 0, false}, {10, FALSE, 0, false}, {13, TRUE, 14, true},
               {17, TRUE, 0, false}};
  for (const auto& r : nexts) {
    EXPECT_EQ(fonts->GetNextSize(r.size, r.larger), r.next) << r.size;
    // CanChangeSize agrees with GetNextSize in each row: it is true just where the next size is
    // not 0.
    EXPECT_EQ(fonts->CanChangeSize(r.size, r.larger), r.canChange) << r.size;
  }
  ZRFontRef font;
  // Each call lacks one thing: a face name, a size, or a place for the result.
  EXPECT_FALSE(fonts->GetFont("", 12, FALSE, &font));
  EXPECT_FALSE(fonts->GetFont("Sans", 0, FALSE, &font));
  EXPECT_FALSE(fonts->GetFont("Sans", 12, FALSE, nullptr));
  // The manager takes a listener as a bare address, so an integer will do; it is removed again
  // before it goes out of scope.
  int listener = 0;
  EXPECT_TRUE(fonts->AddListener(&listener));
  EXPECT_FALSE(fonts->AddListener(&listener));
  EXPECT_FALSE(fonts->AddListener(nullptr));
  EXPECT_TRUE(fonts->RemoveListener(&listener));
  EXPECT_TRUE(fonts->RemoveListener(&listener)) << "absent: still true";
  EXPECT_FALSE(fonts->RemoveListener(nullptr));
}

}  // namespace
