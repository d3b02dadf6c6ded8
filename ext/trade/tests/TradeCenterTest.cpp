// The deal manager's trade centre: windows registered once, told of every change on their own thread (the
// records readable from the handler, a window leaving mid-relay skipping no other), the records handed out by
// kind, deal type, account and symbol, and the deal type of a symbol.

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ext/login/tests/WindowRun.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/GenAPIChannel.h"
#include "ext/trade/GenAPIResult.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/TradeProxy.h"
#include "platform/ui/Wnd.h"

namespace {

COrder TradeCenterRecord(const std::string& no, const std::string& symbol, char side, int status, double price) {
  COrder r;
  r.orderNo = no;
  r.account = "9801-123456";
  r.symbolId = symbol;
  r.dealType = kDealTypeStock;
  r.side = side;
  r.status = status;
  r.price = price;
  r.decimals = 2;
  r.time = 1797386712;  // 2026-12-16 10:05:12 in Taipei
  r.quantity = 3;
  return r;
}

class TradeCenterTest : public ::testing::Test {
 protected:
  void SetUp() override { center = StartDealMgr()->GetTradeCenter(); }
  void TearDown() override { StopDealMgr(); }
  CTradeCenter* center = nullptr;
};

TEST_F(TradeCenterTest, TheDealManagerExistsFromStartToStop) {
  ASSERT_NE(DealMgr(), nullptr);
  EXPECT_EQ(StartDealMgr(), DealMgr()) << "started once";
  EXPECT_EQ(DealMgr()->GetTradeCenter(), center);
  StopDealMgr();
  EXPECT_EQ(DealMgr(), nullptr);
}

TEST_F(TradeCenterTest, RegisteredWindowsAreToldOfEachChangeAndReadTheRecordsBack) {
  CUserMessageWnd first;
  CUserMessageWnd second;
  ASSERT_TRUE(first.CreateHidden("VkTradeCenterFirst"));
  ASSERT_TRUE(second.CreateHidden("VkTradeCenterSecond"));
  EXPECT_TRUE(center->AddNotifyWnd(first.GetSafeHwnd()));
  EXPECT_FALSE(center->AddNotifyWnd(first.GetSafeHwnd())) << "registered once";
  EXPECT_FALSE(center->AddNotifyWnd(nullptr));
  EXPECT_TRUE(center->AddNotifyWnd(second.GetSafeHwnd()));
  EXPECT_EQ(center->GetNotifyWndCount(), 2);

  // The first window reads the records in its handler (the centre holds no lock while it tells).
  std::vector<int> seen;
  first.onMessage = [&](UINT message, WPARAM kind, LPARAM) {
    ASSERT_EQ(message, WM_TRADECENTER_NOTIFY);
    std::vector<std::unique_ptr<COrder>> records;
    seen.push_back(center->GetQueryData("", kDealTypeStock, static_cast<int>(kind), "2330.TW", records));
  };
  center->UpdateOrder(TradeCenterRecord("A001", "2330.TW", 'B', kOrderStatusWorking, 1040));
  center->AddFill(TradeCenterRecord("A001", "2330.TW", 'B', kOrderStatusFilled, 1040));
  center->UpdateOrder(TradeCenterRecord("A001", "2330.TW", 'B', kOrderStatusWorking, 1040));  // same order again
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 1}));
  ASSERT_EQ(second.received.size(), 3u);
  EXPECT_EQ(second.received[0].wParam, static_cast<WPARAM>(kTradeQueryOrders));
  EXPECT_EQ(second.received[1].wParam, static_cast<WPARAM>(kTradeQueryFills));

  // A window that leaves while being told skips no other.
  first.onMessage = [&](UINT, WPARAM, LPARAM) { center->RemoveNotifyWnd(first.GetSafeHwnd()); };
  center->ClearQueryData();
  EXPECT_EQ(second.received.size(), 5u);
  EXPECT_EQ(first.received.size(), 4u) << "told once more, then gone";
  EXPECT_FALSE(center->RemoveNotifyWnd(first.GetSafeHwnd()));
  EXPECT_TRUE(center->RemoveNotifyWnd(second.GetSafeHwnd()));
  center->AddFill(TradeCenterRecord("A002", "2330.TW", 'S', kOrderStatusFilled, 1045));
  EXPECT_EQ(second.received.size(), 5u);
  first.DestroyWindow();
  second.DestroyWindow();
}

TEST_F(TradeCenterTest, ChangesFromAnotherThreadReachTheWindowOnItsOwn) {
  std::thread feeder;
  std::vector<int> counts;
  const bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        ASSERT_TRUE(center->AddNotifyWnd(wnd.GetSafeHwnd()));
        wnd.onMessage = [&](UINT, WPARAM kind, LPARAM) {
          std::vector<std::unique_ptr<COrder>> records;
          counts.push_back(center->GetQueryData("", kDealTypeStock, static_cast<int>(kind), "", records));
        };
        feeder = std::thread([this] {
          for (int i = 0; i < 5; ++i)
            center->AddFill(TradeCenterRecord("F" + std::to_string(i), "2317.TW", 'S', kOrderStatusFilled, 178.5));
        });
      },
      [&](CUserMessageWnd&) { return counts.size() == 5; });
  feeder.join();
  ASSERT_TRUE(ran);
  // Each change was told after it was made, in order.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(TradeCenterTest, QueryDataIsCopiedByKindDealTypeAccountAndSymbol) {
  COrder futures = TradeCenterRecord("B001", "TXF00.TF", 'S', kOrderStatusWorking, 23015);
  futures.dealType = kDealTypeFutures;
  futures.decimals = 0;
  center->UpdateOrder(TradeCenterRecord("A001", "2330.TW", 'B', kOrderStatusPending, 1040));
  center->UpdateOrder(TradeCenterRecord("A002", "2330.TW", 'S', kOrderStatusWorking, 1050));
  center->UpdateOrder(futures);
  COrder accepted = TradeCenterRecord("A001", "2330.TW", 'B', kOrderStatusWorking, 1040);
  accepted.flag = kOrderFlagAccepted;
  accepted.filled = 1;
  center->UpdateOrder(accepted);  // the same order, now working at the exchange
  center->AddFill(TradeCenterRecord("A001", "2330.TW", 'B', kOrderStatusFilled, 1040));

  std::vector<std::unique_ptr<COrder>> out;
  ASSERT_EQ(center->GetQueryData("", kDealTypeStock, kTradeQueryOrders, "2330.tw", out), 2);
  EXPECT_EQ(out[0]->orderNo, "A001");
  EXPECT_EQ(out[0]->flag, kOrderFlagAccepted);
  EXPECT_TRUE(out[0]->IsWorking());
  EXPECT_EQ(out[0]->time, 1797386712);
  EXPECT_EQ(out[1]->side, 'S');
  EXPECT_EQ(center->GetQueryData("", kDealTypeStock, kTradeQueryFills, "2330.TW", out), 1);
  EXPECT_EQ(out[0]->status, kOrderStatusFilled);
  EXPECT_EQ(center->GetQueryData("", kDealTypeFutures, kTradeQueryOrders, "", out), 1);
  EXPECT_EQ(out[0]->decimals, 0);
  EXPECT_EQ(center->GetQueryData("9801-999999", kDealTypeStock, kTradeQueryOrders, "", out), 0);
  EXPECT_EQ(center->GetQueryData("9801-123456", kDealTypeStock, kTradeQueryOrders, "", out), 2);
  EXPECT_EQ(center->GetQueryData("", kDealTypeStock, 7, "", out), 0);
  EXPECT_TRUE(out.empty());
  // The copies are the caller's: changing one changes nothing held.
  center->GetQueryData("", kDealTypeStock, kTradeQueryFills, "", out);
  out[0]->price = 1;
  center->GetQueryData("", kDealTypeStock, kTradeQueryFills, "", out);
  EXPECT_EQ(out[0]->price, 1040);
}

TEST_F(TradeCenterTest, DealTypesFollowTheSymbolType) {
  struct Row {
    int type;
    int subType;
    int dealType;
  };
  const Row rows[] = {
      {1, 0, kDealTypeStock},  {1, 2, kDealTypeStock},     {6, 0, kDealTypeFutures}, {6, 1, kDealTypeFuturesCombo},
      {9, 0, kDealTypeOption}, {12, 0, kDealTypeEmerging}, {16, 2, kDealTypeHongKong}, {2, 0, kDealTypeNone},
      {15, 1, kDealTypeNone},
  };
  for (const Row& row : rows) {
    const CStockKey key(CStockAttr("X", 1, row.type, row.subType));
    EXPECT_EQ(center->GetDealType(&key), row.dealType) << row.type << "/" << row.subType;
  }
  EXPECT_EQ(center->GetDealType(nullptr), kDealTypeNone);
}

}  // namespace

// A cancellation the notices report marks the centre's order cancelled for what still worked and tells the
// windows; other reports, no order and an order the centre does not keep change nothing.
TEST_F(TradeCenterTest, AReportedCancellationMarksTheKeptOrder) {
  CUserMessageWnd window;
  ASSERT_TRUE(window.CreateHidden("VkTradeCenterCancel"));
  COrder kept = TradeCenterRecord("A001", "2330.TW", 'B', kOrderStatusWorking, 1040);
  kept.filled = 1;
  center->UpdateOrder(kept);
  ASSERT_TRUE(center->AddNotifyWnd(window.GetSafeHwnd()));
  COrder report = TradeCenterRecord("A001", "2330.TW", 'B', kOrderStatusWorking, 1040);
  report.statusText = "刪單成功";
  const struct {
    const char* name;
    const COrder* order;
    int flags;
    const char* orderNo;
    BOOL marked;
  } cases[] = {{"no order", nullptr, kActReportOrder | kActReportCancel, "A001", FALSE},
               {"a fill", &report, kActReportOrder | kActReportFill, "A001", FALSE},
               {"an order not kept", &report, kActReportOrder | kActReportCancel, "A009", FALSE},
               {"the cancellation", &report, kActReportOrder | kActReportCancel, "A001", TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    report.reportFlags = c.flags;
    report.orderNo = c.orderNo;
    const std::size_t told = window.received.size();
    EXPECT_EQ(DealMgr()->ActReportNotify(c.order), c.marked);
    EXPECT_EQ(window.received.size(), told + (c.marked ? 1u : 0u));
    std::vector<std::unique_ptr<COrder>> orders;
    ASSERT_EQ(center->GetQueryData("", kDealTypeStock, kTradeQueryOrders, "", orders), 1);
    EXPECT_EQ(orders[0]->status, c.marked ? kOrderStatusCancelled : kOrderStatusWorking);
    EXPECT_EQ(orders[0]->cancelled, c.marked ? 2 : 0) << "the order of 3 had 1 filled";
    EXPECT_EQ(orders[0]->IsWorking(), !c.marked);
    if (c.marked) { EXPECT_EQ(orders[0]->stateText, "刪單成功"); }
  }
  center->RemoveNotifyWnd(window.GetSafeHwnd());
  window.DestroyWindow();
}

namespace {

// The general API sends nothing without a window to answer, a parameter set or an active trade service, and
// names its page by the API text's name alone.
TEST_F(TradeCenterTest, AGeneralApiRequestNeedsItsWindowItsValuesAndAnActiveService) {
  const struct {
    const char* api;
    const char* page;
  } pages[] = {{"eSymbolList#D", "eSymbolList"}, {"eOrderInsurance", "eOrderInsurance"},
               {"#D", ""}, {"../eOrder#U", ""}, {"e List#D", ""}, {"", ""}};
  for (const auto& c : pages) EXPECT_EQ(CGenAPIChannel::PageOf(c.api), c.page) << c.api;
  CWnd owner;
  ASSERT_TRUE(owner.CreateHidden("GenAPIOwner"));
  ITSParam* params = nullptr;
  ASSERT_TRUE(HVPCreateTSParam(&params));
  EXPECT_EQ(center->QueryGenAPI(nullptr, "eSymbolList#D", params, 1, "A1", "9801234"), 0);
  EXPECT_EQ(center->QueryGenAPI(owner.GetSafeHwnd(), "eSymbolList#D", nullptr, 1, "A1", "9801234"), 0);
  ASSERT_TRUE(DealMgr()->GetActServiceTSID().empty());
  EXPECT_EQ(center->QueryGenAPI(owner.GetSafeHwnd(), "eSymbolList#D", params, 1, "A1", "9801234"), 0);
  params->Release();
}

// The channel's answer reaches its window, which takes it once; an answer its window never took is freed when the
// channel stops, and taking it afterwards gives nothing.
TEST(GenAPIChannelTest, AnAnswerIsTakenOnceAndOneNobodyTookGoesWithTheChannel) {
  CGenAPIChannel channel;
  LPARAM taken = 0;
  LPARAM left = 0;
  const bool answered = RunWithWindow(
      [&](CUserMessageWnd& owner) {
        owner.onMessage = [&](UINT message, WPARAM code, LPARAM lParam) {
          if (message != WM_ORDER_STATE_NOTIFY || code != kOrderStateGenAPI) return;
          if (taken == 0) {
            std::unique_ptr<CGenAPIResult> answer(TakeGenAPIResult(lParam));
            ASSERT_NE(answer, nullptr);
            EXPECT_EQ(answer->apiText, "eSymbolList#D");
            EXPECT_NE(answer->resultCode, 0) << "no service: refused";
            EXPECT_EQ(TakeGenAPIResult(lParam), nullptr) << "taken once";
            taken = lParam;
          } else {
            left = lParam;  // this window lets the second answer lie
          }
        };
        for (int i = 0; i < 2; ++i) {
          CGenAPIChannel::Request request;
          request.owner = owner.GetSafeHwnd();
          request.apiText = "eSymbolList#D";
          EXPECT_GT(channel.Queue(std::move(request)), 0);
        }
      },
      [&](CUserMessageWnd&) { return taken != 0 && left != 0; });
  ASSERT_TRUE(answered);
  channel.Stop();
  EXPECT_EQ(TakeGenAPIResult(left), nullptr) << "freed with the channel";
}

}  // namespace
