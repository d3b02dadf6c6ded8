// The per-server objects: reference counting across the proxy's stop, connection state, accounts copied in
// and out as 4536-byte records, certificate records and what HVClearAllCache forgets.

#include <cstring>
#include <string>

#include "ext/trade/TSObject.h"
#include "ext/trade/tests/TradeTestFixture.h"

namespace {

// Starts from an all-zero record, so fields not set here read as zero, and fills text and number
// fields alike so that a whole-record compare has varied data to check. strcpy checks no length:
// the ids and names passed in must fit their arrays.
AccInfo Account(int kind, const char* tradeId, const char* name) {
  AccInfo account{};
  account.kind = kind;
  std::strcpy(account.tradeId, tradeId);
  std::strcpy(account.name, name);
  std::strcpy(account.uid, "U1");
  std::strcpy(account.password, "pw");
  account.changePwd = 1;
  account.msgPort = 7001;
  std::strcpy(account.caOwner, "OWNER");
  std::strcpy(account.notice, "note");
  return account;
}

TEST_F(TradeTest, ObjectsAreSharedAndOutliveTheProxyWhileHeld) {
  WriteServers(kTwoServers);
  Start();
  ITSObject* first = Object("VESKA");
  ITSObject* second = Object("VESKA");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second) << "one object per server";
  EXPECT_EQ(Object("vesKA"), nullptr) << "TSIDs are compared exactly";
  EXPECT_EQ(Object("NONE"), nullptr);
  // The proxy holds one reference, each caller one more.
  EXPECT_EQ(first->AddRef(), 4u);
  // The count in numbers: the proxy's 1 plus two Object calls make 3, AddRef makes 4 and this
  // takes it back to 3. Releasing second leaves 2, HVPFini drops the proxy's, and the last Release
  // returns 0.
  EXPECT_EQ(first->Release(), 3u);
  second->Release();
  // The switch makes the lookup fail for a server that was just found. It is turned off again so
  // that the null after HVPFini comes from the stop alone.
  HVTestSetFail(HvOp::GetTSObject, true);
  EXPECT_EQ(Object("VESKA"), nullptr);
  HVTestSetFail(HvOp::GetTSObject, false);

  // Added before the stop, so the count of 1 read afterwards shows that the object kept its data.
  AccInfo account = Account(1, "A-1", "Stock");
  ASSERT_TRUE(first->AddAccount(&account));
  HVPFini();
  EXPECT_EQ(Object("VESKA"), nullptr) << "the proxy no longer hands it out";
  // The caller's reference still works after the proxy let go, and is the last one.
  EXPECT_EQ(first->GetAccountCount(), 1);
  EXPECT_TRUE(first->SetState(HVP_STATE_CONNECTED));
  // first and second are the same pointer, so neither may be used after this.
  EXPECT_EQ(first->Release(), 0u);
}

TEST_F(TradeTest, StateIsKeptAndChecked) {
  WriteServers(kTwoServers);
  Start();
  ITSObject* object = Object("VFUT");
  ASSERT_NE(object, nullptr);
  // -1 is no valid state, so a GetState that succeeds without writing its result fails the
  // compare.
  int state = -1;
  ASSERT_TRUE(object->GetState(&state));
  EXPECT_EQ(state, HVP_STATE_DISCONNECTED);
  struct Step {
    int set;
    bool ok;
    int after;
  };
  // The steps run in order on one object, so each row builds on the one before. 3 and -1 lie just
  // outside the range 0 to 2; both are refused and leave the state at 2.
  for (const Step& step : {Step{HVP_STATE_LOGGING_IN, true, 1}, Step{HVP_STATE_CONNECTED, true, 2},
                           Step{3, false, 2}, Step{-1, false, 2}, Step{HVP_STATE_DISCONNECTED, true, 0}}) {
    EXPECT_EQ(object->SetState(step.set) != FALSE, step.ok) << step.set;
    ASSERT_TRUE(object->GetState(&state));
    EXPECT_EQ(state, step.after);
  }
  // The same call succeeded in the steps above, so the refusal here comes from the switch.
  HVTestSetFail(HvOp::SetState, true);
  EXPECT_FALSE(object->SetState(HVP_STATE_CONNECTED));
  HVTestSetFail(HvOp::GetState, true);
  EXPECT_FALSE(object->GetState(&state));
  object->Release();
}

TEST_F(TradeTest, AccountsAreCopiedWholeAndKeyedByKindAndTradeId) {
  WriteServers(kTwoServers);
  Start();
  ITSObject* object = Object("VESKA");
  ASSERT_NE(object, nullptr);
  AccInfo stock = Account(1, "A-1", "Stock");
  AccInfo futures = Account(2, "A-1", "Futures");  // same trade id, other kind: another account
  ASSERT_TRUE(object->AddAccount(&stock));
  ASSERT_TRUE(object->AddAccount(&futures));
  AccInfo noId = Account(1, "", "x");
  EXPECT_FALSE(object->AddAccount(&noId));
  EXPECT_EQ(object->GetAccountCount(), 2);

  AccInfo copy;
  // The filler makes any byte that GetAccount leaves unwritten differ from the expected record.
  std::memset(&copy, 0xAB, sizeof(copy));
  ASSERT_TRUE(object->GetAccount(1, &copy));
  EXPECT_EQ(std::memcmp(&copy, &futures, sizeof(AccInfo)), 0) << "all 4536 bytes come back";
  // Two accounts give the indexes 0 and 1, in the order added; 2 is one past the end.
  EXPECT_FALSE(object->GetAccount(2, &copy));
  EXPECT_FALSE(object->GetAccount(-1, &copy));

  // Update replaces the matching account; adding it again replaces too, so it is never listed twice.
  AccInfo renamed = stock;
  // Only the name changes. Kind 1 and trade id A-1 still match the stock account, so the futures
  // account with the same id is left alone.
  std::strcpy(renamed.name, "Renamed");
  ASSERT_TRUE(object->UpdateAccount(&renamed));
  AccInfo unknown = Account(3, "A-9", "HK");
  EXPECT_FALSE(object->UpdateAccount(&unknown));
  // A second change, made after the update, tells the two replacements apart: the name arrives
  // with UpdateAccount, the credit only with AddAccount.
  renamed.credit = 500;
  ASSERT_TRUE(object->AddAccount(&renamed));
  EXPECT_EQ(object->GetAccountCount(), 2);
  ASSERT_TRUE(object->GetAccount(0, &copy));
  EXPECT_STREQ(copy.name, "Renamed");
  EXPECT_EQ(copy.credit, 500);

  HVTestSetFail(HvOp::GetAccount, true);
  EXPECT_FALSE(object->GetAccount(0, &copy));
  HVTestSetFail(HvOp::GetAccount, false);
  ASSERT_TRUE(object->ClearAccount());
  EXPECT_EQ(object->GetAccountCount(), 0);
  object->Release();
}

TEST_F(TradeTest, CertificateRecordsByTypeAndOwnerAndTheCacheClear) {
  WriteServers(kTwoServers);
  Start();
  ITSObject* object = Object("VESKA");
  ASSERT_NE(object, nullptr);
  HVP_CAINFO ca{};
  ca.type = 1;
  ca.require = 1;
  std::strcpy(ca.plugin, "caTEST");
  std::strcpy(ca.signer, "CN=alice");
  std::strcpy(ca.signText, "text");
  ca.signNumber = 9;
  ASSERT_TRUE(object->AddCAInfo("OWNER", &ca));
  // Same owner, other type, hence a record of its own. The third add repeats type 1 and replaces
  // the first, so three adds leave two records.
  HVP_CAINFO other = ca;
  other.type = 2;
  std::strcpy(other.signer, "CN=futures");
  ASSERT_TRUE(object->AddCAInfo("OWNER", &other));
  HVP_CAINFO replaced = ca;
  std::strcpy(replaced.signer, "CN=alice2");
  ASSERT_TRUE(object->AddCAInfo("OWNER", &replaced));

  HVP_CAINFO out{};
  ASSERT_TRUE(object->GetCAInfo(1, "OWNER", &out));
  EXPECT_STREQ(out.signer, "CN=alice2");
  EXPECT_STREQ(out.signText, "text");
  EXPECT_EQ(out.signNumber, 9);
  ASSERT_TRUE(object->GetCAInfo(2, "OWNER", &out));
  EXPECT_STREQ(out.signer, "CN=futures");
  // Each failing lookup changes one half of the key: first the owner, then the type.
  EXPECT_FALSE(object->GetCAInfo(1, "OTHER", &out));
  EXPECT_FALSE(object->GetCAInfo(3, "OWNER", &out));

  HVP_USERINFO user{};
  std::strcpy(user.uid, "A123456789");
  std::strcpy(user.password, "pw");
  ASSERT_TRUE(object->SetUserInfo(&user));
  // The cast is unchecked and takes no reference, so own is valid only until object is released.
  auto* own = static_cast<CTSObject*>(object);
  EXPECT_STREQ(own->GetUserInfo().uid, "A123456789");

  AccInfo stock = Account(1, "A-1", "Stock");
  ASSERT_TRUE(object->AddAccount(&stock));
  ASSERT_TRUE(HVClearAllCache("VESKA"));
  EXPECT_STREQ(own->GetUserInfo().uid, "") << "the user record is forgotten";
  EXPECT_STREQ(own->GetUserInfo().password, "");
  EXPECT_FALSE(object->GetCAInfo(1, "OWNER", &out)) << "certificate records are forgotten";
  EXPECT_EQ(object->GetAccountCount(), 1) << "accounts are the bridge's to clear";
  EXPECT_FALSE(HVClearAllCache("NONE"));
  object->Release();
}

}  // namespace
