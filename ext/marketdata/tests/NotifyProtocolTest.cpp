// The notification road of the data service: posted handles pulled once, status after connect, exchange
// tables, subscribed quotes and ticks, the hold-back until the program is ready, and the failure switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNews.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"

namespace {

struct Received {
  WPARAM wParam = 0;
  int type = -1;
  std::vector<BYTE> payload;
  HQQuoteRecord quote;  // market data: the symbol's state read right after the pull
  std::string Text() const { return std::string(reinterpret_cast<const char*>(payload.data())); }
  std::int32_t Int() const {
    std::int32_t v = 0;
    std::memcpy(&v, payload.data(), 4);
    return v;
  }
};

// A window that pulls every notification as the data-service manager does.
class PullWnd : public CWnd {
 public:
  std::vector<Received> got;
  std::vector<LPARAM> handles;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_HQ_DATA_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    Received r;
    r.wParam = wParam;
    r.payload.resize(HQ_NOTIFY_SIZE);
    handles.push_back(lParam);
    if (!HQGetNotify(lParam, r.payload.data(), &r.type, wParam)) return 0;
    if (r.type == HQ_NOTIFY_QUOTE || r.type == HQ_NOTIFY_TICK || r.type == HQ_NOTIFY_LIST_QUOTE)
      HQGetQuoteRecord(r.Text(), &r.quote);
    got.push_back(r);
    return 0;
  }
};

class NotifyProtocolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(1);
    HQServerOK();
    ASSERT_TRUE(wnd.CreateHidden("HQTest"));
    ASSERT_TRUE(HQSInit(wnd.GetSafeHwnd(), 1, "TEST", "identity", 3));
  }
  void TearDown() override {
    HQSFini();
    if (wnd.GetSafeHwnd()) wnd.DestroyWindow();
    HQTestReset(1);
  }
  void Drain() {
    PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, 5000);
  }
  static HQRTConnectInfo Info() {
    HQRTConnectInfo info;
    info.pushServer = "rt.demo.local";
    info.port = 443;
    return info;
  }
  std::vector<Received> OfType(int type) const {
    std::vector<Received> out;
    for (const auto& r : wnd.got)
      if (r.type == type) out.push_back(r);
    return out;
  }
  PullWnd wnd;
};

TEST_F(NotifyProtocolTest, ConnectReportsStatusAndAnAddedExchangeItsTable) {
  struct Row {
    int dataMode;
    int status;
  };
  for (const Row row : {Row{HQ_MODE_AUTO, HQ_STATUS_CONNECTED}, Row{HQ_MODE_HTTP_PULLING, HQ_STATUS_PULL_CONNECTED}}) {
    wnd.got.clear();
    HQRTConnectInfo info = Info();
    info.dataMode = row.dataMode;
    ASSERT_TRUE(HQRTConnect(info));
    EXPECT_EQ(HQRTGetPullState(), row.dataMode != 0 ? TRUE : FALSE);
    ASSERT_TRUE(HQAddExchange(HQ_EXCH_HK));
    Drain();
    ASSERT_EQ(wnd.got.size(), 2u);
    EXPECT_EQ(wnd.got[0].type, HQ_NOTIFY_SYSTEM_STATUS);
    EXPECT_EQ(wnd.got[0].Int(), row.status);
    EXPECT_EQ(wnd.got[1].type, HQ_NOTIFY_SYMBOL_TABLE);
    EXPECT_EQ(wnd.got[1].payload[0] | (wnd.got[1].payload[1] << 8), HQ_EXCH_HK);
    HQRTDisconnect();
  }
  EXPECT_FALSE(HQAddExchange(2));  // an exchange the service does not serve
}

TEST_F(NotifyProtocolTest, AHandleIsPulledOnce) {
  ASSERT_TRUE(HQTestRaiseNotify(HQ_NOTIFY_QUOTE, {'A', 0}));
  auto pending = HQTestPendingNotifies();
  ASSERT_EQ(pending.size(), 1u);
  BYTE buffer[HQ_NOTIFY_SIZE];
  int type = -1;
  EXPECT_TRUE(HQGetNotify(pending[0].handle, buffer, &type, HQ_NOTIFY_QUOTE));
  EXPECT_EQ(type, HQ_NOTIFY_QUOTE);
  EXPECT_EQ(buffer[0], 'A');
  type = -1;
  EXPECT_FALSE(HQGetNotify(pending[0].handle, buffer, &type, HQ_NOTIFY_QUOTE));
  EXPECT_EQ(type, -1);
  // The window's own pull of the posted message now finds nothing.
  Drain();
  PumpMessagesUntil([&] { return !wnd.handles.empty(); }, 2000);
  EXPECT_TRUE(wnd.got.empty());
}

TEST_F(NotifyProtocolTest, SubscribedSymbolsOfAddedExchangesRaiseTheirKinds) {
  ASSERT_TRUE(HQRTConnect(Info()));
  ASSERT_TRUE(HQAddExchange(HQ_EXCH_TW));
  int quotes = HQAddQuote("2330.TW, 2317.tw", HQ_SUB_QUOTE, 1);
  int ticks = HQAddQuote("2330.TW", HQ_SUB_TICK, 1);
  int lists = HQAddQuote("0700.HK", HQ_SUB_LIST, 1);  // Hong Kong is not added: nothing
  ASSERT_GT(quotes, 0);
  ASSERT_GT(ticks, 0);
  ASSERT_GT(lists, 0);
  Drain();
  wnd.got.clear();
  HQTestAdvance(10 * 60 * 1000);
  Drain();
  std::vector<HQTickRecord> tsmc, honhai;
  ASSERT_TRUE(HQGetTicks("2330.TW", 0, &tsmc));
  ASSERT_TRUE(HQGetTicks("2317.TW", 0, &honhai));
  ASSERT_FALSE(tsmc.empty());
  size_t quotes2330 = 0, quotes2317 = 0, ticks2330 = 0;
  for (const auto& r : wnd.got) {
    ASSERT_EQ(static_cast<int>(r.wParam), r.type);
    if (r.type == HQ_NOTIFY_QUOTE) (r.Text() == "2330.TW" ? quotes2330 : quotes2317)++;
    if (r.type == HQ_NOTIFY_TICK) {
      EXPECT_EQ(r.Text(), "2330.TW");
      ++ticks2330;
    }
    EXPECT_NE(r.type, HQ_NOTIFY_LIST_QUOTE);
  }
  // Every trade of the minutes run without a pull is taken into one notification per symbol and kind.
  EXPECT_EQ(quotes2330, 1u);
  EXPECT_EQ(quotes2317, 1u);
  EXPECT_EQ(ticks2330, 1u);

  // Narrowed, then removed: fewer, then none.
  ASSERT_TRUE(HQUpdateQuote(quotes, "2317.TW", HQ_SUB_QUOTE, 1));
  ASSERT_TRUE(HQRemoveQuote(ticks, HQ_SUB_TICK, 1));
  wnd.got.clear();
  HQTestAdvance(5 * 60 * 1000);
  Drain();
  for (const auto& r : wnd.got) {
    if (r.type == HQ_NOTIFY_QUOTE || r.type == HQ_NOTIFY_TICK) {
      EXPECT_EQ(r.Text(), "2317.TW");
    }
  }
  ASSERT_TRUE(HQRemoveExchange(HQ_EXCH_TW));
  wnd.got.clear();
  HQTestAdvance(5 * 60 * 1000);
  Drain();
  EXPECT_TRUE(OfType(HQ_NOTIFY_QUOTE).empty());
}

TEST_F(NotifyProtocolTest, NotificationsWaitUntilTheProgramIsReady) {
  HQServerReset();
  ASSERT_TRUE(HQTestRaiseNotify(HQ_NOTIFY_QUOTE, {'X', 0}));
  ASSERT_TRUE(HQTestRaiseNotify(HQ_NOTIFY_TICK, {'Y', 0}));
  EXPECT_FALSE(PumpMessagesUntil([&] { return !wnd.got.empty(); }, 200));
  HQServerOK();
  Drain();
  ASSERT_EQ(wnd.got.size(), 2u);
  EXPECT_EQ(wnd.got[0].Text(), "X");
  EXPECT_EQ(wnd.got[1].Text(), "Y");
}

TEST_F(NotifyProtocolTest, MarketDataWaitsOncePerSymbolAndKindAndTheReceiverReadsTheNewest) {
  struct Row {
    const char* what;
    bool ready;  // the program was ready during the burst; else everything is held back until it is
  };
  for (const Row row : {Row{"posted", true}, Row{"held back", false}}) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(HQRTConnect(Info()));
    ASSERT_TRUE(HQAddExchange(HQ_EXCH_TW));
    Drain();
    wnd.got.clear();
    if (!row.ready) HQServerReset();
    const int handle = HQAddQuote("2330.TW,2317.TW", HQ_SUB_QUOTE | HQ_SUB_TICK | HQ_SUB_LIST, 1);
    ASSERT_GT(handle, 0);
    const char* const ids[] = {"2330.TW", "2317.TW"};
    const int kinds[] = {HQ_NOTIFY_QUOTE, HQ_NOTIFY_TICK, HQ_NOTIFY_LIST_QUOTE};
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      // A burst of trades on both symbols, then notifications that are never taken together: server clocks
      // (one a minute) and a hundred status reports.
      HQTestAdvance(10 * 60 * 1000);
      for (std::int32_t i = 0; i < 100; ++i) {
        BYTE bytes[sizeof i];
        std::memcpy(bytes, &i, sizeof i);
        ASSERT_TRUE(HQTestRaiseNotify(HQ_NOTIFY_SYSTEM_STATUS, {bytes, bytes + sizeof i}));
      }
      // Raised again while one waits: taken into it.
      ASSERT_TRUE(HQTestRaiseNotify(HQ_NOTIFY_QUOTE, {'2', '3', '3', '0', '.', 'T', 'W', 0}));
      int waiting[3] = {};
      for (const HQPendingNotify& p : HQTestPendingNotifies())
        for (int k = 0; k < 3; ++k) waiting[k] += p.type == kinds[k] ? 1 : 0;
      for (int k = 0; k < 3; ++k) EXPECT_EQ(waiting[k], 2) << kinds[k];
      if (!row.ready) HQServerOK();
      Drain();
      for (const char* id : ids) {
        std::vector<HQTickRecord> ticks;
        ASSERT_TRUE(HQGetTicks(id, 0, &ticks));
        ASSERT_GT(ticks.size(), 10u * (round + 1)) << id;
        for (int kind : kinds) {
          std::vector<Received> of;
          for (const Received& r : OfType(kind))
            if (r.Text() == id) of.push_back(r);
          ASSERT_EQ(of.size(), 1u) << id << " " << kind;
          // The one notification gives the state after the burst's last trade.
          EXPECT_EQ(of[0].quote.tickCount, static_cast<int>(ticks.size())) << id << " " << kind;
          EXPECT_DOUBLE_EQ(of[0].quote.last, ticks.back().price) << id << " " << kind;
        }
      }
      const auto status = OfType(HQ_NOTIFY_SYSTEM_STATUS);
      ASSERT_EQ(status.size(), 100u);
      for (size_t i = 0; i < status.size(); ++i) EXPECT_EQ(status[i].Int(), static_cast<int>(i));
      EXPECT_EQ(OfType(HQ_NOTIFY_SERVER_TIME).size(), 10u);
      // Pulled: the next burst notifies again.
      wnd.got.clear();
      if (!row.ready) HQServerReset();
    }
    HQServerOK();
    ASSERT_TRUE(HQRemoveQuote(handle, 0, 1));
    HQRTDisconnect();
  }
}

TEST_F(NotifyProtocolTest, HandlesOfAGoneWindowAreDropped) {
  ASSERT_TRUE(HQTestRaiseNotify(HQ_NOTIFY_QUOTE, {'Z', 0}));
  ASSERT_EQ(HQTestPendingNotifies().size(), 1u);
  wnd.DestroyWindow();
  EXPECT_TRUE(HQTestPendingNotifies().empty());
  EXPECT_FALSE(HQTestRaiseNotify(HQ_NOTIFY_QUOTE, {'Z', 0}));
  EXPECT_TRUE(HQTestPendingNotifies().empty());
}

TEST_F(NotifyProtocolTest, NotificationsOfPiecesEqualThoseOfOneAdvance) {
  auto run = [&](int piece) {
    HQTestReset(77);
    HQServerOK();
    wnd.got.clear();
    EXPECT_TRUE(HQSInit(wnd.GetSafeHwnd(), 1, "TEST", "identity", 3));
    EXPECT_TRUE(HQRTConnect(Info()));
    EXPECT_TRUE(HQAddExchange(HQ_EXCH_TW));
    HQAddQuote("2330.TW,2603.TW,TSE.TW", HQ_SUB_QUOTE | HQ_SUB_TICK, 1);
    for (int done = 0; done < 3 * 60 * 1000; done += piece) HQTestAdvance(piece);
    Drain();
    std::vector<std::string> seen;
    for (const auto& r : wnd.got) seen.push_back(std::to_string(r.type) + r.Text());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), std::to_string(HQ_NOTIFY_SERVER_TIME)), 3);
    return seen;
  };
  auto batch = run(3 * 60 * 1000);
  // Each subscribed symbol traded: one quote and one tick notification of each.
  for (const char* id : {"2330.TW", "2603.TW", "TSE.TW"}) {
    for (int type : {HQ_NOTIFY_QUOTE, HQ_NOTIFY_TICK})
      EXPECT_EQ(std::count(batch.begin(), batch.end(), std::to_string(type) + id), 1) << type << id;
  }
  EXPECT_EQ(run(250), batch);
}

TEST_F(NotifyProtocolTest, ServerClockFollowsTheMarketOrASetTime) {
  EXPECT_EQ(HQGetServerDate(), 20261216);
  EXPECT_EQ(HQGetServerTime(), 90000);
  HQTestAdvance(61 * 1000);
  EXPECT_EQ(HQGetServerTime(), 90101);
  HQSetServerTime(20261217, 100000);
  HQTestAdvance(2000);
  EXPECT_EQ(HQGetServerDate(), 20261217);
  EXPECT_EQ(HQGetServerTime(), 100002);
  HQSetServerTime(-1, -1);
  EXPECT_EQ(HQGetServerTime(), 90103);
  HQTestSetFail(HQOp::ServerTime, true);
  EXPECT_LT(HQGetServerTime(), 0);
  EXPECT_LT(HQGetServerDate(), 0);
}

TEST_F(NotifyProtocolTest, MessageEventsReachRegisteredCallbacksOnly) {
  static std::vector<std::pair<int, std::string>> calls;
  calls.clear();
  HQMsgEventProc proc = [](int kind, const void* data, int length) {
    calls.emplace_back(kind, std::string(static_cast<const char*>(data), static_cast<size_t>(length)));
  };
  ASSERT_TRUE(HQAddMsgEvent(proc));
  HQTestRaiseMsgEvent(HQ_MSG_SYSTEM, {'<', 'M', '/', '>'});
  ASSERT_TRUE(HQRemoveMsgEvent(proc));
  HQTestRaiseMsgEvent(HQ_MSG_PUSH, {'x'});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].first, HQ_MSG_SYSTEM);
  EXPECT_EQ(calls[0].second, "<M/>");
  EXPECT_FALSE(HQRemoveMsgEvent(proc));
}

TEST_F(NotifyProtocolTest, EveryCallCanBeMadeToFail) {
  struct Row {
    HQOp op;
    std::function<bool()> succeeds;
  };
  const Row rows[] = {
      {HQOp::Init, [] { return HQInit(nullptr, "/opt", "a", "b") == TRUE; }},
      {HQOp::ProcessCmdLine, [] {
         int keep = -1, out = -1;
         return HQProcessCmdLine("x", &keep, &out) != 0 && keep == 1;
       }},
      {HQOp::InitData, [] { return HQInitData("Default", "TEST", "TW") == TRUE; }},
      {HQOp::RegisterClassFactory, [] { return HQRegisterClassFactory() == TRUE; }},
      {HQOp::SetAuth, [] { return HQSetAuth("key", "1,2", "1", "A") == TRUE; }},
      {HQOp::RTConnect, [] { return HQRTConnect(Info()) == TRUE; }},
      {HQOp::DBConnect, [] { return HQDBConnect("db.demo.local") == TRUE; }},
      {HQOp::SetPullFreq, [] { return HQSetPullFreq(1, 5) == TRUE; }},
      {HQOp::RefreshBegin, [] { return HQRefreshBegin("db", "key", "Default") == TRUE; }},
      {HQOp::AddTimerEvent, [] { return HQAddTimerEvent([](void*) {}, nullptr) == TRUE; }},
      {HQOp::FrameSummary, [] {
         std::int64_t t = 0;
         int a = 0, b = 0, c = 0;
         return HQGetFrameSummary(&t, &a, &b, &c) == TRUE;
       }},
      {HQOp::SInit, [this] { return HQSInit(wnd.GetSafeHwnd(), 1, "TEST", "identity", 3) == TRUE; }},
      {HQOp::AddMsgEvent, [] { return HQAddMsgEvent([](int, const void*, int) {}) == TRUE; }},
      {HQOp::AddExchange, [] { return HQAddExchange(1) == TRUE; }},
      {HQOp::RemoveExchange, [] { return HQRemoveExchange(1) == TRUE; }},
      {HQOp::UpdateData, [] { return HQUpdateData("2330.TW", 1, "") == TRUE; }},
      {HQOp::AddQuote, [] { return HQAddQuote("2330.TW", HQ_SUB_QUOTE, 1) != 0; }},
      {HQOp::FindSymbol, [] {
         SymbolInfo* r = nullptr;
         int n = 0;
         BOOL ok = HQFindSymbol("2330", &r, &n, 0, 0, -1);
         delete[] r;
         return ok == TRUE && n > 0;
       }},
      {HQOp::GetBaseAttrs, [] {
         HQBaseAttr* r = nullptr;
         int n = 0;
         BOOL ok = HQGetBaseAttrs("2330.TW", &r, &n, 1);
         delete[] r;
         return ok == TRUE && n == 1;
       }},
      {HQOp::GetQuote, [] {
         HQQuoteRecord q;
         return HQGetQuoteRecord("2330.TW", &q) == TRUE;
       }},
      {HQOp::GetTicks, [] {
         std::vector<HQTickRecord> t;
         return HQGetTicks("2330.TW", 0, &t) == TRUE;
       }},
      {HQOp::GetBest5, [] {
         HQBest5Record b;
         return HQGetBest5("2330.TW", &b) == TRUE;
       }},
      {HQOp::GetKLines, [] {
         std::vector<HQKLineRecord> k;
         return HQGetKLines("2330.TW", HQ_FREQ_DAY, 10, &k) == TRUE;
       }},
      {HQOp::GetNews, [] {
         std::vector<HQNewsSymbolInfo> days;
         return HQGetNewsSymbolInfos("1", &days) == TRUE;
       }},
      {HQOp::GetSymbol, [] { return HQGetSymbol("2330.TW") != 0 && HQGetTradeID("2330.TW") == "2330"; }},
      {HQOp::UpdateQuote, [] { return HQUpdateQuote(HQAddQuote("2330.TW", HQ_SUB_QUOTE, 1), "2317.TW", 1, 1) == TRUE; }},
      {HQOp::RemoveQuote, [] { return HQRemoveQuote(HQAddQuote("2330.TW", HQ_SUB_QUOTE, 1), 1, 1) == TRUE; }},
      {HQOp::GetExch, [] {
         HQExchange* r = nullptr;
         int n = 0;
         BOOL ok = HQGetExch(&r, &n, 1);
         delete[] r;
         return ok == TRUE;
       }},
      {HQOp::GetSymbolInfos, [] {
         SymbolInfo* r = nullptr;
         int n = 0;
         BOOL ok = HQGetSymbolInfos("2330.TW", &r, &n);
         delete[] r;
         return ok == TRUE;
       }},
      {HQOp::GetExtendAttr, [] {
         HQExtAttr* r = nullptr;
         int n = 0;
         BOOL ok = HQGetExtendAttr("031201.TW", 11, &r, &n);
         bool text = ok && std::string(r[0].text).rfind("U=2330.TW;K=1149;S=C;E=", 0) == 0;
         delete[] r;
         return text;
       }},
      {HQOp::GetSymbolRelation, [] {
         SymbolInfo* r = nullptr;
         int n = 0;
         BOOL ok = HQGetSymbolRelation(HQGetSymbol("2330.TW"), 1, &r, &n);
         delete[] r;
         return ok == TRUE;
       }},
      {HQOp::GetBenchmark, [] {
         HQBenchmark* r = nullptr;
         int n = 0;
         BOOL ok = HQGetSymbolBenchmark(HQGetSymbol("2330.TW"), &r, &n);
         delete[] r;
         return ok == TRUE;
       }},
      {HQOp::BackHist, [] {
         void* object = nullptr;
         int n = 0;
         BOOL ok = HQNewBackHistObj(HQ_EXCH_TW, HQ_TYPE_STOCK, 1, HQ_FREQ_DAY, "", &object, &n, "");
         bool ran = ok && n > 0 && HQBackHistExec(object, n - 1);
         HQReleaseBackHistObj(HQ_EXCH_TW, HQ_TYPE_STOCK, 1, HQ_FREQ_DAY, "");
         return ran;
       }},
      {HQOp::RemoveEvent, [] {
         HQMsgEventProc proc = [](int, const void*, int) {};
         HQAddMsgEvent(proc);
         return HQRemoveMsgEvent(proc) == TRUE;
       }},
  };
  for (const auto& row : rows) {
    EXPECT_TRUE(row.succeeds()) << static_cast<int>(row.op);
    HQTestSetFail(row.op, true);
    EXPECT_FALSE(row.succeeds()) << static_cast<int>(row.op);
    HQTestSetFail(row.op, false);
  }
  // A failing pull still takes the handle: it is pulled once.
  Drain();
  ASSERT_TRUE(HQTestRaiseNotify(HQ_NOTIFY_QUOTE, {'Q', 0}));
  auto pending = HQTestPendingNotifies();
  ASSERT_EQ(pending.size(), 1u);
  HQTestSetFail(HQOp::GetNotify, true);
  BYTE buffer[HQ_NOTIFY_SIZE];
  int type = -1;
  EXPECT_FALSE(HQGetNotify(pending.back().handle, buffer, &type, HQ_NOTIFY_QUOTE));
  EXPECT_EQ(type, -1);
  EXPECT_TRUE(HQTestPendingNotifies().empty());
}

}  // namespace

namespace {

TEST_F(NotifyProtocolTest, ABackgroundProcessReportsItsProgressUntilFinished) {
  struct Progress {
    std::int32_t total, done, id, finished;
  };
  auto progress = [&] {
    std::vector<Progress> out;
    for (const auto& r : OfType(HQ_NOTIFY_BACK_PROC)) {
      Progress p;
      std::memcpy(&p, r.payload.data(), sizeof p);
      out.push_back(p);
    }
    return out;
  };
  int id = 0;
  EXPECT_FALSE(HQBackProcAllItems(" , ", &id));
  EXPECT_EQ(id, 0);
  ASSERT_TRUE(HQBackProcAllItems("2330.TW,2317.TW,2454.TW,2412.TW,2882.TW", &id));
  ASSERT_GT(id, 0);
  int other = 0;
  ASSERT_TRUE(HQBackProcAllItems("0700.HK,0005.HK", &other));
  ASSERT_TRUE(HQBackProcAbort(other));  // nothing of it follows
  EXPECT_FALSE(HQBackProcAbort(other));
  HQTestAdvance(20);  // two items
  HQTestAdvance(1);   // at least one item per advance
  HQTestAdvance(100); // the rest, then finished
  HQTestAdvance(100); // a finished process says nothing more
  Drain();
  auto seen = progress();
  ASSERT_EQ(seen.size(), 4u);
  const Progress expected[] = {{5, 2, id, 0}, {5, 3, id, 0}, {5, 5, id, 0}, {5, 5, id, 1}};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].total, expected[i].total) << i;
    EXPECT_EQ(seen[i].done, expected[i].done) << i;
    EXPECT_EQ(seen[i].id, expected[i].id) << i;
    EXPECT_EQ(seen[i].finished, expected[i].finished) << i;
  }
  HQTestSetFail(HQOp::BackProc, true);
  EXPECT_FALSE(HQBackProcAllItems("2330.TW", &id));
}

}  // namespace

namespace {

TEST_F(NotifyProtocolTest, ThePumpMovesTheMarketInRealTimeWhileConnected) {
  ASSERT_TRUE(HQRTConnect(Info()));
  ASSERT_TRUE(HQAddExchange(HQ_EXCH_TW));
  ASSERT_GT(HQAddQuote("2330.TW,2317.TW,2454.TW,TSE.TW", HQ_SUB_QUOTE, 1), 0);
  HQTestSetPumpRate(3000);
  // Quotes arrive with nobody driving the market.
  EXPECT_TRUE(PumpMessagesUntil([&] { return !OfType(HQ_NOTIFY_QUOTE).empty(); }, 5000));
  std::int64_t frameTime = 0;
  int frames = 0, posted = 0, reconnects = 0;
  ASSERT_TRUE(HQGetFrameSummary(&frameTime, &frames, &posted, &reconnects));
  EXPECT_GT(frames, 0);
  EXPECT_GT(frameTime, 0);
  // A disconnect stops the pump: the market stands still.
  HQRTDisconnect();
  int before = 0, after = 0;
  HQGetFrameSummary(&frameTime, &before, &posted, &reconnects);
  PumpMessagesUntil([] { return false; }, 200);
  HQGetFrameSummary(&frameTime, &after, &posted, &reconnects);
  EXPECT_EQ(after, before);
}

}  // namespace

namespace {

std::string KeyText(const Received& r) {
  HQNewsKey key{};
  std::memcpy(&key, r.payload.data(), sizeof key);
  return std::string(key.provider) + "," + key.date + "," + std::to_string(key.first) + "," + std::to_string(key.count);
}

// Subscribed providers' headlines come one notification each with their key, a provider's first headline of a
// day after its sunrise, and a late story after its headline once it can be read; unsubscribed providers say
// nothing.
TEST_F(NotifyProtocolTest, SubscribedNewsProvidersTellTheirHeadlinesAndLateStories) {
  ASSERT_TRUE(HQRTConnect(Info()));
  char one[56] = "1", three[56] = "3", unknown[56] = "7";
  ASSERT_TRUE(HQAddNews(one));
  ASSERT_TRUE(HQAddNews(three));
  EXPECT_FALSE(HQAddNews(unknown));
  wnd.got.clear();
  HQTestAdvance(6 * 60 * 60 * 1000);  // 09:00 to 15:00: 72 headlines, 24 a provider
  Drain();
  const std::vector<Received> sunrises = OfType(HQ_NOTIFY_NEWS_SUNRISE);
  const std::vector<Received> ticks = OfType(HQ_NOTIFY_NEWS_TICK);
  ASSERT_EQ(sunrises.size(), 2u);
  std::vector<std::string> sunriseKeys{KeyText(sunrises[0]), KeyText(sunrises[1])};
  std::sort(sunriseKeys.begin(), sunriseKeys.end());
  EXPECT_EQ(sunriseKeys, (std::vector<std::string>{"1,20261216,0,0", "3,20261216,0,0"}));
  ASSERT_EQ(ticks.size(), 48u);
  int serialOne = 0, serialThree = 0;
  for (const Received& r : ticks) {
    const std::string key = KeyText(r);
    if (key[0] == '1') EXPECT_EQ(key, "1,20261216," + std::to_string(++serialOne) + ",1");
    else EXPECT_EQ(key, "3,20261216," + std::to_string(++serialThree) + ",1");
  }
  // Every late story is told once, after its headline, and reads only then.
  HQNewsDay day = HQGetNewsSymbol("1", "20261216");
  ASSERT_NE(day, nullptr);
  ASSERT_FALSE(OfType(HQ_NOTIFY_NEWS_DETAIL).empty());
  for (const Received& r : OfType(HQ_NOTIFY_NEWS_DETAIL)) {
    HQNewsKey key{};
    std::memcpy(&key, r.payload.data(), sizeof key);
    char* text = nullptr;
    int length = 0;
    if (std::string(key.provider) != "1") continue;
    EXPECT_TRUE(HQGetNewsDetail(day, key.first, &text, &length, "VK"));
    delete[] text;
  }
  HQReleaseNewsSymbol(day);
  // And once for each symbol the late story concerns, whose own query then reads it; no query, no story.
  const std::vector<Received> stockStories = OfType(HQ_NOTIFY_STOCK_NEWS_DETAIL);
  ASSERT_FALSE(stockStories.empty());
  for (const Received& r : stockStories) {
    HQStockNewsKey key{};
    ASSERT_GE(r.payload.size(), sizeof key);
    std::memcpy(&key, r.payload.data(), sizeof key);
    EXPECT_EQ(std::string(key.date), "20261216");
    const std::string symbol(key.symbol);
    if (symbol.find('.') == std::string::npos) continue;  // a category, not a symbol
    const std::vector<Received> details = OfType(HQ_NOTIFY_NEWS_DETAIL);
    const auto same = std::find_if(details.begin(), details.end(), [&](const Received& d) {
      HQNewsKey news{};
      std::memcpy(&news, d.payload.data(), sizeof news);
      return news.first == key.serial;
    });
    ASSERT_NE(same, details.end()) << "told with the market's story";
    HQNewsKey news{};
    std::memcpy(&news, same->payload.data(), sizeof news);
    HQStockNews query = HQGetStockNewsSymbol(symbol, key.date, 1);
    ASSERT_NE(query, nullptr) << symbol;
    char* text = nullptr;
    int length = 0;
    EXPECT_TRUE(HQGetStockNewsDetail(query, news.provider, key.date, key.serial, &text, &length, "VK")) << symbol;
    EXPECT_GT(length, 0);
    delete[] text;
    HQReleaseStockNewsSymbol(query);
    EXPECT_FALSE(HQGetStockNewsDetail(query, news.provider, key.date, key.serial, &text, &length, "VK"))
        << "a released query reads nothing";
    break;
  }
  ASSERT_TRUE(HQRemoveNews(three));
  EXPECT_FALSE(HQRemoveNews(three));
  wnd.got.clear();
  HQTestAdvance(60 * 60 * 1000);
  Drain();
  for (const Received& r : OfType(HQ_NOTIFY_NEWS_TICK)) EXPECT_EQ(KeyText(r)[0], '1');
  EXPECT_EQ(OfType(HQ_NOTIFY_NEWS_TICK).size(), 4u);
  HQRTDisconnect();
}

TEST_F(NotifyProtocolTest, AHeadlineNamingASymbolOfAnOpenQueryTellsThatSymbol) {
  ASSERT_TRUE(HQRTConnect(Info()));
  const std::vector<std::string> symbols = {"2330.TW", "2317.TW", "2454.TW", "0005.HK", "0700.HK", "TXF00.TF"};
  std::vector<HQStockNews> queries;
  std::vector<size_t> before;
  for (const std::string& symbol : symbols) {
    queries.push_back(HQGetStockNewsSymbol(symbol, "20261216", 31));
    ASSERT_NE(queries.back(), nullptr) << symbol;
    std::vector<HQStockNewsHeadline> headlines;
    ASSERT_TRUE(HQGetStockNewsHeadline(queries.back(), &headlines, "VK"));
    before.push_back(headlines.size());
  }
  // A released query hears nothing more; the first symbol's query is released before the day runs.
  HQReleaseStockNewsSymbol(queries[0]);
  wnd.got.clear();
  HQTestAdvance(6 * 60 * 60 * 1000);  // no provider subscribed
  Drain();
  EXPECT_TRUE(OfType(HQ_NOTIFY_NEWS_TICK).empty());
  std::vector<std::string> told;
  for (const Received& r : OfType(HQ_NOTIFY_STOCK_NEWS)) told.push_back(r.Text());
  ASSERT_FALSE(told.empty()) << "the day's news names some of the symbols";
  for (size_t i = 1; i < symbols.size(); ++i) {
    SCOPED_TRACE(symbols[i]);
    std::vector<HQStockNewsHeadline> headlines;
    ASSERT_TRUE(HQGetStockNewsHeadline(queries[i], &headlines, "VK"));
    const bool wasTold = std::find(told.begin(), told.end(), symbols[i]) != told.end();
    // Told exactly when its headlines grew.
    EXPECT_EQ(wasTold, headlines.size() > before[i]);
    HQReleaseStockNewsSymbol(queries[i]);
  }
  EXPECT_EQ(std::count(told.begin(), told.end(), symbols[0]), 0);
  // A cleared query is not told either.
  HQStockNews cleared = HQGetStockNewsSymbol(told.front(), "20261216", 31);
  ASSERT_NE(cleared, nullptr);
  HQClearStockNewsHeadline(cleared, 1);
  wnd.got.clear();
  HQTestAdvance(60 * 60 * 1000);
  Drain();
  EXPECT_TRUE(OfType(HQ_NOTIFY_STOCK_NEWS).empty());
  HQReleaseStockNewsSymbol(cleared);
  HQRTDisconnect();
}

TEST_F(NotifyProtocolTest, NewsDaysHandlesAndHeadlinesByTheirSerials) {
  char two[56] = "2";
  std::vector<HQNewsSymbolInfo> days;
  char one[56] = "1";
  ASSERT_TRUE(HQGetNewsSymbolInfos(one, &days));
  ASSERT_EQ(days.size(), 30u) << "the first provider lists its 30 days";
  ASSERT_TRUE(HQGetNewsSymbolInfos(two, &days));
  ASSERT_EQ(days.size(), 5u) << "the second its last week";
  EXPECT_STREQ(days.back().date, "20261215");
  EXPECT_EQ(days.back().highest, 60);
  EXPECT_FALSE(HQGetNewsSymbolInfos("8", &days));
  EXPECT_EQ(HQGetNewsSymbol("2", "20261216"), nullptr) << "no headline of today yet";
  EXPECT_EQ(HQGetNewsSymbol("2", "2026121"), nullptr);
  HQNewsDay day = HQGetNewsSymbol("2", "20261215");
  ASSERT_NE(day, nullptr);
  HQNewsHeadline records[10];
  std::vector<HQNewsBlocks> blocks;
  struct Row {
    int first, count, written, firstSerial;
  };
  for (const Row row : {Row{1, 10, 10, 1}, Row{55, 10, 6, 55}, Row{61, 5, 0, 0}, Row{3, 0, 0, 0}}) {
    const int n = HQGetNewsHeadline(day, records, row.first, row.count, "VK", &blocks);
    ASSERT_EQ(n, row.written) << row.first;
    ASSERT_EQ(blocks.size(), static_cast<size_t>(n));
    if (n == 0) continue;
    EXPECT_EQ(records[0].newsId, row.firstSerial);
    EXPECT_STREQ(records[0].provider, "2");
    EXPECT_STREQ(records[0].date, "20261215");
    EXPECT_EQ(std::strlen(records[0].time), 6u);
    EXPECT_GT(std::strlen(records[0].headline), 0u);
    ASSERT_EQ(blocks[0].codes.size(), static_cast<size_t>(records[0].codeCount) * HQ_NEWS_CODE_FIELD);
    EXPECT_NE(records[0].codeBlock, 0u);
    EXPECT_NE(std::string(blocks[0].codes.data(), HQ_NEWS_CODE_FIELD).find('.'), std::string::npos);
  }
  char* text = nullptr;
  int length = 0;
  ASSERT_TRUE(HQGetNewsDetail(day, 3, &text, &length, "VK"));
  EXPECT_EQ(static_cast<int>(std::strlen(text)), length);
  delete[] text;
  EXPECT_FALSE(HQGetNewsDetail(day, 61, &text, &length, "VK"));
  HQReleaseNewsSymbol(day);
  EXPECT_EQ(HQGetNewsHeadline(day, records, 1, 1, "VK", &blocks), 0) << "a released handle reads nothing";
}

// A refresh of the groups tells the table that lists them (information kind 30) and their group type as changed;
// a refresh that fetched no groups (another part, outside a session) tells nothing.
TEST_F(NotifyProtocolTest, AGroupRefreshTellsTheGroupsTableAndTheirTypeAsChanged) {
  const auto told = [&] {
    Drain();
    std::vector<std::pair<int, int>> out;  // type, the 16-bit number at 0
    for (const auto& r : wnd.got)
      if (r.type == HQ_NOTIFY_INFO_DATA || r.type == HQ_NOTIFY_GROUP_TYPE)
        out.emplace_back(r.type, r.payload[0] | (r.payload[1] << 8));
    wnd.got.clear();
    return out;
  };
  int done = 0;
  EXPECT_FALSE(HQRefreshGroup(0x800000, &done, TRUE, ""));
  EXPECT_TRUE(told().empty()) << "outside a session";
  ASSERT_TRUE(HQRefreshBegin("db", "key", ""));
  ASSERT_TRUE(HQRefreshSetting(0x10000, &done, TRUE));
  ASSERT_TRUE(HQRefreshGroup(0x2, &done, TRUE, ""));
  EXPECT_TRUE(told().empty()) << "the settings and a part the service does not know";
  ASSERT_TRUE(HQRefreshGroup(0x800000, &done, TRUE, "5,10"));
  EXPECT_EQ(told(), (std::vector<std::pair<int, int>>{{HQ_NOTIFY_INFO_DATA, HQ_INFO_MARKET_GROUPS},
                                                      {HQ_NOTIFY_GROUP_TYPE, HQ_GROUP_TYPE_MARKET}}));
  HQRefreshEnd();
}

}  // namespace
