// The message-service manager over the real trade proxy and its trade-message channel: the registered windows
// and the service target, the account connections and subscriptions each trade login opens and closes, the
// channel's notifications sent on to the windows with the updated symbol, and the dynamic data handed to the
// listeners on the main thread.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/tests/KvsTestFixture.h"
#include "ext/messaging/MsgService.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeMsgProxy.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeRecords.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "services/TradeSvcAccountVector.h"
#include "services/TradeSvcKvc2.h"
#include "services/tests/TestServiceHost.h"
#include "testsupport/TempFolder.h"

namespace {

HWND Handle(int n) { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(n)); }

struct Step {
  bool add;
  UINT message;
  int window;
  std::vector<int> list;  // the list after the step
  int target;             // the service target after the step (0: none)
};

TEST(MgrMsgTest, TradeMessageWindowsAndTheServiceTarget) {
  const Step steps[] = {
      {true, WM_TRADE_MSG_NOTIFY, 1, {1}, 0},
      {true, WM_TRADE_MSG_NOTIFY, 2, {1, 2}, 0},
      {true, WM_TRADE_MSG_NOTIFY, 1, {1, 2}, 0},  // already there
      {true, WM_MSG_SERVICE_NOTIFY, 3, {1, 2}, 3},
      {true, WM_MSG_SERVICE_NOTIFY, 4, {1, 2}, 4},  // the target is replaced
      {true, WM_TRADE_NOTIFY, 5, {1, 2}, 4},        // another message: ignored
      {false, WM_TRADE_MSG_NOTIFY, 1, {2}, 4},
      {false, WM_TRADE_MSG_NOTIFY, 7, {2}, 4},      // not on the list
      {false, WM_MSG_SERVICE_NOTIFY, 9, {2}, 0},    // clears whatever window is given
      {false, WM_TRADE_NOTIFY, 2, {2}, 0},
  };
  CMgrMsg mgr;
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    if (s.add) {
      mgr.AddNotifyWnd(s.message, Handle(s.window));
    } else {
      mgr.RemoveNotifyWnd(s.message, Handle(s.window));
    }
    std::vector<HWND> expected;
    for (int w : s.list) expected.push_back(Handle(w));
    EXPECT_EQ(mgr.GetNotifyWnds(), expected) << "step " << i;
    EXPECT_EQ(mgr.GetServiceTarget(), s.target == 0 ? nullptr : Handle(s.target)) << "step " << i;
  }
}

// What a window registered for trade messages was sent: the type and, for a symbol, what it held then.
struct MsgSeen {
  int type;
  LPARAM value;  // types 7: the value
  std::string msgId;
  int kind = 0;
  int state = 0;
  std::size_t rows = 0;
  std::size_t changed = 0;
};

class MsgReceiverWnd : public CWnd {
 public:
  std::vector<MsgSeen> seen;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_TRADE_MSG_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    MsgSeen s{static_cast<int>(wParam), lParam, {}};
    if (wParam != HVM_NOTIFY_CONN_CLOSED) {
      const auto* symbol = reinterpret_cast<const CMsgSymbol*>(lParam);
      s.msgId = symbol->GetMsgID();
      s.kind = symbol->GetAccountKind();
      s.state = symbol->GetConnState();
      s.rows = symbol->GetRows().size();
      s.changed = symbol->GetChangedRows().size();
    }
    seen.push_back(s);
    return 0;
  }
};

class MsgParentWnd : public CWnd {};

// Keeps the handles of the trade messages posted to it, pulling none.
class MsgHandleWnd : public CWnd {
 public:
  std::vector<LPARAM> handles;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_TRADE_MSG_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    handles.push_back(lParam);
    return 0;
  }
};

// A listener of the dynamic data: what it was handed, and on which thread.
class DataListener : public ITradeDataUpdateEvent {
 public:
  BOOL OnTradeDataUpdate(int type, CMsgSymbol* symbol) override {
    if (std::this_thread::get_id() != mainThread) offMainThread = true;
    calls.push_back({type, symbol != nullptr ? symbol->GetInstData() : std::string()});
    return TRUE;
  }
  std::thread::id mainThread = std::this_thread::get_id();
  bool offMainThread = false;
  std::vector<std::pair<int, std::string>> calls;
};

struct TestAccount {
  int kind;
  const char* tradeId;
  const char* msgId;
  const char* msgKey;
};

std::string MsgRecordOf(char kind, int n) {
  std::string record(1, kind);
  record += std::to_string(n);
  record.resize(HVM_RECORD_LENGTH, ' ');
  return record;
}

// Starts the manager as the program starts it, under the parent, with the receiver on its trade messages.
void StartMsgMgr(CMgrMsg& mgr, TestServiceHost& host, CWnd& parent, MsgReceiverWnd& receiver) {
  mgr.SetHost(&host);
  int keepRunning = 1;
  ASSERT_TRUE(mgr.InitPre(&keepRunning));
  ASSERT_TRUE(mgr.InitPos(&parent));
  ASSERT_TRUE(receiver.CreateHidden("TestMsgReceiver"));
  mgr.AddNotifyWnd(WM_TRADE_MSG_NOTIFY, receiver.GetSafeHwnd());
}

void StopMsgMgr(CMgrMsg& mgr, MsgReceiverWnd& receiver) {
  mgr.TermPre();
  mgr.TermPos();
  receiver.DestroyWindow();
  mgr.DestroyWindow();
}

// A message page's answer of rows first .. first + count - 1 of a key.
std::string MsgRowsAnswer(const std::string& msgId, const std::string& key, int first, int count, char kind = 'O') {
  std::string xml = "<Result><Msgs Last='" + std::to_string(first + count) + "'><Conn ID='" + msgId + "' State='0'/>";
  for (int i = first; i < first + count; ++i) {
    xml += "<Rec Key='" + key + "' Index='" + std::to_string(i) + "' Data='" + MsgRecordOf(kind, i) + "'/>";
  }
  return xml + "</Msgs></Result>";
}

// Two trade services whose servers nobody answers (their message connections poll in vain), the bridge over
// them, and the manager started as the program starts it.
class MgrMsgChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    HVFini();
    HVTestReset();
    HVSetProgramFolder(dir_.Path());
    g_pTradeSvcAccounts->RemoveAll();
    ASSERT_TRUE(parent_.CreateHidden("TestMsgFrameMgr"));
    dir_.Write(HVP_SERVER_FILE,
               "<TradeServers><Server TSID=\"TS0\" Name=\"S0\" Server=\"127.0.0.1:1\" Path=\"trade\"/>"
               "<Server TSID=\"TS1\" Name=\"S1\" Server=\"127.0.0.1:1\" Path=\"trade\"/></TradeServers>");
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    ASSERT_TRUE(bridge_.InitPos(&parent_));
    ASSERT_EQ(bridge_.GetServerCount(), 2);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(bridge_.GetServer(i)->InitTSObject(&bridge_));
    mgr_.SetBridge(&bridge_);
    StartMsgMgr(mgr_, host_, parent_, receiver_);
  }
  void TearDown() override {
    StopMsgMgr(mgr_, receiver_);
    bridge_.TermPre();
    parent_.DestroyWindow();
    HVFini();
    HVTestReset();
    HVSetProgramFolder(std::string());
    g_pTradeSvcAccounts->RemoveAll();
  }
  void AddAccounts(int index, const std::vector<TestAccount>& accounts) {
    ITSObject* object = bridge_.GetServerTSObject(index);
    ASSERT_NE(object, nullptr);
    for (const TestAccount& a : accounts) {
      AccInfo account{};
      account.kind = a.kind;
      std::strcpy(account.tradeId, a.tradeId);
      std::strcpy(account.uid, "U1");
      std::strcpy(account.msgId, a.msgId);
      std::strcpy(account.msgKey, a.msgKey);
      std::strcpy(account.password, "secret");
      ASSERT_TRUE(object->AddAccount(&account));
    }
  }
  int Seen(int type) const {
    int n = 0;
    for (const MsgSeen& s : receiver_.seen) n += s.type == type ? 1 : 0;
    return n;
  }
  // Handles what the channel posted until the receiver saw n messages of the type.
  bool WaitSeen(int type, int n) {
    return PumpMessagesUntil([&] { return Seen(type) >= n; }, 10000) != FALSE;
  }

  TempFolder dir_;
  MsgParentWnd parent_;
  CMgrHV2 bridge_;
  TestServiceHost host_;
  CMgrMsg mgr_;
  MsgReceiverWnd receiver_;
};

}  // namespace

TEST_F(MgrMsgChannelTest, ATradeLoginSubscribesItsAccountsAndItsLogoutRemovesThem) {
  AddAccounts(0, {{1, "A001", "M01", "K01"}, {1, "A002", "M01", "K01"}, {2, "F003", "M01", ""}, {1, "A004", "", ""}});
  ASSERT_TRUE(mgr_.Connect(TRUE, 0));
  // Two accounts on one id and key share one symbol; an empty key takes the trade id; no id, no subscription.
  const struct {
    const char* msgId;
    const char* msgKey;
    int refs;
    int kind;
    const char* source;
  } symbols[] = {{"M01", "K01", 2, 1, "A001"}, {"M01", "F003", 1, 2, "F003"}};
  EXPECT_EQ(mgr_.GetSymbolCount(), 2);
  for (const auto& s : symbols) {
    SCOPED_TRACE(s.msgKey);
    CMsgSymbol* symbol = mgr_.FindMsgSymbol(s.msgId, s.msgKey);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->GetRefCount(), s.refs);
    EXPECT_EQ(symbol->GetAccountKind(), s.kind);
    EXPECT_EQ(symbol->GetSourceText(), s.source);
    EXPECT_EQ(symbol->GetAccountFlag(), 1);
    EXPECT_NE(symbol->GetHandle(), nullptr);
  }
  // One connection for the one message id (one name for the one UID), opened through the proxy.
  EXPECT_EQ(mgr_.GetConnectionCount(), 1);
  ASSERT_NE(mgr_.FindConnection("M01"), nullptr);
  EXPECT_EQ(mgr_.FindConnection("M01")->tradeServiceId, "TS0");
  EXPECT_EQ(mgr_.GetConnectionNames(), std::vector<std::string>{"U1_M01"});
  EXPECT_EQ(HVTestMsgConnectionCount(), 1);

  ASSERT_TRUE(mgr_.Connect(FALSE, 0));
  EXPECT_EQ(mgr_.GetSymbolCount(), 0);
  EXPECT_EQ(mgr_.GetConnectionCount(), 0);
  EXPECT_EQ(HVTestMsgConnectionCount(), 0);
  void* gone = HVGetMsgSymbol("M01", "K01");
  EXPECT_EQ(gone, nullptr) << "the channel's subscription went with the symbol";
  HVReleaseMsgSymbol(gone);
  ASSERT_EQ(receiver_.seen.size(), 1u);
  EXPECT_EQ(receiver_.seen[0].type, HVM_NOTIFY_CONN_CLOSED);
  EXPECT_EQ(receiver_.seen[0].value, 0);
}

TEST_F(MgrMsgChannelTest, OneServicesLogoutClosesOnlyItsOwnConnections) {
  AddAccounts(0, {{1, "A001", "M01", "K01"}});
  AddAccounts(1, {{1, "B001", "M02", "K02"}});
  ASSERT_TRUE(mgr_.Connect(TRUE, 0));
  ASSERT_TRUE(mgr_.Connect(TRUE, 1));
  ASSERT_EQ(mgr_.GetConnectionCount(), 2);
  ASSERT_TRUE(mgr_.Connect(FALSE, 0));
  EXPECT_EQ(mgr_.FindConnection("M01"), nullptr);
  ASSERT_NE(mgr_.FindConnection("M02"), nullptr) << "the other service keeps receiving its order returns";
  EXPECT_EQ(mgr_.GetConnectionNames(), std::vector<std::string>{"U1_M02"});
  EXPECT_EQ(HVTestMsgConnectionCount(), 1);
  EXPECT_NE(mgr_.FindMsgSymbol("M02", "K02"), nullptr);
  // Switching an identity drops the service's connections and makes them again.
  ASSERT_TRUE(mgr_.SubscribeTradeService("TS1", "", 1));
  EXPECT_EQ(mgr_.GetConnectionCount(), 0);
  EXPECT_EQ(mgr_.FindMsgSymbol("M02", "K02"), nullptr);
  ASSERT_TRUE(mgr_.SubscribeTradeService("TS1", "", 0));
  EXPECT_NE(mgr_.FindConnection("M02"), nullptr);
  EXPECT_NE(mgr_.FindMsgSymbol("M02", "K02"), nullptr);
  EXPECT_FALSE(mgr_.SubscribeTradeService("NOSUCH", "", 0));
  EXPECT_FALSE(mgr_.RefreshTradeService("NOSUCH"));
}

TEST_F(MgrMsgChannelTest, WithConnMsgOffATradeLoginOpensNothing) {
  AddAccounts(0, {{1, "A001", "M01", "K01"}});
  host_.ini.connMsg = 0;
  EXPECT_TRUE(mgr_.Connect(TRUE, 0));
  EXPECT_EQ(mgr_.GetConnectionCount(), 0);
  EXPECT_EQ(mgr_.GetSymbolCount(), 0);
  EXPECT_EQ(HVTestMsgConnectionCount(), 0);
  // Indexes below -1 name nothing; an index without a service opens nothing.
  host_.ini.connMsg = 1;
  EXPECT_FALSE(mgr_.Connect(TRUE, -2));
  EXPECT_TRUE(mgr_.Connect(TRUE, 5));
  EXPECT_EQ(mgr_.GetConnectionCount(), 0);
}

TEST_F(MgrMsgChannelTest, AConnectionStateOfAnUnknownKeyIsSentWithKindMinusOneThenSeven) {
  ASSERT_TRUE(HVMPostConnState("NOKEY", HVM_STATE_CONNECTED));
  ASSERT_TRUE(WaitSeen(HVM_NOTIFY_CONN_CLOSED, 1));
  ASSERT_EQ(receiver_.seen.size(), 2u);
  EXPECT_EQ(receiver_.seen[0].type, HVM_NOTIFY_CONN_STATE);
  EXPECT_EQ(receiver_.seen[0].msgId, "NOKEY");
  EXPECT_EQ(receiver_.seen[0].kind, -1);
  EXPECT_EQ(receiver_.seen[0].state, HVM_STATE_CONNECTED);
  EXPECT_EQ(receiver_.seen[1].type, HVM_NOTIFY_CONN_CLOSED);
  EXPECT_EQ(receiver_.seen[1].value, HVM_STATE_CONNECTED);
  // Only dynamic data is queued from the channel's thread.
  EXPECT_FALSE(mgr_.TradeMsgNotify(HVM_NOTIFY_INSTANT, 1));
}

TEST_F(MgrMsgChannelTest, RecordsOfAReferenceAreStoredAsRowsAndSentOn) {
  ASSERT_TRUE(mgr_.AddMsgRef("M09", "K09", 0));
  CMsgSymbol* symbol = mgr_.FindMsgSymbol("M09", "K09");
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->GetAccountKind(), -1);
  EXPECT_EQ(symbol->GetSourceText(), "K09");
  EXPECT_EQ(symbol->GetAccountFlag(), 0);
  // A reference with no rows yet sends nothing when it is added again.
  ASSERT_TRUE(mgr_.AddMsgRef("M09", "K09", 0));
  EXPECT_EQ(symbol->GetRefCount(), 2);
  EXPECT_TRUE(receiver_.seen.empty());

  ASSERT_TRUE(HVTestTakeMsgAnswer("M09", MsgRowsAnswer("M09", "K09", 1, 1), true));
  ASSERT_TRUE(WaitSeen(HVM_NOTIFY_RECORD, 1));
  EXPECT_EQ(symbol->GetRows(), std::vector<std::string>{MsgRecordOf('O', 1)});
  // Rows 2 to 4 arrive after one: appended, none of them marked changed; the same again stores nothing.
  ASSERT_TRUE(HVTestTakeMsgAnswer("M09", MsgRowsAnswer("M09", "K09", 2, 3), true));
  ASSERT_TRUE(WaitSeen(HVM_NOTIFY_RECORDS, 1));
  EXPECT_EQ(symbol->GetRows().size(), 4u);
  EXPECT_TRUE(symbol->GetChangedRows().empty());
  EXPECT_EQ(symbol->GetFirstIndex(), 1);
  EXPECT_EQ(symbol->GetCount(), 3);
  EXPECT_EQ(symbol->UpdateData(2, 3), 0);
  // More than the channel has: nothing.
  EXPECT_EQ(symbol->UpdateData(4, 2), 0);
  // A changed row is listed as changed.
  ASSERT_TRUE(HVTestTakeMsgAnswer("M09", MsgRowsAnswer("M09", "K09", 3, 1, 'X'), true));
  ASSERT_TRUE(WaitSeen(HVM_NOTIFY_RECORD, 2));
  EXPECT_EQ(symbol->GetChangedRows(), std::vector<unsigned>{2});
  EXPECT_TRUE(symbol->IsChanged(2));
  EXPECT_FALSE(symbol->IsChanged(1));

  // Added again with rows: every row is marked and sent.
  receiver_.seen.clear();
  ASSERT_TRUE(mgr_.AddMsgRef("M09", "K09", 0));
  ASSERT_EQ(receiver_.seen.size(), 1u);
  EXPECT_EQ(receiver_.seen[0].type, HVM_NOTIFY_RECORDS);
  EXPECT_EQ(receiver_.seen[0].changed, 4u);
  mgr_.ClearMsgData("M09", "K09");
  EXPECT_TRUE(symbol->GetRows().empty());
  for (int i = 0; i < 3; ++i) mgr_.RemoveMsgRef("M09", "K09");
  EXPECT_EQ(mgr_.FindMsgSymbol("M09", "K09"), nullptr);
}

TEST_F(MgrMsgChannelTest, DynamicDataReachesTheListenersOnTheMainThread) {
  DataListener listener;
  mgr_.AddTradeDataListener(&listener);
  ASSERT_TRUE(mgr_.AddMsgRef("M09", "K09", 0));
  // A fill that is news (not a snapshot) is dynamic data: queued by the channel's call, fetched by the worker.
  ASSERT_TRUE(HVTestTakeMsgAnswer("M09", MsgRowsAnswer("M09", "K09", 1, 1, HVM_RECORD_FILL), false));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !listener.calls.empty(); }, 10000));
  ASSERT_EQ(listener.calls.size(), 1u);
  EXPECT_FALSE(listener.offMainThread);
  EXPECT_EQ(listener.calls[0].first, HVM_NOTIFY_DYNAMIC);
  EXPECT_NE(listener.calls[0].second.find(MsgRecordOf(HVM_RECORD_FILL, 1)), std::string::npos);
  EXPECT_EQ(mgr_.FindMsgSymbol("M09", "K09")->GetInstData(), listener.calls[0].second);
  mgr_.RemoveTradeDataListener(&listener);
  ASSERT_TRUE(HVTestTakeMsgAnswer("M09", MsgRowsAnswer("M09", "K09", 2, 1, HVM_RECORD_FILL), false));
  ASSERT_TRUE(WaitSeen(HVM_NOTIFY_RECORD, 2));
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_EQ(listener.calls.size(), 1u) << "a removed listener hears nothing more";
}

TEST_F(MgrMsgChannelTest, AfterTermPosANotificationIsIgnoredWithoutAskingTheChannel) {
  ASSERT_TRUE(mgr_.AddMsgRef("M09", "K09", 0));
  // A window of the test takes the channel's next notification, so its handle is known.
  MsgHandleWnd probe;
  ASSERT_TRUE(probe.CreateHidden("TestMsgProbe"));
  HVMInit(probe.GetSafeHwnd(), nullptr);
  ASSERT_TRUE(HVMPostConnState("M09", HVM_STATE_CONNECTED));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !probe.handles.empty(); }, 10000));
  HVMInit(mgr_.GetSafeHwnd(), &mgr_);
  mgr_.TermPos();
  EXPECT_EQ(mgr_.SendMessage(WM_TRADE_MSG_NOTIFY, HVM_NOTIFY_CONN_STATE, probe.handles[0]), 0);
  EXPECT_TRUE(receiver_.seen.empty());
  // The manager never pulled it: the handle still gives its record.
  BYTE record[HVM_NOTIFY_SIZE];
  int type = -1;
  EXPECT_TRUE(HVMGetNotify(probe.handles[0], record, &type));
  EXPECT_EQ(type, HVM_NOTIFY_CONN_STATE);
  probe.DestroyWindow();
}

// Under the thread checker: symbols are made and freed on the main thread while a channel thread stores records
// and hands their fills on, and the worker fetches them.
TEST_F(MgrMsgChannelTest, SymbolsComeAndGoWhileRecordsArrive) {
  DataListener listener;
  mgr_.AddTradeDataListener(&listener);
  // The feeder starts once the first symbol is made, so that its records always meet symbols coming and going
  // (on a loaded machine it could otherwise be done before the main thread's first round).
  std::atomic<bool> started{false};
  std::atomic<bool> done{false};
  std::thread feeder([&] {
    while (!started.load()) std::this_thread::yield();
    for (int i = 1; i <= 200; ++i) {
      HVTestTakeMsgAnswer("M09", MsgRowsAnswer("M09", "K09", i, 1, HVM_RECORD_FILL), false);
    }
    done.store(true);
  });
  bool added = true;
  do {
    added = mgr_.AddMsgRef("M09", "K09", 0);
    started.store(true);
    if (!added) break;
    PumpMessagesUntil([] { return false; }, 2);
    mgr_.RemoveMsgRef("M09", "K09");
    PumpMessagesUntil([] { return false; }, 1);
  } while (!done.load());
  feeder.join();
  ASSERT_TRUE(added);
  PumpMessagesUntil([] { return false; }, 100);
  mgr_.RemoveTradeDataListener(&listener);
  EXPECT_FALSE(listener.offMainThread);
  EXPECT_EQ(mgr_.FindMsgSymbol("M09", "K09"), nullptr);
}

namespace {

// A port on the loopback address that takes connections while the object lives.
class LoopbackListener {
 public:
  LoopbackListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(fd_, 4) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      return;
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackListener() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The login service's user with an order-return server and two message servers: one that takes connections and
// one on a port nobody listens on.
std::string MsgServersService(int port) {
  return std::string(R"(<?xml version="1.0"?>
<KvsService>
  <Account Name="bob" FullID="bob@VESKA">
    <NEB Name="neb.example:7001" Type="3" Server="NEBSRV" Address="neb.example\ORD">
      <MsgServer Name="MSGUP" Host="127.0.0.1" Port=")") +
         std::to_string(port) + R"("/>
      <MsgServer Name="" Host="127.0.0.1" Port="9"/>
      <MsgServer Name="MSGDOWN" Host="127.0.0.1" Port="1"/>
    </NEB>
  </Account>
</KvsService>
)";
}

class MgrMsgServersTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_GT(listener_.Port(), 0);
    WriteService(MsgServersService(listener_.Port()));
    SetPassword("bob", "Bob-Pass-1");
    Start();
    ASSERT_TRUE(KVSLogin(nullptr, "bob", "Bob-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(parent_.CreateHidden("TestMsgServersFrameMgr"));
    StartMsgMgr(mgr_, host_, parent_, receiver_);
  }
  void TearDown() override {
    StopMsgMgr(mgr_, receiver_);
    parent_.DestroyWindow();
    HQMsgFini();
    KvsTest::TearDown();
  }
  // The connection state the receiver was last sent for a server's name (0: none).
  int StateSent(const std::string& name) const {
    int state = 0;
    for (const MsgSeen& s : receiver_.seen)
      if (s.type == HVM_NOTIFY_CONN_STATE && s.msgId == name) state = s.state;
    return state;
  }

  LoopbackListener listener_;
  MsgParentWnd parent_;
  TestServiceHost host_;
  CMgrMsg mgr_;
  MsgReceiverWnd receiver_;
};

TEST_F(MgrMsgServersTest, TheLoginsMessageServersAreConnectedAndClosedUnderTheirNames) {
  ASSERT_TRUE(mgr_.Connect(TRUE, kMsgServiceServers));
  // A server without a name is left out; the others are kept as message-server connections.
  ASSERT_EQ(mgr_.GetConnectionCount(), 2);
  for (const char* name : {"MSGUP", "MSGDOWN"}) {
    const CMsgConnInfo* conn = mgr_.FindConnection(name);
    ASSERT_NE(conn, nullptr) << name;
    EXPECT_EQ(conn->server, "127.0.0.1");
    EXPECT_EQ(conn->accountKind, -1);
    EXPECT_EQ(conn->mode, CONN_MSG_SERVER);
  }
  EXPECT_EQ(mgr_.FindConnection("MSGUP")->port, listener_.Port());
  // Each server's outcome reaches the windows as its name's connection state.
  ASSERT_TRUE(PumpMessagesUntil([&] { return StateSent("MSGUP") != 0 && StateSent("MSGDOWN") != 0; }, 10000));
  EXPECT_EQ(StateSent("MSGUP"), HVM_STATE_CONNECTED);
  EXPECT_NE(StateSent("MSGDOWN"), HVM_STATE_CONNECTED);
  EXPECT_EQ(mgr_.FindConnection("MSGUP")->connected, 1);
  EXPECT_EQ(mgr_.FindConnection("MSGDOWN")->connected, 0);
  EXPECT_TRUE(HQMsgIsConnected("MSGUP"));

  receiver_.seen.clear();
  ASSERT_TRUE(mgr_.Connect(FALSE, kMsgServiceServers));
  EXPECT_EQ(mgr_.GetConnectionCount(), 0);
  EXPECT_EQ(HQMsgConnectionCount(), 0);
  ASSERT_FALSE(receiver_.seen.empty());
  EXPECT_EQ(receiver_.seen.back().type, HVM_NOTIFY_CONN_CLOSED);
}

}  // namespace
