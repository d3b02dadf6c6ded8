// The communication logs: the XML day files (their text both ways), the records kept per log and day in real
// files of a temporary folder, a failed save, and the window that lists a log on Qt's offscreen platform, alone
// and opened by the frame manager's commands.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/CommLog.h"
#include "app/CommLogDlg.h"
#include "app/CommLogFile.h"
#include "app/FrameMgr.h"
#include "app/ServerClock.h"
#include "app/ShellConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "frame/Monitor.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Wnd.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "app/tests/MainLogCapture.h"
#include "app/tests/TestProgramFolder.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::int64_t At(int date, int time) { return CServerClock::FromDateTime(date, time); }

int TodayDate() { return CommLogDateOf(static_cast<std::int64_t>(std::time(nullptr))); }

std::string ReadText(const std::string& path) {
  std::string text;
  ReadFileContent(path, &text);
  return text;
}

// ---- the day file's text ----

TEST(CommLogFileTest, DayFilesReadAsTheirRecords) {
  const std::int64_t t = At(20240102, 93000);
  struct Case {
    const char* what;
    std::string text;
    bool parses;
    std::vector<CommLogRecord> records;
  };
  const Case cases[] = {
      {"empty", "", false, {}},
      {"not XML", "2024-01-02 09:30:00\t0\tconnected\n", false, {}},
      {"another root", "<Other><Log CommLogType=\"1\" Time=\"2024-01-02 09:30:00\" Desc=\"x\"/></Other>", false, {}},
      {"cut short", "<CommLog><Log CommLogType=\"1\"", false, {}},
      {"no records", "<?xml version=\"1.0\"?><CommLog/>", true, {}},
      {"one record",
       "<CommLog><Log CommLogType=\"1\" Time=\"2024-01-02 09:30:00\" Desc=\"connected\"/></CommLog>",
       true,
       {{1, t, "connected", 0}}},
      {"in file order, other elements passed over",
       "<CommLog><Log CommLogType=\"0\" Time=\"2024-01-02 09:30:01\" Desc=\"b\"/><Note/>"
       "<Log CommLogType=\"0\" Time=\"2024-01-02 09:30:00\" Desc=\"a\"/></CommLog>",
       true,
       {{0, t + 1, "b", 0}, {0, t, "a", 0}}},
      {"no kind", "<CommLog><Log Time=\"2024-01-02 09:30:00\" Desc=\"x\"/></CommLog>", true, {{-1, t, "x", 0}}},
      {"kinds as unsigned numbers",
       "<CommLog><Log CommLogType=\"4294967295\"/><Log CommLogType=\"2\"/><Log CommLogType=\"4294967296\"/>"
       "<Log CommLogType=\"x1\"/><Log CommLogType=\"-1\"/><Log CommLogType=\"\"/></CommLog>",
       true,
       {{-1, 0, "", 0}, {2, 0, "", 0}, {-1, 0, "", 0}, {-1, 0, "", 0}, {-1, 0, "", 0}, {-1, 0, "", 0}}},
      {"times not in the file's form",
       "<CommLog><Log CommLogType=\"1\" Time=\"2024-02-30 10:00:00\"/><Log CommLogType=\"1\" "
       "Time=\"2024-01-02T09:30:00\"/><Log CommLogType=\"1\" Time=\"2024-01-02 24:00:00\"/>"
       "<Log CommLogType=\"1\" Time=\"2024-1-2 09:30:00\"/><Log CommLogType=\"1\" Time=\"2024-01-02 09:30:00 \"/>"
       "</CommLog>",
       true,
       {{1, 0, "", 0}, {1, 0, "", 0}, {1, 0, "", 0}, {1, 0, "", 0}, {1, 0, "", 0}}},
      {"escaped text", "<CommLog><Log CommLogType=\"1\" Desc=\"a &amp; b &lt;c&gt; &quot;d&quot;&#10;e\"/></CommLog>",
       true,
       {{1, 0, "a & b <c> \"d\"\ne", 0}}},
  };
  for (const Case& c : cases) {
    std::vector<CommLogRecord> records{{5, 5, "left over", 5}};
    EXPECT_EQ(ParseCommLogDay(c.text, &records), c.parses) << c.what;
    EXPECT_EQ(records, c.records) << c.what;
  }
}

TEST(CommLogFileTest, RecordsAppendAsLastElementsAndReadBack) {
  const std::int64_t t = At(20240102, 93000);
  std::string text;
  ASSERT_TRUE(AppendCommLogRecord("", {1, t, "connected", 7}, &text));
  // The first record makes the file: a CommLog root holding one Log element.
  EXPECT_EQ(text,
            "<?xml version=\"1.0\"?>\n<CommLog>\n"
            "  <Log CommLogType=\"1\" Time=\"2024-01-02 09:30:00\" Desc=\"connected\" />\n</CommLog>\n");
  const std::vector<CommLogRecord> more = {
      {-1, t + 1, "quote \" apostrophe ' amp & lt < gt >", 0},
      {0, t + 2, "two\nlines\tand a tab", 0},
      {2, t + 3, "報價連線中斷", 0},
      {1, t + 4, "", 0},
  };
  for (const CommLogRecord& r : more) {
    std::string next;
    ASSERT_TRUE(AppendCommLogRecord(text, r, &next)) << r.text;
    text = next;
  }
  std::vector<CommLogRecord> read;
  ASSERT_TRUE(ParseCommLogDay(text, &read));
  std::vector<CommLogRecord> expected = {{1, t, "connected", 0}};  // the value is not kept
  expected.insert(expected.end(), more.begin(), more.end());
  EXPECT_EQ(read, expected);

  std::string untouched = "kept";
  EXPECT_FALSE(AppendCommLogRecord("<NotALog/>", {1, t, "x", 0}, &untouched));
  EXPECT_FALSE(AppendCommLogRecord("<CommLog>", {1, t, "x", 0}, &untouched));
  EXPECT_EQ(untouched, "kept");
}

TEST(CommLogFileTest, NamesAndTimes) {
  EXPECT_EQ(CommLogDayFileName(1, 20240102), "CommActRpt20240102.xml");
  EXPECT_EQ(CommLogDayFileName(0, 20240102), "CommRT20240102.xml");
  EXPECT_EQ(CommLogDayFileName(2, 20241231), "CommRT20241231.xml");
  EXPECT_EQ(CommLogDayFileName(-1, 20241231), "CommRT20241231.xml");
  const std::int64_t t = At(20240229, 235959);
  EXPECT_EQ(FormatCommLogTime(t), "2024-02-29 23:59:59");
  EXPECT_EQ(CommLogDateOf(t), 20240229);
  EXPECT_EQ(CommLogDateOf(t + 1), 20240301);
  std::int64_t back = 0;
  ASSERT_TRUE(ParseCommLogTime("2024-02-29 23:59:59", &back));
  EXPECT_EQ(back, t);
}

// ---- the logs in files ----

TEST(CommLogTest, RecordsGoToTheDayFileOfTheirLog) {
  TempFolder folder("commlog");
  CCommLog log(folder / "CommLog");
  const std::int64_t day1 = At(20240102, 93000);
  const std::int64_t beforeMidnight = At(20240102, 235959);
  const std::int64_t afterMidnight = At(20240103, 0);
  const std::vector<CommLogRecord> records = {
      {1, day1, "connected", 0},           {0, day1 + 1, "connected", 0}, {1, day1 + 2, "two\nlines", 5},
      {2, day1 + 3, "other kind", 0},      {1, beforeMidnight, "late", 0}, {1, afterMidnight, "next day", -1},
  };
  ASSERT_TRUE(log.Append(records));
  EXPECT_EQ(log.Read(1, 20240102), (std::vector<CommLogRecord>{{1, day1, "connected", 0},
                                                               {1, day1 + 2, "two\nlines", 0},
                                                               {1, beforeMidnight, "late", 0}}));
  // Every kind but 1 is the real-time log.
  EXPECT_EQ(log.Read(0, 20240102),
            (std::vector<CommLogRecord>{{0, day1 + 1, "connected", 0}, {2, day1 + 3, "other kind", 0}}));
  EXPECT_EQ(log.Read(2, 20240102), log.Read(0, 20240102));
  EXPECT_EQ(log.Read(1, 20240103), (std::vector<CommLogRecord>{{1, afterMidnight, "next day", 0}}));
  EXPECT_TRUE(log.Read(0, 20240103).empty());
  EXPECT_EQ(log.DayFile(1, 20240102), folder / "CommLog/CommActRpt20240102.xml");
  EXPECT_TRUE(fs::exists(folder / "CommLog/CommRT20240102.xml"));
  // Appending adds, never replaces.
  ASSERT_TRUE(log.Append({{1, day1 + 10, "later", 0}}));
  EXPECT_EQ(log.Read(1, 20240102).size(), 4u);
  EXPECT_EQ(log.Read(1, 20240102).back().text, "later");
  // Only the day files are left in the folder.
  std::vector<std::string> names;
  for (const FileFindData& found : FindFiles(folder / "CommLog", "*")) names.push_back(found.name);
  EXPECT_EQ(names, (std::vector<std::string>{"CommActRpt20240102.xml", "CommActRpt20240103.xml",
                                             "CommRT20240102.xml"}));
}

TEST(CommLogTest, PopupMessagesReachTheFileAndTheWindowOfTheirKind) {
  TempFolder folder("commlog");
  CCommLog log(folder / "CommLog");
  std::vector<CommLogRecord> window0, window1;
  log.SetWindow(0, [&](std::vector<CommLogRecord>& list) {
    window0.insert(window0.end(), list.begin(), list.end());
    return true;
  });
  log.SetWindow(1, [&](std::vector<CommLogRecord>& list) {
    window1.insert(window1.end(), list.begin(), list.end());
    return true;
  });
  const std::int64_t before = std::time(nullptr);
  EXPECT_EQ(log.ShowPopupMessage(0, "off", 0), 1);
  EXPECT_EQ(log.ShowPopupMessage(1, "off", 0), 1);
  EXPECT_EQ(log.ShowPopupMessage(2, "other kind", 3), 1);  // any kind but 0 goes to the kind-1 window
  ASSERT_EQ(window0.size(), 1u);
  ASSERT_EQ(window1.size(), 2u);
  EXPECT_EQ(window0[0].text, "off");
  EXPECT_GE(window0[0].time, before);
  EXPECT_EQ(window1[1].kind, 2);
  EXPECT_EQ(window1[1].value, 3);
  const int date = CommLogDateOf(window0[0].time);
  EXPECT_EQ(log.Read(1, date).size(), 1u);
  EXPECT_EQ(log.Read(0, date).size(), 2u);  // kinds 0 and 2

  // Without windows the record still reaches the file.
  CCommLog bare(folder / "CommLog2");
  EXPECT_EQ(bare.ShowPopupMessage(1, "kept", 0), 1);
  EXPECT_EQ(bare.Read(1, date).size(), 1u);
}

TEST(CommLogTest, AFailedSaveKeepsTheOldFileAndIsLogged) {
  TempFolder folder("commlog");
  MainLogCapture mainLog(folder / "Log");
  ASSERT_TRUE(mainLog.Opened());
  CCommLog log(folder / "CommLog");
  const std::int64_t t = At(20240102, 93000);
  std::vector<CommLogRecord> day;
  for (int i = 0; i < 40; ++i) day.push_back({1, t + i, "record " + std::to_string(i), 0});
  ASSERT_TRUE(log.Append(day));
  const std::string path = log.DayFile(1, 20240102);
  const std::string before = ReadText(path);
  ASSERT_GT(before.size(), 2048u);

  // A file-size limit below the new text makes the save fail half-way, as a full disk would; the log's own
  // short line still fits.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = log.Append({{1, t + 100, "lost to a full disk", 0}});
  setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadText(path), before);
  std::vector<std::string> names;
  for (const FileFindData& found : FindFiles(folder / "CommLog", "*")) names.push_back(found.name);
  EXPECT_EQ(names, std::vector<std::string>{"CommActRpt20240102.xml"}) << "no temporary file is left";
  const std::string logged = mainLog.Text();
  EXPECT_NE(logged.find("CommActRpt20240102.xml cannot be saved; record \"lost to a full disk\" not kept"),
            std::string::npos)
      << logged;
  // The next save goes through again.
  EXPECT_TRUE(log.Append({{1, t + 101, "after", 0}}));
  EXPECT_EQ(log.Read(1, 20240102).size(), 41u);
}

TEST(CommLogTest, AFileThatIsNoDayFileIsLoggedAndStartedAnew) {
  TempFolder folder("commlog");
  MainLogCapture mainLog(folder / "Log");
  ASSERT_TRUE(mainLog.Opened());
  CCommLog log(folder / "CommLog");
  ASSERT_TRUE(CreateFolderTree(folder / "CommLog"));
  ASSERT_TRUE(WriteFileAtomic(log.DayFile(0, 20240102), "2024-01-02 09:30:00\t0\tan old line\n"));
  EXPECT_TRUE(log.Read(0, 20240102).empty());
  ASSERT_TRUE(log.Append({{0, At(20240102, 100000), "fresh", 0}}));
  EXPECT_EQ(log.Read(0, 20240102), (std::vector<CommLogRecord>{{0, At(20240102, 100000), "fresh", 0}}));
  EXPECT_NE(mainLog.Text().find("CommRT20240102.xml is not a communication log; started anew"), std::string::npos);
}

// The lines of the window layer's queue reach the main log once the program routes them there.
TEST(CommLogTest, QueueHighsReachTheMainLog) {
  TempFolder folder("queuelog");
  MainLogCapture mainLog(folder / "Log");
  ASSERT_TRUE(mainLog.Opened());
  RouteLibraryLogLines();
  // A window on the test's thread whose queue the test fills before handling any of it. A high is logged once
  // per doubling, and an earlier test in the same process may have left this thread's high above 256: the
  // queue is filled until it passes the high it had, whatever that was.
  CWnd receiver;
  ASSERT_TRUE(receiver.CreateHidden("QueueFlood"));
  constexpr int kMostPosted = 1 << 16;
  std::string logged;
  for (int posted = 0; posted < kMostPosted && logged.find("reached a new high of") == std::string::npos;) {
    for (const int batch = posted + 300; posted < batch; ++posted) ASSERT_TRUE(receiver.PostMessage(WM_NULL, 0, 0));
    logged = mainLog.Text();
  }
  receiver.DestroyWindow();
  SetMessageQueueLogHook(nullptr);
  const size_t at = logged.find("reached a new high of ");
  ASSERT_NE(at, std::string::npos) << logged;
  EXPECT_GE(std::stoul(logged.substr(at + std::strlen("reached a new high of "))), 256u) << logged;
}

// ---- the window ----

class CommLogWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_.emplace("commlogwnd");
    dir_ = programFolder_->Path();
    // The program's writable folders (CommLog among them) in the test's own folder.
    SetDataFolder(dir_.string());
    KVSTestReset();
    KVSSetConnState(0);
  }
  void TearDown() override {
    CloseFrameManager(frameMgr_);
    CMonitor::SetSource({});
    KVSTestReset();
    programFolder_.reset();
  }

  // The times a report shows in its first column, top to bottom.
  static std::vector<std::string> Times(CReportControl& report) {
    std::vector<std::string> times;
    for (int row = 0; row < report.GetRowCount(); ++row) times.push_back(report.GetCellText(row, report.GetColumn(0)));
    return times;
  }
  // The last row is in view: scrolling to the top and back to it gives the view the window opened with.
  static void ExpectLastRowInView(CReportControl& report) {
    const int top = report.GetTopRowIndex();
    EXPECT_GT(top, 0);
    report.EnsureVisible(0);
    EXPECT_EQ(report.GetTopRowIndex(), 0);
    report.EnsureVisible(report.GetRowCount() - 1);
    EXPECT_EQ(report.GetTopRowIndex(), top);
  }

  std::optional<TestProgramFolder> programFolder_;
  fs::path dir_;
  CFrameMgr* frameMgr_ = nullptr;
};

TEST_F(CommLogWindowTest, TheWindowListsTheDaysRecordsOldestFirstWithTheLastInView) {
  CCommLog log((dir_ / "CommLog").string());
  const int today = TodayDate();
  // Written out of time order, a record without a kind among them.
  std::vector<CommLogRecord> records;
  for (int i = 0; i < 60; ++i)
    records.push_back({1, At(today, (59 - i) % 60 * 100 + i % 7), "entry " + std::to_string(i), 0});
  ASSERT_TRUE(log.Append(records));
  std::string text = ReadText(log.DayFile(1, today));
  text.insert(text.rfind("</CommLog>"),
              "  <Log Time=\"" + FormatCommLogTime(At(today, 5959)) + "\" Desc=\"no kind\" />\n");
  ASSERT_TRUE(WriteFileAtomic(log.DayFile(1, today), text));
  // Yesterday's records and the other log's stay out.
  ASSERT_TRUE(log.Append({{1, At(today, 0) - 1, "yesterday", 0}, {0, At(today, 100), "real-time", 0}}));

  CCommLogDlg window(1, &log);
  std::vector<CommLogRecord> early{{1, At(today, 0), "refused", 0}};
  EXPECT_FALSE(window.AddEntries(early)) << "no window yet";
  EXPECT_EQ(early.size(), 1u);
  ASSERT_TRUE(window.Create(IDD_COMM_LOG, nullptr));
  window.ShowWindow(SW_SHOW);
  EXPECT_EQ(window.GetWindowText(), LoadString(IDS_COMM_LOG_NAME_ACT) + LoadString(IDS_COMM_LOG_CAPTION));
  CReportControl& report = window.GetReport();
  ASSERT_EQ(report.GetRowCount(), 61);
  const std::vector<std::string> times = Times(report);
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
  const std::int64_t oldest =
      std::min_element(records.begin(), records.end(), [](auto& a, auto& b) { return a.time < b.time; })->time;
  EXPECT_EQ(times.front(), CTime(static_cast<std::time_t>(oldest)).Format("%Y/%m/%d %H:%M:%S"));
  EXPECT_EQ(report.GetCellText(60, report.GetColumn(2)), "no kind");
  // The hidden log column names the order and fill report log for a record without a kind.
  EXPECT_FALSE(report.GetColumn(1)->IsVisible());
  EXPECT_EQ(report.GetCellText(60, report.GetColumn(1)), LoadString(IDS_COMM_LOG_NAME_ACT));
  EXPECT_EQ(report.GetColumn(0)->GetCaption(), LoadString(IDS_COMM_LOG_COLUMN_TIME));
  EXPECT_EQ(report.GetSortColumn(), report.GetColumn(0));
  ExpectLastRowInView(report);
  // The unused button is there, hidden and disabled.
  ASSERT_NE(window.GetDlgItem(IDC_COMM_LOG_UNUSED), nullptr);
  EXPECT_FALSE(window.GetDlgItem(IDC_COMM_LOG_UNUSED)->IsWindowVisible());
  EXPECT_FALSE(window.GetDlgItem(IDC_COMM_LOG_UNUSED)->IsWindowEnabled());

  // A record handed over while the window exists becomes its last row.
  std::vector<CommLogRecord> late{{0, At(today, 235958), "late", 0}};
  EXPECT_TRUE(window.AddEntries(late));
  EXPECT_TRUE(late.empty());
  EXPECT_EQ(report.GetCellText(61, report.GetColumn(2)), "late");
  EXPECT_EQ(report.GetCellText(61, report.GetColumn(1)), LoadString(IDS_COMM_LOG_NAME_RT));
  window.DestroyWindow();
  EXPECT_FALSE(window.AddEntries(late));
}

TEST_F(CommLogWindowTest, TheFrameManagersCommandsShowTheWindowOfEachLog) {
  CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1920, 1080)}; });
  ASSERT_TRUE(CMonitor::Init());
  StartFrameManager(frameMgr_, 0, 1);
  ASSERT_FALSE(HasFatalFailure());
  CCommLog* log = frameMgr_->GetCommLog();
  const int today = TodayDate();
  std::vector<CommLogRecord> records;
  for (int i = 0; i < 50; ++i) records.push_back({1, At(today, 0) + (i * 37) % 50, "entry " + std::to_string(i), 0});
  ASSERT_TRUE(log->Append(records));
  // The start-up wrote its first record to each log.
  for (int kind : {0, 1}) {
    const std::vector<CommLogRecord> day = log->Read(kind, today);
    ASSERT_FALSE(day.empty());
    EXPECT_EQ(day.front().text, LoadString(IDS_COMM_LOG_OPEN)) << kind;
  }
  EXPECT_EQ(log->Read(1, today).size(), 51u);

  for (UINT command : {ID_CMD_COMM_LOG_1, ID_CMD_COMM_LOG_0}) {
    const int kind = command == ID_CMD_COMM_LOG_1 ? 1 : 0;
    CCommLogDlg* window = frameMgr_->GetCommLogWindow(kind);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetSafeHwnd(), nullptr) << "made on first show";
    frameMgr_->SendMessage(WM_COMMAND, command, 0);
    ASSERT_NE(window->GetSafeHwnd(), nullptr) << command;
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_EQ(window->GetWindowText(),
              LoadString(kind == 1 ? IDS_COMM_LOG_NAME_ACT : IDS_COMM_LOG_NAME_RT) + LoadString(IDS_COMM_LOG_CAPTION));
    EXPECT_EQ(window->GetDlgItemText(IDOK), LoadString(IDS_COMM_LOG_OK));
    // The frame manager, its owner, has no window to centre on: it opens in the middle of the screen.
    const std::vector<CRect> work = EnumDisplayMonitorWorkAreas();
    ASSERT_FALSE(work.empty());
    CRect outer;
    window->GetWindowRect(&outer);
    EXPECT_NEAR(outer.CenterPoint().x, work[0].CenterPoint().x, 1);
    EXPECT_NEAR(outer.CenterPoint().y, work[0].CenterPoint().y, 1);
    EXPECT_EQ(static_cast<size_t>(window->GetReport().GetRowCount()), log->Read(kind, today).size());
  }
  CCommLogDlg* window = frameMgr_->GetCommLogWindow(1);
  CReportControl& report = window->GetReport();
  const std::vector<std::string> times = Times(report);
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
  EXPECT_EQ(report.GetCellText(0, report.GetColumn(2)), "entry 0");
  ExpectLastRowInView(report);

  // A record of the log reaches the open window as its last row.
  frameMgr_->ShowPopupMessage(1, "while open", 0);
  EXPECT_EQ(report.GetCellText(report.GetRowCount() - 1, report.GetColumn(2)), "while open");
  EXPECT_EQ(static_cast<size_t>(report.GetRowCount()), log->Read(1, today).size());

  // OK hides the window; the command shows the same one again, restored when minimised.
  window->SendMessage(WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(window->IsWindowVisible());
  const HWND hwnd = window->GetSafeHwnd();
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_COMM_LOG_1, 0);
  EXPECT_TRUE(window->IsWindowVisible());
  EXPECT_EQ(window->GetSafeHwnd(), hwnd);
  window->ShowWindow(SW_MINIMIZE);
  EXPECT_TRUE(window->IsIconic());
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_COMM_LOG_1, 0);
  EXPECT_FALSE(window->IsIconic());
  EXPECT_TRUE(window->IsWindowVisible());

  // The windows go with the frame manager.
  frameMgr_->DestroyWindow();
  EXPECT_EQ(window->GetSafeHwnd(), nullptr);
}

}  // namespace
