// What the login-service manager hands to the data service and to other windows: the data-server block after a
// login and a change of server group, and the current login server record.

#include <cstring>
#include <string>

#include "services/tests/MgrKvsTestFixture.h"

namespace {

class MgrKvsServerInfoTest : public MgrKvsTest {
 protected:
  std::string ServiceXml() const override {
    return R"(<KvsService>
      <DataServers Group="A" HTML="html.a:80" DB="db.a:81" RT="rt.a:82" RTPull="pull.a:83" RTPort="9100"/>
      <DataServers Group="B" HTML="html.b:80" DB="db.b:81" RT="rt.b:82" RTPull="pull.b:83" RTPort="9200"/>
      <Account Name="demo"><Info Item="0">1</Info><Info Item="27">45</Info></Account></KvsService>)";
  }
  void SetUp() override {
    MgrKvsTest::SetUp();
    GetUserSettings().SetAutoLoginMode(kAutoLoginOff);
  }
};

TEST_F(MgrKvsServerInfoTest, DataServerBlockFollowsTheLoginAndTheGroup) {
  Start();
  ASSERT_TRUE(mgr.HandleConn("demo", "Demo-Pass-1", nullptr, ""));
  ASSERT_TRUE(Until([&] { return !tradeStockMgr.Of(WM_KVS_NOTIFY).empty(); }));
  ASSERT_NE(hq.GetHqsBlock(), nullptr);
  EXPECT_STREQ(hq.GetHqsBlock()->dbServer, "db.a:81");
  KVS_HQSINFO copy{};
  EXPECT_FALSE(mgr.GetHqsInfo(nullptr));
  ASSERT_TRUE(mgr.GetHqsInfo(&copy));
  EXPECT_EQ(copy.rtPort, 9100);
  struct Row {
    BOOL toDefault;
    const char* group;
    BOOL ok;
    const char* db;  // the block's database server afterwards
  };
  const Row rows[] = {{FALSE, "B", TRUE, "db.b:81"},
                      {FALSE, "Z", FALSE, "db.b:81"},
                      {TRUE, "", TRUE, "db.a:81"},
                      {FALSE, "", TRUE, "db.b:81"}};  // empty: the next group
  for (const Row& row : rows) {
    EXPECT_EQ(mgr.ChangeServerGroup(row.toDefault, row.group), row.ok) << row.group;
    EXPECT_STREQ(hq.GetHqsBlock()->dbServer, row.db) << row.group;
  }
  KVSTestSetFail(KvsOp::ServerGroup, true);
  EXPECT_FALSE(mgr.ChangeServerGroup(TRUE, ""));
  EXPECT_STREQ(hq.GetHqsBlock()->dbServer, "db.b:81");
}

TEST_F(MgrKvsServerInfoTest, CurrentServerRecord) {
  Start({{"10.0.0.1:80", "P1", false}, {"10.0.0.2:80", "B1", true}});
  KVS_SERVERINFO record{};
  ASSERT_TRUE(mgr.SelectBackupServer(1));
  ASSERT_TRUE(mgr.GetServerRecord(&record));
  EXPECT_STREQ(record.name, "B1");
  EXPECT_STREQ(record.address, "10.0.0.2:80");
  EXPECT_STREQ(record.path, "kvssvr");
  EXPECT_EQ(record.backup, 1);
  mgr.SetSelectedIndex(9);  // out of range: the first record
  ASSERT_TRUE(mgr.GetServerRecord(&record));
  EXPECT_STREQ(record.name, "P1");
  EXPECT_FALSE(mgr.GetServerRecord(nullptr));
}

}  // namespace

namespace {

TEST(MgrKvsDemoLoginTest, DemoFileSeedsAnEmptyStoredLoginOnly) {
  TempFolder dir;
  CUserSettings settings;
  EXPECT_FALSE(CMgrKvs::SeedDemoLogin(dir / "missing.ini", settings));
  EXPECT_TRUE(settings.LoginName().empty());
  const std::string file = dir.Write("DemoLogin.ini", "[Login]\nUser=demo\nPassword=Demo-Pass-1\nAutoLogin=1\n");
  ASSERT_TRUE(CMgrKvs::SeedDemoLogin(file, settings));
  EXPECT_EQ(settings.LoginName(), "demo");
  EXPECT_EQ(settings.Password(), "Demo-Pass-1");
  EXPECT_EQ(settings.GetAutoLoginMode(), kAutoLoginTicked);
  // A stored login is never replaced by the demo's.
  const std::string other = dir.Write("Other.ini", "[Login]\nUser=someone\nPassword=x\n");
  EXPECT_TRUE(CMgrKvs::SeedDemoLogin(other, settings));
  EXPECT_EQ(settings.LoginName(), "demo");
  EXPECT_EQ(settings.Password(), "Demo-Pass-1");
}

}  // namespace
