// The data-service manager's pushes over the real data-service stand-in: pushed-message records and symbol-alert
// triggers run on the manager's worker in arrival order, never on the window's thread, and what they yield comes
// back to the window as messages.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHq.h"
#include "services/tests/TestServiceHost.h"
#include "testsupport/TempFolder.h"

namespace {

// The outside parsers and symbol-alert data, answering as each case sets and recording what reached them.
class PushServicesProbe : public IHqPushServices {
 public:
  // Worker side.
  int ParsePushedMessage(int pushType, const std::string& text) override {
    std::unique_lock<std::mutex> lock(mutex_);
    parsed_.emplace_back(pushType, text);
    onMainThread_ = onMainThread_ || std::this_thread::get_id() == mainThread_;
    changed_.notify_all();
    if (text == "hold") changed_.wait(lock, [&] { return released_; });
    const auto answer = answers_.find(pushType);
    return answer != answers_.end() ? answer->second : 0;
  }
  bool ParseSymbolAlert(const std::string& payload, std::string& symbol) override {
    // The test payloads are {"Symbol":"<id>"}; anything else holds no record.
    const std::string head = "{\"Symbol\":\"";
    if (payload.rfind(head, 0) != 0 || payload.size() < head.size() + 2) return false;
    symbol = payload.substr(head.size(), payload.size() - head.size() - 2);
    return true;
  }
  bool IsKnownAlertExchange(int exchange) override { return exchange == HQ_EXCH_TW; }
  // Window side.
  bool HasSymbolAlertData() override { return hasData; }
  std::string GetAlertDisplayText(const std::string& id) override { return "alert " + id; }
  void AddSymbolAlert(const HqAlertPush& record) override { alerts.push_back(record); }
  void OnTradeMessage(const std::string& text) override { tradeMessages.push_back(text); }
  void RefreshAlerts() override { ++refreshes; }

  // Waits until the worker has parsed count pushed-message records, or one with the text.
  bool WaitParsed(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] { return parsed_.size() >= count; });
  }
  bool WaitParsedText(const std::string& text) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] {
      for (const auto& entry : parsed_)
        if (entry.second == text) return true;
      return false;
    });
  }
  // Lets a record with the text "hold" end.
  void Release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }
  void SetAnswers(std::map<int, int> answers) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_ = std::move(answers);
  }
  std::vector<std::pair<int, std::string>> Parsed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return parsed_;
  }
  bool RanOnMainThread() {
    std::lock_guard<std::mutex> lock(mutex_);
    return onMainThread_;
  }

  bool hasData = true;
  std::vector<HqAlertPush> alerts;
  std::vector<std::string> tradeMessages;
  int refreshes = 0;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::pair<int, std::string>> parsed_;
  bool onMainThread_ = false;
  bool released_ = false;
  std::map<int, int> answers_;
  const std::thread::id mainThread_ = std::this_thread::get_id();
};

// A kind-1 record: three digits of push type, the key's 32-bit length and the key, then the text and its zero.
std::vector<BYTE> PushTextRecord(int pushType, const std::string& key, const std::string& text) {
  char type[8];
  std::snprintf(type, sizeof type, "%03d", pushType);
  std::vector<BYTE> bytes(type, type + 3);
  const auto length = static_cast<std::int32_t>(key.size());
  const auto* lengthBytes = reinterpret_cast<const BYTE*>(&length);
  bytes.insert(bytes.end(), lengthBytes, lengthBytes + sizeof length);
  bytes.insert(bytes.end(), key.begin(), key.end());
  bytes.insert(bytes.end(), text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// A kind-2 record: two digits of push type, the identifier in 36 characters, then the payload.
std::vector<BYTE> AlertRecord(const std::string& pushType, const std::string& id, const std::string& payload) {
  std::string head = pushType + id;
  head.resize(2 + 36, ' ');
  std::vector<BYTE> bytes(head.begin(), head.end());
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

std::string SymbolPayload(const std::string& symbol) { return "{\"Symbol\":\"" + symbol + "\"}"; }

// A window whose posted marker shows that the window thread's queue was handled up to it.
class PushMarkerWnd : public CWnd {
 public:
  BOOL Post() {
    arrived_ = false;
    return ::PostMessage(GetSafeHwnd(), WM_APP, 0, 0);
  }
  bool Arrived() const { return arrived_; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_APP) return CWnd::WindowProc(message, wParam, lParam);
    arrived_ = true;
    return 0;
  }

 private:
  bool arrived_ = false;
};

class MgrHqPushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    strings_.Write("res/strings/TW.txt", "10012\tVeskaHQ\n10013\tVeskaVELT\n10018\tDemo\n");
    ASSERT_TRUE(kvRCFileInitFromFolder(strings_.Path() + "/res", "TW"));
    HQTestReset(1);
    HQServerOK();
    ASSERT_TRUE(parent_.CreateHidden("TestPushFrameMgr"));
    ASSERT_TRUE(marker_.CreateHidden("TestPushMarker"));
    mgr_.SetPushServices(&probe_);
    ASSERT_TRUE(mgr_.InitPos(&parent_));
    mgr_.SetRelayTargets([] { return std::vector<HWND>{}; });
    std::strcpy(mgr_.GetHqsBlock()->dbServer, "db.demo.local");
    ASSERT_TRUE(mgr_.Connect(TRUE, kHqChannelDB));  // registers the message-event callback
  }
  void TearDown() override {
    probe_.Release();
    mgr_.Connect(FALSE, kHqChannelDB);
    parent_.DestroyWindow();
    marker_.DestroyWindow();
    HQTestReset(1);
    kvRCFileFini();
  }
  // Everything pushed so far has run on the worker and the window has handled what the worker posted: a last
  // record is parsed, then a marker posted after that comes through the window thread's queue.
  void Settle() {
    const std::string text = "settle-" + std::to_string(++settles_);
    HQTestRaiseMsgEvent(kHqMsgEventPushText, PushTextRecord(1, "", text));
    ASSERT_TRUE(probe_.WaitParsedText(text));
    ASSERT_TRUE(marker_.Post());
    ASSERT_TRUE(PumpMessagesUntil([&] { return marker_.Arrived(); }, 30000));
  }

  TempFolder strings_;
  CWnd parent_;
  PushMarkerWnd marker_;
  PushServicesProbe probe_;
  CMgrHq mgr_;
  int settles_ = 0;
};

// While the worker is held inside one record the callback still returns at once and later pushes wait their turn;
// released, they run in arrival order on the worker and their results reach the window.
TEST_F(MgrHqPushTest, PushesRunOnTheWorkerInArrivalOrder) {
  probe_.SetAnswers({{kHqPushTypeTradeMsg, kHqTradeMsgClass}, {kHqPushTypeAlertRefresh, kHqAlertRefreshReport}});
  HQTestRaiseMsgEvent(kHqMsgEventPushText, PushTextRecord(1, "k0", "hold"));
  ASSERT_TRUE(probe_.WaitParsed(1));
  HQTestRaiseMsgEvent(kHqMsgEventPushText, PushTextRecord(2, "key-1", "成交回報 A"));
  HQTestRaiseMsgEvent(kHqMsgEventAlert, AlertRecord("02", "ID-0001", SymbolPayload("2330.TW")));
  HQTestRaiseMsgEvent(kHqMsgEventPushText, PushTextRecord(3, "", "refresh"));
  HQTestRaiseMsgEvent(9, PushTextRecord(2, "", "kind nine"));  // no kind the manager takes
  EXPECT_EQ(probe_.Parsed().size(), 1u) << "the later pushes wait behind the held one";
  probe_.Release();
  ASSERT_TRUE(probe_.WaitParsed(3));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return probe_.tradeMessages.size() == 1 && probe_.refreshes == 1 && probe_.alerts.size() == 1; },
      30000));
  const std::vector<std::pair<int, std::string>> expected = {{1, "hold"}, {2, "成交回報 A"}, {3, "refresh"}};
  EXPECT_EQ(probe_.Parsed(), expected);
  EXPECT_FALSE(probe_.RanOnMainThread());
  EXPECT_EQ(probe_.tradeMessages, std::vector<std::string>{"成交回報 A"});
  EXPECT_EQ(probe_.alerts[0].id, "ID-0001");
  EXPECT_EQ(probe_.alerts[0].payload, SymbolPayload("2330.TW"));
  EXPECT_EQ(probe_.alerts[0].displayText, "alert ID-0001");
}

// Which pushes yield something: a trade message only of class 3, a refresh only on report 1, an alert only of
// push type 2 with an identifier, a payload and a symbol of a known exchange.
TEST_F(MgrHqPushTest, OnlyTheRecordsThePartsUseYieldSomething) {
  struct Row {
    const char* name;
    int kind;
    std::vector<BYTE> record;
    int parserAnswer;
    size_t tradeMessages;
    int refreshes;
    bool alert;
  };
  const Row kRows[] = {
      {"trade message of class 3", 1, PushTextRecord(2, "key", "msg"), 3, 1, 0, false},
      {"trade message of class 2", 1, PushTextRecord(2, "key", "msg"), 2, 0, 0, false},
      {"refresh reported", 1, PushTextRecord(3, "key", "r"), 1, 0, 1, false},
      {"refresh not reported", 1, PushTextRecord(3, "key", "r"), 0, 0, 0, false},
      {"another push type", 1, PushTextRecord(4, "key", "msg"), 3, 0, 0, false},
      {"key longer than the record", 1, {'0', '0', '2', 50, 0, 0, 0, 'x'}, 3, 0, 0, false},
      {"alert", 2, AlertRecord("02", "A1", SymbolPayload("2330.TW")), 0, 0, 0, true},
      {"alert of push type 3", 2, AlertRecord("03", "A1", SymbolPayload("2330.TW")), 0, 0, 0, false},
      {"alert without identifier", 2, AlertRecord("02", "", SymbolPayload("2330.TW")), 0, 0, 0, false},
      {"alert without payload", 2, AlertRecord("02", "A1", ""), 0, 0, 0, false},
      {"alert of an unknown exchange", 2, AlertRecord("02", "A1", SymbolPayload("600519.SH")), 0, 0, 0, false},
      {"alert of an unknown symbol", 2, AlertRecord("02", "A1", SymbolPayload("NOPE.TW")), 0, 0, 0, false},
      {"alert payload holding no record", 2, AlertRecord("02", "A1", "[]"), 0, 0, 0, false},
  };
  probe_.Release();
  for (const Row& row : kRows) {
    probe_.SetAnswers({{kHqPushTypeTradeMsg, row.parserAnswer}, {kHqPushTypeAlertRefresh, row.parserAnswer}});
    probe_.tradeMessages.clear();
    probe_.refreshes = 0;
    probe_.alerts.clear();
    HQTestRaiseMsgEvent(row.kind, row.record);
    Settle();
    EXPECT_EQ(probe_.tradeMessages.size(), row.tradeMessages) << row.name;
    EXPECT_EQ(probe_.refreshes, row.refreshes) << row.name;
    ASSERT_EQ(probe_.alerts.size(), row.alert ? 1u : 0u) << row.name;
    if (row.alert) {
      EXPECT_EQ(probe_.alerts[0].id, "A1") << row.name;
    }
  }
}

// A buffer handed to the window as WM_HQ_CALLBACK is owned there and runs on the worker as a kind-1 push; an alert
// that came while the symbol-alert data was missing is the first one a later message hands over.
TEST_F(MgrHqPushTest, CallbackMessagesAndLateAlertData) {
  probe_.Release();
  auto buffer = std::make_unique<std::vector<BYTE>>(PushTextRecord(2, "k", "via window"));
  const auto length = static_cast<LPARAM>(buffer->size());
  ASSERT_TRUE(PostOwnedMessage(mgr_.GetSafeHwnd(), WM_HQ_CALLBACK, std::move(buffer), length));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !probe_.Parsed().empty(); }, 30000));
  EXPECT_EQ(probe_.Parsed().front(), (std::pair<int, std::string>{2, "via window"}));
  EXPECT_FALSE(probe_.RanOnMainThread());

  probe_.hasData = false;
  HQTestRaiseMsgEvent(kHqMsgEventAlert, AlertRecord("02", "EARLY", SymbolPayload("2330.TW")));
  Settle();
  EXPECT_TRUE(probe_.alerts.empty());
  probe_.hasData = true;
  HQTestRaiseMsgEvent(kHqMsgEventAlert, AlertRecord("02", "LATE", SymbolPayload("2330.TW")));
  Settle();
  ASSERT_EQ(probe_.alerts.size(), 1u);
  EXPECT_EQ(probe_.alerts[0].id, "EARLY") << "the record kept back goes first; the later one waits for a message";
}

}  // namespace
