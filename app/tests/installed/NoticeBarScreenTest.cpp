// The broker's notice on the installed program: after the trade login the notice bar floats over the frame with
// the notice's page drawn in it, not a blank window of one colour, until the window manager's close key hides it.

#include "app/tests/installed/InstalledProgramTest.h"

namespace {

using NoticeBarScreenTest = InstalledProgramTest;

TEST_F(NoticeBarScreenTest, AfterTheLoginTheNoticeBarShowsTheNoticesPage) {
  keepNoticeBar_ = true;
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  XWindow notice;
  const auto findNotice = [&] {
    for (const XWindow& window : desktop_.WindowsOf(program_.Pid()))
      if (window.title == kNoticeBarTitle && !window.client.IsRectEmpty()) {
        notice = window;
        return true;
      }
    return false;
  };
  ASSERT_TRUE(WaitUntil(findNotice, kPageDrawWait)) << "no notice bar on the screen after the login";
  const auto drawn = [&](const ScreenPicture& shown) {
    return InkShare(shown, ClipToPicture(shown, notice.client)) >= kDrawnInkShare;
  };
  const ScreenPicture shown = CaptureWhen("notice-bar-screen", drawn, kPageDrawWait);
  EXPECT_TRUE(drawn(shown)) << "the notice's page is not drawn in " << Describe(notice.client) << " ("
                            << PicturePath("notice-bar-screen") << ")";
  // The window manager's close key hides it.
  desktop_.Activate(notice);
  desktop_.Key("alt+F4");
  EXPECT_TRUE(WaitForWindowGone(notice, kPageDrawWait)) << "the notice bar does not close";
  StopProgram();
}

}  // namespace
