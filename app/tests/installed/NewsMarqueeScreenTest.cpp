// The news page 518 on the installed program: its first pane's second tab, clicked with real X input, shows the
// news marquee, whose headlines are drawn and move across the pane within two seconds.

#include <chrono>

#include "app/tests/installed/InstalledProgramTest.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kNewsPage = "518";
constexpr size_t kNewsTabs = 2;
constexpr size_t kMarqueeTab = 1;
// The strip's line lies at the top of the pane under its caption: this many rows of it are judged.
constexpr int kStripRows = 40;
constexpr auto kMarqueeWatch = 2s;
constexpr int kChangedPixels = 20;

class NewsMarqueeScreenTest : public InstalledProgramTest {};

TEST_F(NewsMarqueeScreenTest, Page518sMarqueeTabScrollsItsHeadlines) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  ASSERT_NE(gutter, CLR_INVALID);
  OpenPage(kNewsPage);
  CRect pane;
  const auto twoPanes = [&](const ScreenPicture& shown) {
    const CRect area = FindPageArea(shown, frame_.client);
    if (area.IsRectEmpty()) return false;
    const std::vector<CRect> panes = FindPanes(shown, area, gutter);
    if (panes.size() != 2) return false;
    pane = panes.front().left < panes.back().left ? panes.front() : panes.back();
    return FindCaptionTabs(shown, pane).size() == kNewsTabs;
  };
  const ScreenPicture opened = CaptureWhen("news-518", twoPanes, kPageDrawWait);
  ASSERT_TRUE(twoPanes(opened)) << "two news panes, the first with two tabs (" << PicturePath("news-518") << ")";
  const std::vector<CRect> tabs = FindCaptionTabs(opened, pane);
  desktop_.Click(tabs[kMarqueeTab].CenterPoint());

  const CRect body = PaneUnderCaption(pane);
  const CRect strip(body.left, body.top, body.right, body.top + kStripRows);
  // The headline list's rows fill the pane's body; the marquee leaves all below its line in the ground colour.
  const CRect below(body.left, strip.bottom + 4, body.right, body.bottom);
  const auto marqueeDrawn = [&](const ScreenPicture& shown) {
    return InkShare(shown, strip) >= kDrawnInkShare && InkShare(shown, below) < kDrawnInkShare;
  };
  const ScreenPicture shown = CaptureWhen("news-518-marquee", marqueeDrawn, kPageDrawWait);
  ASSERT_TRUE(marqueeDrawn(shown)) << "the marquee's headlines drawn on one line at " << Describe(strip)
                                   << " and nothing below (" << PicturePath("news-518-marquee") << ")";
  const ScreenPicture later = CaptureWhen(
      "news-518-marquee-later",
      [&](const ScreenPicture& now) { return ChangedPixels(shown, now, strip) >= kChangedPixels; }, kMarqueeWatch);
  EXPECT_GE(ChangedPixels(shown, later, strip), kChangedPixels)
      << "the marquee's line the same in two pictures up to " << std::chrono::seconds(kMarqueeWatch).count()
      << " s apart (" << PicturePath("news-518-marquee-later") << ")";
  StopProgram();
}

}  // namespace
