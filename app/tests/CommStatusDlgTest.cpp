// The communication-status window on Qt's offscreen platform: the texts of the data service's system states and
// of the connection states, the host of a server text, and the network test run by the system's tools (stand-ins
// on PATH): its results shown, a host that is neither a name nor an address refused before any tool starts, and
// a stopped test whose tools end at once and whose results never show.
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

#include "app/AppConstants.h"
#include "app/CommStatusDlg.h"
#include "app/CommStatusIds.h"
#include "app/NetTest.h"
#include "ext/base/RcFile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"
#include "testsupport/ToolsOnPath.h"

namespace {

void LoadStatusStrings() { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }

TEST(CommStatusDlgTest, EachSystemStatusCodeShowsItsTextAndAnUnknownOneChangesNothing) {
  LoadStatusStrings();
  struct Case {
    int code;
    BOOL changes;
    UINT text;  // 0: the text below
    const char* plain;
  };
  const Case cases[] = {
      {0, TRUE, 0, "state now"},           {100, TRUE, IDS_SYSSTATUS_100, ""}, {101, TRUE, IDS_SYSSTATUS_101, ""},
      {102, TRUE, IDS_SYSSTATUS_102, ""},  {104, TRUE, IDS_SYSSTATUS_102, ""}, {103, TRUE, IDS_SYSSTATUS_103, ""},
      {105, TRUE, IDS_SYSSTATUS_105, ""},  {109, TRUE, IDS_SYSSTATUS_109, ""}, {201, TRUE, 0, ""},
      {299, TRUE, 0, ""},                  {150, FALSE, 0, "kept"},            {-1, FALSE, 0, "kept"},
  };
  for (const Case& c : cases) {
    std::string out = "kept";
    EXPECT_EQ(CCommStatusDlg::GetServerStateText(c.code, "state now", out), c.changes) << c.code;
    EXPECT_EQ(out, c.text != 0 ? LoadString(c.text) : std::string(c.plain)) << c.code;
  }
  EXPECT_EQ(LoadString(IDS_SYSSTATUS_103), "報價主機忙碌中");
}

TEST(CommStatusDlgTest, ConnectedOverHttpIsMarkedAndAServerTextGivesItsHost) {
  struct StateCase {
    int state;
    BOOL pulling;
    const char* shown;
  };
  const StateCase states[] = {{3, TRUE, "up(HTTP)"}, {3, FALSE, "up"}, {4, TRUE, "up"}, {5, TRUE, "up"}};
  for (const StateCase& c : states)
    EXPECT_EQ(CCommStatusDlg::ConnStateText(c.state, "up", c.pulling), c.shown) << c.state << " " << c.pulling;

  struct HostCase {
    const char* server;
    const char* host;
  };
  const HostCase hosts[] = {
      {"127.0.0.1:8082", "127.0.0.1"}, {"quote.example.com", "quote.example.com"},
      {"https://db.example.com:443/kvs", "db.example.com"}, {" kvs.example.com\\path ", "kvs.example.com"},
      {"[::1]:8082", "::1"},           {"fe80::1", "fe80::1"},
      {"", ""},
  };
  for (const HostCase& c : hosts) EXPECT_EQ(CCommStatusDlg::HostOfServer(c.server), c.host) << c.server;
}

// A status window over the sources a test sets, created and shown.
class CommStatusWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadStatusStrings();
    CommStatusSources sources;
    sources.systemStatus = [this] { return status_; };
    sources.loginServer = [](std::string& server, std::string& path) {
      server = "127.0.0.1:8085";
      path = "kvs";
      return TRUE;
    };
    dlg_ = std::make_unique<CCommStatusDlg>(std::move(sources), nullptr);
    ASSERT_TRUE(dlg_->Create(IDD_COMM_STATUS, nullptr));
    dlg_->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    if (dlg_ != nullptr && dlg_->GetSafeHwnd() != nullptr) dlg_->DestroyWindow();
  }
  std::string Text(int id) const { return dlg_->GetDlgItemText(id); }
  void TypeHost(const std::string& host) { dlg_->GetDlgItemAs<CComboBox>(IDC_COMM_TEST_HOST)->TypeText(host); }
  void PressTest() { dlg_->GetDlgItemAs<CButton>(IDC_COMM_TEST)->Click(); }

  int status_ = 0;
  std::unique_ptr<CCommStatusDlg> dlg_;
};

TEST_F(CommStatusWindowTest, TheWindowShowsTheLoginServerAndTheRecordedStates) {
  EXPECT_EQ(Text(IDC_COMM_LOGIN_SERVER), "127.0.0.1:8085 - kvs");
  EXPECT_EQ(Text(IDC_COMM_SERVER_STATE), LoadString(IDS_COMM_AUTO));
  EXPECT_FALSE(Text(IDC_COMM_LOCAL_IP).empty());
  // The test-host box: four data servers and the current login server as entry 4.
  CComboBox* hosts = dlg_->GetDlgItemAs<CComboBox>(IDC_COMM_TEST_HOST);
  ASSERT_EQ(hosts->GetCount(), 5);
  EXPECT_EQ(hosts->GetLBText(kTestHostCurrentServer), LoadString(IDS_COMM_CURRENT_SERVER));

  // States other than the data service's are not recorded.
  dlg_->SetConnState(2, "logged in");
  EXPECT_EQ(Text(IDC_COMM_STATE_TEXT), "");
  dlg_->SetConnState(3, "connected");
  EXPECT_EQ(Text(IDC_COMM_STATE_TEXT), "connected") << "no HTTP pulling without a data connection";
  EXPECT_EQ(Text(IDC_COMM_STATE_TIME).size(), std::string("2027/01/01 00:00:00").size());
  // The system status the frame manager keeps: 103 shows its text, 150 leaves what was shown.
  status_ = 103;
  dlg_->SetConnState(5, "gone");
  EXPECT_EQ(Text(IDC_COMM_STATE_TEXT), "gone");
  EXPECT_EQ(Text(IDC_COMM_SERVER_STATE), LoadString(IDS_SYSSTATUS_103));
  status_ = 150;
  dlg_->SetConnState(4, "channel");
  EXPECT_EQ(Text(IDC_COMM_SERVER_STATE), LoadString(IDS_SYSSTATUS_103));
  status_ = 0;
  dlg_->SetConnState(4, "channel");
  EXPECT_EQ(Text(IDC_COMM_SERVER_STATE), "channel") << "code 0 shows the connection state";
}

TEST_F(CommStatusWindowTest, ATestRunsPingThenTheRouteTraceAndShowsBoth) {
  ToolsOnPath tools;
  const std::string args = tools / "args";
  tools.Add("ping", "printf '%s\\n' \"$5\" >> '" + args + "'\necho \"ping $5\"\n");
  tools.Add("traceroute", "printf '%s\\n' \"$3\" >> '" + args + "'\necho \"route $3\"\n");
  const std::string before = Text(IDC_COMM_TEST);
  TypeHost("  localhost ");
  PressTest();
  EXPECT_EQ(Text(IDC_COMM_TEST), LoadString(IDS_NETTEST_STOP));
  ASSERT_TRUE(SpinUntil([&] { return !dlg_->IsTestRunning(); }, 20000));
  EXPECT_EQ(Text(IDC_COMM_TEST), before);
  EXPECT_EQ(Text(IDC_COMM_RESULT),
            "  localhost \n" + LoadString(IDS_NETTEST_RUNNING) + "\nping localhostroute localhost\n");
  EXPECT_EQ(ReadWholeFile(args), "localhost\nlocalhost\n") << "the trimmed host, one argument each";

  // Entry 4 tests the server the program is logged in to.
  dlg_->GetDlgItemAs<CComboBox>(IDC_COMM_TEST_HOST)->SelectAsUser(kTestHostCurrentServer);
  PressTest();
  ASSERT_TRUE(SpinUntil([&] { return !dlg_->IsTestRunning(); }, 20000));
  EXPECT_NE(Text(IDC_COMM_RESULT).find("ping 127.0.0.1route 127.0.0.1"), std::string::npos) << Text(IDC_COMM_RESULT);
}

TEST_F(CommStatusWindowTest, AHostThatIsNeitherANameNorAnAddressIsRefusedBeforeAnyToolStarts) {
  ToolsOnPath tools;
  const std::string ran = tools / "ran";
  tools.Add("ping", "touch '" + ran + "'\n");
  tools.Add("traceroute", "touch '" + ran + "'\n");
  std::string told;
  ResponderScope answer([&](const ModalRequest& request) {
    told = request.text;
    return IDOK;
  });
  for (const char* host : {"a;b", "-x", "   ", "$(touch /tmp/x)", "a b"}) {
    told.clear();
    TypeHost(host);
    PressTest();
    EXPECT_EQ(told, LoadString(IDS_NETTEST_NO_HOST)) << host;
    EXPECT_FALSE(dlg_->IsTestRunning()) << host;
  }
  EXPECT_NE(::access(ran.c_str(), F_OK), 0) << "no tool ran";
  EXPECT_EQ(Text(IDC_COMM_RESULT), "");
}

TEST_F(CommStatusWindowTest, PressingTestAgainStopsTheRunningTestAtOnceAndItsResultsNeverShow) {
  ToolsOnPath tools;
  const std::string started = tools / "started";
  tools.Add("ping", "touch '" + started + "'\necho slow ping\nexec sleep 60\n");
  tools.Add("traceroute", "echo slow route\n");
  const std::string before = Text(IDC_COMM_TEST);
  TypeHost("localhost");
  PressTest();
  ASSERT_TRUE(SpinUntil([&] { return ::access(started.c_str(), F_OK) == 0; }, 20000));
  PressTest();
  EXPECT_FALSE(dlg_->IsTestRunning());
  EXPECT_EQ(Text(IDC_COMM_TEST), before);

  // The next test's results are the only ones shown.
  tools.Add("ping", "echo fast ping\n");
  PressTest();
  ASSERT_TRUE(SpinUntil([&] { return !dlg_->IsTestRunning(); }, 20000));
  const std::string result = Text(IDC_COMM_RESULT);
  EXPECT_NE(result.find("fast pingslow route"), std::string::npos) << result;
  EXPECT_EQ(result.find("slow ping"), std::string::npos) << result;
}

TEST(NetTestTest, AStoppedOrEarlierTestsResultIsDroppedAndOnlyTheRunningOnesIsTaken) {
  ToolsOnPath tools;
  tools.Add("ping", "exec sleep 60\n");
  CNetTest test;
  EXPECT_FALSE(test.Start("a;b", nullptr, WM_NETTEST_DONE));
  ASSERT_TRUE(test.Start("localhost", nullptr, WM_NETTEST_DONE));
  EXPECT_FALSE(test.Start("localhost", nullptr, WM_NETTEST_DONE)) << "one test at a time";
  test.Stop();
  EXPECT_FALSE(test.IsRunning());
  // What the first test would have posted, arriving late.
  auto late = std::make_unique<NetTestResult>();
  late->serial = 1;
  EXPECT_EQ(test.Take(reinterpret_cast<WPARAM>(late.release()), 1), nullptr);

  tools.Add("ping", "echo ok\n");
  ASSERT_TRUE(test.Start("localhost", nullptr, WM_NETTEST_DONE));
  auto stale = std::make_unique<NetTestResult>();
  stale->serial = 1;
  EXPECT_EQ(test.Take(reinterpret_cast<WPARAM>(stale.release()), 1), nullptr) << "an earlier test's";
  EXPECT_TRUE(test.IsRunning());
  auto own = std::make_unique<NetTestResult>();
  own->serial = 2;
  own->ping = "mine";
  std::unique_ptr<NetTestResult> taken = test.Take(reinterpret_cast<WPARAM>(own.release()), 2);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->ping, "mine");
  EXPECT_FALSE(test.IsRunning());
}

}  // namespace
