// The time-and-sales page 511 on the installed program: its first pane's match grids are drawn and change while
// the simulated market trades, and its second tab, clicked with real X input, shows the match marquee, whose
// trades are drawn on one line and move across the pane.

#include <chrono>

#include "app/tests/installed/InstalledProgramTest.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kTimeSalesPage = "511";
constexpr size_t kTimeSalesTabs = 2;
constexpr size_t kMarqueeTab = 1;
// The strip's line lies at the top of the pane under its caption: this many rows of it are judged.
constexpr int kStripRows = 40;
// The grids take new trades every few seconds of the market; the strip moves within two.
constexpr auto kGridsWatch = 20s;
constexpr auto kMarqueeWatch = 2s;
constexpr int kChangedPixels = 20;

class MatchMarqueeScreenTest : public InstalledProgramTest {};

TEST_F(MatchMarqueeScreenTest, Page511sGridsTakeTradesAndItsMarqueeTabScrollsThem) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  ASSERT_NE(gutter, CLR_INVALID);
  OpenPage(kTimeSalesPage);
  CRect pane;
  const auto twoPanes = [&](const ScreenPicture& shown) {
    const CRect area = FindPageArea(shown, frame_.client);
    if (area.IsRectEmpty()) return false;
    const std::vector<CRect> panes = FindPanes(shown, area, gutter);
    if (panes.size() != 2) return false;
    pane = panes.front().left < panes.back().left ? panes.front() : panes.back();
    return FindCaptionTabs(shown, pane).size() == kTimeSalesTabs;
  };
  const ScreenPicture opened = CaptureWhen("ts-511", twoPanes, kPageDrawWait);
  ASSERT_TRUE(twoPanes(opened)) << "the time-and-sales pane with two tabs beside the user pane ("
                                << PicturePath("ts-511") << ")";
  const CRect body = PaneUnderCaption(pane);
  const auto gridsDrawn = [&](const ScreenPicture& shown) { return InkShare(shown, body) >= kDrawnInkShare; };
  const ScreenPicture grids = CaptureWhen("ts-511-grids", gridsDrawn, kPageDrawWait);
  ASSERT_TRUE(gridsDrawn(grids)) << "the match grids drawn at " << Describe(body) << " ("
                                 << PicturePath("ts-511-grids") << ")";
  const ScreenPicture traded = CaptureWhen(
      "ts-511-grids-later",
      [&](const ScreenPicture& now) { return ChangedPixels(grids, now, body) >= kChangedPixels; }, kGridsWatch);
  EXPECT_GE(ChangedPixels(grids, traded, body), kChangedPixels)
      << "the grids the same in two pictures up to " << std::chrono::seconds(kGridsWatch).count() << " s apart ("
      << PicturePath("ts-511-grids-later") << ")";

  const std::vector<CRect> tabs = FindCaptionTabs(opened, pane);
  desktop_.Click(tabs[kMarqueeTab].CenterPoint());
  const CRect strip(body.left, body.top, body.right, body.top + kStripRows);
  // The grids' rows fill the pane's body; the marquee leaves all below its line in the ground colour.
  const CRect below(body.left, strip.bottom + 4, body.right, body.bottom);
  const auto marqueeDrawn = [&](const ScreenPicture& shown) {
    return InkShare(shown, strip) >= kDrawnInkShare && InkShare(shown, below) < kDrawnInkShare;
  };
  const ScreenPicture shown = CaptureWhen("match-marquee", marqueeDrawn, kPageDrawWait);
  ASSERT_TRUE(marqueeDrawn(shown)) << "the marquee's trades drawn on one line at " << Describe(strip)
                                   << " and nothing below (" << PicturePath("match-marquee") << ")";
  const ScreenPicture later = CaptureWhen(
      "match-marquee-later",
      [&](const ScreenPicture& now) { return ChangedPixels(shown, now, strip) >= kChangedPixels; }, kMarqueeWatch);
  EXPECT_GE(ChangedPixels(shown, later, strip), kChangedPixels)
      << "the marquee's line the same in two pictures up to " << std::chrono::seconds(kMarqueeWatch).count()
      << " s apart (" << PicturePath("match-marquee-later") << ")";
  StopProgram();
}

}  // namespace
