#include "app/tests/installed/InstalledProgramTest.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "services/TradeLoginConstants.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Bounds of what a person waits for; the first start on a loaded two-core machine is the slowest.
constexpr auto kFrameWait = 60s;
constexpr auto kLoginDialogWait = 60s;
// Each is the bound of a condition, ended as soon as it holds: generous, so that a loaded machine meets it too.
constexpr auto kNoticeWait = 60s;
// The notice bar comes with the login's last steps, a moment after the login's own dialogs.
constexpr auto kNoticeBarWait = 15s;
constexpr auto kDialogGoneWait = 60s;
constexpr auto kStopWait = 60s;
constexpr auto kPageTitleWait = 30s;
// What the panes need after a page opens or the login ends before a first look: their symbols' quotes and
// history arrive.
constexpr auto kPageSettle = 2s;
constexpr auto kLoginSettle = 3s;
constexpr auto kRecaptureStep = 1s;
constexpr auto kPollStep = 200ms;
// The main log's line of a web view (the pages', the company profile's) whose document was loaded.
constexpr const char* kDocumentCompleteLine = "::OnDocumentComplete() : Url = ";
// A main frame is at least this large; the login dialog and the message boxes are smaller.
constexpr int kFrameMinWidth = 600;
constexpr int kFrameMinHeight = 400;
constexpr int kSymbolBoxMinWidth = 60;
// Where in a field a click lands: a little inside its left edge, half way down.
constexpr int kFieldClickInset = 10;
constexpr int kLogTailLines = 40;
// The menu bar: the band at the top of the frame's client area, its captions parted by wider gaps than the
// letters of one caption (the application menu's two words included).
constexpr int kMenuBarHeight = 22;
constexpr int kCaptionGap = 10;
// A context menu opens down and right of the click: a pixel this far both ways lies on its surface, which is light
// where the pages are dark.
constexpr int kContextMenuProbe = 30;
constexpr int kContextMenuLight = 180;
constexpr auto kContextMenuWait = 10s;
// A menu bar's drop-down opens within this of its caption's click.
constexpr auto kMenuDropDownWait = 10s;
// A drop-down of two items or more is taller than a tool tip, which is no more a framed window than it.
constexpr int kDropDownMinHeight = 40;

std::string TestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(info->test_suite_name()) + "." + info->name();
}

fs::path OutputBase() {
  const char* env = std::getenv("VK_TEST_OUTPUT");
  return env != nullptr && *env != '\0' ? fs::path(env) : fs::current_path() / "test-output";
}

}  // namespace

void InstalledProgramTest::SetUp() {
  output_ = OutputBase() / TestName();
  fs::remove_all(output_);
  fs::create_directories(root_ / "desktop");
  fs::create_directories(output_);
  ASSERT_TRUE(desktop_.Start(root_ / "desktop"))
      << "Xvfb and openbox did not start (scripts/deps.sh installs them): " << desktop_.StartFailure();
  ASSERT_TRUE(program_.Prepare(root_)) << "no demo installation at " << VK_BINARY_DIR << "/dist";
}

void InstalledProgramTest::TearDown() {
  // A test that stopped early leaves the program running.
  program_.Kill();
  std::error_code ignored;
  for (const fs::path& log : program_.MainLogs())
    fs::copy_file(log, output_ / log.filename(), fs::copy_options::overwrite_existing, ignored);
  fs::copy_file(program_.OutputFile(), output_ / program_.OutputFile().filename(),
                fs::copy_options::overwrite_existing, ignored);
  if (HasFailure()) std::cout << "The program's main log ends with:\n" << program_.LogTail(kLogTailLines) << std::flush;
  const char* docs = std::getenv("VK_DOC_PICTURES");
  if (docs != nullptr && *docs != '\0') {
    fs::create_directories(docs, ignored);
    for (const DocsPicture& picture : docs_)
      EXPECT_TRUE(SavePictureCrop(PicturePath(picture.name).string(), picture.part,
                                  (fs::path(docs) / picture.docsName).string()))
          << picture.docsName;
  }
  desktop_.Stop();
}

void InstalledProgramTest::Pause(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

bool InstalledProgramTest::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    Pause(kPollStep);
  }
  return true;
}

bool InstalledProgramTest::StartProgram(const std::vector<std::string>& args) {
  if (!program_.Start(desktop_, args)) {
    ADD_FAILURE() << "the program did not start";
    return false;
  }
  if (!WaitUntil([&] { return FindFrame(&frame_) || !program_.Running(); }, kFrameWait) || !program_.Running()) {
    ADD_FAILURE() << "no main frame on the screen";
    return false;
  }
  return true;
}

void InstalledProgramTest::StopProgram() {
  EXPECT_EQ(program_.Stop(kStopWait), 0) << "SIGTERM ends the program with exit code 0 within "
                                         << std::chrono::seconds(kStopWait).count() << " s";
  program_.Kill();
}

bool InstalledProgramTest::FindFrame(XWindow* frame) const {
  for (const XWindow& window : desktop_.WindowsOf(program_.Pid())) {
    if (window.client.Width() >= kFrameMinWidth && window.client.Height() >= kFrameMinHeight) {
      *frame = window;
      return true;
    }
  }
  return false;
}

std::vector<XWindow> InstalledProgramTest::Dialogs() const {
  std::vector<XWindow> dialogs;
  for (const XWindow& window : desktop_.WindowsOf(program_.Pid())) {
    const bool frame = window.client.Width() >= kFrameMinWidth && window.client.Height() >= kFrameMinHeight;
    if (!frame && window.Framed() && window.title != kNoticeBarTitle) dialogs.push_back(window);
  }
  return dialogs;
}

bool InstalledProgramTest::WaitForDialog(std::chrono::milliseconds limit, XWindow* dialog) const {
  return WaitUntil(
      [&] {
        const std::vector<XWindow> dialogs = Dialogs();
        if (dialogs.empty()) return false;
        *dialog = dialogs.front();
        return true;
      },
      limit);
}

bool InstalledProgramTest::WaitForWindowGone(const XWindow& gone, std::chrono::milliseconds limit) const {
  return WaitUntil(
      [&] {
        for (const XWindow& window : desktop_.WindowsOf(program_.Pid()))
          if (window.id == gone.id) return false;
        return true;
      },
      limit);
}

bool InstalledProgramTest::WaitForDialogGone(const XWindow& dialog, std::chrono::milliseconds limit) const {
  return WaitUntil(
      [&] {
        for (const XWindow& window : Dialogs())
          if (window.id == dialog.id) return false;
        return true;
      },
      limit);
}

bool InstalledProgramTest::AnswerDialog(const XWindow& dialog) {
  desktop_.Activate(dialog);
  desktop_.Key("Return");
  return WaitForDialogGone(dialog, kDialogGoneWait);
}

void InstalledProgramTest::CloseDialogs() {
  for (const XWindow& dialog : Dialogs())
    if (!AnswerDialog(dialog)) ADD_FAILURE() << "the dialog " << dialog.title << " does not close with Enter";
}

bool InstalledProgramTest::LogIn() {
  // A restart logs in again on the same installation: its logs hold the earlier starts' lines.
  const int answeredBefore = program_.MainLogLinesWith(kLoginNoticesAnsweredLine);
  XWindow dialog;
  if (!WaitForDialog(kLoginDialogWait, &dialog)) {
    ADD_FAILURE() << "no trade login dialog";
    return false;
  }
  Capture("login-dialog");
  if (!AnswerDialog(dialog)) {
    ADD_FAILURE() << "Enter on the trade login dialog did not close it";
    return false;
  }
  // The login's own dialogs come next, the demo account's announcement (its settlements due and its bank balance)
  // once the broker answered its query: a person answers each before typing into the frame, which none of them
  // lets take keys. The program's main log says when the last one was answered.
  bool closed = true;
  const bool answered = WaitUntil(
      [&] {
        const std::vector<XWindow> dialogs = Dialogs();
        if (dialogs.empty()) return program_.MainLogLinesWith(kLoginNoticesAnsweredLine) > answeredBefore;
        Capture("after-login-dialog");
        closed = AnswerDialog(dialogs.front());
        if (!closed) ADD_FAILURE() << "Enter on the dialog after the login (" << dialogs.front().title
                                   << ") did not close it";
        return !closed;
      },
      kNoticeWait);
  if (!closed) return false;
  if (!answered) {
    ADD_FAILURE() << "the main log never said the login's notices were answered (\"" << kLoginNoticesAnsweredLine
                  << "\")";
    return false;
  }
  // The broker's notice floats over the frame after the login: a person reads it and closes it with the window
  // manager's close key before going on, unless the test is about the notice.
  if (!keepNoticeBar_) {
    XWindow notice;
    const auto noticeShown = [&] {
      for (const XWindow& window : desktop_.WindowsOf(program_.Pid()))
        if (window.title == kNoticeBarTitle) {
          notice = window;
          return true;
        }
      return false;
    };
    if (WaitUntil(noticeShown, kNoticeBarWait)) {
      desktop_.Activate(notice);
      desktop_.Key("alt+F4");
      if (!WaitForWindowGone(notice, kDialogGoneWait)) ADD_FAILURE() << "the close key did not close the notice bar";
    }
  }
  Pause(kLoginSettle);
  if (!FindFrame(&frame_)) {
    ADD_FAILURE() << "no main frame after the login";
    return false;
  }
  return true;
}

ScreenPicture InstalledProgramTest::Capture(const std::string& name) {
  ScreenPicture picture;
  const fs::path path = PicturePath(name);
  EXPECT_TRUE(desktop_.Capture(path) && picture.Load(path.string())) << "no picture of the screen in " << path;
  return picture;
}

ScreenPicture InstalledProgramTest::CaptureWhen(const std::string& name,
                                                const std::function<bool(const ScreenPicture&)>& ready,
                                                std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  ScreenPicture picture = Capture(name);
  while (!picture.IsEmpty() && !ready(picture) && std::chrono::steady_clock::now() < end) {
    Pause(kRecaptureStep);
    picture = Capture(name);
  }
  return picture;
}

void InstalledProgramTest::TypeIntoSymbolBox(const std::string& text) {
  ASSERT_TRUE(FindFrame(&frame_)) << "no main frame";
  desktop_.Activate(frame_);
  const ScreenPicture picture = Capture("screen");
  const std::vector<CRect> box =
      FieldRowBelow(FindWhiteFields(picture, frame_.client, kSymbolBoxMinWidth, kFieldMinHeight), frame_.client.top);
  ASSERT_FALSE(box.empty()) << "no symbol box in the frame's tool bar (" << PicturePath("screen") << ")";
  ClickField(box.front());
  desktop_.Key("ctrl+a");
  desktop_.Type(text);
  desktop_.Key("Return");
}

bool InstalledProgramTest::ChooseFromMenu(size_t index, const std::string& keys) {
  desktop_.Activate(frame_);
  const ScreenPicture menu = Capture("menu-bar");
  const std::vector<InkRun> captions = FindInkRuns(
      menu, CRect(frame_.client.left, frame_.client.top, frame_.client.right, frame_.client.top + kMenuBarHeight),
      kCaptionGap);
  if (captions.size() <= index) {
    ADD_FAILURE() << captions.size() << " captions on the menu bar in " << PicturePath("menu-bar");
    return false;
  }
  // The keys go to the drop-down only once it shows: pressed before, on a loaded machine, they went to the frame
  // and the menu opened after them, unchosen.
  const std::vector<std::string> before = WindowIds();
  desktop_.Click(captions[index].rect.CenterPoint());
  const bool shown = WaitUntil([&] { return DropDownShown(before); }, kMenuDropDownWait);
  const std::string name = "menu-" + std::to_string(index);
  Capture(name);
  if (!shown) {
    ADD_FAILURE() << "no drop-down after a click on the menu bar's caption " << index << " in " << PicturePath(name);
    return false;
  }
  desktop_.Key(keys);
  return true;
}

std::vector<std::string> InstalledProgramTest::WindowIds() const {
  std::vector<std::string> ids;
  for (const XWindow& window : desktop_.WindowsOf(program_.Pid())) ids.push_back(window.id);
  return ids;
}

bool InstalledProgramTest::DropDownShown(const std::vector<std::string>& before) const {
  for (const XWindow& window : desktop_.WindowsOf(program_.Pid()))
    if (!window.Framed() && window.client.Height() >= kDropDownMinHeight &&
        std::find(before.begin(), before.end(), window.id) == before.end())
      return true;
  return false;
}

bool InstalledProgramTest::ChooseFromContextMenu(const std::string& name, CPoint point, const std::string& keys) {
  desktop_.RightClick(point);
  const auto shows = [&](const ScreenPicture& shown) {
    const COLORREF c = shown.At(point.x + kContextMenuProbe, point.y + kContextMenuProbe);
    return GetRValue(c) > kContextMenuLight && GetGValue(c) > kContextMenuLight && GetBValue(c) > kContextMenuLight;
  };
  if (!shows(CaptureWhen(name, shows, kContextMenuWait))) {
    ADD_FAILURE() << "no context menu at " << point.x << "," << point.y << " in " << PicturePath(name);
    return false;
  }
  desktop_.Key(keys);
  return true;
}

void InstalledProgramTest::ClickField(const CRect& field) {
  desktop_.Click(CPoint(field.left + kFieldClickInset, field.CenterPoint().y));
}

void InstalledProgramTest::OpenPage(const std::string& number) {
  const std::string before = frame_.title;
  // Every web page's title is the same: such a page has opened once the main log says its document completed.
  const int documents = program_.MainLogLinesWith(kDocumentCompleteLine);
  TypeIntoSymbolBox(number);
  WaitUntil(
      [&] {
        return (FindFrame(&frame_) && frame_.title != before) ||
               program_.MainLogLinesWith(kDocumentCompleteLine) > documents;
      },
      kPageTitleWait);
  Pause(kPageSettle);
}

CRect InstalledProgramTest::OnlyPanePlot(const ScreenPicture& picture, COLORREF gutter) const {
  const CRect body = OnlyPaneBody(picture, frame_.client, gutter);
  return body.IsRectEmpty() ? CRect() : FindPlot(picture, body);
}

CRect InstalledProgramTest::WaitForKChartPlot(const std::string& name, COLORREF gutter, ScreenPicture* shown) {
  *shown = CaptureWhen(
      name, [&](const ScreenPicture& p) { return CountBarColumns(p, OnlyPanePlot(p, gutter)) >= kBarColumnsDrawn; },
      kPageDrawWait);
  const CRect plot = OnlyPanePlot(*shown, gutter);
  EXPECT_FALSE(plot.IsRectEmpty()) << "the K-line chart's plot in " << PicturePath(name);
  return plot;
}

CRect InstalledProgramTest::PageArea(const ScreenPicture& picture) {
  const CRect page = FindPageArea(picture, frame_.client);
  EXPECT_FALSE(page.IsRectEmpty()) << "no page area (the dark part of the frame) inside "
                                   << Describe(frame_.client);
  return page;
}

int InstalledProgramTest::FailureCount() {
  return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

void InstalledProgramTest::KeepForDocs(const std::string& name, const std::string& docsName) {
  // The frame with its title bar, as a person sees it on the desktop.
  CRect part;
  part.IntersectRect(frame_.outer, desktop_.Screen());
  docs_.push_back({name, docsName, part});
}
