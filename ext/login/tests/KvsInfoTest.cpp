// What the service answers besides the login: stored login data, entitlements, user information, data-server
// groups, updates and messages, and the events it was told of.

#include <cstring>
#include <string>
#include <vector>

#include "ext/login/tests/KvsTestFixture.h"

namespace {

const char* const kInfoService = R"(<?xml version="1.0"?>
<KvsService>
  <DataServers Group="A" HTML="html.a:80" DB="db.a:81" RT="rt.a:82" RTPull="pull.a:83" RTPort="9100"/>
  <DataServers Group="B" HTML="html.b:80" DB="db.b:81" RT="rt.b:82" RTPull="pull.b:83" RTPort="9200"/>
  <Account Name="alice">
    <Info Item="0">TW</Info>
    <UserInfo Item="24" Key="FeeRate">0.001425</UserInfo>
    <UserInfo Item="23">help=1</UserInfo>
    <Extra Key="RTVer">2</Extra>
    <Extra Key="MsgWebUrl">http://msg.example/board</Extra>
    <Auth Kind="0" ID="TW" StartDate="20200101" EndDate="20991231" Valid="1" Substitute="" ExchTitle="Taiwan"/>
    <Auth Kind="0" ID="HK" StartDate="20200101" EndDate="20991231" Valid="0" Substitute="TW" ExchTitle="Hong Kong"/>
    <Auth Kind="2" ID="APP1" StartDate="20200101" EndDate="20991231" Valid="1"/>
  </Account>
  <Update Name="VK">
    <Entry Path="veskavelt.exe" Version="1.2.0" Url="http://u.example/1.2.0" Extra=""/>
    <Entry Path="veskavelt.exe" Version="1.10.0" Url="http://u.example/1.10.0" Extra=""/>
    <Entry Path="veskavelt.exe" Version="1.0.9" Url="http://u.example/1.0.9" Extra=""/>
  </Update>
  <Message Seq="4" Time="20260102090000" Title="Maintenance" Detail="Saturday"/>
  <Message Seq="7" Time="20260105090000" Title="New market" Detail="HK opens"/>
  <NoMessage Detail="No news"/>
</KvsService>
)";

class KvsInfoTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(kInfoService);
    SetPassword("alice", "Right-Pass-1");
    Start();
  }
  void LoginAlice() {
    ASSERT_TRUE(KVSLogin(nullptr, "alice", "Right-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(KVSIsLogin());
  }
  static std::string UserInfo(int number, const char* key = "") {
    char buffer[1024] = {};
    return KVSGetUserInfo(number, buffer, sizeof(buffer), key) ? std::string(buffer) : std::string("<none>");
  }
  static std::string Extra(const char* key) {
    char buffer[1024] = {};
    return KVSGetUserExtraValue("", key, buffer, sizeof(buffer)) ? std::string(buffer) : std::string("<none>");
  }
  static std::vector<KVS_AUTHINFO> Auth(int kind) {
    BYTE* records = nullptr;
    int count = 0;
    std::vector<KVS_AUTHINFO> out;
    if (!KVSGetLoginInfoAuth(kind, &records, &count)) return out;
    out.resize(static_cast<std::size_t>(count));
    std::memcpy(out.data(), records, static_cast<std::size_t>(count) * KVS_AUTH_RECORD_SIZE);
    delete[] records;
    return out;
  }
};

TEST_F(KvsInfoTest, StoredLoginDataSeedsTheGettersUntilLogout) {
  const char* stored = R"(<Result><Data Code="0"><HQKey>K123</HQKey><App>APP1</App><Exch>TW,HK</Exch>
    <News>N</News><LastAuthTime>20260101-080000</LastAuthTime><DefExch>TW</DefExch><DefExchPush/>
    <UserIDFull>alice@VK</UserIDFull><ServerTime>20260101-080500</ServerTime><AutoLogoutTime/>
    <RTVer>3</RTVer><DBServer>db.s:81</DBServer><RTPort>9300</RTPort><SysMsgSeq>4</SysMsgSeq>
    <ExchAuth><Exch ID="TW" StartDate="20200101" EndDate="20991231" Valid="Y" Substitute="" ExchTitle="T"/>
      <Exch ID="HK" StartDate="20200101" EndDate="20991231" Valid="N" Substitute="" ExchTitle="H"/></ExchAuth>
  </Data></Result>)";
  EXPECT_FALSE(KVSDefaultLogin("<Result><Data Code=\"5\"/></Result>"));
  EXPECT_FALSE(KVSDefaultLogin("<Result><Data"));
  ASSERT_TRUE(KVSDefaultLogin(stored));
  EXPECT_FALSE(KVSIsLogin()) << "a seed is not a login";
  char buffer[256] = {};
  ASSERT_TRUE(KVSGetLoginInfo(KVS_INFO_KEY, buffer, sizeof(buffer)));
  EXPECT_STREQ(buffer, "K123");
  ASSERT_TRUE(KVSGetLoginInfo(KVS_INFO_LOGIN_TIME, buffer, sizeof(buffer)));
  EXPECT_STREQ(buffer, "20260101-080500");
  ASSERT_TRUE(KVSGetLoginInfo(KVS_INFO_SYSMSG_SEQ, buffer, sizeof(buffer)));
  EXPECT_STREQ(buffer, "4");
  EXPECT_EQ(Extra("RTVer"), "3");
  KVS_HQSINFO block{};
  ASSERT_TRUE(KVSGetHQSInfo(&block));
  EXPECT_STREQ(block.dbServer, "db.s:81");
  EXPECT_EQ(block.rtPort, 9300);
  std::vector<KVS_AUTHINFO> exch = Auth(KVS_AUTH_EXCH);
  ASSERT_EQ(exch.size(), 2u);
  EXPECT_STREQ(exch[0].id, "TW");
  EXPECT_EQ(exch[0].valid, 1);
  EXPECT_EQ(exch[1].valid, 0);
  EXPECT_TRUE(Auth(KVS_AUTH_NEWS).empty());
  // A real login replaces the seed; a logout forgets both.
  LoginAlice();
  EXPECT_EQ(Extra("RTVer"), "2");
  ASSERT_TRUE(KVSGetLoginInfo(KVS_INFO_EXCH, buffer, sizeof(buffer)));
  EXPECT_STREQ(buffer, "TW");
  KVSLogout(nullptr);
  EXPECT_FALSE(KVSGetLoginInfo(KVS_INFO_KEY, buffer, sizeof(buffer)));
  KVSTestSetFail(KvsOp::DefaultLogin, true);
  EXPECT_FALSE(KVSDefaultLogin(stored));
}

TEST_F(KvsInfoTest, EntitlementsComeAs292ByteRecordsByKind) {
  EXPECT_TRUE(Auth(KVS_AUTH_EXCH).empty()) << "nothing before a login";
  LoginAlice();
  BYTE* records = nullptr;
  int count = 0;
  ASSERT_TRUE(KVSGetLoginInfoAuth(KVS_AUTH_EXCH, &records, &count));
  ASSERT_EQ(count, 2);
  const BYTE* second = records + KVS_AUTH_RECORD_SIZE;
  EXPECT_STREQ(reinterpret_cast<const char*>(second), "HK");
  EXPECT_STREQ(reinterpret_cast<const char*>(second + 65), "20200101");
  EXPECT_STREQ(reinterpret_cast<const char*>(second + 78), "20991231");
  int valid = -1;
  std::memcpy(&valid, second + 92, sizeof(valid));
  EXPECT_EQ(valid, 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(second + 96), "TW");
  EXPECT_STREQ(reinterpret_cast<const char*>(second + 161), "Hong Kong");
  delete[] records;
  EXPECT_EQ(Auth(KVS_AUTH_APP).size(), 1u);
  EXPECT_TRUE(Auth(KVS_AUTH_NEWS).empty());
  EXPECT_FALSE(KVSGetLoginInfoAuth(3, &records, &count));
  KVSTestSetFail(KvsOp::GetLoginInfoAuth, true);
  EXPECT_TRUE(Auth(KVS_AUTH_EXCH).empty());
}

TEST_F(KvsInfoTest, UserInformationAndExtraValues) {
  EXPECT_EQ(UserInfo(KVS_USER_EXCH), "<none>");
  LoginAlice();
  struct Row {
    int number;
    const char* key;
    std::string expected;
  };
  char key[64] = {};
  ASSERT_TRUE(KVSGetLoginInfo(KVS_INFO_KEY, key, sizeof(key)));
  char time[64] = {};
  ASSERT_TRUE(KVSGetLoginInfo(KVS_INFO_LOGIN_TIME, time, sizeof(time)));
  const Row rows[] = {
      {KVS_USER_EXCH, "", "TW"},       {KVS_USER_KEY, "", key},
      {KVS_USER_ID_FULL, "", "alice"},  {KVS_USER_KEY_TIME, "", time},
      {KVS_USER_WEB_ID, "", "alice"},   {KVS_USER_HELP, "", "help=1"},
      {KVS_USER_BY_KEY, "FeeRate", "0.001425"}, {KVS_USER_BY_KEY, "TaxRate", "<none>"},
      {KVS_USER_AP_TYPE, "", "<none>"}, {KVS_USER_NEWS, "", "<none>"},
  };
  for (const Row& row : rows) EXPECT_EQ(UserInfo(row.number, row.key), row.expected) << row.number << row.key;
  // What the program reports with KVSSetUserInfo is answered back.
  ASSERT_TRUE(KVSSetUserInfo(18, "1", ""));
  EXPECT_EQ(UserInfo(18), "1");
  EXPECT_EQ(Extra("MsgWebUrl"), "http://msg.example/board");
  EXPECT_EQ(Extra("Missing"), "<none>");
  char tiny[4];
  EXPECT_FALSE(KVSGetUserExtraValue("", "MsgWebUrl", tiny, sizeof(tiny)));
  KVSTestSetFail(KvsOp::GetUserInfo, true);
  EXPECT_EQ(UserInfo(KVS_USER_EXCH), "<none>");
  KVSTestSetFail(KvsOp::GetUserExtraValue, true);
  EXPECT_EQ(Extra("RTVer"), "<none>");
}

TEST_F(KvsInfoTest, ServerGroupsSwitchTheDataServerBlock) {
  EXPECT_FALSE(KVSGetHtmlHost(nullptr, 0));
  LoginAlice();
  struct Step {
    const char* action;  // "default", "next" or a group name
    bool ok;
    const char* db;
  };
  const Step steps[] = {{"next", true, "db.b:81"}, {"next", true, "db.a:81"}, {"B", true, "db.b:81"},
                        {"Z", false, "db.b:81"},   {"default", true, "db.a:81"}};
  for (const Step& step : steps) {
    std::string action = step.action;
    BOOL ok = action == "default" ? KVSServerGroupDefault()
                                   : KVSServerGroupNext(action == "next" ? "" : step.action);
    EXPECT_EQ(ok != FALSE, step.ok) << action;
    KVS_HQSINFO block{};
    ASSERT_TRUE(KVSGetHQSInfo(&block));
    EXPECT_STREQ(block.dbServer, step.db) << action;
  }
  char host[260] = {};
  ASSERT_TRUE(KVSGetHtmlHost(host, sizeof(host)));
  EXPECT_STREQ(host, "html.a:80");
  KVSTestSetFail(KvsOp::ServerGroup, true);
  EXPECT_FALSE(KVSServerGroupNext("B"));
  KVSTestSetFail(KvsOp::GetHQSInfo, true);
  KVS_HQSINFO block{};
  EXPECT_FALSE(KVSGetHQSInfo(&block));
}

// An HTML server named by a marker is one the program runs: its resolver's address is answered, and a server
// that does not run gives no host.
TEST_F(KvsInfoTest, AMarkerHtmlServerIsAnsweredWithItsResolversAddress) {
  LoginAlice();
  struct Case {
    bool resolves;  // the resolver's answer
    bool ok;
    const char* host;
  } cases[] = {{true, true, "127.0.0.1:4242"}, {false, false, ""}};
  for (const Case& c : cases) {
    KVSSetAddressResolver("html.a:80", [&c](std::string* host, int* port) {
      *host = "127.0.0.1";
      *port = 4242;
      return c.resolves;
    });
    char host[260] = {};
    EXPECT_EQ(KVSGetHtmlHost(host, sizeof(host)) != FALSE, c.ok);
    EXPECT_STREQ(host, c.host);
  }
  KVSSetAddressResolver("html.a:80", nullptr);
  char host[260] = {};
  ASSERT_TRUE(KVSGetHtmlHost(host, sizeof(host)));
  EXPECT_STREQ(host, "html.a:80") << "without a resolver the server is answered as written";
}

// The application's installed version, as its version callback answers it.
BOOL VersionOf(const char* key, std::string* out, void* context) {
  if (std::string(key) != "VK") return FALSE;
  *out = std::string(static_cast<const char*>(context)) + ",second,VK";
  return TRUE;
}

BOOL SeenSequence(std::string* out, void* context) {
  *out = static_cast<const char*>(context);
  return TRUE;
}

TEST_F(KvsInfoTest, UpdatesListNewerVersionsAndUnseenMessages) {
  CUpItemVector list;
  // Without callbacks every version entry is listed; messages only when asked for or unseen.
  ASSERT_TRUE(KVSGetUpdateInfo(&list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "VK");
  EXPECT_EQ(list[0].entries.size(), 3u);
  EXPECT_EQ(list[1].name, KVS_SYSMSG_ITEM);
  ASSERT_EQ(list[1].entries.size(), 2u);
  EXPECT_EQ(list[1].entries[1].path, "New market");
  EXPECT_EQ(list[1].entries[1].version, "20260105090000");
  EXPECT_EQ(list[1].entries[1].url, "HK opens");
  EXPECT_EQ(list[1].entries[1].extra, "7");

  // Installed 1.9.0: only 1.10.0 is newer (compared number by number). Sequence 4 seen: only message 7.
  static char installed[] = "1.9.0";
  static char seen[] = "4";
  ASSERT_TRUE(KVSSetVersionInfoCallback(VersionOf, installed));
  ASSERT_TRUE(KVSSetSysMsgInfoCallback(SeenSequence, seen));
  ASSERT_TRUE(KVSGetUpdateInfo(&list));
  ASSERT_EQ(list.size(), 2u);
  ASSERT_EQ(list[0].entries.size(), 1u);
  EXPECT_EQ(list[0].entries[0].version, "1.10.0");
  ASSERT_EQ(list[1].entries.size(), 1u);
  EXPECT_EQ(list[1].entries[0].extra, "7");

  // All confirmed: no version newer than 1.10.0 and no message item at all, until a message check asks.
  static char latest[] = "1.10.0";
  KVSSetVersionInfoCallback(VersionOf, latest);
  ASSERT_TRUE(KVSMessageConfirm(7));
  ASSERT_TRUE(KVSGetUpdateInfo(&list));
  EXPECT_TRUE(list.empty());
  KVSMessageCheck();
  ASSERT_TRUE(KVSGetUpdateInfo(&list));
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(list[0].entries.size(), 1u);
  EXPECT_EQ(list[0].entries[0].version, "-1");
  EXPECT_EQ(list[0].entries[0].url, "No news");
  ASSERT_TRUE(KVSGetUpdateInfo(&list));
  EXPECT_TRUE(list.empty()) << "the answer to a check is given once";

  KVSTestSetFail(KvsOp::GetUpdateInfo, true);
  EXPECT_FALSE(KVSGetUpdateInfo(&list));
}

// The program's copy of a configuration file, as its configuration callback answers it.
BOOL ConfigFileOf(const char* key, std::string* out, void* context) {
  if (std::string(key) != "Pages") return FALSE;
  *out = std::string("System\\Pages.xml,") + static_cast<const char*>(context);
  return TRUE;
}

TEST_F(KvsInfoTest, ConfigurationFilesAreListedWhenNewerThanTheProgramsCopy) {
  WriteService(R"(<KvsService>
    <Update Name="Pages" Kind="Config">
      <Entry Path="System\Pages.xml" Version="20260101120000" Url="files/Pages.xml" Extra=""/>
    </Update></KvsService>)");
  struct Row {
    const char* copyTime;  // null: no callback
    bool listed;
  };
  static char older[] = "20251231235959";
  static char same[] = "20260101120000";
  static char newer[] = "20260201000000";
  for (const Row& row : {Row{nullptr, true}, Row{older, true}, Row{same, false}, Row{newer, false}}) {
    KVSSetConfigInfoCallback(row.copyTime ? ConfigFileOf : nullptr, const_cast<char*>(row.copyTime));
    CUpItemVector list;
    ASSERT_TRUE(KVSGetUpdateInfo(&list));
    EXPECT_EQ(list.size(), row.listed ? 1u : 0u) << (row.copyTime ? row.copyTime : "no callback");
    if (row.listed && list.size() == 1) {
      EXPECT_EQ(list[0].name, "Pages");
      EXPECT_EQ(list[0].entries[0].url, "files/Pages.xml");
    }
  }
}

TEST_F(KvsInfoTest, EventsAreRecordedAndStateIsKept) {
  int state = -1;
  EXPECT_FALSE(KVSGetAppInitState(&state)) << "not reported yet";
  ASSERT_TRUE(KVSAppInitState(2));
  ASSERT_TRUE(KVSGetAppInitState(&state));
  EXPECT_EQ(state, 2);
  KVSTestSetFail(KvsOp::GetAppInitState, true);
  EXPECT_FALSE(KVSGetAppInitState(&state));

  ASSERT_TRUE(KVSGetConnState(&state));
  EXPECT_EQ(state, 0);
  ASSERT_TRUE(KVSSetConnState(2));
  ASSERT_TRUE(KVSGetConnState(&state));
  EXPECT_EQ(state, 2);

  KVSCall("", -1, KVS_CALL_APP_INITIALISED, "");
  KVSCall("VK", 1, KVS_CALL_EXIT_FOR_UPDATE, "VK 1");
  KVSCall("", -1, KVS_CALL_LOGIN_FLOW, "");  // no notification window: only recorded
  std::vector<KVSCallRecord> calls = KVSTestGetCalls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].edition, "VK");
  EXPECT_EQ(calls[1].id, 1);
  EXPECT_EQ(calls[1].code, KVS_CALL_EXIT_FOR_UPDATE);
  EXPECT_EQ(calls[1].text, "VK 1");
  EXPECT_EQ(calls[2].code, KVS_CALL_LOGIN_FLOW);
  EXPECT_TRUE(KVSTestPendingNotifies().empty());
  EXPECT_FALSE(KVSTestRaiseNotify(9, 0)) << "no window to post to";
  BYTE payload[KVS_NOTIFY_SIZE];
  int type = -1;
  EXPECT_FALSE(KVSGetNotify(1, payload, &type)) << "a handle never given";

  KVSFini();
  EXPECT_TRUE(KVSTestGetCalls().empty()) << "the service forgets its events when it finishes";
}

}  // namespace
