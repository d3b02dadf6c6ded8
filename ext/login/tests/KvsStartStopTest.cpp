// The start and stop sequence of the login service, its failure switches and its administrative word.

#include <cstdio>
#include <iostream>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "ext/login/PasswordHash.h"
#include "ext/login/tests/KvsTestFixture.h"

namespace {

// Runs the program's start sequence and returns the number of the first step that failed (0: all passed).
int RunStartSequence() {
  int keepRunning = 1;
  int out = 0;
  if (!KVSInit(nullptr, "kvs", "kvs proxy")) return 1;
  if (KVSProcessCmdLine("veskavelt", &keepRunning, &out) == 0 || keepRunning != 1) return 2;
  if (!KVSInitData2("1.0,TW,VK", "127.0.0.1", FALSE, "1.0,TW,VK,TW")) return 3;
  if (!KVSAddIP("10.1.1.1:80//kvssvr", "Main", "", FALSE)) return 4;
  if (!KVSRegisterClassFactory()) return 5;
  if (!KVSSetNotify(nullptr)) return 6;
  if (!KVSPInit(nullptr, 1, "kvs proxy")) return 7;
  if (!KVSRegister("VK", KVSGetNewID("VK"))) return 8;
  return 0;
}

struct StartRow {
  const char* name;
  bool hasSwitch;
  KvsOp op;
  int failedStep;
  int apCount;
};

void PrintTo(const StartRow& row, std::ostream* os) { *os << row.name; }

class KvsStartTable : public KvsTest, public ::testing::WithParamInterface<StartRow> {};

TEST_P(KvsStartTable, FirstFailingStepStopsAndStopSequenceCleansUp) {
  const StartRow& row = GetParam();
  if (row.hasSwitch) KVSTestSetFail(row.op, true);
  EXPECT_EQ(RunStartSequence(), row.failedStep);
  EXPECT_EQ(KVSApCount(""), row.apCount);
  // The stop sequence always succeeds and leaves nothing registered.
  EXPECT_TRUE(KVSLogout(nullptr));
  EXPECT_TRUE(KVSPFini());
  EXPECT_TRUE(KVSFiniData());
  EXPECT_TRUE(KVSFini());
  EXPECT_EQ(KVSApCount(""), 0);
  BYTE* records = nullptr;
  int count = -1;
  EXPECT_FALSE(KVSGetKVSInfo(&records, &count));
  EXPECT_EQ(records, nullptr);
  EXPECT_EQ(count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, KvsStartTable,
    ::testing::Values(StartRow{"AllPass", false, KvsOp::Init, 0, 1}, StartRow{"Init", true, KvsOp::Init, 1, 0},
                      StartRow{"InitData2", true, KvsOp::InitData2, 3, 0},
                      StartRow{"AddIP", true, KvsOp::AddIP, 4, 0},
                      StartRow{"ClassFactory", true, KvsOp::RegisterClassFactory, 5, 0},
                      StartRow{"SetNotify", true, KvsOp::SetNotify, 6, 0},
                      StartRow{"PInit", true, KvsOp::PInit, 7, 0},
                      StartRow{"Register", true, KvsOp::Register, 8, 0}),
    [](const ::testing::TestParamInfo<StartRow>& info) { return std::string(info.param.name); });

// Calls out of order or with missing texts fail instead of running half started.
TEST_F(KvsTest, CallsRefuseToRunOutOfOrder) {
  EXPECT_FALSE(KVSInitData2("id", "ip", FALSE, "id2")) << "before KVSInit";
  EXPECT_FALSE(KVSRegisterClassFactory()) << "before KVSInit";
  EXPECT_FALSE(KVSPInit(nullptr, 1, "kvs proxy")) << "before KVSInit";
  EXPECT_FALSE(KVSInit(nullptr, "", "kvs proxy"));
  EXPECT_FALSE(KVSInit(nullptr, "kvs", nullptr));
  ASSERT_TRUE(KVSInit(nullptr, "kvs", "kvs proxy"));
  EXPECT_FALSE(KVSRegister("VK", 1)) << "before KVSPInit";
  EXPECT_FALSE(KVSPInit(nullptr, 1, ""));
  ASSERT_TRUE(KVSPInit(nullptr, 1, "kvs proxy"));
  EXPECT_FALSE(KVSRegister("VK", 1)) << "an id the service never gave";
  int first = KVSGetNewID("VK");
  int second = KVSGetNewID("VK");
  EXPECT_EQ(second, first + 1);
  EXPECT_FALSE(KVSRegister("", first));
  EXPECT_TRUE(KVSRegister("VK", first));
  EXPECT_TRUE(KVSRegister("VK", first)) << "registering again is harmless";
  EXPECT_EQ(KVSApCount(""), 1);
  EXPECT_TRUE(KVSRegister("VK", second));
  EXPECT_EQ(KVSApCount(""), 2);
  EXPECT_TRUE(KVSPFini());
  EXPECT_EQ(KVSApCount(""), 0);
}

// The login servers come back as 522-byte records, in the order added, split at the "//".
TEST_F(KvsTest, AddedServersComeBackAsRecords) {
  ASSERT_TRUE(KVSInit(nullptr, "kvs", "kvs proxy"));
  ASSERT_TRUE(KVSAddIP("10.1.1.1:80//kvssvr", "Main", "first", FALSE));
  ASSERT_TRUE(KVSAddIP("http://backup.example//svc/path", "Backup", "", TRUE));
  EXPECT_FALSE(KVSAddIP("no-path-here", "Bad", "", FALSE));
  EXPECT_FALSE(KVSAddIP("//kvssvr", "NoHost", "", FALSE));
  BYTE* records = nullptr;
  int count = 0;
  ASSERT_TRUE(KVSGetKVSInfo(&records, &count));
  ASSERT_EQ(count, 2);
  const BYTE* first = records;
  const BYTE* second = records + KVS_SERVER_RECORD_SIZE;
  EXPECT_STREQ(reinterpret_cast<const char*>(first), "Main");
  EXPECT_STREQ(reinterpret_cast<const char*>(first + 65), "10.1.1.1:80");
  EXPECT_STREQ(reinterpret_cast<const char*>(first + 194), "kvssvr");
  EXPECT_STREQ(reinterpret_cast<const char*>(first + 455), "first");
  WORD backup = 7;
  std::memcpy(&backup, first + 520, sizeof(backup));
  EXPECT_EQ(backup, 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(second + 65), "http://backup.example");
  EXPECT_STREQ(reinterpret_cast<const char*>(second + 194), "svc/path");
  std::memcpy(&backup, second + 520, sizeof(backup));
  EXPECT_EQ(backup, 1);
  delete[] records;

  KVSTestSetFail(KvsOp::GetKVSInfo, true);
  EXPECT_FALSE(KVSGetKVSInfo(&records, &count));
  EXPECT_EQ(count, 0);
}

// Trade servers registered with the service keep at most 31 bytes of TSID and replace an earlier entry.
TEST_F(KvsTest, TradeServersAreCutAndReplaced) {
  KVS_TSINFO info{};
  std::memset(info.id, 'A', sizeof(info.id));  // 32 bytes, no terminator
  std::strcpy(info.name, "First");
  ASSERT_TRUE(KVSAddTS(&info));
  std::strcpy(info.name, "Second");
  ASSERT_TRUE(KVSAddTS(&info));
  KVS_TSINFO empty{};
  EXPECT_FALSE(KVSAddTS(&empty));
  EXPECT_FALSE(KVSAddTS(nullptr));
  std::vector<KVS_TSINFO> servers = KVSTestGetTradeServers();
  ASSERT_EQ(servers.size(), 1u);
  EXPECT_EQ(std::string(servers[0].id), std::string(31, 'A'));
  EXPECT_STREQ(servers[0].name, "Second");
  KVSTestSetFail(KvsOp::AddTS, true);
  EXPECT_FALSE(KVSAddTS(&info));
}

// Replaces standard input with a file for the administrative word, which reads the password from it.
class StdinFromFile {
 public:
  explicit StdinFromFile(const std::string& path) {
    saved_ = ::dup(STDIN_FILENO);
    int fd = ::open(path.c_str(), O_RDONLY);
    ::dup2(fd, STDIN_FILENO);
    ::close(fd);
    std::clearerr(stdin);
    std::cin.clear();
  }
  ~StdinFromFile() {
    ::dup2(saved_, STDIN_FILENO);
    ::close(saved_);
    std::clearerr(stdin);
    std::cin.clear();
  }

 private:
  int saved_;
};

struct CmdRow {
  const char* name;
  const char* commandLine;
  const char* input;
  int result;
  int keepRunning;
  int out;
  const char* account;  // the account that must exist afterwards, or empty
};

void PrintTo(const CmdRow& row, std::ostream* os) { *os << row.name; }

class KvsCmdTable : public KvsTest, public ::testing::WithParamInterface<CmdRow> {};

TEST_P(KvsCmdTable, AdministrativeWordIsHandledAndEndsTheProgram) {
  const CmdRow& row = GetParam();
  std::string input = dir.Write("stdin.txt", row.input);
  int keepRunning = 1;
  int out = -1;
  int result;
  {
    StdinFromFile redirect(input);
    result = KVSProcessCmdLine(row.commandLine, &keepRunning, &out);
  }
  EXPECT_EQ(result, row.result);
  EXPECT_EQ(keepRunning, row.keepRunning);
  if (row.result == 0) {
    EXPECT_EQ(out, row.out);
  }
  CKvsServiceFile file;
  if (std::string(row.account).empty()) {
    EXPECT_EQ(ReadWholeFile(ServiceFile()).find("<Account"), std::string::npos);
  } else {
    ASSERT_TRUE(file.Load(ServiceFile(), nullptr));
    const KvsAccount* account = file.FindAccount(row.account);
    ASSERT_NE(account, nullptr);
    EXPECT_TRUE(CPasswordHash::Verify("Typed-Secret-9", account->salt, account->hash, account->iterations));
    // The password typed on standard input never reaches the file.
    EXPECT_EQ(ReadWholeFile(ServiceFile()).find("Typed-Secret-9"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Words, KvsCmdTable,
    ::testing::Values(
        CmdRow{"NotOurs", "veskavelt /Symbol 2330", "Typed-Secret-9\n", 1, 1, -1, ""},
        CmdRow{"SetsUser", "veskavelt /KvsUser carol", "Typed-Secret-9\n", 0, 0, 1, "carol"},
        CmdRow{"AnyCaseAndQuotes", "veskavelt /kvsuser \"d e\"", "Typed-Secret-9\r\n", 0, 0, 1, "d e"},
        CmdRow{"NoName", "veskavelt /KvsUser", "Typed-Secret-9\n", 0, 0, 0, ""},
        CmdRow{"EmptyPassword", "veskavelt /KvsUser erin", "\n", 0, 0, 0, ""}),
    [](const ::testing::TestParamInfo<CmdRow>& info) { return std::string(info.param.name); });

}  // namespace
