// Runs the built program as a person would: a first start that reaches its message loop, second starts that
// hand their request over and end, and SIGTERM that ends the first in order.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ext/base/KvcUtil.h"
#include "platform/core/RegistryStore.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr auto kStartTimeout = std::chrono::seconds(30);

class StartupProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    install_ = root_ / "install";
    runtime_ = root_ / "run";
    fs::create_directories(install_);
    fs::create_directories(runtime_);
    fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
    // A private copy of the ready-to-run tree: the program reckons every folder from its own location.
    fs::copy(DistFolder(), install_, fs::copy_options::recursive);
    for (const char* leftover : {"Log", "User", "Config", "CommLog", "MsgRec"}) fs::remove_all(install_ / leftover);
    std::ofstream(install_ / "kv.ini") << "[App]\r\nLogEncrypt=0\r\nLogLevel=511\r\nShowSplash=1\r\n";
  }

  void TearDown() override {
    for (pid_t pid : running_) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }

  // output: where the program's standard output goes (empty: the test's own).
  pid_t Start(const std::vector<std::string>& args, const fs::path& output = {}) {
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime_.string(),
                                    "HOME=" + root_.string(), "PATH=/usr/bin:/bin"};
    // A sanitizer build's program runs with the checks the test runs with (the browser engine it loads needs one
    // of them off).
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"})
      if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = (install_ / "veskavelt").string();
    std::vector<std::string> argStore = {program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!output.empty())
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // A start that failed has no process: its pid 0 would make the tear-down's kill end the whole process group,
    // the test runner with it.
    if (pid > 0) running_.push_back(pid);
    return pid;
  }

  // Waits for the process to end; its exit code, or -1 on a signal or time-out.
  int WaitExit(pid_t pid, std::chrono::seconds limit = kStartTimeout) {
    if (pid <= 0) return -1;
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        running_.erase(std::remove(running_.begin(), running_.end(), pid), running_.end());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

  std::string MainLogText() const {
    std::string text;
    if (!fs::exists(install_ / "Log")) return text;
    for (const auto& entry : fs::directory_iterator(install_ / "Log")) {
      std::string name = entry.path().filename().string();
      if (name.rfind("Kv_", 0) != 0) continue;
      std::ifstream in(entry.path());
      std::stringstream buffer;
      buffer << in.rdbuf();
      text += buffer.str();
    }
    return text;
  }

  bool WaitForLog(const std::string& needle, std::chrono::seconds limit = kStartTimeout) const {
    auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (MainLogText().find(needle) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  TempFolder temp_{"veskavelt-e2e"};  // removed with what the test left in it
  const fs::path root_ = temp_.Path();
  fs::path install_, runtime_;
  std::vector<pid_t> running_;
};

// The lines of the log that contain `needle`, in order.
std::vector<std::string> LinesWith(const std::string& text, const std::string& needle) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (line.find(needle) != std::string::npos) lines.push_back(line);
  return lines;
}

TEST_F(StartupProcessTest, AdministrativeOptionsWriteTheLoginServersAndEndTheRun) {
  const fs::path output = root_ / "stdout.txt";
  const auto run = [&](const std::vector<std::string>& args) {
    const pid_t pid = Start(args, output);
    EXPECT_NE(WaitExit(pid), -1) << "the run ends by itself";
    std::ifstream in(output, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const struct {
    std::vector<std::string> args;
    const char* printed;  // what the run prints (the Get options)
  } steps[] = {
      {{"/SetKvs"}, "* Error *\nUsage: kvc.exe /SetKvs <KvsIP> or /SetUser <UserID>"},
      {{"/GetKvs"}, "ServerIP:\t\t\nPrimary\t- UnDefined\nBackup\t- UnDefined"},
      {{"/GetUser"}, "UseID:\t\t\nUnDefined"},
      // Empty values are filled, in the order of the list ...
      {{"/Commit", "A,B,C,D"}, ""},
      {{"/GetKvs"}, "ServerIP:\t\t\nPrimary\t- A\nBackup\t- B"},
      // ... and never replaced.
      {{"/Commit", "E,F,G,H"}, ""},
      {{"/GetKvs"}, "ServerIP:\t\t\nPrimary\t- A\nBackup\t- B"},
      // The option in another case, with an address: the primary replaced, the backup cleared.
      {{"/setkvs", "10.0.0.7"}, ""},
      {{"/GetKvs"}, "ServerIP:\t\t\nPrimary\t- 10.0.0.7\nBackup\t- UnDefined"},
      // Several options on one line, in their order.
      {{"/SetUser", "trader9", "/GetUser"}, "UseID:\t\t\ntrader9"},
      // The automation start does not swallow the option after it.
      {{"/Embedding", "/GetUser"}, "UseID:\t\t\ntrader9"},
      {{"/SetMultiKvs", "S1,S2,X?B2:2", "/GetKvs"}, "ServerIP:\t\t\nPrimary\t- S1\nBackup\t- B2"},
      // Logged only: the servers stay.
      {{"/Uninstall"}, ""},
      {{"/Rollback"}, ""},
      {{"/GetKvs"}, "ServerIP:\t\t\nPrimary\t- S1\nBackup\t- B2"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.args.front());
    EXPECT_EQ(run(step.args), step.printed);
  }
  const std::string log = MainLogText();
  EXPECT_NE(log.find("KV Process Installer Command"), std::string::npos) << log;
  EXPECT_NE(log.find("Set Attribute1: C"), std::string::npos) << log;
  EXPECT_NE(log.find("Set Attribute2: D"), std::string::npos) << log;
  EXPECT_EQ(log.find("Set Attribute3"), std::string::npos) << "the second commit changes nothing";
  EXPECT_NE(log.find("Set Kvs PrimaryServerCnt: 2"), std::string::npos) << log;
  EXPECT_EQ(log.find("Set Attribute1: X"), std::string::npos) << "the commit filled attribute 1 first";
  EXPECT_NE(log.find("--Kvc Cmd: Uninstall--"), std::string::npos) << log;
  EXPECT_NE(log.find("Clean LM registry key: Software\\"), std::string::npos) << log;
  EXPECT_NE(log.find("--Kvc Cmd: Rollback--"), std::string::npos) << log;
  EXPECT_EQ(log.find("KvcInitPos"), std::string::npos) << "no run went on to start the program";
}

TEST_F(StartupProcessTest, MaintenanceOptionsMoveTheInstallationsDataAndStayInsideIt) {
  const fs::path config = install_ / "Config";
  const std::string record = "Software\\Veska\\Terminal\\AppList\\VELT";
  const std::string kvs = "Software\\Veska\\Terminal\\Kvs";
  {
    fs::create_directories(config);
    CRegistryStore machine((config / "LocalMachine.reg").string());
    machine.SetValue(record, "InstallDate", RegValue::Text("20250301"));
    machine.SetValue(record, "Version", RegValue::Text("0.9.0"));
    machine.SetValue(record, "Lang", RegValue::Text("CHT"));
    machine.SetValue(record + "\\History", "Hist0", RegValue::Text("20230101,0.7.0,CHT"));
    machine.SetValue(record + "\\History", "Hist1", RegValue::Text("20240101,0.8.0,CHT"));
    machine.SetValue(kvs, "Primary", RegValue::Text("10.0.0.1?a=1&b=2"));
    machine.SetValue(kvs, "Attribute1", RegValue::Text("x=1&y=2"));
    machine.SetValue("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\eGrandmint", "UninstallString",
                     RegValue::Text((root_ / "old").string() + "\\UNWISE.EXE"));
    ASSERT_TRUE(machine.Save());
    CRegistryStore user((config / "CurrentUser.reg").string());
    user.SetValue("Software\\Veska\\Terminal\\VELT\\Settings", "UserIDFull",
                  RegValue::Text(CKvcUtil::Base64Enc("trader7")));
    ASSERT_TRUE(user.Save());
  }
  std::ofstream(install_ / "kvRW.dll") << "files v1";
  std::ofstream(install_ / "kvRWT.dll") << "titles v1";
  // The default user's files, without the settings file a set-up user folder has.
  fs::create_directories(install_ / "User/Page");
  std::ofstream(install_ / "User/Page/Mine.kvp") << "<Page/>";
  // System pages with user copies as old as the shipped ones and newer, and an older product's list.
  std::ofstream(install_ / "System/Dated.kvp") << "<Page FileDate=\"20260105\"/>";
  std::ofstream(install_ / "System/Kept.kvp") << "<Page FileDate=\"20260105\"/>";
  fs::create_directories(install_ / "User/Data");
  std::ofstream(install_ / "User/Data/Dated.kvp") << "<Page FileDate=\"20260105\" Mine=\"1\"/>";
  std::ofstream(install_ / "User/Data/Kept.kvp") << "<Page FileDate=\"20260106\" Mine=\"1\"/>";
  fs::create_directories(root_ / "old/config/elf");
  std::string listRecord(56, ' ');
  listRecord.replace(0, 5, std::string("2330\0", 5));
  std::ofstream(root_ / "old/config/elf/Selfboard1.cfg", std::ios::binary) << listRecord;
  const auto run = [&](const std::vector<std::string>& args) {
    SCOPED_TRACE(args.front());
    EXPECT_NE(WaitExit(Start(args)), -1) << "the run ends by itself";
  };
  run({"/AddPrevVerToHist"});
  run({"/BackUpLogin"});
  run({"/MoveRWDLLs"});
  std::ofstream(install_ / "kvRW.dll") << "files v2";
  run({"/MoveRWDLLs"});
  run({"/CopyDefToUser", "/SetApPath", "/UpdateSysPage", "/TransUserList"});
  run({"/Install", "/bin/true,libkvVersion.so"});

  CRegistryStore machine((config / "LocalMachine.reg").string());
  ASSERT_TRUE(machine.Load());
  const std::optional<RegValue> hist2 = machine.GetValue(record + "\\History", "Hist2");
  ASSERT_TRUE(hist2.has_value());
  EXPECT_EQ(hist2->data, "20250301,0.9.0,CHT");

  std::ifstream loginFile(install_ / "Login.xml");
  const std::string login((std::istreambuf_iterator<char>(loginFile)), std::istreambuf_iterator<char>());
  EXPECT_NE(login.find("<KvsInfo Primary='10.0.0.1?a=1&b=2' Attribute1='x:1_y:2' />"), std::string::npos) << login;

  std::ifstream copy(install_ / "User/kvSysFile.dll");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>()), "files v1")
      << "the second run copies nothing";
  EXPECT_TRUE(fs::exists(install_ / "User/kvSysTitle.dll"));
  EXPECT_TRUE(fs::exists(install_ / "User/trader7/Page/Mine.kvp")) << "the default user files in the user's folder";

  EXPECT_FALSE(fs::exists(install_ / "User/Data/Dated.kvp")) << "a copy as old as the shipped page is reset";
  EXPECT_TRUE(fs::exists(install_ / "User/Data/Kept.kvp")) << "a newer copy stays";
  std::ifstream lists(install_ / "User/Data/OldZEPList.xml");
  const std::string listText((std::istreambuf_iterator<char>(lists)), std::istreambuf_iterator<char>());
  EXPECT_NE(listText.find("<HolmarUserList>\n\t<List Index = '0' IDs = '2330.TW'>\n\t</List>\n</HolmarUserList>"),
            std::string::npos)
      << listText;

  CRegistryStore user((config / "CurrentUser.reg").string());
  ASSERT_TRUE(user.Load());
  const std::optional<RegValue> apPath = user.GetValue("Software\\Veska\\Terminal\\VELT\\Setting", "ApPath");
  ASSERT_TRUE(apPath.has_value());
  EXPECT_TRUE(fs::equivalent(apPath->data, install_ / "veskavelt")) << apPath->data;
  const std::optional<RegValue> version = user.GetValue(record, "Version");
  EXPECT_TRUE(version.has_value() && !version->data.empty()) << "the installation's own record is written";

  const std::string log = MainLogText();
  EXPECT_NE(log.find("Install: /bin/true lies outside the installation"), std::string::npos) << log;
  EXPECT_EQ(log.find("not available in this build"), std::string::npos) << log;
}

TEST_F(StartupProcessTest, TheAutomationStartIsNoAdministrativeOption) {
  const pid_t pid = Start({"/Embedding"});
  ASSERT_TRUE(WaitForLog("KvcInitPos\t\tTimeCost")) << MainLogText();
  EXPECT_EQ(MainLogText().find("KV Process Installer Command"), std::string::npos);
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  EXPECT_EQ(WaitExit(pid), 0);
}

TEST_F(StartupProcessTest, SecondStartsHandOverAndSigtermEndsInOrder) {
  // A temporary-file store a previous run left behind.
  const fs::path staleStore = install_ / "Config" / "KvTempFileSQLiteTW.db";
  fs::create_directories(staleStore.parent_path());
  std::ofstream(staleStore) << "left by the last run";
  pid_t first = Start({});
  ASSERT_TRUE(WaitForLog("KvcInitPos\t\tTimeCost")) << MainLogText();
  // The workspaces' documents may have started a store of their own since; the stale one is gone.
  std::ifstream stale(staleStore, std::ios::binary);
  const std::string left((std::istreambuf_iterator<char>(stale)), std::istreambuf_iterator<char>());
  EXPECT_EQ(left.find("left by the last run"), std::string::npos) << "the start-up empties the temporary-file store";
  std::string log = MainLogText();
  EXPECT_NE(log.find("KV App InitInstance"), std::string::npos);
  EXPECT_NE(log.find("KvcInitPre\t\tTimeCost"), std::string::npos);
  // The start-up's login flow comes back as the frame manager's connect, which opens the login dialog.
  EXPECT_TRUE(WaitForLog("CFrameMgr connection switch (connected 0)")) << MainLogText();
  // The demo is a trade edition: the switch connects its trade server, whose login dialog opens for the user.
  EXPECT_TRUE(WaitForLog("** Login ** HV DoTradeConnect: UserAction Mode")) << MainLogText();

  pid_t second = Start({"x,k,2330"});
  EXPECT_EQ(WaitExit(second), 0);
  EXPECT_TRUE(WaitForLog("shell command ShellCmd:x,k,2330,")) << MainLogText();

  pid_t third = Start({});
  EXPECT_EQ(WaitExit(third), 0);
  EXPECT_TRUE(WaitForLog("CreateMainFrames(1)")) << MainLogText();

  ASSERT_EQ(kill(first, SIGTERM), 0);
  EXPECT_EQ(WaitExit(first), 0);
  log = MainLogText();

  std::vector<std::string> termPre = LinesWith(log, "CKvcMgr TermPre ");
  std::vector<std::string> termPos = LinesWith(log, "CKvcMgr TermPos ");
  const std::vector<std::string> reverseList = {"MgrRTD", "MgrHqQuote", "MgrNEB", "MgrMsg", "MgrDDE",
                                                "MgrAlert", "MgrHV2", "MgrHQ", "MgrKvs"};
  ASSERT_EQ(termPre.size(), reverseList.size()) << log;
  ASSERT_EQ(termPos.size(), reverseList.size()) << log;
  for (size_t i = 0; i < reverseList.size(); ++i) {
    EXPECT_NE(termPre[i].find("TermPre " + reverseList[i]), std::string::npos) << termPre[i];
    EXPECT_NE(termPos[i].find("TermPos " + reverseList[i]), std::string::npos) << termPos[i];
  }
  // Every TermPre line comes before the first TermPos line.
  EXPECT_LT(log.find(termPre.back()), log.find(termPos.front()));
  // The installation's application XML was found, so the frames have their configured menus.
  EXPECT_EQ(log.find("no application XML"), std::string::npos) << log;
  EXPECT_EQ(log.find("the menu configuration is not loaded"), std::string::npos) << log;
}

// The screenshot switch: once the first main frame has painted, the start-up logs how long that took from the
// process start and writes the frame to the file the switch names; a file that cannot be written is logged.
TEST_F(StartupProcessTest, TheScreenshotSwitchWritesTheFirstPaintedFrame) {
  struct ShotCase {
    fs::path path;
    bool written;
  };
  const ShotCase cases[] = {
      {root_ / "shot.png", true},
      {root_ / "no-such-folder" / "shot.png", false},
  };
  for (const ShotCase& c : cases) {
    pid_t pid = Start({"-screenshot", c.path.string()});
    const std::string outcome = c.written ? "CFrameMgr screenshot written to " + c.path.string()
                                          : "CFrameMgr screenshot " + c.path.string() + " not written";
    ASSERT_TRUE(WaitForLog(outcome)) << MainLogText();
    std::vector<std::string> painted = LinesWith(MainLogText(), "first main frame painted after ");
    ASSERT_FALSE(painted.empty());
    // The time is a real figure: a number of milliseconds, not the "unknown" -1.
    const std::string& line = painted.back();
    long long ms = std::atoll(line.c_str() + line.find("after ") + 6);
    EXPECT_GT(ms, 0) << line;
    EXPECT_LT(ms, 60000) << line;
    EXPECT_EQ(fs::exists(c.path), c.written) << c.path;
    if (c.written) {
      std::ifstream in(c.path, std::ios::binary);
      char head[8] = {};
      in.read(head, sizeof head);
      EXPECT_EQ(std::string(head, 8), std::string("\x89PNG\r\n\x1a\n", 8));
      EXPECT_GT(fs::file_size(c.path), 1000u) << "a picture of a whole frame";
    }
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    EXPECT_EQ(WaitExit(pid), 0);
  }
  // The first paint is logged once per run, not on every paint.
  EXPECT_EQ(LinesWith(MainLogText(), "first main frame painted after ").size(), 2u);
}

}  // namespace
