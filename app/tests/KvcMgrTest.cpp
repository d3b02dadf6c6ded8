// The service-manager host: the orders and threads of the four phases, the start failure message shown by the
// main thread, a manager that ends the start quietly, and the purge of old files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "app/tests/MainLogCapture.h"
#include "app/kvApp.h"
#include "config/Config.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/ScopedBaseFolder.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct PhaseCall {
  std::string manager;
  MgrPhase phase;
  long thread;  // the kernel's id, as the log's line head shows it
};

long ThisThread() { return static_cast<long>(::syscall(SYS_gettid)); }

const std::vector<std::string> kListOrder = {"MgrKvs", "MgrHQ",  "MgrHV2",     "MgrAlert", "MgrDDE",
                                             "MgrMsg", "MgrNEB", "MgrHqQuote", "MgrRTD"};

std::vector<std::string> Reversed(std::vector<std::string> v) { return {v.rbegin(), v.rend()}; }

class KvcMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    KVSTestReset();
    HVTestReset();
    theApp.SetArguments({"veskavelt"});
    ASSERT_TRUE(log_.Opened());
    previous_ = SetModalResponder([this](const ModalRequest& request) {
      messages_.push_back(request);
      return IDOK;
    });
  }
  void TearDown() override {
    SetModalResponder(previous_);
    KVSTestReset();
    HVTestReset();
    theApp.ForgetRun();  // the arguments
  }

  // Every manager phase as the main log has its line ("[thread] ... CKvcMgr <phase> <manager>"), in order.
  std::vector<PhaseCall> AllCalls() const {
    static const std::regex kLine(R"(\[(\d+)\] .*CKvcMgr (InitPre|InitPos|TermPre|TermPos) (\w+)$)");
    static constexpr const char* kNames[] = {"InitPre", "InitPos", "TermPre", "TermPos"};
    std::vector<PhaseCall> calls;
    std::istringstream lines(log_.Text());
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
      if (!std::regex_search(line, m, kLine)) continue;
      const auto name = std::find(std::begin(kNames), std::end(kNames), m[2].str());
      calls.push_back({m[3].str(), static_cast<MgrPhase>(name - std::begin(kNames)), std::stol(m[1].str())});
    }
    return calls;
  }
  std::vector<PhaseCall> Calls(MgrPhase phase) const {
    std::vector<PhaseCall> out;
    for (const PhaseCall& c : AllCalls())
      if (c.phase == phase) out.push_back(c);
    return out;
  }
  static std::vector<std::string> Names(const std::vector<PhaseCall>& calls) {
    std::vector<std::string> names;
    for (const PhaseCall& c : calls) names.push_back(c.manager);
    return names;
  }
  // Index of the first call of a phase in the whole sequence.
  size_t FirstIndex(MgrPhase phase) const {
    const std::vector<PhaseCall> calls = AllCalls();
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].phase == phase) return i;
    return calls.size();
  }
  size_t LastIndex(MgrPhase phase) const {
    const std::vector<PhaseCall> calls = AllCalls();
    size_t last = calls.size();
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].phase == phase) last = i;
    return last;
  }

  TempFolder logs_{"kvcmgr-log"};
  MainLogCapture log_{logs_.Path()};
  CKvcMgr host_{theApp};
  std::vector<ModalRequest> messages_;
  ModalResponder previous_;
};

TEST_F(KvcMgrTest, FirstManagerFailingStopsTheStartAndStopsEveryManager) {
  KVSTestSetFail(KvsOp::Init, true);
  EXPECT_FALSE(host_.InitPre(nullptr));
  host_.Term();

  EXPECT_EQ(Names(Calls(MgrPhase::InitPre)), std::vector<std::string>{"MgrKvs"});
  EXPECT_EQ(Names(Calls(MgrPhase::TermPos)), Reversed(kListOrder));
  EXPECT_EQ(Names(Calls(MgrPhase::TermPre)), Reversed(kListOrder));
  // Every TermPos ran, on the service thread, before the first TermPre on the main thread.
  EXPECT_LT(LastIndex(MgrPhase::TermPos), FirstIndex(MgrPhase::TermPre));
  for (const PhaseCall& c : Calls(MgrPhase::TermPos)) EXPECT_NE(c.thread, ThisThread());
  for (const PhaseCall& c : Calls(MgrPhase::TermPre)) EXPECT_EQ(c.thread, ThisThread());
  // The failure message is shown once, by the main thread, system-modal and top-most.
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].type & MB_SYSTEMMODAL, 0u);
  EXPECT_NE(messages_[0].type & MB_ICONHAND, 0u);
  EXPECT_EQ(messages_[0].text, FormatResource(LoadString(37171), {LoadString(57344)}));
}

TEST_F(KvcMgrTest, AManagerClearingKeepRunningEndsTheStartQuietly) {
  theApp.SetArguments({"veskavelt", HVP_CMD_WORD});
  EXPECT_FALSE(host_.InitPre(nullptr));
  host_.Term();

  EXPECT_EQ(Names(Calls(MgrPhase::InitPre)), kListOrder);  // later managers still run theirs
  EXPECT_EQ(Names(Calls(MgrPhase::TermPos)), Reversed(kListOrder));
  EXPECT_EQ(Names(Calls(MgrPhase::TermPre)), Reversed(kListOrder));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(KvcMgrTest, ASuccessfulStartWaitsForTheStopRequest) {
  ASSERT_TRUE(host_.InitPre(nullptr));
  for (const PhaseCall& c : Calls(MgrPhase::InitPre)) EXPECT_NE(c.thread, ThisThread());
  EXPECT_EQ(Names(Calls(MgrPhase::InitPre)), kListOrder);
  EXPECT_TRUE(Calls(MgrPhase::TermPos).empty());  // the service thread waits for the stop request
  host_.Term();
  EXPECT_EQ(Names(Calls(MgrPhase::TermPos)), Reversed(kListOrder));
  EXPECT_LT(LastIndex(MgrPhase::TermPre), FirstIndex(MgrPhase::TermPos));
  EXPECT_TRUE(host_.GetManagerList().empty());
  EXPECT_FALSE(CKvcMgr::ServiceThreadLeftRunning());
  EXPECT_TRUE(messages_.empty());
}

// The alert library follows the user's folders: the data folder and the sound folder below the user folder,
// per account when settings are kept per account.
TEST_F(KvcMgrTest, AlertFoldersFollowTheUser) {
  ScopedBaseFolder base;
  TempFolder install;
  ASSERT_TRUE(CConfig::SetBaseFolder(install.Path()));
  CSysParam params;
  ScopedGlobal<CSysParam*> current(g_pSysParam, &params);
  for (BOOL perUser : {FALSE, TRUE}) {
    params.SetSaveSettingByAcc(perUser);
    host_.ResetAlertFolders();
    EXPECT_EQ(host_.GetMgrAlert()->GetUserDataFolder(), CConfig::GetUserDataPath()) << perUser;
    EXPECT_EQ(host_.GetMgrAlert()->GetSoundFolder(), CConfig::GetUserPath(perUser) + "/Sound/") << perUser;
  }
}

// ---- PurgeFiles ---------------------------------------------------------------------------------------------

class PurgeFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
  }
  void TearDown() override { fs::remove_all(root_); }

  // A file whose times say it came to be `days` days ago.
  void MakeFile(const std::string& relative, int days) {
    fs::path p = root_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
    std::time_t when = std::time(nullptr) - static_cast<std::time_t>(days) * 24 * 3600;
    struct utimbuf times {when, when};
    ASSERT_EQ(utime(p.c_str(), &times), 0);
  }
  bool Exists(const std::string& relative) const { return fs::exists(root_ / relative); }

  TempFolder temp_{"purge"};  // removed with what the test left in it
  const fs::path root_ = temp_.Path();
};

struct PurgeCase {
  const char* file;
  int days;
  bool kept;
};

TEST_F(PurgeFilesTest, PurgesOldFilesOfTheFourStartFolders) {
  const PurgeCase cases[] = {
      {"Log/Kv_20200101.log", 8, false},          {"Log/today.log", 0, true},
      {"Log/sub/old.log", 8, false},              {"Log/sub/deeper/old.log", 9, false},
      {"Log/keep/new.log", 1, true},              {"User/Data/AlertHist01.xml", 8, false},
      {"User/Data/AlertHist02.xml", 6, true},     {"User/Data/Other.xml", 30, true},
      {"MsgRec/MSGREC1.dat", 8, false},           {"MsgRec/other.dat", 8, true},
      {"CommLog/a.txt", 8, false},                {"CommLog/sub/a.txt", 8, true},
  };
  for (const PurgeCase& c : cases) MakeFile(c.file, c.days);

  std::string base = root_.string() + "/";
  CKvcMgr::PurgeFiles(base + "Log/", "", TRUE);
  CKvcMgr::PurgeFiles(base + "User/Data/", "AlertHist*.*", FALSE);
  CKvcMgr::PurgeFiles(base + "MsgRec/", "MSGREC*.*", FALSE);
  CKvcMgr::PurgeFiles(base + "CommLog/", "*.*", FALSE);

  for (const PurgeCase& c : cases) EXPECT_EQ(Exists(c.file), c.kept) << c.file;
  EXPECT_FALSE(Exists("Log/sub"));  // emptied sub-folders go too
  EXPECT_TRUE(Exists("Log/keep"));
  EXPECT_TRUE(Exists("Log"));
}

TEST_F(PurgeFilesTest, AMissingFolderIsLeftAlone) {
  CKvcMgr::PurgeFiles((root_ / "nothing/").string(), "", TRUE);
  EXPECT_FALSE(Exists("nothing"));
  EXPECT_TRUE(CKvcMgr::IsFolderEmpty(root_.string().c_str()));
}

}  // namespace
