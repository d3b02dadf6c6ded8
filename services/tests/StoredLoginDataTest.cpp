// What the login-service manager keeps of the last login: the entitlement records as stored, and the XML text
// that seeds the login service at the next start.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "services/StoredLoginData.h"

namespace {

KVS_AUTHINFO Record(const char* id, int valid, const char* substitute, const char* title) {
  KVS_AUTHINFO r{};
  std::strcpy(r.id, id);
  std::strcpy(r.startDate, "20200101");
  std::strcpy(r.endDate, "20991231");
  r.valid = valid;
  std::strcpy(r.substitute, substitute);
  std::strcpy(r.exchTitle, title);
  return r;
}

TEST(StoredLoginDataTest, RecordsAreStoredWithYOnlyForAValidOne) {
  const KVS_AUTHINFO records[] = {Record("TW", 1, "", "Taiwan"), Record("HK", 2, "TW", "Taiwan(L1)"),
                                  Record("SH", 0, "", "")};
  EXPECT_EQ(FormatEntitlements(records, 3),
            "TW&20200101&20991231&Y&&Taiwan#HK&20200101&20991231&N&TW&Taiwan(L1)#SH&20200101&20991231&N&&");
  EXPECT_EQ(FormatEntitlements(records, 0), "");
  EXPECT_EQ(FormatEntitlements(nullptr, 3), "");
}

TEST(StoredLoginDataTest, TheSeedHoldsTheTextsInOrderAndEachStoredKindsRecords) {
  StoredLoginTexts texts;
  texts.hqKey = "K1";
  texts.app = "APP1";
  texts.exch = "TW,HK";
  texts.userIdFull = "alice@VK";
  texts.serverTime = "20260101-080500";
  texts.sysMsgSeq = 7;
  const struct {
    const char* name;
    std::string appAuth;
    std::string exchAuth;
    std::string auth;  // what follows SysMsgSeq
  } rows[] = {
      {"nothing stored", "", "", ""},
      {"a record of three fields gives an empty element", "APP1&20200101&20991231", "", "<AppAuth/>"},
      {"four fields: substitute and title empty", "", "TW&20200101&20991231&Y",
       "<ExchAuth><Exch ID=\"TW\" StartDate=\"20200101\" EndDate=\"20991231\" Valid=\"Y\" Substitute=\"\" "
       "ExchTitle=\"\"/></ExchAuth>"},
      {"several records, a short one left out", "APP1&1&2&N&&T", "TW&1&2&Y&&Taiwan#bad&1#HK&1&2&N&TW&Taiwan(L1)",
       "<AppAuth><App ID=\"APP1\" StartDate=\"1\" EndDate=\"2\" Valid=\"N\" Substitute=\"\" ExchTitle=\"T\"/></AppAuth>"
       "<ExchAuth><Exch ID=\"TW\" StartDate=\"1\" EndDate=\"2\" Valid=\"Y\" Substitute=\"\" ExchTitle=\"Taiwan\"/>"
       "<Exch ID=\"HK\" StartDate=\"1\" EndDate=\"2\" Valid=\"N\" Substitute=\"TW\" ExchTitle=\"Taiwan(L1)\"/></ExchAuth>"},
  };
  for (const auto& row : rows) {
    texts.appAuth = row.appAuth;
    texts.exchAuth = row.exchAuth;
    EXPECT_EQ(BuildStoredLoginXml(texts),
              "<Result><Data Code=\"0\"><HQKey>K1</HQKey><App>APP1</App><Exch>TW,HK</Exch><News></News><LastAuthTime></LastAuthTime>"
              "<DefExch></DefExch><DefExchPush></DefExchPush><UserIDFull>alice@VK</UserIDFull><ServerTime>20260101-080500</ServerTime>"
              "<AutoLogoutTime></AutoLogoutTime><SysMsgSeq>7</SysMsgSeq>" +
                  row.auth + "</Data></Result>")
        << row.name;
  }
}

}  // namespace
