// The fills views' settings against a real login (its order-return service names the broker id), a real
// registry file of a frame's key, attribute sets over XML and accounts files in a temporary folder.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/AppRegConfig.h"
#include "ext/base/XmlAttrSet.h"
#include "ext/login/tests/KvsTestFixture.h"
#include "pages/model/MatchReportAccounts.h"
#include "pages/model/MatchReportBarData.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/ModeDataClass.h"
#include "testsupport/ScopedRegistry.h"

namespace {

class MatchReportSettingsTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(kOrderReportService);
    SetPassword("bob", "Bob-Pass-1");
    Start();
    ASSERT_TRUE(KVSLogin(nullptr, "bob", "Bob-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(KVSIsLogin());
    ASSERT_TRUE(frame_.Open(1));
  }

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  ScopedRegistry registry_{"matchreport"};
  CAppRegConfig frame_;
  TempFolder files_{"matchreport-files"};
};

TEST_F(MatchReportSettingsTest, RegistryAccountsLoadUnderTheirBrokerAndSaveBackPrefixed) {
  ASSERT_TRUE(frame_.RegConfigSaveString("Setting", "BID", "VK01"));
  ASSERT_TRUE(frame_.RegConfigSaveBinary("Setting", "Accounts", "VK011234567,XX019999999,7654321,,VK010000001"));
  ASSERT_TRUE(frame_.RegConfigSaveString("Setting", "DisType", "2,5,1"));
  CMatchReportBarData data;
  ASSERT_TRUE(data.LoadFromRegistry(&frame_));
  std::vector<std::string> accounts;
  EXPECT_TRUE(data.GetAccounts(&accounts));
  EXPECT_EQ(accounts, (std::vector<std::string>{"1234567", "0000001"}))
      << "another broker's entry and a bare entry are dropped";
  std::vector<UINT> types;
  ASSERT_TRUE(data.GetDisTypes(&types));
  EXPECT_EQ(types, (std::vector<UINT>{2, 1}));
  ASSERT_TRUE(data.SaveToRegistry(&frame_));
  EXPECT_EQ(frame_.RegConfigLoadBinary("Setting", "Accounts", ""), "VK011234567,VK010000001");
  EXPECT_EQ(frame_.RegConfigLoadString("Setting", "DisType", ""), "2,1");
  // Saved under another broker, the list stays stored but is not shown.
  ASSERT_TRUE(frame_.RegConfigSaveString("Setting", "BID", "VK02"));
  ASSERT_TRUE(frame_.RegConfigSaveBinary("Setting", "Accounts", "VK021234567"));
  CMatchReportBarData other;
  ASSERT_TRUE(other.LoadFromRegistry(&frame_));
  EXPECT_FALSE(other.GetAccounts(&accounts));
  EXPECT_TRUE(accounts.empty());
  EXPECT_EQ(other.GetBid(), "VK02");
  // Without a configuration nothing is read.
  EXPECT_FALSE(other.LoadFromRegistry(nullptr));
}

TEST_F(MatchReportSettingsTest, RowsOutsideThreeToTenBecomeThree) {
  const std::pair<int, int> rows[] = {{2, 3}, {3, 3}, {10, 10}, {11, 3}};
  for (const auto& [stored, expected] : rows) {
    ASSERT_TRUE(frame_.RegConfigSaveInt("Setting", "MatchRows", stored));
    CMatchReportBarData data;
    ASSERT_TRUE(data.LoadFromRegistry(&frame_));
    EXPECT_EQ(data.MatchRows, expected) << stored;
  }
}

TEST_F(MatchReportSettingsTest, ModeDataKeepsAThousandAccountsAndReadsEmptyDisplayTypesAsBoth) {
  // A page's element without a BID takes the current one.
  pugi::xml_document doc;
  AttrSetPtr empty = CXmlAttrSet::CreatePtr(doc.append_child("Mode"), false);
  CMatchReportModeData data;
  ASSERT_TRUE(data.Load(empty.get(), 0));
  EXPECT_EQ(data.GetBid(), "VK01");
  std::vector<std::string> many;
  for (int i = 0; i < 1005; ++i) many.push_back(std::to_string(1000000 + i));
  ASSERT_TRUE(data.SetAccounts(&many));
  data.Validate();
  std::vector<std::string> accounts;
  ASSERT_TRUE(data.GetAccounts(&accounts));
  ASSERT_EQ(accounts.size(), 1000u);
  EXPECT_EQ(accounts.back(), "1000999");
  std::vector<UINT> types;
  ASSERT_TRUE(data.GetDisTypes(&types));
  EXPECT_EQ(types, (std::vector<UINT>{1, 2}));
  EXPECT_FALSE(data.SetAccounts(nullptr));
  EXPECT_EQ(data.GetModeNo(), 14);
  ASSERT_TRUE(RegisterMatchReportModeDataClass());
  const CModeDataClass* cls = GetModeDataClass(GetModeDataClassTable(), 14);
  ASSERT_NE(cls, nullptr);
  EXPECT_STREQ(cls->CreateObject()->GetClassName(), "CMatchReportModeData");
}

TEST_F(MatchReportSettingsTest, ModeDataRoundTripsThroughAPageElement) {
  pugi::xml_document empty;
  AttrSetPtr none = CXmlAttrSet::CreatePtr(empty.append_child("Mode"), false);
  CMatchReportModeData data;
  ASSERT_TRUE(data.Load(none.get(), 0));
  const std::vector<std::string> accounts = {"1234567", "7654321"};
  const std::vector<UINT> types = {2};
  data.SetAccounts(&accounts);
  data.SetDisTypes(&types);
  data.SetShowType(1);
  data.SetShowTitle(0);
  data.Speed = 5;
  pugi::xml_document doc;
  pugi::xml_node mode = doc.append_child("Mode");
  {
    AttrSetPtr set = CXmlAttrSet::CreatePtr(mode, true);
    ASSERT_TRUE(data.Save(set.get(), 0));
  }
  EXPECT_STREQ(mode.attribute("BID").as_string(), "VK01");
  EXPECT_STREQ(mode.attribute("Accounts").as_string(), "VK011234567,VK017654321");
  EXPECT_STREQ(mode.attribute("DisType").as_string(), "2");
  CMatchReportModeData loaded;
  {
    AttrSetPtr set = CXmlAttrSet::CreatePtr(mode, false);
    ASSERT_TRUE(loaded.Load(set.get(), 0));
  }
  std::vector<std::string> back;
  ASSERT_TRUE(loaded.GetAccounts(&back));
  EXPECT_EQ(back, accounts);
  EXPECT_EQ(loaded.GetShowType(), 1);
  EXPECT_EQ(loaded.GetShowTitle(), 0);
  EXPECT_EQ(loaded.Speed, 5);
  CMatchReportModeData copy;
  copy.Copy(loaded);
  ASSERT_TRUE(copy.GetAccounts(&back));
  EXPECT_EQ(back, accounts);
  EXPECT_EQ(copy.Speed, 5);
}

TEST_F(MatchReportSettingsTest, AccountsFileWritesEscapedAccountsAndKeepsItselfWithoutABroker) {
  const std::string path = files_ / "Accounts0.xml";
  CMatchReportBarData data;
  const std::vector<std::string> accounts = {"1234567", "12'4567"};
  data.SetAccounts(&accounts);
  ASSERT_TRUE(data.SaveAccountsFile(path));
  // As the frame loads it: the file, then the registry (which names the current broker).
  CMatchReportBarData loaded;
  ASSERT_TRUE(loaded.LoadAccountsFile(path));
  ASSERT_TRUE(loaded.LoadFromRegistry(&frame_));
  std::vector<std::string> back;
  ASSERT_TRUE(loaded.GetAccounts(&back));
  EXPECT_EQ(back, accounts) << "an account with a quote reads back as it was";
  EXPECT_FALSE(data.SaveAccountsFile(""));
  // Without the broker id (logged out) the file keeps what it holds.
  const std::string before = ReadFile(path);
  ASSERT_TRUE(KVSLogout(nullptr));
  EXPECT_FALSE(data.SaveAccountsFile(path));
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(MatchReportSettingsTest, AnAccountsFileThatDoesNotReadLeavesTheListEmpty) {
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"not XML", "<Info Accounts='VK011234567'"},
      {"no Info", "<Other Accounts='VK011234567'/>"},
      {"no Accounts", "<Info/>"},
  };
  for (const auto& c : cases) {
    const std::string path = files_ / "Bad.xml";
    {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << c.text;
    }
    CMatchReportBarData data;
    const std::vector<std::string> old = {"1111111"};
    data.SetAccounts(&old);
    data.LoadAccountsFile(path);
    std::vector<std::string> back;
    data.GetAccounts(&back);
    EXPECT_TRUE(back.empty()) << c.name;
    EXPECT_EQ(ReadFile(path), c.text) << c.name;
  }
}

TEST_F(MatchReportSettingsTest, TheTokenAndPrefixHelpers) {
  std::string text = "a,,b";
  std::string token;
  std::vector<std::string> tokens;
  while (SplitFirstToken(text, ',', token)) tokens.push_back(token);
  EXPECT_EQ(tokens, (std::vector<std::string>{"a", "", "b"}));
  std::vector<std::string> list = {"1234567", "VK011111111", "XX012222222"};
  EXPECT_FALSE(StripBidPrefix("", list));
  EXPECT_EQ(list.size(), 3u);
  EXPECT_TRUE(StripBidPrefix("VK01", list));
  EXPECT_EQ(list, (std::vector<std::string>{"1234567", "1111111"}));
  std::string bid;
  ASSERT_TRUE(AddBidPrefix(bid, list));
  EXPECT_EQ(bid, "VK01");
  EXPECT_EQ(list, (std::vector<std::string>{"VK011234567", "VK011111111"}));
}

}  // namespace
