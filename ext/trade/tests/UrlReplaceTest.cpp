// The account macros of a broker's address: each value in, percent-encoded, the replacement data as a query,
// and the account entry a service's address is filled from.

#include <cstring>
#include <string>

#include "ext/trade/UrlReplace.h"
#include "ext/trade/tests/TradeTestFixture.h"

namespace url_replace_test {

AccInfo MakeAccount(int kind, const char* tradeId, const char* uid, const char* name) {
  AccInfo account{};
  account.kind = kind;
  std::strcpy(account.tradeId, tradeId);
  std::strcpy(account.uid, uid);
  std::strcpy(account.name, name);
  std::strcpy(account.password, "secret-pw");
  std::strcpy(account.tradeKey, "secret-key");
  return account;
}

TEST(UrlReplaceTest, TheAccountMacrosTakeTheAccountsValuesEncoded) {
  const AccInfo stock = MakeAccount(1, "9A95-0012345", "A123456789", "王小明");
  AccInfo empty;
  CUrlReplace::ClearAccount(empty);
  struct Row {
    const AccInfo* account;
    const char* text;
    const char* data;
    const char* expected;
  };
  const Row rows[] = {
      {&stock, "https://b.example/a?id=[ACC.TRADEID]", "", "https://b.example/a?id=9A95-0012345"},
      {&stock, "https://b.example/[ACC.BID]/[ACC.ACNO]?k=[ACC.KIND]", "", "https://b.example/9A95/0012345?k=1"},
      {&stock, "https://b.example/p?u=[ACC.UID]&u2=[ACC.UID]", "", "https://b.example/p?u=A123456789&u2=A123456789"},
      {&stock, "https://b.example/p?n=[ACC.NAME]", "", "https://b.example/p?n=%E7%8E%8B%E5%B0%8F%E6%98%8E"},
      // The replacement data becomes the query, or joins the address's own.
      {&stock, "https://b.example/p", "uid=[ACC.UID]&br=[ACC.BID]", "https://b.example/p?uid=A123456789&br=9A95"},
      {&stock, "https://b.example/p?x=1", "?ac=[ACC.ACNO]", "https://b.example/p?x=1&ac=0012345"},
      // Unknown macros and other brackets stay; the secrets have no macro.
      {&stock, "https://b.example/[ACC.PASSWORD]/[KV.UID]", "", "https://b.example/[ACC.PASSWORD]/[KV.UID]"},
      // The empty record fills nothing in, and an empty address takes no data.
      {&empty, "https://b.example/p?a=[ACC.TRADEID]&k=[ACC.KIND]", "", "https://b.example/p?a=&k="},
      {&empty, "", "a=[ACC.UID]", ""},
  };
  for (const Row& row : rows) {
    std::string out = "stale";
    EXPECT_TRUE(CUrlReplace::UrlReplace(*row.account, row.text, row.data, out));
    EXPECT_EQ(out, row.expected) << row.text << " + " << row.data;
  }
  std::string plain;
  CUrlReplace::UrlReplace(stock, "https://b.example/p?a=[ACC.ACNO]", plain);
  EXPECT_EQ(plain, "https://b.example/p?a=0012345");
}

TEST(UrlReplaceTest, AValueThatChangesTheAddressIsEncoded) {
  // An account text with '&', '#', '/' or a macro of its own stays one value of the query.
  const AccInfo odd = MakeAccount(2, "F020-1&x=2", "[ACC.NAME]#/", "a b");
  std::string out;
  CUrlReplace::UrlReplace(odd, "https://b.example/p?ac=[ACC.ACNO]&u=[ACC.UID]&n=[ACC.NAME]", out);
  EXPECT_EQ(out, "https://b.example/p?ac=1%26x%3D2&u=%5BACC.NAME%5D%23%2F&n=a%20b");
}

TEST_F(TradeTest, TheAccountEntryIsTheLoginsAccountElseTheLast) {
  WriteServers(kTwoServers);
  Start();
  ITSObject* object = Object("VESKA");
  ASSERT_NE(object, nullptr);
  AccInfo out;
  EXPECT_FALSE(CUrlReplace::LookUpAccount(object, "A1", out)) << "no account yet";
  EXPECT_EQ(out.kind, -1);
  EXPECT_FALSE(CUrlReplace::LookUpAccount(nullptr, "A1", out));
  EXPECT_EQ(out.kind, -1);
  AccInfo first = MakeAccount(1, "9A95-1", "B2", "one");
  AccInfo second = MakeAccount(2, "F020-2", "A1", "two");
  AccInfo third = MakeAccount(1, "9A95-3", "C3", "three");
  ASSERT_TRUE(object->AddAccount(&first));
  ASSERT_TRUE(object->AddAccount(&second));
  ASSERT_TRUE(object->AddAccount(&third));
  struct Row {
    const char* login;
    const char* tradeId;
  };
  for (const Row& row : {Row{"a1", "F020-2"}, Row{"B2", "9A95-1"}, Row{"Z9", "9A95-3"}, Row{"", "9A95-3"}}) {
    ASSERT_TRUE(CUrlReplace::LookUpAccount(object, row.login, out)) << row.login;
    EXPECT_STREQ(out.tradeId, row.tradeId) << row.login;
  }
  CUrlReplace::WipeAccount(out);
  EXPECT_EQ(std::string(out.password, strnlen(out.password, sizeof out.password)).find("secret"), std::string::npos);
  object->Release();
}

}  // namespace url_replace_test
