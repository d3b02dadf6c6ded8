// The line-break chart on the installed program as a user reaches it: page 504's K-line chart, its context menu
// opened with the right button and the main-type list walked with the keys to "新三價線", shows boxes in the
// scheme's up and down colours side by side in the pane, in other places than the bar chart's.

#include <set>

#include "app/tests/installed/InstalledProgramTest.h"

#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

// The colour set's up and down boxes.
constexpr int kColourUp = 28;
constexpr int kColourDown = 29;
// The context menu's second item is the main-type list; "新三價線" is its sixth entry, after the two-symbol chart.
constexpr const char* kPickTLBKeys = "Down Down Right Down Down Down Down Down Return";
constexpr int kBoxesDrawn = 3;

using TLBChartScreenTest = InstalledProgramTest;

TEST_F(TLBChartScreenTest, TheKLinePageSwitchedToTheLineBreakChartDrawsUpAndDownBoxes) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  const COLORREF up = program_.SchemeColour(kColourUp);
  const COLORREF down = program_.SchemeColour(kColourDown);
  ASSERT_NE(up, CLR_INVALID);
  ASSERT_NE(down, CLR_INVALID);
  ASSERT_NE(up, down);
  OpenPage("504");
  ScreenPicture bars;
  const CRect plot = WaitForKChartPlot("tlb-before", gutter, &bars);
  ASSERT_FALSE(plot.IsRectEmpty());

  ASSERT_TRUE(ChooseFromContextMenu("tlb-menu", plot.CenterPoint(), kPickTLBKeys));
  auto bodyOf = [&](const ScreenPicture& shown) { return OnlyPaneBody(shown, frame_.client, gutter); };
  auto drawsBoxes = [&](const ScreenPicture& shown) {
    const CRect body = bodyOf(shown);
    return !body.IsRectEmpty() && CountColumnRuns(ColumnsOfColour(shown, body, up)) >= kBoxesDrawn &&
           CountColumnRuns(ColumnsOfColour(shown, body, down)) >= kBoxesDrawn;
  };
  const ScreenPicture tlb = CaptureWhen("tlb-chart", drawsBoxes, kPageDrawWait);
  const CRect body = bodyOf(tlb);
  ASSERT_FALSE(body.IsRectEmpty()) << PicturePath("tlb-chart");
  EXPECT_GE(CountColumnRuns(ColumnsOfColour(tlb, body, up)), kBoxesDrawn)
      << "up boxes in the pane " << Describe(body) << " of " << PicturePath("tlb-chart");
  EXPECT_GE(CountColumnRuns(ColumnsOfColour(tlb, body, down)), kBoxesDrawn) << "down boxes in " << PicturePath("tlb-chart");
  EXPECT_NE(ColumnsOfColour(tlb, body, up), ColumnsOfColour(bars, body, up)) << "the boxes are not the bar chart's";
  StopProgram();
}

}  // namespace
