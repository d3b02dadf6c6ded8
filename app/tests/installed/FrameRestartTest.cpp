// The main frame over restarts, as a person who never moves it sees it: each start logs in and the session ends
// with SIGTERM; the frame saves its place at the end and the next start restores it. After the third start the
// frame stands where the first start put it, its title bar (the window manager's frame round it) and its menu
// bar on the screen.

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

constexpr int kStarts = 3;
// The menu bar: the first rows of the frame's client area.
constexpr int kMenuBarRows = 18;

using FrameRestartTest = InstalledProgramTest;

TEST_F(FrameRestartTest, TheRestoredFrameKeepsItsTitleBarAndMenuBarOnTheScreen) {
  XWindow first;
  for (int start = 1; start <= kStarts; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    ASSERT_TRUE(StartProgram());
    ASSERT_TRUE(LogIn());
    const std::string name = "start-" + std::to_string(start);
    if (start == 1) first = frame_;
    if (start == kStarts) {
      const CRect screen = desktop_.Screen();
      const CRect menuBar(frame_.client.left, frame_.client.top, frame_.client.right,
                          frame_.client.top + kMenuBarRows);
      // A loaded machine draws the menu bar a while after the frame stands.
      const ScreenPicture picture = CaptureWhen(
          name, [&](const ScreenPicture& shown) { return InkShare(shown, menuBar) >= kDrawnInkShare; },
          kPageDrawWait);
      EXPECT_GE(frame_.outer.top, screen.top) << "the title bar's top edge lies above the screen";
      EXPECT_GE(frame_.outer.left, screen.left);
      EXPECT_LE(frame_.outer.bottom, screen.bottom);
      EXPECT_LE(frame_.outer.right, screen.right);
      EXPECT_LT(frame_.outer.top, frame_.client.top) << "the frame has no title bar";
      EXPECT_EQ(Describe(frame_.outer), Describe(first.outer)) << "the frame does not stand where it stood";
      CRect shown;
      EXPECT_TRUE(shown.IntersectRect(menuBar, screen) && shown == menuBar)
          << "the menu bar " << Describe(menuBar) << " lies off the screen";
      EXPECT_GE(InkShare(picture, menuBar), kDrawnInkShare) << "no menu bar in " << PicturePath(name);
    } else {
      Capture(name);
    }
    StopProgram();
  }
}

}  // namespace
