// The signal page 530 on the installed program: its one pane's grid is drawn and takes new rows while the market
// runs, and its second tab, clicked with real X input, shows the signal marquee, whose line moves across the pane.

#include "app/tests/installed/MarqueeScreenTest.h"

namespace {

constexpr const char* kSignalPage = "530";
constexpr size_t kSignalTabs = 2;
constexpr size_t kMarqueeTab = 1;
// The grid's rows lie under the caption and above the signal tabs, left of the scroll bar.
constexpr int kGridTop = 30;
constexpr int kGridBottomMargin = 24;
constexpr int kGridRightMargin = 20;
constexpr std::chrono::seconds kNewRowsWatch{40};
constexpr int kNewRowPixels = 200;

class SignalPageScreenTest : public MarqueeScreenTest {};

TEST_F(SignalPageScreenTest, Page530sGridTakesNewSignalsAndItsMarqueeTabMoves) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  OpenPage(kSignalPage);
  CRect pane;
  const auto onePane = [&](const ScreenPicture& shown) {
    const CRect area = FindPageArea(shown, frame_.client);
    if (area.IsRectEmpty()) return false;
    const std::vector<CRect> panes = FindPanes(shown, area, gutter);
    if (panes.size() != 1) return false;
    pane = panes.front();
    return FindCaptionTabs(shown, pane).size() == kSignalTabs;
  };
  const ScreenPicture opened = CaptureWhen("signal-530", onePane, kPageDrawWait);
  ASSERT_TRUE(onePane(opened)) << "one pane with two tabs (" << PicturePath("signal-530") << ")";
  const CRect body = PaneUnderCaption(pane);
  const CRect grid(body.left, body.top + kGridTop, body.right - kGridRightMargin, body.bottom - kGridBottomMargin);
  const auto rowsDrawn = [&](const ScreenPicture& shown) { return InkShare(shown, grid) >= kDrawnInkShare; };
  const ScreenPicture rows = CaptureWhen("signal-530-rows", rowsDrawn, kPageDrawWait);
  ASSERT_TRUE(rowsDrawn(rows)) << "the grid's signal rows drawn in " << Describe(grid) << " ("
                               << PicturePath("signal-530-rows") << ")";
  // New signals come in at the top and push the rows down.
  const ScreenPicture later = CaptureWhen(
      "signal-530-later", [&](const ScreenPicture& now) { return ChangedPixels(rows, now, grid) >= kNewRowPixels; },
      kNewRowsWatch);
  EXPECT_GE(ChangedPixels(rows, later, grid), kNewRowPixels)
      << "no new signal rows within " << kNewRowsWatch.count() << " s (" << PicturePath("signal-530-later") << ")";

  const std::vector<CRect> tabs = FindCaptionTabs(later, pane);
  ASSERT_EQ(tabs.size(), kSignalTabs);
  desktop_.Click(tabs[kMarqueeTab].CenterPoint());
  ExpectMarqueeMoves(body, "signal-530-marquee", "signals");
  StopProgram();
}

}  // namespace
