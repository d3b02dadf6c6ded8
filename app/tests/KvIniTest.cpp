#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/KvIni.h"
#include "testsupport/TempFolder.h"

namespace {

class KvIniTest : public ::testing::Test {
 protected:
  void Write(const std::string& text) { std::ofstream(path_) << text; }
  CKvIni Ini() const { return CKvIni(path_.string()); }

  TempFolder folder_{"kvini"};  // removed with what the test left in it
  const std::filesystem::path path_ = folder_ / "kv.ini";
};

TEST_F(KvIniTest, MissingFileGivesEveryDefault) {
  KvIniValues v;
  CKvIni ini = Ini();
  ini.ReadLogValues(v);
  int execOrder = -99;
  ini.ReadAppValues(v, [&](int order) { execOrder = order; });
  ini.ReadRealTimeValues(v);
  EXPECT_EQ(ini.Lang(), 0);
  EXPECT_TRUE(ini.SplashWanted());
  EXPECT_EQ(v.logEncrypt, 1);
  EXPECT_TRUE(CKvIni::LogEncrypted(v));
  EXPECT_EQ(v.logLevel, 255);
  EXPECT_EQ(v.logPeriod, 30);
  EXPECT_EQ(v.checkSanity, 1);
  EXPECT_EQ(v.rtVersion, -1);
  EXPECT_EQ(v.systemTimeInterval, 200);
  EXPECT_EQ(execOrder, 0);
  EXPECT_EQ(v.addOnFrames, 0);
  EXPECT_EQ(v.connMsg, 1);
  EXPECT_EQ(v.quoteApiEnable, -1);
  EXPECT_EQ(v.quoteApiCount, -1);
  EXPECT_EQ(v.multiInstance, -1);
  EXPECT_EQ(v.echo, 1);
  EXPECT_EQ(v.noDelay, 0);
  EXPECT_EQ(v.echoPeriod, 100);
  EXPECT_EQ(v.monitorSymbol, "");
  EXPECT_EQ(ini.QuoteApi(), 1);
}

struct IniCase {
  const char* lines;
  int addOnFrames;
  bool splash;
  bool encrypted;
};

void PrintTo(const IniCase& c, std::ostream* os) { *os << '"' << c.lines << '"'; }

class KvIniCaseTest : public KvIniTest, public ::testing::WithParamInterface<IniCase> {};

TEST_P(KvIniCaseTest, ClampsAndSwitches) {
  const IniCase& c = GetParam();
  Write(c.lines);
  KvIniValues v;
  CKvIni ini = Ini();
  ini.ReadLogValues(v);
  ini.ReadAppValues(v, [](int) {});
  EXPECT_EQ(v.addOnFrames, c.addOnFrames) << c.lines;
  EXPECT_EQ(ini.SplashWanted(), c.splash) << c.lines;
  EXPECT_EQ(CKvIni::LogEncrypted(v), c.encrypted) << c.lines;
}

INSTANTIATE_TEST_SUITE_P(Table, KvIniCaseTest,
                         ::testing::Values(IniCase{"[App]\nAddAP=7\n", 4, true, true},
                                           IniCase{"[App]\nAddAP=-1\n", 0, true, true},
                                           IniCase{"[App]\nAddAP=-3\nShowSplash=2\n", 0, false, true},
                                           IniCase{"[App]\naddap = 3\nShowSplash=1\nLogEncrypt=2\n", 3, true, false},
                                           IniCase{"[App]\nAddAP=x\nShowSplash=0\nLogEncrypt=0\n", 0, false, false},
                                           IniCase{"[RT]\nAddAP=2\n", 0, true, true}));

TEST_F(KvIniTest, ExecOrderIsHandedOnBeforeTheLaterKeysAreRead) {
  Write("[App]\nExecOrder=3\nAddAP=2\nLogCPU=5\nLogPerformance=0\n[RT]\nMonitor=  2330  \nEcho=0\n[User]\nUserLevel=9\n");
  KvIniValues v;
  int seenAddOn = -1;
  Ini().ReadAppValues(v, [&](int order) {
    EXPECT_EQ(order, 3);
    seenAddOn = v.addOnFrames;
  });
  Ini().ReadRealTimeValues(v);
  EXPECT_EQ(seenAddOn, 0);  // AddAP is read after ExecOrder was handed on
  EXPECT_EQ(v.addOnFrames, 2);
  EXPECT_TRUE(v.logCpu);
  EXPECT_FALSE(v.logPerformance);
  EXPECT_EQ(v.userLevel, 9);
  EXPECT_EQ(v.monitorSymbol, "2330");
  EXPECT_EQ(v.echo, 0);
}

TEST_F(KvIniTest, TheWebAddressesAreReadTrimmedFromTheWebSection) {
  struct Row {
    const char* lines;
    const char* portal;
    const char* line;
  };
  const Row rows[] = {
      {"", "", ""},
      {"[Web]\nPortalAddress=\n", "", ""},
      {"[Web]\nPortalAddress=  portal.example.com/rich  \n", "portal.example.com/rich", ""},
      {"[App]\nPortalAddress=portal.example.com\n", "", ""},  // only the web section counts
      {"[Web]\nLineQRAddress= https://line.example/@broker \n", "", "https://line.example/@broker"},
      {"[App]\nLineQRAddress=https://line.example/@broker\n", "", ""},
  };
  for (const Row& row : rows) {
    Write(row.lines);
    KvIniValues v;
    v.portalAddress = "left over";
    v.lineQRAddress = "left over";
    Ini().ReadWebValues(v);
    EXPECT_EQ(v.portalAddress, row.portal) << row.lines;
    EXPECT_EQ(v.lineQRAddress, row.line) << row.lines;
  }
}

}  // namespace
