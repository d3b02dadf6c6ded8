// The log watcher on the installed program: chosen from the Help menu by a person's click and keys, its window
// opens over the main frame with the main log's file of today in its caption and its list drawn with rows (the
// start-up's lines), not one flat colour.
#include <chrono>
#include <string>
#include <vector>

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

using namespace std::chrono_literals;

// The Help menu's place on the menu bar, and the keys that choose its fourth item (under the manual), the log
// watcher.
constexpr size_t kHelpMenu = 7;
constexpr const char* kLogWatcherKeys = "Down Down Down Down Return";
// The caption the window starts with.
constexpr const char* kLogWatcherCaption = "記錄檢視 - ";
// The list's rows lie under the folder line and the column titles, above the filter rows and left of the
// scroll bar: an empty list is white there.
constexpr int kRowsTop = 70;
constexpr int kRowsBottomMargin = 76;
constexpr int kRowsLeftMargin = 12;
constexpr int kRowsRightMargin = 36;

class LogWatcherScreenTest : public InstalledProgramTest {};

TEST_F(LogWatcherScreenTest, TheHelpMenusLogWatcherShowsTheMainLogsRows) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  ASSERT_TRUE(ChooseFromMenu(kHelpMenu, kLogWatcherKeys));
  // The window is as large as a small frame: it is found by its caption.
  XWindow window;
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (const XWindow& shown : desktop_.WindowsOf(program_.Pid()))
          if (shown.title.rfind(kLogWatcherCaption, 0) == 0) {
            window = shown;
            return true;
          }
        return false;
      },
      10s))
      << "no log watcher after the Help menu's item";
  EXPECT_NE(window.title.find(".log"), std::string::npos) << window.title;
  const CRect list(window.client.left + kRowsLeftMargin, window.client.top + kRowsTop,
                   window.client.right - kRowsRightMargin, window.client.bottom - kRowsBottomMargin);
  const auto drawn = [&](const ScreenPicture& shown) { return InkShare(shown, list) >= kDrawnInkShare; };
  const ScreenPicture picture = CaptureWhen("log-watcher", drawn, kPageDrawWait);
  EXPECT_TRUE(drawn(picture)) << "the list holds rows in " << PicturePath("log-watcher");
  EXPECT_GT(InkSpread(picture, list), 0.2) << "rows down the list, not a line, in " << PicturePath("log-watcher");
  StopProgram();
}

}  // namespace
