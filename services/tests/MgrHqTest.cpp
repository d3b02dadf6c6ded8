// The data-service manager over the real data-service stand-in: the filter of held-back symbols, the relay to
// the sinks and stock managers, the system status codes, the pushed exchanges, pull frequencies, the default
// exchanges file, connecting, and the stop.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQService.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHq.h"
#include "services/MgrHqQuote.h"
#include "services/tests/TestServiceHost.h"
#include "sim/market/SimClock.h"
#include "testsupport/TempFolder.h"

namespace {

// A stock-manager window: what reaches it.
class StockMgrWnd : public CWnd {
 public:
  std::vector<std::pair<int, std::string>> got;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_HQ_DATA_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    got.emplace_back(static_cast<int>(wParam), std::string(reinterpret_cast<const char*>(lParam)));
    return 0;
  }
};

// A pane listening to the data-service event source.
class Sink : public HQService::IHQServiceEvent {
 public:
  void OnHQServiceEvent(int type, const void* payload) override {
    got.emplace_back(type, std::string(static_cast<const char*>(payload)));
  }
  std::vector<std::pair<int, std::string>> got;
};

class MgrHqTest : public ::testing::Test {
 protected:
  void SetUp() override {
    strings_.Write("res/strings/TW.txt",
                   "10012\tVeskaHQ\n10013\tVeskaVELT\n10018\tDemo\n37055\tDB down\n37056\tRT down\n");
    ASSERT_TRUE(kvRCFileInitFromFolder(strings_.Path() + "/res", "TW"));
    HQTestReset(1);
    HQServerOK();
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
    ASSERT_TRUE(program_.CreateHidden("TestStockMgr"));
    ASSERT_TRUE(trading_.CreateHidden("TestTradeStockMgr"));
    ASSERT_TRUE(mgr_.InitPos(&parent_));
    mgr_.SetRelayTargets([this] { return std::vector<HWND>{program_.GetSafeHwnd(), trading_.GetSafeHwnd()}; });
    mgr_.SetSymbolTable([this] { return ready_; },
                        [this](const std::string& symbol, int property) {
                          return property == kHqSymbolStateProperty && symbol.rfind("HELD", 0) == 0
                                     ? kHqSymbolStateHeldBack
                                     : 0;
                        });
    ASSERT_TRUE(HQService::kvHQServiceGetHQService("TEST")->AddListener(&sink_));
    GetUserSettings().DefExchPush("1");
  }
  void TearDown() override {
    HQService::kvHQServiceRelease();
    SetModalResponder(nullptr);
    parent_.DestroyWindow();
    program_.DestroyWindow();
    trading_.DestroyWindow();
    HQTestReset(1);
    kvRCFileFini();
  }
  // Raises a notification as the service does and lets the manager's window pull and relay it.
  void Raise(int type, const std::vector<BYTE>& payload) {
    ASSERT_TRUE(HQTestRaiseNotify(type, payload));
    Drain();
  }
  static void Drain() { PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, 5000); }
  static std::vector<BYTE> Text(const std::string& text) {
    std::vector<BYTE> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
  }
  static std::vector<BYTE> Status(std::int32_t code) {
    std::vector<BYTE> bytes(4);
    std::memcpy(bytes.data(), &code, 4);
    return bytes;
  }
  void Clear() {
    sink_.got.clear();
    program_.got.clear();
    trading_.got.clear();
  }
  void FillBlock() {
    KVS_HQSINFO* b = mgr_.GetHqsBlock();
    std::strcpy(b->htmlServer, "html.demo.local");
    std::strcpy(b->dbServer, "db.demo.local");
    std::strcpy(b->rtServer, "rt.demo.local");
    b->rtPort = 7000;
  }

  TempFolder strings_;
  CWnd parent_;
  StockMgrWnd program_, trading_;
  CMgrHq mgr_;
  Sink sink_;
  bool ready_ = true;
};

TEST_F(MgrHqTest, TheFirstPhaseNeedsItsTextsAndEveryLibraryStep) {
  struct Row {
    const char* what;
    const char* strings;
    HQOp fail;  // HQOp::Count_: none
    BOOL result;
    int keepRunning;
  };
  const char* all = "10012\tVeskaHQ\n10013\tVeskaVELT\n10018\tDemo\n";
  const Row rows[] = {
      {"everything there", all, HQOp::Count_, TRUE, 1},
      {"no first text", "10013\tVeskaVELT\n10018\tDemo\n", HQOp::Count_, FALSE, 1},
      {"no second text", "10012\tVeskaHQ\n10018\tDemo\n", HQOp::Count_, FALSE, 1},
      {"no data set", "10012\tVeskaHQ\n10013\tVeskaVELT\n", HQOp::Count_, FALSE, 1},
      {"start fails", all, HQOp::Init, FALSE, 1},
      {"the library ran the command line", all, HQOp::ProcessCmdLine, TRUE, 0},
      {"data fails", all, HQOp::InitData, FALSE, 1},
      {"class factory fails", all, HQOp::RegisterClassFactory, FALSE, 1},
  };
  for (const auto& row : rows) {
    TempFolder res;
    res.Write("res/strings/TW.txt", row.strings);
    ASSERT_TRUE(kvRCFileInitFromFolder(res.Path() + "/res", "TW"));
    HQTestReset(1);
    if (row.fail != HQOp::Count_) HQTestSetFail(row.fail, true);
    CMgrHq mgr;
    int keepRunning = -1;
    EXPECT_EQ(mgr.InitPre(&keepRunning), row.result) << row.what;
    EXPECT_EQ(keepRunning, row.keepRunning) << row.what;
    EXPECT_TRUE(mgr.TermPos());
  }
}

// The first phase runs before the start-up decides its folders: the data service is still told the program
// folder, whose demo settings set the simulated market's rate (no trade at all at rate 0).
TEST_F(MgrHqTest, TheFirstPhaseHandsTheServiceTheProgramFolderWithItsDemoSettings) {
  struct Row {
    const char* settings;
    bool trades;
  };
  const Row rows[] = {{"[Market]\nRate=0\n", false}, {"[Market]\nRate=20\n", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.settings);
    TempFolder program;
    program.Write("DemoLogin.ini", row.settings);
    SetProgramFile(program / "veskavelt");
    HQTestResetDemo(1, CSimClock::FromLocal(20261219, 230000));
    CMgrHq mgr;
    int keepRunning = -1;
    EXPECT_TRUE(mgr.InitPre(&keepRunning));
    SetProgramFile(std::string());
    HQRTConnectInfo info;
    info.pushServer = "sim";
    ASSERT_TRUE(HQRTConnect(info));
    ASSERT_TRUE(HQTestWaitDemoReady(20000));
    HQRTDisconnect();
    std::vector<HQTickRecord> ticks;
    EXPECT_TRUE(HQGetTicks("2330.TW", 0, &ticks));
    EXPECT_EQ(!ticks.empty(), row.trades) << ticks.size() << " trades of the morning";
    EXPECT_TRUE(mgr.TermPos());
  }
}

TEST_F(MgrHqTest, NotificationsAreFilteredThenHandedToSinksAndBothStockManagers) {
  struct Row {
    const char* what;
    int type;
    std::vector<BYTE> payload;
    bool ready;
    bool toSinks;
    bool toStockManagers;
    std::vector<std::string> pending;
  };
  std::vector<BYTE> flagged = Text("HELD4.TW");
  flagged.resize(kHqQuoteTickFlagOffset + 4, 0);
  flagged[kHqQuoteTickFlagOffset] = 1;
  std::vector<BYTE> relogin = Text("20261216");
  relogin.resize(kHqReloginTimeOffset);
  for (BYTE c : Text("093000")) relogin.push_back(c);
  const Row rows[] = {
      {"a quote of a free symbol", HQS_Quote, Text("2330.TW"), true, true, true, {}},
      {"a quote of a held-back symbol", HQS_Quote, Text("HELD.TW"), true, false, false, {"HELD.TW"}},
      {"its list quote passes, marked", HQS_ListQuote, Text("HELD.TW"), true, true, true, {"HELD.TW"}},
      {"its tick", HQS_Tick, Text("HELD5.TW"), true, false, false, {"HELD5.TW"}},
      {"quote or tick without the flag", HQS_QuoteOrTick, Text("HELD4.TW"), true, false, false, {"HELD4.TW"}},
      {"quote or tick with the flag", HQS_QuoteOrTick, flagged, true, true, true, {"HELD4.TW"}},
      {"type 25 like a quote", kHqNotifyType25, Text("HELD25.TW"), true, false, false, {"HELD25.TW"}},
      {"an empty symbol passes", HQS_Quote, Text(""), true, true, true, {}},
      {"no symbol table: everything passes", HQS_Quote, Text("HELD.TW"), false, true, true, {}},
      {"a symbol table notification", HQS_SymbolTable, {1, 0}, true, true, true, {}},
      {"re-login reaches the sinks, no stock manager", HQS_Relogin, relogin, true, true, false, {}},
      {"invalid reaches nothing", HQS_Invalid, Text("X"), true, false, false, {}},
  };
  for (const auto& row : rows) {
    HQTestReset(1);
    HQServerOK();
    ASSERT_TRUE(HQSInit(mgr_.GetSafeHwnd(), 1, "TEST", "VeskaVELT", 3));
    CMgrHq fresh;  // pending marks start empty for each row
    ASSERT_TRUE(fresh.InitPos(&parent_));
    fresh.SetRelayTargets([this] { return std::vector<HWND>{program_.GetSafeHwnd(), trading_.GetSafeHwnd()}; });
    fresh.SetSymbolTable([&] { return row.ready; },
                         [](const std::string& symbol, int) { return symbol.rfind("HELD", 0) == 0 ? 7 : 0; });
    Clear();
    Raise(row.type, row.payload);
    EXPECT_EQ(sink_.got.size(), row.toSinks ? 1u : 0u) << row.what;
    EXPECT_EQ(program_.got.size(), row.toStockManagers ? 1u : 0u) << row.what;
    EXPECT_EQ(trading_.got.size(), row.toStockManagers ? 1u : 0u) << row.what;
    if (row.toStockManagers && !program_.got.empty()) {
      EXPECT_EQ(program_.got[0].first, row.type) << row.what;
      EXPECT_EQ(program_.got[0].second, std::string(reinterpret_cast<const char*>(row.payload.data()))) << row.what;
    }
    EXPECT_EQ(fresh.GetPendingUpdates(), row.pending) << row.what;
    if (row.type == HQS_Relogin) {
      EXPECT_EQ(fresh.GetReloginRequest(), "20261216 093000");
    }
    fresh.DestroyWindow();
  }
}

TEST_F(MgrHqTest, ConnectedStatusFlushesHeldBackSymbolsInOneRefresh) {
  struct Row {
    int code;
    bool flushes;
    int state;
  };
  const Row rows[] = {{100, true, kConnConnected},       {106, true, kConnConnected},
                      {108, true, kConnConnected},       {101, false, kConnChannelOpened},
                      {107, false, kConnChannelOpened},  {109, false, kConnChannelOpened},
                      {202, false, kConnDisconnected}};
  for (const auto& row : rows) {
    mgr_.FlushPendingUpdates();  // nothing left from the row before
    mgr_.SyncExchanges(FALSE);
    HQTestReset(1);
    HQServerOK();
    ASSERT_TRUE(HQSInit(mgr_.GetSafeHwnd(), 1, "TEST", "VeskaVELT", 3));
    mgr_.SetConnState(kConnDisconnected);
    Raise(HQS_Quote, Text("HELDB.TW"));
    Raise(HQS_Tick, Text("HELDA.TW"));
    Raise(HQS_Quote, Text("HELDB.TW"));
    ASSERT_EQ(mgr_.GetPendingUpdates(), (std::vector<std::string>{"HELDA.TW", "HELDB.TW"}));
    Clear();
    Raise(HQS_SystemStatus, Status(row.code));
    EXPECT_EQ(HQTestUpdateDataCalls(),
              row.flushes ? std::vector<std::string>{"HELDA.TW,HELDB.TW"} : std::vector<std::string>{})
        << row.code;
    EXPECT_EQ(mgr_.GetPendingUpdates().empty(), row.flushes) << row.code;
    EXPECT_EQ(mgr_.GetConnState(), row.state) << row.code;
    // The status itself goes on to everyone (a connected status also adds the user's exchange, whose table
    // notification follows it).
    ASSERT_FALSE(program_.got.empty());
    EXPECT_EQ(program_.got[0].first, HQS_SystemStatus);
    ASSERT_FALSE(sink_.got.empty());
    EXPECT_EQ(sink_.got[0].first, HQS_SystemStatus);
    EXPECT_EQ(program_.got.size(), row.flushes ? 2u : 1u) << row.code;
  }
  // A flush with nothing held back asks the service for nothing.
  mgr_.FlushPendingUpdates();
  HQTestReset(1);
  mgr_.FlushPendingUpdates();
  EXPECT_TRUE(HQTestUpdateDataCalls().empty());
}

TEST_F(MgrHqTest, PushedExchangesFollowTheUsersList) {
  struct Step {
    const char* list;
    std::vector<int> added;
    size_t slots;
  };
  const Step steps[] = {
      {"3,1", {1, 3}, 12},
      {"1", {1}, 12},
      {" 1 , 7,0,x", {1, 7}, 12},
      {"7,15", {7}, 15},  // 15 is not served: its slot stays empty, but the slots grow
  };
  for (const auto& step : steps) {
    GetUserSettings().DefExchPush(step.list);
    mgr_.SyncExchanges(TRUE);
    EXPECT_EQ(HQTestExchanges(), step.added) << step.list;
    EXPECT_EQ(mgr_.GetExchangeSlots().size(), step.slots) << step.list;
    for (int id : step.added) EXPECT_EQ(mgr_.GetExchangeSlots()[static_cast<size_t>(id) - 1], std::to_string(id));
  }
  mgr_.SyncExchanges(FALSE);
  EXPECT_TRUE(HQTestExchanges().empty());
  for (const auto& slot : mgr_.GetExchangeSlots()) EXPECT_TRUE(slot.empty());
}

TEST_F(MgrHqTest, PullFrequenciesGoInPairsUntilTheShorterListEnds) {
  struct Row {
    const char* exchanges;
    const char* frequencies;
    BOOL result;
    std::vector<std::pair<int, int>> calls;
  };
  const Row rows[] = {
      {"1,2", "5", TRUE, {{1, 5}}},
      {"1,0,-2,4,3", "3,4,5,-1,0", TRUE, {{1, 3}, {3, 0}}},
      {"", "5", FALSE, {}},
      {"1", "", FALSE, {}},
  };
  for (const auto& row : rows) {
    HQTestReset(1);
    EXPECT_EQ(mgr_.SetPullFrequencies(row.exchanges, row.frequencies), row.result) << row.exchanges;
    std::vector<std::pair<int, int>> calls;
    for (const auto& f : HQTestPullFreqs()) calls.emplace_back(f.exchange, f.frequency);
    EXPECT_EQ(calls, row.calls) << row.exchanges;
  }
}

TEST_F(MgrHqTest, DefaultExchangesComeFromTheFileOrTheFixedList) {
  struct Row {
    const char* what;
    const char* content;  // null: no file
    const char* expected;
  };
  const Row rows[] = {
      {"no file", nullptr, "1,2,3,4,5,6,7,8,9"},
      {"an empty file", "", "1,2,3,4,5,6,7,8,9"},
      {"no Type nodes", "<Result><Exchange/></Result>", "1,2,3,4,5,6,7,8,9"},
      {"types", "<Result><Exchange><Type ID=' 1 '/><Type ID=''/><Type/><Type ID='12'/></Exchange></Result>", "1,12"},
      {"deeper", "<Root><Result><Exchange><Type ID='3'/></Exchange></Result></Root>", "3"},
      {"broken XML", "<Result><Exchange><Type ID='1'>", "1,2,3,4,5,6,7,8,9"},
  };
  for (const auto& row : rows) {
    TempFolder dir;
    if (row.content) dir.Write("DefExch.xml", row.content);
    EXPECT_EQ(CMgrHq::GetDefaultExchangesFrom(dir.Path()), row.expected) << row.what;
  }
}

TEST_F(MgrHqTest, ConnectOpensBothChannelsAndTheStatusCompletesIt) {
  FillBlock();
  GetUserSettings().DefExchPush("1,3");
  ASSERT_TRUE(mgr_.Connect(TRUE, kHqChannelRT | kHqChannelDB));
  EXPECT_EQ(mgr_.GetConnState(), kConnChannelOpened);
  EXPECT_TRUE(HQTestIsRTConnected());
  EXPECT_TRUE(HQTestIsDBConnected());
  EXPECT_STREQ(mgr_.GetHqsBlock()->rtServerPull, "rt.demo.local");  // the push server stands in for pulling
  Drain();  // status 100 from the service
  EXPECT_EQ(mgr_.GetConnState(), kConnConnected);
  EXPECT_EQ(mgr_.GetConnectedFlag(), 1);
  EXPECT_EQ(HQTestExchanges(), (std::vector<int>{1, 3}));
  EXPECT_EQ(HQTestRTOptions().echo, 0);  // kv.ini's values, sent with the connection
  ASSERT_TRUE(mgr_.Connect(FALSE, kHqChannelRT | kHqChannelDB));
  EXPECT_EQ(mgr_.GetConnState(), kConnDisconnected);
  EXPECT_FALSE(HQTestIsRTConnected());
  EXPECT_FALSE(HQTestIsDBConnected());
  EXPECT_TRUE(HQTestExchanges().empty());
}

TEST_F(MgrHqTest, AFailedConnectShowsItsTextAndLeavesTheStateDisconnected) {
  struct Row {
    HQOp op;
    const char* text;
  };
  for (const Row row : {Row{HQOp::DBConnect, "DB down"}, Row{HQOp::RTConnect, "RT down"}}) {
    HQTestReset(1);
    ASSERT_TRUE(HQSInit(mgr_.GetSafeHwnd(), 1, "TEST", "VeskaVELT", 3));
    FillBlock();
    HQTestSetFail(row.op, true);
    std::vector<std::string> shown;
    SetModalResponder([&](const ModalRequest& request) {
      shown.push_back(request.text);
      return IDOK;
    });
    mgr_.SetConnState(kConnChannelOpened);
    EXPECT_FALSE(mgr_.Connect(TRUE, kHqChannelRT | kHqChannelDB));
    EXPECT_EQ(shown, std::vector<std::string>{row.text});
    EXPECT_EQ(mgr_.GetConnState(), kConnDisconnected);
    SetModalResponder(nullptr);
  }
}

TEST_F(MgrHqTest, PushFailureBeforeTheFirstConnectionSwitchesToPulling) {
  FillBlock();
  ASSERT_TRUE(mgr_.Connect(TRUE, kHqChannelRT));
  mgr_.SetConnectedFlag(0);
  HQTestReset(1);  // forget the connection's own status
  HQServerOK();
  ASSERT_TRUE(HQSInit(mgr_.GetSafeHwnd(), 1, "TEST", "VeskaVELT", 3));
  HQRTConnectInfo info;
  info.pushServer = "rt.demo.local";
  info.port = 7000;
  ASSERT_TRUE(HQRTConnect(info));
  Drain();  // (this connection's status 100 would set the flag: drop it again)
  mgr_.SetConnectedFlag(0);
  mgr_.SetConnectionMode(0);
  Raise(HQS_SystemStatus, Status(102));
  EXPECT_EQ(mgr_.GetConnectionMode(), 1);
  EXPECT_TRUE(HQRTGetPullState());  // reconnected by HTTP pulling
  // The new connection's own status (108, pulling) has come in since: connected.
  EXPECT_EQ(mgr_.GetConnState(), kConnConnected);

  // After a first good connection the same status only changes the state.
  mgr_.SetConnectedFlag(1);
  mgr_.SetConnectionMode(0);
  mgr_.SetConnState(kConnConnected);
  Raise(HQS_SystemStatus, Status(102));
  EXPECT_EQ(mgr_.GetConnectionMode(), 0);
  EXPECT_EQ(mgr_.GetConnState(), kConnChannelOpened);
}

TEST_F(MgrHqTest, AMismatchedOrRepeatedPullIsDropped) {
  HQServerReset();  // held by the service: the handle is there but not posted
  ASSERT_TRUE(HQTestRaiseNotify(HQS_Quote, Text("2330.TW")));
  auto pending = HQTestPendingNotifies();
  ASSERT_EQ(pending.size(), 1u);
  Clear();
  EXPECT_EQ(mgr_.OnNotify(HQS_Tick, pending[0].handle), 0);  // the message says tick, the payload is a quote
  HQServerOK();
  PumpMessagesUntil([] { return false; }, 100);  // the posted message finds the handle already pulled
  EXPECT_TRUE(sink_.got.empty());
  EXPECT_TRUE(program_.got.empty());
}

TEST_F(MgrHqTest, StopIgnoresLaterNotificationsAndStartsItsTimerOnTheWindowsThread) {
  ASSERT_TRUE(mgr_.TermPre());
  std::thread service([this] { EXPECT_TRUE(mgr_.TermPos()); });
  service.join();
  EXPECT_TRUE(mgr_.IsTerminated());
  // Not yet started: the request is still queued for the window's thread.
  EXPECT_FALSE(::KillTimer(mgr_.GetSafeHwnd(), kHqTimerCloseScript));
  ASSERT_TRUE(::PostMessage(mgr_.GetSafeHwnd(), WM_NULL, 0, 0));
  PumpMessagesUntil([] { return false; }, 100);
  EXPECT_TRUE(::KillTimer(mgr_.GetSafeHwnd(), kHqTimerCloseScript));
  // After the stop a notification is not pulled or relayed.
  HQTestReset(1);
  HQServerOK();
  ASSERT_TRUE(HQSInit(mgr_.GetSafeHwnd(), 1, "TEST", "VeskaVELT", 3));
  Clear();
  ASSERT_TRUE(HQTestRaiseNotify(HQS_Quote, Text("2330.TW")));
  PumpMessagesUntil([] { return false; }, 100);
  EXPECT_EQ(HQTestPendingNotifies().size(), 1u);
  EXPECT_TRUE(sink_.got.empty());
  EXPECT_TRUE(program_.got.empty());
}

}  // namespace

namespace {

TEST(MgrHqQuoteTest, TheBrokerQuoteModuleIsOptional) {
  // kv.ini [RT] QuoteAPI 0: not wanted, nothing is loaded; 1: wanted but not installed, the program starts
  // without it.
  for (int quoteApi : {0, 1}) {
    TempFolder dir;
    TestServiceHost host;
    host.ini.quoteApi = quoteApi;
    CMgrHqQuote mgr;
    mgr.SetHost(&host);
    mgr.SetModuleFolder(dir.Path());
    int keepRunning = 0;
    EXPECT_TRUE(mgr.InitPre(&keepRunning)) << quoteApi;
    EXPECT_EQ(keepRunning, 1);
    EXPECT_FALSE(mgr.IsModuleLoaded());
    EXPECT_TRUE(mgr.InitPos(nullptr));
    EXPECT_EQ(mgr.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(mgr.TermPos());
  }
}

}  // namespace


namespace {

// The manager over the program's own stock manager: its symbol table decides what is held back, and what passes
// reaches the panes registered with it.
TEST_F(MgrHqTest, TheProgramsStockManagerJudgesAndRelays) {
  TempFolder data;
  CreateStockMgr();
  ASSERT_NE(g_pStockMgr, nullptr);
  ASSERT_TRUE(g_pStockMgr->CreateHidden("TestStockMgrReal"));
  ASSERT_TRUE(g_pStockMgr->Init(data.Path()));
  ASSERT_TRUE(g_pStockMgr->IsReady());
  g_pStockMgr->GetSymbolTableMgr()->AddSymbol("2603.TW", "長榮");
  g_pStockMgr->GetSymbolTableMgr()->SetValue("2603.TW", kHqSymbolStateProperty, kHqSymbolStateHeldBack);
  StockMgrWnd pane;
  ASSERT_TRUE(pane.CreateHidden("TestPane"));
  ASSERT_TRUE(g_pStockMgr->AddNotifyWnd(pane.GetSafeHwnd()));

  CMgrHq mgr;  // no seams: the defaults
  ASSERT_TRUE(mgr.InitPos(&parent_));
  Raise(HQS_Quote, Text("2603.TW"));
  Raise(HQS_Quote, Text("2330.TW"));
  EXPECT_EQ(mgr.GetPendingUpdates(), std::vector<std::string>{"2603.TW"});
  ASSERT_EQ(pane.got.size(), 1u);
  EXPECT_EQ(pane.got[0], (std::pair<int, std::string>{HQS_Quote, "2330.TW"}));

  g_pStockMgr->RemoveNotifyWnd(pane.GetSafeHwnd());
  pane.DestroyWindow();
  mgr.DestroyWindow();
  g_pStockMgr->DestroyWindow();
  DestroyStockMgr();
}

// Installed as the start-up installs it, the trade library's stock manager hears every notice once: the market's
// trade data from the program's stock manager, which hands them over before its panes, the rest from the manager.
TEST_F(MgrHqTest, TheTradeLibrarysStockManagerHearsEachNoticeOnce) {
  TempFolder data;
  CreateStockMgr();
  ASSERT_NE(g_pStockMgr, nullptr);
  ASSERT_TRUE(g_pStockMgr->CreateHidden("TestStockMgrReal"));
  ASSERT_TRUE(g_pStockMgr->Init(data.Path()));
  g_pStockMgr->SetTradeStockMgrWnd(trading_.GetSafeHwnd());
  CMgrHq mgr;
  ASSERT_TRUE(mgr.InitPos(&parent_));
  mgr.SetTradeStockMgrWnd(trading_.GetSafeHwnd());
  Clear();
  Raise(HQ_NOTIFY_TRADE_DATA_32, Text("TW"));
  Raise(HQ_NOTIFY_TRADE_DATA_34, Text("HK"));
  Raise(HQS_Quote, Text("2330.TW"));
  const std::vector<std::pair<int, std::string>> once = {
      {HQ_NOTIFY_TRADE_DATA_32, "TW"}, {HQ_NOTIFY_TRADE_DATA_34, "HK"}, {HQS_Quote, "2330.TW"}};
  EXPECT_EQ(trading_.got, once);

  mgr.DestroyWindow();
  g_pStockMgr->DestroyWindow();
  DestroyStockMgr();
}

}  // namespace
