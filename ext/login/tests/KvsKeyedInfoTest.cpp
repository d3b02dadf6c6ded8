// Login information kept per key (the exchange numbers of item 28) and the order-return server record.

#include <string>

#include "ext/login/tests/KvsTestFixture.h"

namespace {

const char* const kKeyedService = R"(<?xml version="1.0"?>
<KvsService>
  <Account Name="bob">
    <Info Item="0">1,2,12</Info>
    <Info Item="28" Key="1">3</Info>
    <Info Item="28" Key="12">68</Info>
    <NEB Name="neb.example:7001" Type="3"/>
  </Account>
  <Account Name="carol">
    <Info Item="0">1</Info>
  </Account>
  <Account Name="dave">
    <NEB Name="neb2.example:7002" Type="1" Server="NEBSRV" Accounts="123,0004567,,A1">
      <Entry Key="3" Text="orders"/>
      <Entry Key="7" Text="fills"/>
      <MsgServer Name="MSG1" Host="msg1.example" Port="9200"/>
      <MsgServer Name="MSG2" Host="msg2.example" Port="65535"/>
    </NEB>
  </Account>
  <Account Name="erin">
    <NEB Name="neb3.example:7003" Type="2">
      <MsgServer Name="HERE" Host="[Here]" Port="0"/>
      <MsgServer Name="GONE" Host="[Gone]" Port="0"/>
      <MsgServer Name="PLAIN" Host="msg3.example" Port="9300"/>
    </NEB>
  </Account>
</KvsService>
)";

class KvsKeyedInfoTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(kKeyedService);
    SetPassword("bob", "Bob-Pass-1");
    SetPassword("carol", "Carol-Pass-1");
    SetPassword("dave", "Dave-Pass-1");
    SetPassword("erin", "Erin-Pass-1");
    Start();
  }
  void Login(const char* user, const char* password) {
    ASSERT_TRUE(KVSLogin(nullptr, user, password, "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(KVSIsLogin());
  }
  static std::string Keyed(int item, const char* key) {
    char buffer[64] = {};
    return KVSGetLoginInfo(item, buffer, sizeof(buffer), key) ? std::string(buffer) : std::string("<none>");
  }
};

TEST_F(KvsKeyedInfoTest, ItemsByKeyAnswerOnlyTheirKey) {
  EXPECT_EQ(Keyed(KVS_INFO_EXCH_NUMBER, "1"), "<none>");  // nothing before a login
  Login("bob", "Bob-Pass-1");
  struct Row {
    int item;
    const char* key;
    const char* expected;
  };
  const Row rows[] = {
      {KVS_INFO_EXCH_NUMBER, "1", "3"},
      {KVS_INFO_EXCH_NUMBER, "12", "68"},
      {KVS_INFO_EXCH_NUMBER, "2", "<none>"},       // a key the account does not list
      {KVS_INFO_EXCH_NUMBER, "", "<none>"},        // the plain item 28 does not exist
      {KVS_INFO_EXCH, "", "1,2,12"},               // an empty key reads the plain item
      {KVS_INFO_EXCH, nullptr, "1,2,12"},
      {KVS_INFO_EXCH, "1", "<none>"},              // the plain item is not found under a key
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Keyed(row.item, row.key), row.expected) << row.item << " key " << (row.key ? row.key : "null");
  }
  // A buffer too small for the value is refused rather than cut.
  char small[2] = {};
  EXPECT_FALSE(KVSGetLoginInfo(KVS_INFO_EXCH_NUMBER, small, sizeof(small), "12"));
  KVSTestSetFail(KvsOp::GetLoginInfo, true);
  EXPECT_EQ(Keyed(KVS_INFO_EXCH_NUMBER, "1"), "<none>");
  KVSTestSetFail(KvsOp::GetLoginInfo, false);
  EXPECT_TRUE(KVSLogout(nullptr));
  EXPECT_EQ(Keyed(KVS_INFO_EXCH_NUMBER, "1"), "<none>");
}

TEST_F(KvsKeyedInfoTest, OrderReturnServerRecordBelongsToTheCaller) {
  KVS_NEBINFO record{};
  record.type = 9;
  EXPECT_FALSE(KVSGetNEBInfo(&record));  // not logged in: cleared, nothing allocated
  EXPECT_EQ(record.type, 0);
  EXPECT_EQ(record.ports, nullptr);
  Login("bob", "Bob-Pass-1");
  ASSERT_TRUE(KVSGetNEBInfo(&record));
  EXPECT_STREQ(record.name, "neb.example:7001");
  EXPECT_EQ(record.type, 3);
  ASSERT_EQ(record.portCount, 1);
  EXPECT_EQ(record.ports[0], 7001);
  record.Free();
  EXPECT_EQ(record.ports, nullptr);
  EXPECT_EQ(record.portCount, 0);
  KVSTestSetFail(KvsOp::GetNEBInfo, true);
  EXPECT_FALSE(KVSGetNEBInfo(&record));
  KVSTestSetFail(KvsOp::GetNEBInfo, false);
  ASSERT_TRUE(KVSLogout(nullptr));
  Login("carol", "Carol-Pass-1");  // a user without an order-return server
  EXPECT_FALSE(KVSGetNEBInfo(&record));
  EXPECT_EQ(record.name[0], '\0');
}

TEST_F(KvsKeyedInfoTest, OrderReturnRecordCarriesTheServiceNameEntriesAndAccounts) {
  Login("dave", "Dave-Pass-1");
  KVS_NEBINFO record{};
  ASSERT_TRUE(KVSGetNEBInfo(&record));
  EXPECT_STREQ(record.name, "neb2.example:7002");
  EXPECT_STREQ(record.server, "NEBSRV");
  ASSERT_EQ(record.entryCount, 2);
  EXPECT_EQ(record.entries[0].key, 3);
  EXPECT_STREQ(record.entries[0].text, "orders");
  EXPECT_EQ(record.entries[1].key, 7);
  EXPECT_STREQ(record.entries[1].text, "fills");
  ASSERT_NE(record.accounts, nullptr);
  EXPECT_STREQ(record.accounts, "123,0004567,,A1");
  // The message servers in their order; the port as the record's 16 bits hold it.
  ASSERT_EQ(record.msgServerCount, 2);
  EXPECT_STREQ(record.msgServers[0].name, "MSG1");
  EXPECT_STREQ(record.msgServers[0].host, "msg1.example");
  EXPECT_EQ(record.msgServers[0].port, 9200);
  EXPECT_STREQ(record.msgServers[1].name, "MSG2");
  EXPECT_EQ(static_cast<std::uint16_t>(record.msgServers[1].port), 65535);
  record.Free();
  EXPECT_EQ(record.entries, nullptr);
  EXPECT_EQ(record.accounts, nullptr);
  EXPECT_EQ(record.msgServers, nullptr);
  EXPECT_EQ(record.msgServerCount, 0);
  ASSERT_TRUE(KVSLogout(nullptr));
  Login("bob", "Bob-Pass-1");  // a server without those parts: empty name, no entries, no accounts
  ASSERT_TRUE(KVSGetNEBInfo(&record));
  EXPECT_STREQ(record.server, "");
  EXPECT_EQ(record.entryCount, 0);
  EXPECT_EQ(record.entries, nullptr);
  EXPECT_EQ(record.accounts, nullptr);
  EXPECT_EQ(record.msgServers, nullptr);
  record.Free();
}

TEST_F(KvsKeyedInfoTest, AMessageServerNamedByAMarkerTakesTheAddressItsResolverGives) {
  KVSSetAddressResolver("[Here]", [](std::string* host, int* port) {
    *host = "127.0.0.1";
    *port = 43210;  // above 32767: the record's 16 bits read back unsigned
    return true;
  });
  KVSSetAddressResolver("[Gone]", [](std::string*, int*) { return false; });
  Login("erin", "Erin-Pass-1");
  KVS_NEBINFO record{};
  ASSERT_TRUE(KVSGetNEBInfo(&record));
  ASSERT_EQ(record.msgServerCount, 2) << "the server whose resolver finds nothing is left out";
  EXPECT_STREQ(record.msgServers[0].name, "HERE");
  EXPECT_STREQ(record.msgServers[0].host, "127.0.0.1");
  EXPECT_EQ(static_cast<std::uint16_t>(record.msgServers[0].port), 43210);
  EXPECT_STREQ(record.msgServers[1].name, "PLAIN");
  EXPECT_STREQ(record.msgServers[1].host, "msg3.example");
  EXPECT_EQ(record.msgServers[1].port, 9300);
  record.Free();
  // Without its resolver a marker is a host like any other.
  KVSSetAddressResolver("[Here]", nullptr);
  KVSSetAddressResolver("[Gone]", nullptr);
  ASSERT_TRUE(KVSGetNEBInfo(&record));
  ASSERT_EQ(record.msgServerCount, 3);
  EXPECT_STREQ(record.msgServers[0].host, "[Here]");
  EXPECT_STREQ(record.msgServers[1].host, "[Gone]");
  record.Free();
}

}  // namespace
