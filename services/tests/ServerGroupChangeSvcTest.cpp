// The server groups of the login as the communication-status window reads them, and the switch to another
// group, which moves the market-data service to that group's servers.

#include <string>
#include <vector>

#include "ext/login/KvsProxy.h"
#include "services/ServerGroupChangeSvcImpl.h"
#include "services/tests/MgrKvsTestFixture.h"

namespace {

class ServerGroupChangeSvcTest : public MgrKvsTest {
 protected:
  std::string ServiceXml() const override {
    return R"(<KvsService>
      <DataServers Group="A" HTML="127.0.0.1:1" DB="db.a:81" RT="127.0.0.1:3" RTPull="127.0.0.1:4" RTPort="3"/>
      <DataServers Group="B" HTML="127.0.0.1:1" DB="db.b:81" RT="127.0.0.1:3" RTPull="127.0.0.1:4" RTPort="3"/>
      <Account Name="demo"><Info Item="0">1,2</Info><Info Item="4">KEY1</Info>
        <Info Item="29">A</Info><Info Item="30">北區</Info>
        <Info Item="34">B,A,,C,</Info><Info Item="35">南區,北區,中區</Info></Account></KvsService>)";
  }
};

TEST(ServerGroupListTest, TheCurrentGroupAndEmptyPiecesAreLeftOut) {
  struct Row {
    const char* list;
    const char* current;
    std::vector<std::string> others;
  };
  const Row rows[] = {
      {"A,B,C", "B", {"A", "C"}},
      {"A,B,C", "Z", {"A", "B", "C"}},  // the current group not in the list: the list whole
      {"", "A", {}},
      {",A,,B,", "", {"A", "B"}},       // empty pieces and a trailing comma add nothing
      {"A,B,A", "A", {"B", "A"}},       // only the first equal one goes
      {"A,B,C", "", {"A", "B", "C"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.list);
    EXPECT_EQ(CServerGroupChangeSvcImpl::OtherGroups(row.list, row.current), row.others);
  }
}

TEST_F(ServerGroupChangeSvcTest, TheLoginsGroupsAreReadAndTheSwitchMovesTheDataServers) {
  Start();
  ASSERT_TRUE(mgr.HandleConn("demo", "Demo-Pass-1", nullptr, ""));
  ASSERT_TRUE(Until([] { return KVSIsLogin() != FALSE; }));
  Settle();
  CServerGroupChangeSvcImpl groups(&hq);
  EXPECT_EQ(groups.CurrentServerGroupID(), "A");
  EXPECT_EQ(groups.CurrentServerGroupName(), "北區");
  EXPECT_EQ(groups.GetServerGroupIDs(), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(groups.GetServerGroupNames(), (std::vector<std::string>{"南區", "中區"}));

  EXPECT_TRUE(groups.HandleChangeServerGroup("B"));
  KVS_HQSINFO block{};
  ASSERT_TRUE(KVSGetHQSInfo(&block));
  EXPECT_STREQ(block.dbServer, "db.b:81");

  CServerGroupChangeSvcImpl withoutData(nullptr);
  EXPECT_FALSE(withoutData.HandleChangeServerGroup("A"));
  ASSERT_TRUE(KVSGetHQSInfo(&block));
  EXPECT_STREQ(block.dbServer, "db.b:81") << "nothing switched";
}

}  // namespace
