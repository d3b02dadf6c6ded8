// The trade-server bridge over the real trade-service proxy: the login addresses it hands the proxy, the server
// list it builds and registers with the login service, its accessors, and the relay of the proxy's trade
// notifications to the windows that asked for them.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHV2.h"
#include "services/TradeSvcAccountVector.h"
#include "services/tests/TestServiceHost.h"
#include "testsupport/TempFolder.h"
#include "trade/LoginInfo.h"

namespace {

// ---- Login addresses ----------------------------------------------------------------------------------------

struct AddressCase {
  const char* name;
  std::vector<std::pair<const char*, bool>> servers;  // host (path is "p" + host), backup
  const char* mainAddress;
  const char* backupAddress;
};

TEST(MgrHV2AddressTest, TheFirstMainServerAndTheLastOtherEntryAreHandedOn) {
  const AddressCase cases[] = {
      {"main A, backup B, main C, backup D", {{"A", false}, {"B", true}, {"C", false}, {"D", true}}, "A/pA", "D/pD"},
      {"main A, backup B, main C", {{"A", false}, {"B", true}, {"C", false}}, "A/pA", "C/pC"},
      {"backups first", {{"B", true}, {"A", false}, {"D", true}}, "A/pA", "D/pD"},
      {"only backups", {{"B", true}, {"D", true}}, "", "D/pD"},
      {"one main", {{"A", false}}, "A/pA", ""},
      {"none", {}, "", ""},
  };
  for (const AddressCase& c : cases) {
    TempFolder dir;
    std::string xml = "<Config><Server>";
    for (const auto& [host, backup] : c.servers) {
      xml += std::string("<Host Name=\"n\" IP=\"") + host + "\" Path=\"p" + host + "\" Backup=\"" +
             (backup ? "1" : "0") + "\"/>";
    }
    xml += "</Server></Config>";
    dir.Write("Kvs.cfg", xml);
    CLoginInfo info;
    info.SetPath(dir.Path());
    ASSERT_TRUE(info.Init()) << c.name;
    std::string mainAddress = "stale", backupAddress = "stale";
    CMgrHV2::LoginAddresses(&info, mainAddress, backupAddress);
    EXPECT_EQ(mainAddress, c.mainAddress) << c.name;
    EXPECT_EQ(backupAddress, c.backupAddress) << c.name;
  }
  std::string mainAddress = "stale", backupAddress = "stale";
  CMgrHV2::LoginAddresses(nullptr, mainAddress, backupAddress);
  EXPECT_EQ(mainAddress, "");
  EXPECT_EQ(backupAddress, "");
}

// ---- Server list --------------------------------------------------------------------------------------------

class HV2ParentWnd : public CWnd {};

// A window that keeps what the bridge relays to it.
class ReceiverWnd : public CWnd {
 public:
  struct Received {
    int type;
    std::string tsid;
    int code;
    int flag;
  };
  std::vector<Received> received;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_NOTIFY) {
      const auto* payload = reinterpret_cast<const HVP_NOTIFY*>(lParam);
      received.push_back({static_cast<int>(wParam), std::string(payload->tsid, strnlen(payload->tsid, 32)),
                          payload->status.code, payload->status.flag});
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

const std::string kTsid40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";

std::string ServerXml(const std::vector<std::pair<std::string, std::string>>& servers) {
  std::string xml = "<TradeServers>";
  for (const auto& [tsid, name] : servers)
    xml += "<Server TSID=\"" + tsid + "\" Name=\"" + name + "\" Server=\"127.0.0.1:1\" Path=\"trade\"/>";
  return xml + "</TradeServers>";
}

class MgrHV2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    HVFini();
    HVTestReset();
    KVSTestReset();
    KVSFiniData();  // the login service forgets the trade servers of earlier starts
    HVSetProgramFolder(dir_.Path());
    g_pTradeSvcAccounts->RemoveAll();
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
  }
  void TearDown() override {
    bridge_.TermPre();
    parent_.DestroyWindow();
    HVFini();
    HVTestReset();
    KVSTestReset();
    HVSetProgramFolder(std::string());
    g_pTradeSvcAccounts->RemoveAll();
  }
  // The proxy's first start phase as InitPre runs it, then the bridge's InitPos.
  BOOL Start(const std::string& serverXml) {
    dir_.Write(HVP_SERVER_FILE, serverXml);
    if (!HVInit(nullptr, "trade", "trade proxy", nullptr)) return FALSE;
    return bridge_.InitPos(&parent_);
  }
  static std::vector<std::string> RegisteredIds() {
    std::vector<std::string> ids;
    for (const KVS_TSINFO& info : KVSTestGetTradeServers()) ids.emplace_back(info.id);
    return ids;
  }

  TempFolder dir_;
  HV2ParentWnd parent_;
  CMgrHV2 bridge_;
};

TEST_F(MgrHV2Test, ServersAreListedInTheProxysOrderAndRegisteredWithTheLoginService) {
  ASSERT_TRUE(Start(ServerXml({{"VESKA", "Veska Securities"}, {"VFUT", "Veska Futures"}, {kTsid40, "Long"}})));
  ASSERT_EQ(bridge_.GetServerCount(), 3);
  const std::string cut = kTsid40.substr(0, 31);
  const std::vector<std::string> expected = {"VESKA", "VFUT", cut};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bridge_.GetTSID(i), expected[static_cast<size_t>(i)]);
    EXPECT_EQ(bridge_.FindServerIndex(expected[static_cast<size_t>(i)]), i);
    EXPECT_EQ(bridge_.FindServer(expected[static_cast<size_t>(i)]), bridge_.GetServer(i));
  }
  // A 40-character id reaches the login service as its first 31 characters.
  EXPECT_EQ(RegisteredIds(), expected);
  EXPECT_EQ(bridge_.GetServer(1)->TSName(), "Veska Futures");
  // Every server has its trade-service account, named after it.
  ASSERT_NE(g_pTradeSvcAccounts->Find("VFUT"), nullptr);
  EXPECT_EQ(g_pTradeSvcAccounts->Find("VFUT")->TSName(), "Veska Futures");
  EXPECT_EQ(g_pTradeSvcAccounts->GetCount(), 3);
  EXPECT_EQ(g_pTradeSvcAccounts->GetUserCount("VESKA"), 0);

  struct LookupCase {
    const char* tsid;
    int index;
  };
  const LookupCase lookups[] = {{"veska", -1}, {"", -1}, {"VFUTX", -1}, {"VFU", -1}};
  for (const LookupCase& c : lookups) {
    EXPECT_EQ(bridge_.FindServerIndex(c.tsid), c.index) << c.tsid;
    EXPECT_EQ(bridge_.FindServer(c.tsid), nullptr) << c.tsid;
  }
  for (int bad : {-1, 3, 100}) {
    EXPECT_EQ(bridge_.GetTSID(bad), "");
    EXPECT_EQ(bridge_.GetServer(bad), nullptr);
    EXPECT_EQ(bridge_.TradeUID(bad, "U1"), "");
    EXPECT_EQ(bridge_.GetServerTSObject(bad), nullptr);
  }
  // The trade UID is kept per server; an empty value reads it back.
  EXPECT_EQ(bridge_.TradeUID(1, "U1"), "U1");
  EXPECT_EQ(bridge_.TradeUID(1), "U1");
  EXPECT_EQ(bridge_.TradeUID(0), "");
  // No object before a connect asked for it.
  EXPECT_EQ(bridge_.GetServerTSObject(0), nullptr);

  bridge_.TermPre();
  EXPECT_EQ(bridge_.GetServerCount(), 0);
  EXPECT_EQ(HVPGetTSCount(), 0);  // the proxy's list is finished too
}

TEST_F(MgrHV2Test, WithoutServersTheBridgeStartsAndHasNoState) {
  ASSERT_TRUE(Start(ServerXml({})));
  EXPECT_EQ(bridge_.GetServerCount(), 0);
  EXPECT_EQ(bridge_.GetConnState(), 0);
  bridge_.SetConnState(2);
  EXPECT_EQ(bridge_.GetConnState(), 0);
  EXPECT_TRUE(RegisteredIds().empty());
}

TEST_F(MgrHV2Test, TheConnectionStateIsThatOfTheFirstServer) {
  ASSERT_TRUE(Start(ServerXml({{"VESKA", "S"}, {"VFUT", "F"}})));
  // The state lives in the server's proxy object: without one there is none to set.
  bridge_.SetConnState(2);
  EXPECT_EQ(bridge_.GetConnState(), 0);
  ASSERT_TRUE(bridge_.GetServer(0)->InitTSObject(&bridge_));
  ASSERT_TRUE(bridge_.GetServer(1)->InitTSObject(&bridge_));
  bridge_.SetConnState(2);
  EXPECT_EQ(bridge_.GetConnState(), 2);
  EXPECT_EQ(bridge_.GetServer(0)->GetConnState(), 2);
  EXPECT_EQ(bridge_.GetServer(1)->GetConnState(), 0);
}

struct FailureCase {
  HvOp hvOp;
  bool kvsAddTsFails;
  bool started;
  int servers;
  int registered;
};

TEST_F(MgrHV2Test, AServerThatCannotBeReadIsLeftOutAndOneThatCannotBeRegisteredIsKept) {
  const FailureCase cases[] = {
      {HvOp::Count_, false, true, 2, 2},
      {HvOp::GetTSInfo, false, true, 0, 0},
      {HvOp::Count_, true, true, 2, 0},
      {HvOp::PInit, false, false, 0, 0},
  };
  for (const FailureCase& c : cases) {
    HVTestSetFail(c.hvOp, true);
    KVSTestSetFail(KvsOp::AddTS, c.kvsAddTsFails);
    EXPECT_EQ(Start(ServerXml({{"VESKA", "S"}, {"VFUT", "F"}})), c.started ? TRUE : FALSE);
    EXPECT_EQ(bridge_.GetServerCount(), c.servers);
    EXPECT_EQ(static_cast<int>(RegisteredIds().size()), c.registered);
    TearDown();
    SetUp();
  }
}

TEST_F(MgrHV2Test, WithoutItsStringTheBridgeDoesNotStartTheList) {
  dir_.Write("res/strings/TW.txt", "10014\tVeskaTrade\n");  // a string table without 10015
  ASSERT_TRUE(kvRCFileInitFromFolder(dir_.Path() + "/res", "TW"));
  dir_.Write(HVP_SERVER_FILE, ServerXml({{"VESKA", "S"}}));
  ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
  EXPECT_FALSE(bridge_.InitPos(&parent_));
  EXPECT_EQ(HVPGetTSCount(), 0);
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
}

// ---- First start phase -------------------------------------------------------------------------------------

struct InitPreCase {
  const char* name;
  const char* strings;     // the string table
  const char* commandLine;
  HvOp failing;
  BOOL result;
  int keepRunning;
  bool proxyStarted;  // HVInit ran
};

TEST_F(MgrHV2Test, TheFirstPhaseStartsTheProxyOrStopsWhereItMust) {
  const char* const kBoth = "10014\tVeskaTrade\n10015\tVeskaVELT\n";
  const InitPreCase cases[] = {
      {"normal", kBoth, "veskavelt", HvOp::Count_, TRUE, 1, true},
      // Without either string nothing of the proxy is called.
      {"no string 10014", "10015\tVeskaVELT\n", "veskavelt", HvOp::Count_, FALSE, 1, false},
      {"no string 10015", "10014\tVeskaTrade\n", "veskavelt", HvOp::Count_, FALSE, 1, false},
      {"HVInit fails", kBoth, "veskavelt", HvOp::Init, FALSE, 1, false},
      {"HVInitData fails", kBoth, "veskavelt", HvOp::InitData, FALSE, 1, true},
      {"class factory fails", kBoth, "veskavelt", HvOp::RegisterClassFactory, FALSE, 1, true},
      // The proxy's own command ends the start before HVInitData and the class factory: their failures never
      // count.
      {"the proxy's own command", kBoth, "veskavelt /HVCmd ListServers", HvOp::InitData, TRUE, 0, true},
      {"the proxy's own command", kBoth, "veskavelt /HVCmd ListServers", HvOp::RegisterClassFactory, TRUE, 0, true},
  };
  CWinApp app;  // the application object the first phase asks for
  for (const InitPreCase& c : cases) {
    HVFini();
    dir_.Write("res/strings/TW.txt", c.strings);
    ASSERT_TRUE(kvRCFileInitFromFolder(dir_.Path() + "/res", "TW"));
    dir_.Write(HVP_SERVER_FILE, ServerXml({{"VESKA", "S"}}));
    TestServiceHost host;
    host.commandLine = c.commandLine;
    HVTestSetFail(c.failing, true);
    CMgrHV2 bridge;
    bridge.SetHost(&host);
    int keepRunning = 1;
    EXPECT_EQ(bridge.InitPre(&keepRunning), c.result) << c.name;
    EXPECT_EQ(keepRunning, c.keepRunning) << c.name;
    EXPECT_EQ(bridge.GetCmdLineFlag(), c.keepRunning == 0 ? 1 : 0) << c.name;
    HVTestSetFail(c.failing, false);
    // The class factory answers whether the proxy was started.
    EXPECT_EQ(HVRegisterClassFactory(), c.proxyStarted ? TRUE : FALSE) << c.name;
    bridge.TermPos();
  }
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
}

// ---- Relay --------------------------------------------------------------------------------------------------

TEST_F(MgrHV2Test, NotificationsReachEveryLiveWindowOnceInRegistrationOrder) {
  ASSERT_TRUE(Start(ServerXml({{"VESKA", "S"}})));
  ReceiverWnd first, second, gone;
  ASSERT_TRUE(first.CreateHidden("Receiver"));
  ASSERT_TRUE(second.CreateHidden("Receiver"));
  ASSERT_TRUE(gone.CreateHidden("Receiver"));
  bridge_.AddNotifyWnd(WM_TRADE_NOTIFY, first.GetSafeHwnd());
  bridge_.AddNotifyWnd(WM_TRADE_NOTIFY, gone.GetSafeHwnd());
  bridge_.AddNotifyWnd(WM_TRADE_NOTIFY, second.GetSafeHwnd());
  bridge_.AddNotifyWnd(WM_TRADE_NOTIFY, first.GetSafeHwnd());  // already there
  bridge_.AddNotifyWnd(WM_TRADE_MSG_NOTIFY, second.GetSafeHwnd());  // not the bridge's message
  HWND goneHwnd = gone.GetSafeHwnd();
  gone.DestroyWindow();
  EXPECT_EQ(bridge_.GetNotifyWnds(), (std::vector<HWND>{first.GetSafeHwnd(), goneHwnd, second.GetSafeHwnd()}));

  // The proxy reports a state change of the server (a type-0 notification posted to the bridge's window).
  ITSObject* object = nullptr;
  ASSERT_TRUE(HVPGetTSObject("VESKA", &object, nullptr));
  object->SetState(HVP_STATE_CONNECTED);
  object->Release();
  ASSERT_TRUE(PumpMessagesUntil([&] { return !second.received.empty(); }, 2000));
  for (ReceiverWnd* wnd : {&first, &second}) {
    ASSERT_EQ(wnd->received.size(), 1u);
    EXPECT_EQ(wnd->received[0].type, HVP_NOTIFY_STATUS);
    EXPECT_EQ(wnd->received[0].tsid, "VESKA");
    EXPECT_EQ(wnd->received[0].code, HVP_STATUS_STATE);
    EXPECT_EQ(wnd->received[0].flag, HVP_STATE_CONNECTED);
  }
  // The gone window stays on the list; it is only skipped.
  EXPECT_EQ(bridge_.GetNotifyWnds().size(), 3u);
  first.DestroyWindow();
  second.DestroyWindow();
}

TEST_F(MgrHV2Test, ANotificationWhosePulledTypeDiffersReachesNoWindow) {
  ASSERT_TRUE(Start(ServerXml({{"VESKA", "S"}})));
  ReceiverWnd receiver;
  ASSERT_TRUE(receiver.CreateHidden("Receiver"));
  bridge_.AddNotifyWnd(WM_TRADE_NOTIFY, receiver.GetSafeHwnd());
  ITSObject* object = nullptr;
  ASSERT_TRUE(HVPGetTSObject("VESKA", &object, nullptr));
  object->SetState(HVP_STATE_LOGGING_IN);
  object->Release();
  std::vector<HVPendingNotify> pending = HVTestPendingNotifies();
  ASSERT_EQ(pending.size(), 1u);
  ASSERT_EQ(pending[0].type, HVP_NOTIFY_STATUS);
  // Delivered as an order report although the proxy holds a status notification: dropped, and pulled once.
  ::SendMessage(bridge_.GetSafeHwnd(), WM_TRADE_NOTIFY, HVP_NOTIFY_ORDER, pending[0].handle);
  EXPECT_TRUE(HVTestPendingNotifies().empty());
  PumpMessagesUntil([] { return false; }, 200);  // the posted original finds its handle already pulled
  EXPECT_TRUE(receiver.received.empty());
  receiver.DestroyWindow();
}

}  // namespace
