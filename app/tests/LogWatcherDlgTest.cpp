// The log watcher's window on Qt's offscreen platform over a log the log library really writes and a real
// folder watcher: the rows it shows under each level, the row count and name typed with Enter (a count that is
// none refused), new lines arriving live, the next day's file after midnight (an injected clock), another
// folder chosen, and the open button handing the chosen file to the desktop's handler as one argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/LogWatcherDlg.h"
#include "app/LogWatcherIds.h"
#include "app/tests/MainLogCapture.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/BrowseDialog.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"
#include "testsupport/ToolsOnPath.h"
#include "util/WebLinks.h"

namespace log_watcher_dlg_test {

// Drives a real log and a real watcher window against files in a temporary folder. SetUp writes
// the starting lines, a test may add more, and Open then creates the window, which has to show
// what is already on disk. The log and the window read the same g_now, so moving it changes the
// day for both. Checks read the list through Messages; whatever arrives through the folder watcher
// needs PumpMessagesUntil, while filters, typed values and clicks are checked as soon as the call
// returns.
constexpr DWORD kWaitMs = 5000;

std::time_t g_now = 0;
std::time_t TestNow() { return g_now; }

class LogWatcherDlgTest : public ::testing::Test {
 protected:
  // The clock is set before the storage opens, so the first file already belongs to 2026-12-31.
  // Four lines go through the log, one per level, and two are appended raw because the log would
  // not write them in that shape.
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(capture_.Opened());
    g_now = CTime(2026, 12, 31, 23, 50, 0).GetTime();
    KVLogSetTimeSource(&TestNow);
    ASSERT_TRUE(log_.storage(folder_ / "watched", "W", "Kv", TRUE, FALSE));
    log_(KVLOG_FAILURE).Write("a failure");
    log_(KVLOG_NOTICE).Write("a notice");
    log_(KVLOG_INFO).Write("an information");
    log_(KVLOG_DEBUG).Write("a debug line");
    Append("two words\n");
    Append("2026-12-31 23:50:00.000 [7] X an odd tag\n");
  }
  // The handle is null when a test stopped before the window was made. The time source is set for
  // the log library as a whole, so it is put back for whatever runs next.
  void TearDown() override {
    if (dlg_.GetSafeHwnd() != nullptr) dlg_.DestroyWindow();
    KVLogSetTimeSource(nullptr);
  }

  // Kept out of SetUp so that a test can first write further lines or a second folder for the
  // window to find.
  void Open() {
    ASSERT_TRUE(dlg_.Create(IDD_LOG_WATCHER, nullptr));
    dlg_.ShowWindow(SW_SHOW);
  }
  // The temporary stream closes at the end of the statement, so the text is in the file when this
  // returns.
  void Append(const std::string& text) { std::ofstream(log_.GetFilePath(), std::ios::app | std::ios::binary) << text; }
  // Rows come in the order the list shows them, so front() is the newest message until a heading
  // is clicked.
  std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (int row = 0; row < dlg_.GetList().GetItemCount(); ++row)
      out.push_back(dlg_.GetList().GetItemText(row, kLogWatchColumnMessage));
    return out;
  }
  // Types into a box and presses Enter there, as the message loop hands the key to the window.
  BOOL TypeAndEnter(int id, const std::string& text) {
    CEdit* box = dlg_.GetDlgItemAs<CEdit>(id);
    if (box == nullptr || !box->TypeText(text)) return FALSE;
    MSG enter{box->GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0};
    // TRUE means the window consumed the key; the tests assert it, so an Enter that nobody handled
    // fails them.
    return CWnd::WalkPreTranslateTree(&enter);
  }

  // Declaration order matters: the capture's path is built from folder_, and dlg_ is given log_,
  // so each must exist first. Destruction runs the other way, with the folder last.
  TempFolder folder_{"logwatcher"};
  MainLogCapture capture_{folder_ / "main"};
  CKVLog log_;
  CLogWatcherDlg dlg_{log_, "KV", [] { return g_now; }};
};

TEST_F(LogWatcherDlgTest, OpensOnTodaysFileWithItsRowsNewestFirstUnderTheInformationLevel) {
  Open();
  EXPECT_EQ(dlg_.GetCurrentLogPath(), log_.GetFilePath());
  EXPECT_EQ(dlg_.GetWindowText(), dlg_.GetBaseCaption() + " - " + log_.GetFilePath());
  EXPECT_EQ(dlg_.GetBaseCaption(), LoadString(IDS_LOGW_CAPTION));
  EXPECT_EQ(dlg_.GetDlgItemText(IDC_LOGW_FOLDER), folder_ / "watched");
  EXPECT_EQ(dlg_.GetDlgItemText(IDC_LOGW_MAX_ROWS), "1000");
  CSizedListCtrl& list = dlg_.GetList();
  ASSERT_EQ(list.GetColumnCount(), kLogWatchColumnCount);
  EXPECT_EQ(list.GetColumnHeading(kLogWatchColumnMessage), "訊息");
  CComboBox* levels = dlg_.GetDlgItemAs<CComboBox>(IDC_LOGW_LEVEL);
  ASSERT_NE(levels, nullptr);
  ASSERT_EQ(levels->GetCount(), 4);
  // The levels run from 0 for failures to 3 for debug, so 2 is information.
  EXPECT_EQ(levels->GetCurSel(), 2);
  EXPECT_EQ(levels->GetLBText(3), "除錯");
  // Two-word lines are no rows; the debug line waits for the debug level; a tag of no level always shows.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"an odd tag", "an information", "a notice", "a failure"}));
  // Row 3 is the last of four and so the oldest, the failure written first in SetUp.
  EXPECT_EQ(list.GetItemText(3, kLogWatchColumnName), "KV");
  EXPECT_EQ(list.GetItemText(3, kLogWatchColumnLevel), "error");
  // Nine characters reach up to and including the dot; the fraction after it is left unchecked.
  EXPECT_EQ(list.GetItemText(3, kLogWatchColumnTime).substr(0, 9), "23:50:00.");
  EXPECT_TRUE(dlg_.IsWatching());

  // OK hides the window; it keeps its rows.
  dlg_.GetDlgItemAs<CButton>(IDOK)->Click();
  EXPECT_FALSE(dlg_.IsWindowVisible());
  EXPECT_NE(dlg_.GetSafeHwnd(), nullptr);
  EXPECT_EQ(list.GetItemCount(), 4);
}

TEST_F(LogWatcherDlgTest, TheLevelBoxChoosesWhichRowsShow) {
  Open();
  struct Case {
    int level;
    std::vector<std::string> messages;
  };
  // The order 0, 3, 1 first widens and then narrows the choice, so rows must come back as well as
  // go.
  const Case cases[] = {
      {0, {"an odd tag", "a failure"}},
      {3, {"an odd tag", "a debug line", "an information", "a notice", "a failure"}},
      {1, {"an odd tag", "a notice", "a failure"}},
  };
  CComboBox* levels = dlg_.GetDlgItemAs<CComboBox>(IDC_LOGW_LEVEL);
  ASSERT_NE(levels, nullptr);
  for (const Case& c : cases) {
    levels->SelectAsUser(c.level);
    EXPECT_EQ(Messages(), c.messages) << "level " << c.level;
  }
}

TEST_F(LogWatcherDlgTest, EnterTakesTheRowCountAndTheNameAndRefusesACountThatIsNone) {
  for (int i = 0; i < 6; ++i) log_(KVLOG_INFO).Write("line %d", i);
  Open();
  std::vector<std::string> warnings;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) warnings.push_back(request.text);
    return static_cast<int>(IDOK);
  });
  ASSERT_TRUE(TypeAndEnter(IDC_LOGW_MAX_ROWS, "5"));
  EXPECT_TRUE(dlg_.IsWindowVisible()) << "Enter goes no further than the box";
  EXPECT_EQ(Messages(), (std::vector<std::string>{"line 5", "line 4", "line 3", "line 2", "line 1"}));
  for (const char* refused : {"", "0", "abc", "-3"}) {
    // Cleared on each pass so that every refused text must raise exactly one box; the one left by
    // "-3" is what the last check of this test counts.
    warnings.clear();
    ASSERT_TRUE(TypeAndEnter(IDC_LOGW_MAX_ROWS, refused)) << refused;
    EXPECT_EQ(warnings, std::vector<std::string>{LoadString(IDS_LOGW_BAD_MAX_ROWS)}) << refused;
    // The refused text is replaced by the count still in force.
    EXPECT_EQ(dlg_.GetDlgItemText(IDC_LOGW_MAX_ROWS), "5") << refused;
    EXPECT_EQ(dlg_.GetList().GetItemCount(), 5) << refused;
  }
  log_(KVLOG_INFO).Write("line 6");
  ASSERT_TRUE(PumpMessagesUntil([&] { return !Messages().empty() && Messages().front() == "line 6"; }, kWaitMs));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"line 6", "line 5", "line 4", "line 3", "line 2"}));

  struct NameCase {
    const char* name;
    int rows;
  };
  // "TS" matches no row, "kv" matches "KV" whatever the case, and an empty name lifts the filter;
  // the 5 is again the row limit.
  for (const NameCase& c : {NameCase{"TS", 0}, NameCase{"kv", 5}, NameCase{"", 5}}) {
    ASSERT_TRUE(TypeAndEnter(IDC_LOGW_NAME, c.name)) << c.name;
    EXPECT_EQ(dlg_.GetList().GetItemCount(), c.rows) << "name '" << c.name << "'";
  }
  EXPECT_EQ(warnings.size(), 1u) << "no name is refused";
}

TEST_F(LogWatcherDlgTest, NewLinesArriveLiveAndAHeadingSortsTheRows) {
  Open();
  log_(KVLOG_NOTICE).Write("arrived");
  ASSERT_TRUE(PumpMessagesUntil([&] { return !Messages().empty() && Messages().front() == "arrived"; }, kWaitMs));
  EXPECT_EQ(dlg_.GetList().GetItemText(0, kLogWatchColumnLevel), "warn");
  EXPECT_EQ(Messages().size(), 5u);

  // The messages are all different, so the second click must give the exact reverse of the first.
  std::vector<std::string> ascending = Messages();
  std::sort(ascending.begin(), ascending.end());
  dlg_.GetList().ClickHeaderAsUser(kLogWatchColumnMessage);
  EXPECT_EQ(Messages(), ascending);
  dlg_.GetList().ClickHeaderAsUser(kLogWatchColumnMessage);
  EXPECT_EQ(Messages(), std::vector<std::string>(ascending.rbegin(), ascending.rend()));
}

TEST_F(LogWatcherDlgTest, AfterMidnightTheNextDaysFileTakesOverTheCaptionAndTheRows) {
  Open();
  const std::string before = dlg_.GetCurrentLogPath();
  // Ten minutes and five seconds on, the next write falls on the new day.
  g_now = CTime(2027, 1, 1, 0, 0, 5).GetTime();
  log_(KVLOG_INFO).Write("new year");
  // The whole list is compared, so yesterday's rows must be gone and not merely pushed down.
  ASSERT_TRUE(PumpMessagesUntil([&] { return Messages() == std::vector<std::string>{"new year"}; }, kWaitMs))
      << Messages().size();
  EXPECT_NE(dlg_.GetCurrentLogPath(), before);
  EXPECT_NE(dlg_.GetCurrentLogPath().find("20270101"), std::string::npos) << dlg_.GetCurrentLogPath();
  EXPECT_EQ(dlg_.GetWindowText(), dlg_.GetBaseCaption() + " - " + dlg_.GetCurrentLogPath());
}

TEST_F(LogWatcherDlgTest, AnotherFolderChosenShowsItsDayFileAndTheSameFolderChangesNothing) {
  const std::string other = folder_ / "other";
  // The part after the last slash, so that the other folder holds a file of the same day's name.
  const std::string name = log_.GetFilePath().substr(log_.GetFilePath().rfind('/') + 1);
  folder_.Write("other/" + name, "2026-12-31 23:49:00.000 [3] F elsewhere\n");
  Open();
  const std::string shown = folder_ / "watched";
  // The responder holds this by reference; assigning it later changes what the next dialog
  // answers.
  std::string answer = shown;
  std::string title;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* browse = dynamic_cast<CBrowseDialog*>(request.dialog);
    if (browse == nullptr) return static_cast<int>(IDCANCEL);
    title = browse->GetTitle();
    EXPECT_EQ(browse->GetSelPath(), dlg_.GetWatchFolder()) << "it starts at the folder shown";
    browse->SetSelPath(answer);
    return static_cast<int>(IDOK);
  });
  const std::vector<std::string> rows = Messages();
  dlg_.OnChooseFolder();
  // The title shows that the dialog did run, so the unchanged rows come from choosing the same
  // folder.
  EXPECT_EQ(title, LoadString(IDS_LOGW_BROWSE_TITLE));
  EXPECT_EQ(Messages(), rows);
  EXPECT_EQ(dlg_.GetWatchFolder(), shown);

  answer = other;
  dlg_.GetDlgItemAs<CButton>(IDC_LOGW_BROWSE)->Click();
  EXPECT_EQ(dlg_.GetWatchFolder(), other);
  EXPECT_EQ(dlg_.GetDlgItemText(IDC_LOGW_FOLDER), other);
  EXPECT_EQ(dlg_.GetCurrentLogPath(), other + "/" + name);
  EXPECT_EQ(dlg_.GetWindowText(), dlg_.GetBaseCaption() + " - " + other + "/" + name);
  EXPECT_EQ(Messages(), std::vector<std::string>{"elsewhere"});
  // The watcher follows the new folder.
  std::ofstream(other + "/" + name, std::ios::app) << "2026-12-31 23:51:00.000 [3] I later\n";
  EXPECT_TRUE(PumpMessagesUntil([&] { return Messages().size() == 2 && Messages().front() == "later"; }, kWaitMs));
}

TEST_F(LogWatcherDlgTest, TheOpenButtonHandsTheChosenFileToTheDesktopAsOneArgument) {
  ToolsOnPath tools;
  const std::string opener = tools.Add("opener", "printf '%s|' \"$@\" > \"" + (tools / "args") + ".tmp\"; mv \"" +
                                                      (tools / "args") + ".tmp\" \"" + (tools / "args") + "\"\n");
  SetUrlOpeners(opener, "google-chrome");
  Open();
  // The space, dash and semicolon would show any splitting: cut at spaces, the output would end in
  // "odd|dir/-x;|rm.log|" instead of holding a single "|".
  const std::string chosen = folder_.Write("odd dir/-x; rm.log", "x\n");
  std::string answer = chosen;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* open = dynamic_cast<CFileDialog*>(request.dialog);
    if (open == nullptr) return static_cast<int>(IDCANCEL);
    EXPECT_TRUE(open->IsOpenDialog());
    EXPECT_EQ(open->GetDefaultExt(), "log");
    EXPECT_EQ(open->GetPathName(), dlg_.GetCurrentLogPath());
    EXPECT_EQ(open->GetInitialFolder(), dlg_.GetWatchFolder());
    EXPECT_NE(open->GetFlags() & OFN_FILEMUSTEXIST, 0u);
    open->SetPathName(answer);
    return static_cast<int>(IDOK);
  });
  dlg_.GetDlgItemAs<CButton>(IDC_LOGW_OPEN)->Click();
  std::string args;
  // The opener is a separate program, so its output is waited for.
  EXPECT_TRUE(PumpMessagesUntil([&] { return ReadFileContent(tools / "args", &args); }, kWaitMs));
  EXPECT_EQ(args, chosen + "|");
  // A path that is no file starts nothing.
  std::remove((tools / "args").c_str());
  answer = folder_ / "missing.log";
  dlg_.OnOpenFile();
  EXPECT_FALSE(OpenFileWithDefaultHandler(folder_ / "watched"));
  // The earlier output was removed, so a readable file here would mean the opener had run again.
  EXPECT_FALSE(ReadFileContent(tools / "args", &args));
  // The openers were set outside the fixture, so TearDown does not reset them.
  SetUrlOpeners("xdg-open", "google-chrome");
}

}  // namespace log_watcher_dlg_test
