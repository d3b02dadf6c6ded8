/*
 * Checks how the stock manager passes messages on to its registered windows: who gets them, in
 * which order, what is held back or rewritten, and what is written to the log file. Every test
 * window appends to one shared list, so the order across windows can be compared. Messages enter
 * through the manager's own window or by a direct call of the relay, and both are synchronous, so
 * the list is complete when the call returns. Time comes from a clock that a window's handler
 * moves by hand, which makes slow relays exact.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "testsupport/TempFolder.h"

namespace {

// Who received what, in order, across all the test windows.
struct Delivery {
  std::string who;
  UINT message;
  WPARAM wParam;
  std::string text;  // the relayed login-service text at byte 76, when there is one
};

// Records the three relayed message kinds and leaves the rest to the base class. The list it
// writes to is borrowed and must outlive the window's last relayed message.
class RecordingWnd : public CWnd {
 public:
  RecordingWnd(std::string name, std::vector<Delivery>* log) : name_(std::move(name)), log_(log) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HQ_DATA_NOTIFY || message == WM_KVS_NOTIFY || message == WM_NEB_NOTIFY) {
      // The text is copied during the call, so the record does not depend on the payload living on
      // after the send. A null payload leaves it empty.
      std::string text;
      if (message == WM_KVS_NOTIFY && lParam != 0)
        text = reinterpret_cast<const char*>(lParam) + kKvsPayloadTextOffset;
      // The delivery is recorded before the hook runs, so a window that removes itself in its
      // handler still counts as having received the message.
      log_->push_back({name_, message, wParam, text});
      if (onMessage) onMessage();
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  std::function<void()> onMessage;

 private:
  std::string name_;
  std::vector<Delivery>* log_;
};

// Time stands still unless a test adds to this value, so an elapsed time is exactly what the
// handlers added.
DWORD g_fakeNow = 0;
DWORD FakeClock() { return g_fakeNow; }

class StockMgrRelayTest : public testing::Test {
 protected:
  void SetUp() override {
    // Logging is opened before the manager is created, and closed last in the teardown, so the
    // file covers the manager's whole life.
    ASSERT_TRUE(KVLogInit(logDir.string(), 15, KVLOG_FAILURE | KVLOG_NOTICE | KVLOG_INFO, FALSE, TRUE, 0));
    ASSERT_TRUE(mainLog.storage(logDir.string(), KVLOG_MAIN, "KV", FALSE, FALSE));
    ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(mgr.Init());
    for (const char* name : {"a", "b", "c"}) {
      windows.push_back(std::make_unique<RecordingWnd>(name, &log));
      ASSERT_TRUE(windows.back()->CreateHidden(std::string("Pane") + name));
    }
    // The value is a global that keeps what the previous test added, hence the reset.
    g_fakeNow = 1000;
    CStockMgr::SetRelayClock(&FakeClock);
  }
  void TearDown() override {
    // The clock is set on the class, not on this manager, so it would stay in force for later
    // tests.
    CStockMgr::SetRelayClock(nullptr);
    mgr.Fini();
    // The windows point at the log member, which is declared after them and would be destroyed
    // first. Clearing them here ends them while the list still exists.
    windows.clear();
    KVLogFini();
  }
  // Reads the whole file on each call, so counts taken from it are running totals. A read error is
  // not reported here and shows only as missing lines.
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    std::string error;
    KVLogReadFile(mainLog.GetFilePath(), "", lines, error);
    return lines;
  }
  HWND Hwnd(int i) { return windows[i]->GetSafeHwnd(); }
  std::vector<std::string> Receivers() {
    std::vector<std::string> who;
    for (const Delivery& d : log) who.push_back(d.who);
    return who;
  }

  TempFolder temp_{"vk_stockmgr"};  // removed with what the test left in it
  // Members are initialised in the order of their declaration, so the folder must stay above this
  // line.
  const std::filesystem::path logDir = temp_.Path();
  CKVLog mainLog;
  CStockMgr mgr;
  std::vector<std::unique_ptr<RecordingWnd>> windows;
  std::vector<Delivery> log;
};

// A refused second registration must not add an entry: "a" appears once among the receivers, and
// the order is that of registration.
TEST_F(StockMgrRelayTest, AWindowRegisteredTwiceIsRefusedAndGetsOneDelivery) {
  EXPECT_TRUE(mgr.AddNotifyWnd(Hwnd(0)));
  EXPECT_FALSE(mgr.AddNotifyWnd(Hwnd(0)));
  EXPECT_TRUE(mgr.AddNotifyWnd(Hwnd(1)));
  EXPECT_FALSE(mgr.RemoveNotifyWnd(Hwnd(2)));  // never registered
  ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("2330.TW"));
  EXPECT_EQ(Receivers(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(log[0].wParam, static_cast<WPARAM>(kHqsQuote));
}

TEST_F(StockMgrRelayTest, ARelayOverTwoHundredMillisecondsIsLoggedOnce) {
  mgr.AddNotifyWnd(Hwnd(0));
  // The expected number is the total in the log so far, not the lines of this relay. Exactly 200
  // ms is not slow, 201 adds the first line, 0 leaves it at one and 450 brings the second.
  struct Case {
    DWORD took;
    size_t lines;
  } cases[] = {{200, 0}, {201, 1}, {0, 1}, {450, 2}};
  for (const Case& c : cases) {
    // The clock moves inside the window's handler, between the relay's start and end, so the relay
    // appears to take just that long.
    windows[0]->onMessage = [&c] { g_fakeNow += c.took; };
    mgr.SendNotifyWndMsg(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("2330.TW"));
    size_t slow = 0;
    for (const std::string& line : LogLines())
      if (line.find("CStockMgr::SendNotifyWndMsg over elapse error !") != std::string::npos) ++slow;
    EXPECT_EQ(slow, c.lines) << "after a relay of " << c.took << " ms";
  }
  bool named = false;
  for (const std::string& line : LogLines())
    if (line.find("elapse = [201]millisecs message=[1124:3]") != std::string::npos) named = true;
  EXPECT_TRUE(named);
}

// The trade window is set apart from the registered list, yet it comes before all of them for
// types 32 and 34. For type 33 and for quotes it hears nothing.
TEST_F(StockMgrRelayTest, TradeDataReachesTheTradeStockManagerFirst) {
  RecordingWnd trade("trade", &log);
  ASSERT_TRUE(trade.CreateHidden("TradeStockMgr"));
  mgr.SetTradeStockMgrWnd(trade.GetSafeHwnd());
  mgr.AddNotifyWnd(Hwnd(0));
  mgr.AddNotifyWnd(Hwnd(1));
  struct Case {
    WPARAM type;
    std::vector<std::string> order;
  } cases[] = {{kHqsTradeData32, {"trade", "a", "b"}},
               {kHqsTradeData34, {"trade", "a", "b"}},
               {kHqsTradeData33, {"a", "b"}},
               {kHqsQuote, {"a", "b"}}};
  for (const Case& c : cases) {
    log.clear();
    ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, c.type, reinterpret_cast<LPARAM>("2330.TW"));
    EXPECT_EQ(Receivers(), c.order) << c.type;
  }
}

// The pair of values decides: kind 5 is answered with 0 and dropped when wParam is 3, but relayed
// when wParam is 1. A relayed change keeps its wParam and arrives as a login notice carrying a
// fixed text.
TEST_F(StockMgrRelayTest, SymbolListChangesAreRelayedAsLoginNotices) {
  mgr.AddNotifyWnd(Hwnd(0));
  struct Case {
    WPARAM wParam;
    LPARAM kind;
    LRESULT result;
    bool relayed;
  } cases[] = {{3, 5, 0, false}, {3, 4, TRUE, true}, {3, 39, TRUE, true}, {3, 38, TRUE, true}, {1, 5, TRUE, true}};
  for (const Case& c : cases) {
    log.clear();
    EXPECT_EQ(::SendMessage(mgr.GetSafeHwnd(), kWmSymbolListChanged, c.wParam, c.kind), c.result) << c.kind;
    // This stops the test on a wrong count, because the checks below read the first entry.
    ASSERT_EQ(log.size(), c.relayed ? 1u : 0u) << c.kind;
    if (c.relayed) {
      EXPECT_EQ(log[0].message, WM_KVS_NOTIFY);
      EXPECT_EQ(log[0].wParam, c.wParam);
      EXPECT_EQ(log[0].text, "ListCntChange");
    }
  }
}

// The relay must follow the list as it changes. When "a" at index 0 removes itself, "b" moves to
// index 0 and must still be reached. A later window that is removed gets nothing any more, and one
// added during the relay is served in that same relay.
TEST_F(StockMgrRelayTest, ChangesToTheListDuringARelayNeverMakeItMissAWindow) {
  enum Change { kRemove, kAdd };
  struct Case {
    const char* name;
    int actor;  // the window whose handler changes the list, in the first relay only
    Change change;
    int target;  // the window removed, or added (3: "late", registered by nobody else)
    std::vector<std::string> first;
    std::vector<std::string> second;  // the relay after it
  };
  const Case cases[] = {
      {"a window removes itself", 0, kRemove, 0, {"a", "b", "c"}, {"b", "c"}},
      {"the last window removes itself", 2, kRemove, 2, {"a", "b", "c"}, {"a", "b"}},
      {"a window removes an earlier one", 1, kRemove, 0, {"a", "b", "c"}, {"b", "c"}},
      {"a window removes a later one", 0, kRemove, 2, {"a", "b"}, {"a", "b"}},
      {"a window adds another", 1, kAdd, 3, {"a", "b", "c", "late"}, {"a", "b", "c", "late"}},
  };
  windows.push_back(std::make_unique<RecordingWnd>("late", &log));
  ASSERT_TRUE(windows.back()->CreateHidden("PaneLate"));
  for (const Case& c : cases) {
    // Each row leaves the list in another state, so all four windows are taken out and three put
    // back to restore the order a, b, c. The results are ignored, since some are not registered at
    // that point.
    for (int i = 0; i < 4; ++i) mgr.RemoveNotifyWnd(Hwnd(i));
    for (int i = 0; i < 3; ++i) mgr.AddNotifyWnd(Hwnd(i));
    bool done = false;
    windows[c.actor]->onMessage = [&] {
      // The change is made once only. In the third row "b" also hears the second relay, and
      // removing "a" again would be refused and fail the check.
      if (done) return;
      done = true;
      if (c.change == kRemove) {
        EXPECT_TRUE(mgr.RemoveNotifyWnd(Hwnd(c.target))) << c.name;
      } else {
        EXPECT_TRUE(mgr.AddNotifyWnd(Hwnd(c.target))) << c.name;
      }
    };
    log.clear();
    mgr.SendNotifyWndMsg(WM_HQ_DATA_NOTIFY, kHqsQuote, 0);
    EXPECT_EQ(Receivers(), c.first) << c.name;
    log.clear();
    mgr.SendNotifyWndMsg(WM_HQ_DATA_NOTIFY, kHqsQuote, 0);
    EXPECT_EQ(Receivers(), c.second) << c.name;
    // The handler refers to variables of this pass of the loop, so it must be gone before they
    // are.
    windows[c.actor]->onMessage = nullptr;
  }
}

TEST_F(StockMgrRelayTest, AGoneWindowIsSkippedButStaysRegistered) {
  mgr.AddNotifyWnd(Hwnd(0));
  mgr.AddNotifyWnd(Hwnd(1));
  // The handle is kept because it is needed after the window is destroyed, to show that its entry
  // can still be removed.
  const HWND gone = Hwnd(0);
  windows[0]->DestroyWindow();
  mgr.SendNotifyWndMsg(WM_NEB_NOTIFY, 7, 0);
  EXPECT_EQ(Receivers(), (std::vector<std::string>{"b"}));
  EXPECT_EQ(mgr.GetNotifyWndCount(), 2);
  EXPECT_TRUE(mgr.RemoveNotifyWnd(gone));
}

// All four types are sent with a null lParam: the manager answers 0 and the registered window
// hears nothing.
TEST_F(StockMgrRelayTest, NewsTypesWithoutANewsObjectAreNotRelayed) {
  mgr.AddNotifyWnd(Hwnd(0));
  for (WPARAM type : {kHqsSymbolTablesRebuild, kHqsNewsFirst, kHqsNewsLast, kHqsNews23}) {
    EXPECT_EQ(::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, type, 0), 0) << type;
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(StockMgrRelayTest, SystemStatusTracksTheConnection) {
  std::vector<int> told;
  StockMgrHost host;
  host.onSystemStatus = [&told](int code) { told.push_back(code); };
  mgr.SetHost(host);
  mgr.AddNotifyWnd(Hwnd(0));
  // The state carries over from row to row. Codes 100, 106 and 108 end connected, 101, 107 and 109
  // disconnected, and 50 arrives while connected and leaves it so.
  struct Case {
    std::int32_t code;
    BOOL connected;
  } cases[] = {{100, TRUE}, {101, FALSE}, {106, TRUE}, {50, TRUE}, {109, FALSE}, {108, TRUE}, {107, FALSE}};
  for (const Case& c : cases) {
    ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsSystemStatus, reinterpret_cast<LPARAM>(&c.code));
    EXPECT_EQ(mgr.IsDataServerConnected(), c.connected) << c.code;
  }
  // Every code is both reported to the host and relayed, including 50, which changes nothing here.
  EXPECT_EQ(told.size(), std::size(cases));
  EXPECT_EQ(log.size(), std::size(cases));
}

}  // namespace

namespace {

TEST_F(StockMgrRelayTest, TradeInformationChangesNameTheirExchange) {
  mgr.AddNotifyWnd(Hwnd(0));
  // The payload is a pointer to a 16-bit exchange number. The notice is relayed as well as logged.
  const std::int16_t exchange = 5;
  ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsTradeInfoChange, reinterpret_cast<LPARAM>(&exchange));
  EXPECT_EQ(log.size(), 1u);
  bool named = false;
  for (const std::string& line : LogLines())
    if (line.find("$HQS_TradeInfoChange: ExchID = 5") != std::string::npos) named = true;
  EXPECT_TRUE(named);
}

}  // namespace
