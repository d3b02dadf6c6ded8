// Logins against the account file: the right password logs in and fills the login information, every
// refusal leaves the service logged out with a reason, and the file never holds a password.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <regex>
#include <ostream>
#include <string>

#include "ext/login/KvsTrade.h"
#include "ext/login/tests/KvsTestFixture.h"

namespace {

const char* const kService = R"(<?xml version="1.0"?>
<KvsService>
  <DataServers Group="A" HTML="html.a:80" DB="db.a:81" RT="rt.a:82" RTPull="pull.a:83" RTPort="9100"/>
  <Account Name="alice" FullID="alice@VK">
    <Info Item="0">TW,HK</Info>
    <Info Item="1">NEWS1</Info>
    <Extra Key="RTVer">2</Extra>
  </Account>
  <Account Name="bob" Disabled="1"/>
  <Account Name="old" EndDate="20000101"/>
  <TradeIdentity TSID="SIMB" UID="T300400" FullID="T300400@VK">
    <Info Item="0">TW</Info>
    <Info Item="7">1,3</Info>
    <Extra Key="RTVer">3</Extra>
  </TradeIdentity>
</KvsService>
)";

class KvsLoginTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(kService);
    SetPassword("alice", "Right-Pass-1");
    SetPassword("bob", "Bob-Pass-1");
    SetPassword("old", "Old-Pass-1");
    Start();
  }

  bool Login(const char* user, const char* password, const char* server = "10.1.1.1:80",
             const char* path = "kvssvr") {
    if (!KVSLogin(nullptr, user, password, server, path, "", "00:11:22:33:44:55")) return false;
    return WaitLoginEnded();
  }

  static std::string Info(int item) {
    char buffer[2048] = {};
    return KVSGetLoginInfo(item, buffer, sizeof(buffer)) ? std::string(buffer) : std::string("<none>");
  }
};

TEST_F(KvsLoginTest, RightPasswordLogsInAndFillsTheLoginInformation) {
  std::time_t before = std::time(nullptr);
  ASSERT_TRUE(Login("alice", "Right-Pass-1"));
  std::time_t after = std::time(nullptr);
  EXPECT_TRUE(KVSIsLogin());
  EXPECT_EQ(KVSLastError(), "");
  EXPECT_EQ(Info(0), "TW,HK");
  EXPECT_EQ(Info(1), "NEWS1");
  EXPECT_EQ(Info(9), "alice@VK");
  EXPECT_TRUE(std::regex_match(Info(4), std::regex("[0-9a-f]{32}"))) << Info(4);
  // Item 13: the login time in UTC+8 as YYYYMMDD-hhmmss, between the moments before and after.
  std::string loginTime = Info(13);
  ASSERT_TRUE(std::regex_match(loginTime, std::regex("[0-9]{8}-[0-9]{6}"))) << loginTime;
  std::tm tm{};
  tm.tm_year = std::stoi(loginTime.substr(0, 4)) - 1900;
  tm.tm_mon = std::stoi(loginTime.substr(4, 2)) - 1;
  tm.tm_mday = std::stoi(loginTime.substr(6, 2));
  tm.tm_hour = std::stoi(loginTime.substr(9, 2));
  tm.tm_min = std::stoi(loginTime.substr(11, 2));
  tm.tm_sec = std::stoi(loginTime.substr(13, 2));
  std::time_t asUtc = timegm(&tm) - 8 * 3600;
  EXPECT_GE(asUtc, before);
  EXPECT_LE(asUtc, after);
  EXPECT_EQ(Info(3), loginTime) << "without a stored one, the last authorisation is this login";
  EXPECT_EQ(Info(27), "<none>");
  char small[3];
  EXPECT_FALSE(KVSGetLoginInfo(0, small, sizeof(small))) << "a value that does not fit is not cut";

  // The data-server group of the file becomes the login's block.
  KVS_HQSINFO block{};
  ASSERT_TRUE(KVSGetHQSInfo(&block));
  EXPECT_STREQ(block.dbServer, "db.a:81");
  EXPECT_EQ(block.rtPort, 9100);

  ASSERT_TRUE(KVSLogout(nullptr));
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_EQ(Info(0), "<none>");
  EXPECT_FALSE(KVSGetHQSInfo(&block));
}

struct RefusalRow {
  const char* name;
  const char* user;
  const char* password;
  const char* server;
  const char* path;
  const char* reason;  // part of KVSLastError
};

void PrintTo(const RefusalRow& row, std::ostream* os) { *os << row.name; }

class KvsRefusalTable : public KvsLoginTest, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(KvsRefusalTable, RefusedLoginLeavesTheServiceLoggedOut) {
  const RefusalRow& row = GetParam();
  ASSERT_TRUE(Login(row.user, row.password, row.server, row.path));
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_NE(KVSLastError().find(row.reason), std::string::npos) << KVSLastError();
  EXPECT_EQ(Info(0), "<none>");
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, KvsRefusalTable,
    ::testing::Values(
        RefusalRow{"WrongPassword", "alice", "Right-Pass-2", "10.1.1.1:80", "kvssvr", "wrong user name or password"},
        RefusalRow{"PasswordCase", "alice", "right-pass-1", "10.1.1.1:80", "kvssvr", "wrong user name or password"},
        RefusalRow{"EmptyPassword", "alice", "", "10.1.1.1:80", "kvssvr", "wrong user name or password"},
        RefusalRow{"UnknownUser", "mallory", "Right-Pass-1", "10.1.1.1:80", "kvssvr", "wrong user name or password"},
        RefusalRow{"Disabled", "bob", "Bob-Pass-1", "10.1.1.1:80", "kvssvr", "disabled"},
        RefusalRow{"Expired", "old", "Old-Pass-1", "10.1.1.1:80", "kvssvr", "expired"},
        RefusalRow{"UnknownServer", "alice", "Right-Pass-1", "10.9.9.9:80", "other", "unknown login server"}),
    [](const ::testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

// A server the user typed (the manual server) is reached with the service path "kvssvr".
TEST_F(KvsLoginTest, ManualServerWithTheDefaultPathIsAccepted) {
  ASSERT_TRUE(Login("alice", "Right-Pass-1", "typed.example:8080", "kvssvr"));
  EXPECT_TRUE(KVSIsLogin());
}

TEST_F(KvsLoginTest, LoginThatCannotStartReturnsFalse) {
  EXPECT_FALSE(KVSLogin(nullptr, "", "Right-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
  EXPECT_FALSE(KVSLogin(nullptr, "alice", "Right-Pass-1", "", "kvssvr", "", ""));
  KVSTestSetFail(KvsOp::Login, true);
  EXPECT_FALSE(KVSLogin(nullptr, "alice", "Right-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
  EXPECT_FALSE(KVSLastError().empty());
  KVSTestSetFail(KvsOp::Login, false);
  KVSPFini();
  EXPECT_FALSE(KVSLogin(nullptr, "alice", "Right-Pass-1", "10.1.1.1:80", "kvssvr", "", ""))
      << "the service is no longer started";
}

TEST_F(KvsLoginTest, ForcedRefusalCodeRefusesTheRightPasswordButNeverLetsALoginIn) {
  KVSTestSetLoginCode(3);
  ASSERT_TRUE(Login("alice", "Right-Pass-1"));
  EXPECT_FALSE(KVSIsLogin());
  KVSTestSetLoginCode(0);  // a switch cannot force a success
  ASSERT_TRUE(Login("alice", "Wrong"));
  EXPECT_FALSE(KVSIsLogin());
  ASSERT_TRUE(Login("alice", "Right-Pass-1"));
  EXPECT_TRUE(KVSIsLogin());
}

TEST_F(KvsLoginTest, AbortedLoginLeavesTheServiceLoggedOut) {
  // The service's full round count makes the check last long enough to be aborted while it runs.
  std::string error;
  ASSERT_TRUE(CKvsServiceFile::SetPassword(ServiceFile(), "alice", "Right-Pass-1", &error));
  ASSERT_TRUE(KVSLogin(nullptr, "alice", "Right-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
  KVSAbort();
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_EQ(KVSLastError(), "");
  // The service is free for the next login at once.
  ASSERT_TRUE(Login("alice", "Right-Pass-1"));
  EXPECT_TRUE(KVSIsLogin());
}

TEST_F(KvsLoginTest, ChangedPasswordIsStoredRehashedAndOnlyItLogsIn) {
  EXPECT_EQ(KVSChangePwd("New-Pass-2", 1), 0) << "nobody is logged in";
  ASSERT_TRUE(Login("alice", "Right-Pass-1"));
  CKvsServiceFile before;
  ASSERT_TRUE(before.Load(ServiceFile(), nullptr));
  std::string oldSalt = before.FindAccount("alice")->salt;

  KVSTestSetFail(KvsOp::ChangePwd, true);
  EXPECT_EQ(KVSChangePwd("New-Pass-2", 1), 0);
  KVSTestSetFail(KvsOp::ChangePwd, false);
  ASSERT_EQ(KVSChangePwd("New-Pass-2", 1), 1);

  CKvsServiceFile after;
  ASSERT_TRUE(after.Load(ServiceFile(), nullptr));
  const KvsAccount* alice = after.FindAccount("alice");
  ASSERT_NE(alice, nullptr);
  EXPECT_NE(alice->salt, oldSalt) << "a new password gets a new salt";
  EXPECT_EQ(alice->fullId, "alice@VK") << "the rest of the account stays";
  EXPECT_EQ(alice->extra.at("RTVer"), "2");
  ASSERT_NE(after.FindAccount("bob"), nullptr) << "other accounts stay";

  std::string content = ReadWholeFile(ServiceFile());
  for (const char* password : {"Right-Pass-1", "New-Pass-2", "Bob-Pass-1", "Old-Pass-1"}) {
    EXPECT_EQ(content.find(password), std::string::npos) << password << " is in the file";
  }

  KVSLogout(nullptr);
  ASSERT_TRUE(Login("alice", "Right-Pass-1"));
  EXPECT_FALSE(KVSIsLogin());
  ASSERT_TRUE(Login("alice", "New-Pass-2"));
  EXPECT_TRUE(KVSIsLogin());
}

TEST_F(KvsLoginTest, UnreadableAccountFileRefusesWithTheServiceText) {
  WriteService("<KvsService><Account Name=");
  ASSERT_TRUE(Login("alice", "Right-Pass-1"));
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_NE(KVSLastError().find(CKvsServiceFile::kFileName), std::string::npos) << KVSLastError();
  // A damaged file is never replaced by a password change, which would lose its other accounts.
  std::string error;
  EXPECT_FALSE(CKvsServiceFile::SetPassword(ServiceFile(), "alice", "x", &error, kTestIterations));
  EXPECT_EQ(ReadWholeFile(ServiceFile()), "<KvsService><Account Name=");
}

// A trade identity is not in the account file: only the trade login of that identity at the named trade service
// lets it in, and its password is not what decides.
TEST_F(KvsLoginTest, ATradeIdentityIsAcceptedOnlyAfterItsTradeLoginSucceeded) {
  struct Case {
    const char* name;
    int status;         // the trade service's status as the program reported it
    const char* uid;    // the UID of the one account reported; null: none
    const char* user;   // the identity asking
    const char* tsid;
    bool accepted;
  };
  const Case cases[] = {
      {"trade login done", KVS_TS_STATUS_LOGGED_IN, "T100200", "T100200", "SIMB", true},
      {"no trade login yet", 0, "T100200", "T100200", "SIMB", false},
      {"logged in but no accounts", KVS_TS_STATUS_LOGGED_IN, nullptr, "T100200", "SIMB", false},
      {"another identity's trade login", KVS_TS_STATUS_LOGGED_IN, "T999999", "T100200", "SIMB", false},
      {"another trade service", KVS_TS_STATUS_LOGGED_IN, "T100200", "T100200", "OTHER", false},
  };
  for (const Case& c : cases) {
    KVSTradeReset();
    KVSLogout(nullptr);
    ASSERT_TRUE(KVSSetTSStatus("SIMB", c.status));
    if (c.uid != nullptr) {
      KVS_ACCOUNTINFO info{};
      info.kind = 1;
      std::snprintf(info.tradeId, sizeof info.tradeId, "%s", "98001");
      std::snprintf(info.uid, sizeof info.uid, "%s", c.uid);
      ASSERT_TRUE(KVSAddTSAccount("SIMB", &info));
    }
    ASSERT_TRUE(KVSLogin(nullptr, c.user, "any", "10.1.1.1:80", "kvssvr", c.tsid, "")) << c.name;
    ASSERT_TRUE(WaitLoginEnded()) << c.name;
    EXPECT_EQ(KVSIsLogin() != FALSE, c.accepted) << c.name;
    if (c.accepted) {
      EXPECT_EQ(Info(9), c.user) << c.name;
      EXPECT_EQ(KVSLastError(), "") << c.name;
    } else {
      EXPECT_NE(KVSLastError(), "") << c.name;
    }
  }
  // Without a trade service named, the same identity is checked against the account file, which lacks it.
  KVSLogout(nullptr);
  ASSERT_TRUE(Login("T100200", "any"));
  EXPECT_FALSE(KVSIsLogin());
  KVSTradeReset();
}

// A trade identity let in on its trade login takes the entitlements the file gives it at that trade service, and
// only there; one the file does not name is let in entitled to nothing. Its record is no account to log in to.
TEST_F(KvsLoginTest, ATradeIdentityTakesTheEntitlementsOfItsRecordAtItsTradeService) {
  struct Case {
    const char* name;
    const char* uid;
    const char* tsid;
    const char* exchanges;  // login item 0
    const char* push;       // login item 7
    const char* fullId;     // login item 9
  };
  const Case cases[] = {
      {"its record", "T300400", "SIMB", "TW", "1,3", "T300400@VK"},
      {"the same identity at another trade service", "T300400", "OTHER", "<none>", "<none>", "T300400"},
      {"an identity without a record", "T100200", "SIMB", "<none>", "<none>", "T100200"},
  };
  for (const Case& c : cases) {
    KVSTradeReset();
    KVSLogout(nullptr);
    ASSERT_TRUE(KVSSetTSStatus(c.tsid, KVS_TS_STATUS_LOGGED_IN));
    KVS_ACCOUNTINFO info{};
    info.kind = 1;
    std::snprintf(info.tradeId, sizeof info.tradeId, "%s", "98001");
    std::snprintf(info.uid, sizeof info.uid, "%s", c.uid);
    ASSERT_TRUE(KVSAddTSAccount(c.tsid, &info));
    ASSERT_TRUE(KVSLogin(nullptr, c.uid, "any", "10.1.1.1:80", "kvssvr", c.tsid, "")) << c.name;
    ASSERT_TRUE(WaitLoginEnded()) << c.name;
    ASSERT_TRUE(KVSIsLogin()) << c.name;
    EXPECT_EQ(Info(0), c.exchanges) << c.name;
    EXPECT_EQ(Info(7), c.push) << c.name;
    EXPECT_EQ(Info(9), c.fullId) << c.name;
  }
  KVSLogout(nullptr);
  KVSTradeReset();
  ASSERT_TRUE(Login("T300400", "any"));
  EXPECT_FALSE(KVSIsLogin());
}

}  // namespace
