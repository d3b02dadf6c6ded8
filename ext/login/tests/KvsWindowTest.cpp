// Notifications of the login service reaching a real hidden window: login results, the command that starts
// the login flow, the answers to message and version checks, and the one-time pull of a payload.

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "ext/login/KvsRecords.h"
#include "ext/login/KvsTrade.h"
#include "ext/login/tests/KvsTestFixture.h"
#include "ext/login/tests/WindowRun.h"

namespace {

const char* const kWindowService = R"(<?xml version="1.0"?>
<KvsService>
  <Account Name="alice"><Info Item="0">TW</Info></Account>
  <Account Name="bob" Disabled="1"/>
</KvsService>
)";

class KvsWindowTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(kWindowService);
    SetPassword("alice", "Right-Pass-1");
    SetPassword("bob", "Bob-Pass-1");
  }
};

struct LoginRow {
  const char* name;
  const char* user;
  const char* password;
  bool aliceFirst;  // alice logs in before the row's login
  int code;
  bool loggedIn;
};

void PrintTo(const LoginRow& row, std::ostream* os) { *os << row.name; }

class KvsLoginNotifyTable : public KvsWindowTest, public ::testing::WithParamInterface<LoginRow> {};

TEST_P(KvsLoginNotifyTable, LoginResultArrivesAsTypeZeroWithItsStateCode) {
  const LoginRow& row = GetParam();
  std::vector<LPARAM> codes;
  std::vector<WPARAM> otherTypes;
  const size_t expected = row.aliceFirst ? 2 : 1;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        wnd.onMessage = [&](UINT message, WPARAM type, LPARAM value) {
          if (message != WM_KVS_NOTIFY) return;
          if (type != KVS_NOTIFY_LOGIN) {
            otherTypes.push_back(type);
            return;
          }
          codes.push_back(value);
          if (codes.size() == 1 && row.aliceFirst) {
            EXPECT_TRUE(KVSLogin(nullptr, row.user, row.password, "10.1.1.1:80", "kvssvr", "", ""));
          }
        };
        Start(wnd.GetSafeHwnd());
        const char* user = row.aliceFirst ? "alice" : row.user;
        const char* password = row.aliceFirst ? "Right-Pass-1" : row.password;
        ASSERT_TRUE(KVSLogin(nullptr, user, password, "10.1.1.1:80", "kvssvr", "", ""));
      },
      [&](CUserMessageWnd&) { return codes.size() == expected; });
  ASSERT_TRUE(ran) << "no login result within the time-out";
  if (row.aliceFirst) {
    EXPECT_EQ(codes.front(), KVS_STATE_LOGGED_IN);
  }
  EXPECT_EQ(codes.back(), row.code);
  EXPECT_TRUE(otherTypes.empty());
  EXPECT_EQ(KVSIsLogin() != FALSE, row.loggedIn);
  EXPECT_TRUE(KVSTestPendingNotifies().empty()) << "a login result carries no handle";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, KvsLoginNotifyTable,
    ::testing::Values(LoginRow{"Right", "alice", "Right-Pass-1", false, KVS_STATE_LOGGED_IN, true},
                      LoginRow{"Wrong", "alice", "Wrong-Pass", false, KVS_STATE_BAD_PASSWORD, false},
                      LoginRow{"Unknown", "nobody", "Right-Pass-1", false, KVS_STATE_BAD_PASSWORD, false},
                      LoginRow{"Disabled", "bob", "Bob-Pass-1", false, KVS_STATE_DISABLED, false},
                      LoginRow{"SameUserAgain", "alice", "Right-Pass-1", true, KVS_STATE_NO_CHANGE, true},
                      LoginRow{"SameUserWrongPassword", "alice", "Wrong", true, KVS_STATE_BAD_PASSWORD, true}),
    [](const ::testing::TestParamInfo<LoginRow>& info) { return std::string(info.param.name); });

// What the program says it has installed decides its login: below a required version the login is refused with
// state 17 and that version's text; below an offered one it is let in and told of the version (type 5) first; a
// program that reports nothing is neither refused nor told.
struct VersionRow {
  const char* name;
  const char* installed;  // null: the program gives no version callback
  int code;
  bool told;
};

void PrintTo(const VersionRow& row, std::ostream* os) { *os << row.name; }

BOOL InstalledVersion(const char* key, std::string* out, void* context) {
  if (std::string(key) != "VK") return FALSE;
  *out = std::string(static_cast<const char*>(context)) + ",TW,VK";
  return TRUE;
}

class KvsVersionLoginTable : public KvsWindowTest, public ::testing::WithParamInterface<VersionRow> {};

TEST_P(KvsVersionLoginTable, ARequiredVersionRefusesAndAnOfferedOneIsTold) {
  const VersionRow& row = GetParam();
  WriteService(R"(<KvsService><Account Name="alice"><Info Item="0">TW</Info></Account>
    <Update Name="VK" Required="1"><Entry Path="setup" Version="2.0" Url="u/2.0" Extra="請更新到 2.0 版"/></Update>
    <Update Name="VK"><Entry Path="setup" Version="3.0" Url="u/3.0" Extra="3.0 版"/></Update>
    <Update Name="OTHER" Required="1"><Entry Path="setup" Version="9.0" Url="u/9.0" Extra="other"/></Update>
  </KvsService>)");
  SetPassword("alice", "Right-Pass-1");
  std::vector<WPARAM> types;
  std::vector<LPARAM> codes;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        wnd.onMessage = [&](UINT message, WPARAM type, LPARAM value) {
          if (message != WM_KVS_NOTIFY) return;
          types.push_back(type);
          if (type == KVS_NOTIFY_LOGIN) codes.push_back(value);
        };
        Start(wnd.GetSafeHwnd());
        if (row.installed != nullptr) {
          ASSERT_TRUE(KVSSetVersionInfoCallback(InstalledVersion, const_cast<char*>(row.installed)));
        }
        ASSERT_TRUE(KVSLogin(nullptr, "alice", "Right-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
      },
      [&](CUserMessageWnd&) { return !codes.empty(); });
  ASSERT_TRUE(ran) << "no login result within the time-out";
  EXPECT_EQ(codes, std::vector<LPARAM>{row.code});
  const std::vector<WPARAM> expected =
      row.told ? std::vector<WPARAM>{KVS_NOTIFY_VERSION, KVS_NOTIFY_LOGIN} : std::vector<WPARAM>{KVS_NOTIFY_LOGIN};
  EXPECT_EQ(types, expected);
  if (row.code == KVS_STATE_NEEDS_VERSION) {
    EXPECT_EQ(KVSLastError(), "請更新到 2.0 版");
    EXPECT_FALSE(KVSIsLogin());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, KvsVersionLoginTable,
    ::testing::Values(VersionRow{"NoAnswer", nullptr, KVS_STATE_LOGGED_IN, false},
                      VersionRow{"BelowRequired", "1.9.9", KVS_STATE_NEEDS_VERSION, false},
                      VersionRow{"AtRequired", "2.0", KVS_STATE_LOGGED_IN, true},
                      VersionRow{"BelowOffered", "2.10", KVS_STATE_LOGGED_IN, true},
                      VersionRow{"Newest", "3.0", KVS_STATE_LOGGED_IN, false}),
    [](const ::testing::TestParamInfo<VersionRow>& info) { return std::string(info.param.name); });

// A login given its own window answers there, not at the notification window.
TEST_F(KvsWindowTest, LoginAnswersTheWindowItWasGiven) {
  std::vector<LPARAM> atNotifyWindow;
  std::vector<LPARAM> atDialog;
  CUserMessageWnd dialog;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        wnd.onMessage = [&](UINT message, WPARAM, LPARAM value) {
          if (message == WM_KVS_NOTIFY) atNotifyWindow.push_back(value);
        };
        ASSERT_TRUE(dialog.CreateHidden("Dialog"));
        dialog.onMessage = [&](UINT message, WPARAM, LPARAM value) {
          if (message == WM_KVS_NOTIFY) atDialog.push_back(value);
          // The quit check runs on the notification window: wake it.
          wnd.PostMessage(WM_USER + 1);
        };
        Start(wnd.GetSafeHwnd());
        ASSERT_TRUE(KVSLogin(dialog.GetSafeHwnd(), "alice", "Wrong", "10.1.1.1:80", "kvssvr", "", ""));
      },
      [&](CUserMessageWnd&) { return !atDialog.empty(); });
  dialog.DestroyWindow();
  ASSERT_TRUE(ran);
  EXPECT_EQ(atDialog, std::vector<LPARAM>{KVS_STATE_BAD_PASSWORD});
  EXPECT_TRUE(atNotifyWindow.empty());
}

// KVSCall code 3 posts a command notification whose payload holds command 3 at offset 72; the payload is
// pulled once and the handle is gone after that.
TEST_F(KvsWindowTest, LoginFlowCommandIsPulledOnce) {
  int pulledType = -1;
  int command = -1;
  BOOL secondPull = TRUE;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        wnd.onMessage = [&](UINT message, WPARAM type, LPARAM handle) {
          if (message != WM_KVS_NOTIFY || type != KVS_NOTIFY_COMMAND) return;
          EXPECT_EQ(KVSTestPendingNotifies().size(), 1u);
          BYTE payload[KVS_NOTIFY_SIZE];
          ASSERT_TRUE(KVSGetNotify(handle, payload, &pulledType));
          std::memcpy(&command, payload + KVS_NOTIFY_COMMAND_OFFSET, sizeof(command));
          secondPull = KVSGetNotify(handle, payload, &pulledType);
        };
        Start(wnd.GetSafeHwnd());
        ASSERT_TRUE(KVSCall("", -1, KVS_CALL_LOGIN_FLOW, ""));
      },
      [&](CUserMessageWnd&) { return command != -1; });
  ASSERT_TRUE(ran);
  EXPECT_EQ(pulledType, KVS_NOTIFY_COMMAND);
  EXPECT_EQ(command, KVS_COMMAND_CONNECT);
  EXPECT_FALSE(secondPull);
  EXPECT_TRUE(KVSTestPendingNotifies().empty());
  ASSERT_EQ(KVSTestGetCalls().size(), 1u);
}

// Every other call is handed back to the registered program as a command notification with its code and text;
// the exit request is not.
TEST_F(KvsWindowTest, CallsComeBackAsCommandNotificationsWithTheirText) {
  std::vector<std::pair<int, std::string>> got;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        wnd.onMessage = [&](UINT message, WPARAM type, LPARAM handle) {
          if (message != WM_KVS_NOTIFY || type != KVS_NOTIFY_COMMAND) return;
          BYTE payload[KVS_NOTIFY_SIZE];
          int pulled = -1;
          ASSERT_TRUE(KVSGetNotify(handle, payload, &pulled));
          int code = 0;
          std::memcpy(&code, payload + KVS_NOTIFY_COMMAND_OFFSET, sizeof(code));
          got.emplace_back(code, reinterpret_cast<const char*>(payload + KVS_NOTIFY_TEXT_OFFSET));
        };
        Start(wnd.GetSafeHwnd());
        ASSERT_TRUE(KVSCall("VK", 1, KVS_CALL_EXIT_FOR_UPDATE, "VK 1"));
        ASSERT_TRUE(KVSCall("", -1, KVS_CALL_CONN_STATE, "2 srv"));
        ASSERT_TRUE(KVSCall("", -1, KVS_CALL_SYMBOL_LISTS, ""));
        ASSERT_TRUE(KVSCall("", -1, 24, "colours"));
        ASSERT_TRUE(KVSCall("", -1, KVS_CALL_FILE_UPDATED, std::string(600, 'x').c_str()));
      },
      [&](CUserMessageWnd&) { return got.size() >= 4; });
  ASSERT_TRUE(ran);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0], std::make_pair(KVS_CALL_CONN_STATE, std::string("2 srv")));
  EXPECT_EQ(got[1], std::make_pair(KVS_CALL_SYMBOL_LISTS, std::string()));
  EXPECT_EQ(got[2], std::make_pair(24, std::string("colours")));
  // A text longer than the record is cut inside it, still ended.
  EXPECT_EQ(got[3].first, KVS_CALL_FILE_UPDATED);
  EXPECT_EQ(got[3].second, std::string(KVS_NOTIFY_SIZE - KVS_NOTIFY_TEXT_OFFSET - 1, 'x'));
}

// The checks answer with their types; raised notifications of the other types carry a handle with the payload.
TEST_F(KvsWindowTest, ChecksAndRaisedNotificationsArriveInOrder) {
  std::vector<std::pair<WPARAM, std::string>> got;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        wnd.onMessage = [&](UINT message, WPARAM type, LPARAM value) {
          if (message != WM_KVS_NOTIFY) return;
          std::string text;
          if (type == 9) {
            BYTE payload[KVS_NOTIFY_SIZE];
            int pulled = -1;
            EXPECT_TRUE(KVSGetNotify(value, payload, &pulled));
            EXPECT_EQ(pulled, 9);
            text = reinterpret_cast<const char*>(payload);
          } else {
            text = std::to_string(value);
          }
          got.emplace_back(type, text);
        };
        Start(wnd.GetSafeHwnd());
        EXPECT_EQ(KVSMessageCheck(), 1);
        EXPECT_EQ(KVSVersionCheck(), 1);
        EXPECT_TRUE(KVSTestRaiseNotify(KVS_NOTIFY_OFFLINE, 0));
        std::string text = "pushed text";
        EXPECT_TRUE(KVSTestRaiseNotify(9, 0, std::vector<BYTE>(text.begin(), text.end() + 1)));
      },
      [&](CUserMessageWnd&) { return got.size() == 4; });
  ASSERT_TRUE(ran);
  std::vector<std::pair<WPARAM, std::string>> expected = {
      {KVS_NOTIFY_MESSAGE, "0"}, {KVS_NOTIFY_VERSION, "0"}, {KVS_NOTIFY_OFFLINE, "0"}, {9, "pushed text"}};
  EXPECT_EQ(got, expected);
  EXPECT_TRUE(KVSTestPendingNotifies().empty());
}

// A payload never pulled is freed when its window goes with the message still queued, or when the service
// finishes; a post to a gone window keeps nothing.
TEST_F(KvsWindowTest, PayloadsNotPulledAreFreed) {
  size_t pendingAfterPost = 0;
  size_t pendingAfterDestroy = 99;
  size_t pendingAfterFini = 99;
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        CUserMessageWnd other;
        ASSERT_TRUE(other.CreateHidden("Other"));
        HWND gone = other.GetSafeHwnd();
        Start(gone);
        ASSERT_TRUE(KVSTestRaiseNotify(9, 0, {1, 2, 3}));
        pendingAfterPost = KVSTestPendingNotifies().size();
        other.DestroyWindow();
        pendingAfterDestroy = KVSTestPendingNotifies().size();
        EXPECT_FALSE(KVSTestRaiseNotify(9, 0, {1})) << "the window is gone";
        EXPECT_TRUE(KVSTestPendingNotifies().empty());

        KVSSetNotify(wnd.GetSafeHwnd());
        ASSERT_TRUE(KVSTestRaiseNotify(9, 0, {4}));
        KVSFini();
        pendingAfterFini = KVSTestPendingNotifies().size();
      },
      [&](CUserMessageWnd&) { return true; });
  ASSERT_TRUE(ran);
  EXPECT_EQ(pendingAfterPost, 1u);
  EXPECT_EQ(pendingAfterDestroy, 0u);
  EXPECT_EQ(pendingAfterFini, 0u);
}

// A trade service's login and logout reach the window as trade-login notices that name the service, in the
// order they were set.
TEST_F(KvsWindowTest, TradeLoginsAndLogoutsArriveAsTradeNoticesNamingTheService) {
  struct Notice {
    std::string tsid;
    int loggedIn;
  };
  std::vector<Notice> got;
  KVSTradeReset();
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        wnd.onMessage = [&](UINT message, WPARAM type, LPARAM handle) {
          if (message != WM_KVS_NOTIFY || type != KVS_NOTIFY_TRADE_LOGIN) return;
          BYTE payload[KVS_NOTIFY_SIZE];
          int pulled = -1;
          ASSERT_TRUE(KVSGetNotify(handle, payload, &pulled));
          EXPECT_EQ(pulled, KVS_NOTIFY_TRADE_LOGIN);
          KVS_TSLOGIN_NOTIFY notice{};
          std::memcpy(&notice, payload, sizeof notice);
          const std::string tsid(notice.tsid, strnlen(notice.tsid, sizeof notice.tsid));
          got.push_back({tsid, notice.loggedIn});
        };
        Start(wnd.GetSafeHwnd());
        ASSERT_TRUE(KVSSetTSStatus("VELT", KVS_TS_STATUS_LOGGED_IN));
        ASSERT_TRUE(KVSSetTSStatus(std::string(40, 'T').c_str(), KVS_TS_STATUS_LOGGED_IN));
        ASSERT_TRUE(KVSSetTSStatus("VELT", 0));
        EXPECT_FALSE(KVSSetTSStatus("", KVS_TS_STATUS_LOGGED_IN)) << "no service, no notice";
      },
      [&](CUserMessageWnd&) { return got.size() >= 3; });
  ASSERT_TRUE(ran);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].tsid, "VELT");
  EXPECT_EQ(got[0].loggedIn, 1);
  EXPECT_EQ(got[1].tsid, std::string(31, 'T')) << "a long id is cut inside the record, still ended";
  EXPECT_EQ(got[2].tsid, "VELT");
  EXPECT_EQ(got[2].loggedIn, 0);
  KVSTradeReset();
}

}  // namespace
