// The data service's notice on the installed program: a minute after the demo's market connects, its notice pops
// up at the screen's bottom-right corner drawn in the pushed-message colours, above the pages, and a click on its
// close button takes it away.

#include <algorithm>

#include "app/NoticePopupConstants.h"
#include "app/tests/installed/InstalledProgramTest.h"
#include "sim/market/SimSystemNotices.h"

namespace {

using namespace std::chrono_literals;

// The notice comes a minute of live market after the connection; a loaded machine may take a while more.
constexpr auto kNoticeWait = std::chrono::milliseconds(kSimDemoNoticeDelayMs) + kPageDrawWait;
constexpr auto kCloseWait = 10s;

class NoticePopupScreenTest : public InstalledProgramTest {
 protected:
  // The program's window of the pushed-message pop-up's size, when one is on the screen.
  bool FindPopup(XWindow* popup) const {
    for (const XWindow& window : desktop_.WindowsOf(program_.Pid()))
      if (window.client.Width() == kPushedWidth && window.client.Height() == kPushedHeight) {
        *popup = window;
        return true;
      }
    return false;
  }
};

int PixelsOf(const ScreenPicture& picture, const CRect& area, COLORREF colour) {
  const CRect clipped = ClipToPicture(picture, area);
  int count = 0;
  for (int y = clipped.top; y < clipped.bottom; ++y)
    for (int x = clipped.left; x < clipped.right; ++x) count += picture.At(x, y) == colour ? 1 : 0;
  return count;
}

TEST_F(NoticePopupScreenTest, TheMarketsNoticePopsUpAtTheScreensCornerInItsColoursAndItsCloseButtonClosesIt) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  XWindow popup;
  ASSERT_TRUE(WaitUntil([&] { return FindPopup(&popup); }, kNoticeWait))
      << "no notice pop-up of " << kPushedWidth << "x" << kPushedHeight << " came after the login";
  // At the corner of the screen's work area: the test desktop keeps no panel, so the screen's own corner.
  const CRect screen = desktop_.Screen();
  EXPECT_EQ(popup.client.BottomRight(), screen.BottomRight()) << "the pop-up stands at " << Describe(popup.client);

  // Its caption band in the outer colour, its body in the inner one, its heading in grey: drawn, not a blank box.
  const CRect caption(popup.client.left, popup.client.top, popup.client.right, popup.client.top + kPushedInnerRect.top);
  const auto drawn = [&](const ScreenPicture& shown) {
    return PixelsOf(shown, caption, kPushedBack) >= caption.Width() * caption.Height() / 2 &&
           PixelsOf(shown, popup.client, kPushedInnerBack) > 0 &&
           PixelsOf(shown, popup.client, kPushedHeadingBack) > 0;
  };
  const ScreenPicture shown = CaptureWhen("notice-popup", drawn, kPageDrawWait);
  EXPECT_TRUE(drawn(shown)) << "the pop-up is not drawn in its colours in " << PicturePath("notice-popup");
  // Its red caption names the notice.
  EXPECT_GT(PixelsOf(shown, caption, kPushedCaptionInk), 0) << "no caption text in " << PicturePath("notice-popup");

  desktop_.Click(CPoint(popup.client.left + kPushedCloseRect.CenterPoint().x,
                        popup.client.top + kPushedCloseRect.CenterPoint().y));
  EXPECT_TRUE(WaitForWindowGone(popup, kCloseWait)) << "the close button leaves the pop-up on the screen";
  StopProgram();
}

}  // namespace
