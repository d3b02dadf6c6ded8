#pragma once
// The demo installation started inside the test process through the program's own start-up
// (CkvApp::InitInstance), for end-to-end tests that look at the program's windows and objects: a private copy of
// build/dist, private HOME and XDG folders, and the modal windows of the start and the login answered as a user
// answers them. Nothing here wires what the start-up wires: the test meets what a person who runs the demo meets.
// The edition can be the demo's own (a trade edition) or the same installation as an edition whose login goes to
// the login service (its version module copied over the demo's, as an installer of that edition would lay it).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "ext/login/KvsProxy.h"
#include "frame/MainFrame.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "services/MgrHq.h"
#include "services/ServiceConstants.h"
#include "sim/broker/SimBookStore.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"

enum class DemoEdition { Trade, Quote };

// Answers what the demo's start and login open, as a user of the demo does: the trade dialogs as the demo fills
// them (AnswerDemoTradeDialogs), every message box with its default button (Yes on a question). The quote
// edition's login dialog logs the stored demo login in by itself: the user only waits for it.
inline int AnswerDemoStart(const ModalRequest& request) {
  if (request.kind == ModalRequest::Kind::MessageBox) return (request.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
  if (auto* login = dynamic_cast<CLoginDlg*>(request.dialog)) {
    EXPECT_TRUE(PumpMessagesUntil([login] { return !login->IsModalRunning(); }, kDemoWaitMs))
        << "the login dialog still says: " << login->GetDlgItemText(IDC_LOGIN_STATUS);
    return login->IsModalRunning() ? IDCANCEL : login->GetEndResult();
  }
  return AnswerDemoTradeDialogs(request);
}

class DemoProgram {
 public:
  // name: the start of the name of the test's own folder under the system's temporary folder.
  explicit DemoProgram(const std::string& name, DemoEdition edition = DemoEdition::Trade)
      : folder_(name), root_(folder_.Path()) {
    namespace fs = std::filesystem;
    install_ = root_ / "install";
    fs::create_directories(install_);
    // A private copy of the ready-to-run tree without what an earlier run of the build's tree left in it.
    fs::copy(DistFolder(), install_, fs::copy_options::recursive);
    for (const char* leftover : {"Log", "Config", "CommLog", "MsgRec"}) fs::remove_all(install_ / leftover);
    // The demo broker's books of a day the build's tree was run on: each test starts its own day.
    for (const char* part : {"", "-wal", "-shm"})
      fs::remove(install_ / "User" / "Data" / (std::string(CSimBookStore::kFileName) + part));
    if (edition == DemoEdition::Quote)
      fs::copy_file(QuoteEditionVersionModule(), install_ / "libkvVersion.so", fs::copy_options::overwrite_existing);
    for (const char* folder : {"home", "run", "config", "data"}) fs::create_directories(root_ / folder);
    fs::permissions(root_ / "run", fs::perms::owner_all, fs::perm_options::replace);
  }
  ~DemoProgram() {
    Stop();
    // A failed test shows the end of the program's own account of the run.
    if (::testing::Test::HasFailure()) std::fprintf(stderr, "--- end of the main log ---\n%s\n", MainLogTail().c_str());
    if (std::getenv("VK_KEEP_DEMO_PROGRAM") != nullptr) folder_.Keep();
  }
  DemoProgram(const DemoProgram&) = delete;
  DemoProgram& operator=(const DemoProgram&) = delete;

  const std::filesystem::path& Install() const { return install_; }
  const std::filesystem::path& Root() const { return root_; }

  // The arguments after the program's name that the start gets, as typed after `veskavelt`.
  void SetArguments(std::vector<std::string> args) { arguments_ = std::move(args); }

  // Runs the program's start-up over the copy as `veskavelt` started in its folder does; the responder answers
  // every modal window from here until Stop (by default as AnswerDemoStart). False when the start-up failed.
  bool Start(ModalResponder answers = {}) {
    if (started_) return true;
    SetEnvironment("HOME", root_ / "home");
    SetEnvironment("XDG_RUNTIME_DIR", root_ / "run");
    SetEnvironment("XDG_CONFIG_HOME", root_ / "config");
    SetEnvironment("XDG_DATA_HOME", root_ / "data");
    SetProgramFile((install_ / "veskavelt").string());
    std::vector<std::string> commandLine = {(install_ / "veskavelt").string()};
    commandLine.insert(commandLine.end(), arguments_.begin(), arguments_.end());
    SetCommandLine(commandLine);
    if (!answers) answers = AnswerDemoStart;
    previous_ = SetModalResponder(std::move(answers));
    responderSet_ = true;
    started_ = true;
    initDone_ = theApp.InitInstance() != FALSE;
    return initDone_;
  }

  // Waits until the login service reports the user logged in and the market data are connected.
  bool WaitForLogin() {
    if (!initDone_) return false;
    if (!PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs)) return false;
    CMgrHq* hq = KvcMgr().GetMgrHq();
    return hq != nullptr && PumpMessagesUntil([hq] { return hq->GetConnState() == kConnConnected; }, kDemoWaitMs);
  }

  // Starts and logs in; the program's first main frame, or null.
  CMainFrame* StartLoggedIn(ModalResponder answers = {}) {
    if (!Start(std::move(answers)) || !WaitForLogin()) return nullptr;
    return MainFrame(0);
  }

  // The same, once the market data service answers, with the frame at the top-left corner in that size; null
  // when the start, the login or the data service failed.
  CMainFrame* StartLoggedInSized(int width, int height) {
    CMainFrame* frame = StartLoggedIn();
    if (frame == nullptr || !WaitForDataService()) return nullptr;
    frame->MoveWindow(0, 0, width, height);
    return frame;
  }

  CFrameMgr* FrameMgr() const { return initDone_ ? theApp.GetFrameMgr() : nullptr; }
  CMainFrame* MainFrame(int index) const {
    CFrameMgr* frameMgr = FrameMgr();
    return frameMgr != nullptr ? frameMgr->GetMainFrame(index) : nullptr;
  }

  // Ends the program as its exit does: the frame manager's window goes (the whole shut-down), then the
  // application's end.
  void Stop() {
    if (!started_) return;
    started_ = false;
    if (CFrameMgr* frameMgr = FrameMgr(); frameMgr != nullptr && frameMgr->GetSafeHwnd() != nullptr)
      frameMgr->SendMessage(WM_CLOSE);
    theApp.ExitInstance();
    initDone_ = false;
    if (responderSet_) SetModalResponder(previous_);
    responderSet_ = false;
    SetProgramFile(std::string());
    SetCommandLine({});
    for (auto& [name, value] : savedEnvironment_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    savedEnvironment_.clear();
  }

 // The last lines of the main log (Log/Kv_*.log of the copy).
  std::string MainLogTail(size_t lines = 40) const {
    namespace fs = std::filesystem;
    std::vector<std::string> all;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(install_ / "Log", ec)) {
      if (entry.path().filename().string().rfind("Kv_", 0) != 0) continue;
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) all.push_back(line);
    }
    std::string text;
    for (size_t i = all.size() > lines ? all.size() - lines : 0; i < all.size(); ++i) text += all[i] + "\n";
    return text;
  }

 private:
  void SetEnvironment(const std::string& name, const std::filesystem::path& value) {
    if (!savedEnvironment_.count(name)) {
      const char* old = std::getenv(name.c_str());
      savedEnvironment_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    }
    setenv(name.c_str(), value.c_str(), 1);
  }

  TempFolder folder_;
  std::filesystem::path root_, install_;
  std::vector<std::string> arguments_;
  std::map<std::string, std::optional<std::string>> savedEnvironment_;
  ModalResponder previous_;
  bool responderSet_ = false;
  bool started_ = false;
  bool initDone_ = false;
};
