// The start and stop sequence of the trade proxy, its failure switches and its administrative word.

#include <cstdio>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "ext/trade/tests/TradeTestFixture.h"

namespace {

// Runs the start sequence and returns the number of the first step that failed (0: all passed).
int RunStartSequence() {
  int keepRunning = 1;
  int flag = -1;
  if (!HVInit(nullptr, "trade", "trade proxy", nullptr)) return 1;
  HVSetVersionNum("1.2.3");
  if (HVProcessCmdLine("veskavelt /Symbol 2330", &keepRunning, &flag) == 0 || keepRunning != 1) return 2;
  if (!HVInitData("Software\\Veska\\VK", "1.2.3,TW,VK", "10.0.0.5", "VK", "main/kvssvr", "backup/kvssvr")) return 3;
  if (!HVRegisterClassFactory()) return 4;
  HVSetExecOrderType(2);
  if (!HVPInit(nullptr, "trade proxy", 1)) return 5;
  return 0;
}

struct StartRow {
  const char* name;
  bool hasSwitch;
  HvOp op;
  int failedStep;
};

void PrintTo(const StartRow& row, std::ostream* os) { *os << row.name; }

class TradeStartTable : public TradeTest, public ::testing::WithParamInterface<StartRow> {};

TEST_P(TradeStartTable, FirstFailingStepStopsAndStopSequenceCleansUp) {
  const StartRow& row = GetParam();
  WriteServers(kTwoServers);
  if (row.hasSwitch) HVTestSetFail(row.op, true);
  EXPECT_EQ(RunStartSequence(), row.failedStep);
  EXPECT_EQ(HVPGetTSCount(), row.failedStep == 0 ? 2 : 0);
  if (row.failedStep == 0 || row.failedStep > 3) {
    HVStartRecord start = HVTestGetStartRecord();
    EXPECT_EQ(start.version, "1.2.3");
    EXPECT_EQ(start.registryPath, "Software\\Veska\\VK");
    EXPECT_EQ(start.identity, "1.2.3,TW,VK");
    EXPECT_EQ(start.localIp, "10.0.0.5");
    EXPECT_EQ(start.edition, "VK");
    EXPECT_EQ(start.mainServer, "main/kvssvr");
    EXPECT_EQ(start.backupServer, "backup/kvssvr");
  }
  EXPECT_TRUE(HVPFini());
  EXPECT_EQ(HVPGetTSCount(), 0);
  EXPECT_TRUE(HVFini());
  EXPECT_EQ(HVTestGetStartRecord().edition, "");
  EXPECT_FALSE(HVRegisterClassFactory()) << "finished: nothing is initialised any more";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TradeStartTable,
    ::testing::Values(StartRow{"AllPass", false, HvOp::Init, 0}, StartRow{"Init", true, HvOp::Init, 1},
                      StartRow{"InitData", true, HvOp::InitData, 3},
                      StartRow{"ClassFactory", true, HvOp::RegisterClassFactory, 4},
                      StartRow{"PInit", true, HvOp::PInit, 5}),
    [](const ::testing::TestParamInfo<StartRow>& info) { return std::string(info.param.name); });

TEST_F(TradeTest, CallsRefuseToRunOutOfOrderOrWithoutTexts) {
  WriteServers(kTwoServers);
  EXPECT_FALSE(HVInitData("r", "i", "ip", "VK", "m", "b")) << "before HVInit";
  EXPECT_FALSE(HVPInit(nullptr, "trade proxy", 1)) << "before HVInit";
  EXPECT_FALSE(HVInit(nullptr, "", "trade proxy", nullptr));
  EXPECT_FALSE(HVInit(nullptr, "trade", nullptr, nullptr));
  ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
  EXPECT_FALSE(HVPInit(nullptr, "", 1));
  EXPECT_TRUE(HVSetAuth("user-key"));
  EXPECT_EQ(HVTestGetStartRecord().userKey, "user-key");
  EXPECT_TRUE(HVSetExecOrderType(3));
  EXPECT_EQ(HVTestGetStartRecord().execOrderType, 3);
}

// Captures what the proxy prints to standard output.
class StdoutToFile {
 public:
  explicit StdoutToFile(const std::string& path) {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
  }
  ~StdoutToFile() {
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }

 private:
  int saved_;
};

struct CmdRow {
  const char* name;
  const char* commandLine;
  int result;
  int keepRunning;
  int flag;
  const char* output;
};

void PrintTo(const CmdRow& row, std::ostream* os) { *os << row.name; }

class TradeCmdTable : public TradeTest, public ::testing::WithParamInterface<CmdRow> {};

TEST_P(TradeCmdTable, AdministrativeWordIsCarriedOutAndEndsTheProgram) {
  const CmdRow& row = GetParam();
  WriteServers(kTwoServers);
  int keepRunning = 1;
  int flag = -1;
  int result;
  std::string outPath = dir / "stdout.txt";
  {
    StdoutToFile capture(outPath);
    result = HVProcessCmdLine(row.commandLine, &keepRunning, &flag);
  }
  EXPECT_EQ(result, row.result);
  EXPECT_EQ(keepRunning, row.keepRunning);
  EXPECT_EQ(flag, row.flag);
  EXPECT_EQ(ReadWholeFile(outPath), row.output);
}

INSTANTIATE_TEST_SUITE_P(
    Words, TradeCmdTable,
    ::testing::Values(CmdRow{"NotOurs", "veskavelt /GetUser", 1, 1, -1, ""},
                      CmdRow{"ListServers", "veskavelt /hvcmd listservers", 0, 0, 1,
                             "VESKA\tVeska Securities\t127.0.0.1:18080/trade\n"
                             "VFUT\tVeska Futures\t127.0.0.1:18081/futures\n"},
                      CmdRow{"UnknownCommand", "veskavelt /HVCmd Format", 0, 0, 0, ""},
                      CmdRow{"NoCommand", "veskavelt /HVCmd", 0, 0, 0, ""}),
    [](const ::testing::TestParamInfo<CmdRow>& info) { return std::string(info.param.name); });

}  // namespace
