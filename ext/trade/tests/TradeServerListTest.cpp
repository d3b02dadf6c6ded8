// The trade-server list read from the program folder: count, records, configuration, and the limits of a
// TSID and a name.

#include <cstring>
#include <string>

#include "ext/trade/tests/TradeTestFixture.h"

namespace {

// Writes server lists of different shapes into the program folder, starts the proxy on them and
// reads back what it made of them. A list must be in place before the start, because HVPInit reads
// it. Servers are then reached by index through HVPGetTSInfo or by TSID through Object, whose
// configuration gives the values, texts and branches. Records are often filled with 'x'
// beforehand, so that a text left without its terminator would show.
TEST_F(TradeTest, ServersComeFromTheListInItsOrder) {
  WriteServers(kTwoServers);
  Start();
  ASSERT_EQ(HVPGetTSCount(), 2);
  HVP_TSINFO info;
  std::memset(&info, 'x', sizeof(info));
  ASSERT_TRUE(HVPGetTSInfo(1, &info));
  EXPECT_STREQ(info.tsid, "VFUT");
  EXPECT_STREQ(info.name, "Veska Futures");
  ASSERT_TRUE(HVPGetTSInfo(0, &info));
  EXPECT_STREQ(info.tsid, "VESKA");
  EXPECT_FALSE(HVPGetTSInfo(2, &info));
  EXPECT_FALSE(HVPGetTSInfo(-1, &info));
  // With the failure switched on, even index 0, which was just read, is refused.
  HVTestSetFail(HvOp::GetTSInfo, true);
  EXPECT_FALSE(HVPGetTSInfo(0, &info));
}

// Starting without a list is allowed and gives zero servers, unlike a damaged list, which makes
// HVPInit fail.
TEST_F(TradeTest, NoListMeansNoServers) {
  Start();
  EXPECT_EQ(HVPGetTSCount(), 0);
  EXPECT_EQ(Object("VESKA"), nullptr);
}

TEST_F(TradeTest, DamagedListStopsTheStart) {
  WriteServers("<TradeServers><Server TSID=");
  // The two start steps are called one by one here because the second is expected to fail.
  ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
  EXPECT_FALSE(HVPInit(nullptr, "trade proxy", 1));
  EXPECT_EQ(HVPGetTSCount(), 0);
  // This list is well-formed XML, but its root element is not TradeServers, and that stops the
  // start as well.
  WriteServers("<Other/>");
  EXPECT_FALSE(HVPInit(nullptr, "trade proxy", 1));
}

// Of the four entries, the one without a TSID and the repeated one drop out, which leaves 2.
TEST_F(TradeTest, LongTsidAndNameAreCutAndRepeatsLeftOut) {
  std::string longId(40, 'T');
  std::string longName;
  // A name holds at most 255 bytes, which is 85 characters of three bytes, so no character is
  // split at the cut.
  for (int i = 0; i < 100; ++i) longName += "\xE5\x8F\xB0";  // 300 bytes of a three-byte character
  WriteServers("<TradeServers><Server TSID=\"" + longId + "\" Name=\"" + longName +
               "\"/><Server Name=\"no id\"/><Server TSID=\"" + longId + "\" Name=\"again\"/>"
               "<Server TSID=\"B\" Name=\"b\"/></TradeServers>");
  Start();
  ASSERT_EQ(HVPGetTSCount(), 2);
  HVP_TSINFO info{};
  ASSERT_TRUE(HVPGetTSInfo(0, &info));
  // A TSID of 40 characters is cut to 31, and the server is then found under the cut form.
  EXPECT_EQ(std::string(info.tsid), std::string(31, 'T'));
  EXPECT_EQ(std::strlen(info.name), 255u) << "85 whole characters";
  EXPECT_EQ(std::string(info.name), longName.substr(0, 255));
  ITSObject* object = Object(std::string(31, 'T').c_str());
  ASSERT_NE(object, nullptr) << "the object answers to the TSID as listed";
  object->Release();
  ASSERT_TRUE(HVPGetTSInfo(1, &info));
  EXPECT_STREQ(info.tsid, "B");
}

TEST_F(TradeTest, ConfigurationGivesValuesServerBlockAndTexts) {
  WriteServers(kTwoServers);
  Start();
  ITSObject* object = Object("VESKA");
  ASSERT_NE(object, nullptr);
  ITSConfig* config = nullptr;
  ASSERT_TRUE(object->GetConfig(&config));
  std::string value;
  ASSERT_TRUE(config->GetValue("WebLoginPath", &value));
  EXPECT_EQ(value, "https://broker.example/login");
  EXPECT_FALSE(config->GetValue("Missing", &value));
  HVP_SERVERINFO block;
  std::memset(&block, 'x', sizeof(block));
  ASSERT_TRUE(config->GetServerInfo(&block));
  EXPECT_STREQ(block.server, "127.0.0.1:18080");
  EXPECT_STREQ(block.path, "trade");
  struct Row {
    int kind;
    bool ok;
    const char* text;
  };
  // The name's kind gives the server's Name, kind 5 a text from the list, and kind 4, which has
  // none, is refused.
  for (const Row& row : {Row{HVP_CONFIG_TEXT_NAME, true, "Veska Securities"}, Row{5, true, "five"},
                         Row{4, false, ""}}) {
    HVP_CONFIGTEXT text{};
    text.kind = row.kind;
    EXPECT_EQ(config->GetText(&text) != FALSE, row.ok) << row.kind;
    if (row.ok) {
      EXPECT_STREQ(text.text, row.text);
    }
  }
  config->Release();
  // The first configuration is released before this point, because the same pointer is passed to
  // the call that must fail.
  HVTestSetFail(HvOp::GetConfig, true);
  EXPECT_FALSE(object->GetConfig(&config));
  object->Release();
}

TEST_F(TradeTest, TheBranchesAreRecordsInTheListsOrderWithTheirLimits) {
  const std::string longCode(40, 'C');
  // The second branch has an empty code, and the third is too long in both code and market, to
  // show that neither costs a branch its place.
  WriteServers("<TradeServers><Server TSID=\"VESKA\" Name=\"v\"><Branch Code=\"9A95\" Name=\"\xE5\x8F\xB0\xE5\x8C\x97\" "
               "Market=\"S\"/><Branch Code=\"\" Name=\"empty slot\" Market=\"S\"/><Branch Code=\"" + longCode +
               "\" Name=\"long\" Market=\"FUTURES-MARKET\"/></Server><Server TSID=\"B\"/></TradeServers>");
  Start();
  ITSObject* object = Object("VESKA");
  ASSERT_NE(object, nullptr);
  ITSConfig* config = nullptr;
  ASSERT_TRUE(object->GetConfig(&config));
  ASSERT_EQ(config->GetBranchCount(), 3);
  struct Row {
    int index;
    bool ok;
    std::string code;
    const char* name;
    const char* market;
  };
  // Long texts are cut to fit: 40 characters of code to 31, and FUTURES-MARKET to its first 8,
  // "FUTURES-". The indexes 3 and -1 lie just outside the three branches.
  const Row rows[] = {
      {0, true, "9A95", "\xE5\x8F\xB0\xE5\x8C\x97", "S"},
      {1, true, "", "empty slot", "S"},  // kept: the dialogs pass over an empty code
      {2, true, std::string(31, 'C'), "long", "FUTURES-"},
      {3, false, "", "", ""},
      {-1, false, "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.index);
    HVP_BRANCHINFO branch;
    std::memset(&branch, 'x', sizeof(branch));
    ASSERT_EQ(config->GetBranch(row.index, &branch) != FALSE, row.ok);
    if (!row.ok) continue;
    EXPECT_EQ(std::string(branch.code), row.code);
    EXPECT_STREQ(branch.name, row.name);
    EXPECT_STREQ(branch.market, row.market);
  }
  EXPECT_FALSE(config->GetBranch(0, nullptr));
  config->Release();
  object->Release();
  // A server without branches still has a configuration, with a count of 0.
  ITSObject* other = Object("B");
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->GetConfig(&config));
  EXPECT_EQ(config->GetBranchCount(), 0);
  config->Release();
  other->Release();
}

}  // namespace
