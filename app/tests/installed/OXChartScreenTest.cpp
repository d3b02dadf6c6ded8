// The point-and-figure chart on the installed program as a user reaches it: page 504's K-line chart, its context
// menu opened with the right button and the main-type list walked with the keys to "OX 圖", shows columns of marks in
// the scheme's X and O colours inside the pane, in other places than the bar chart's.

#include <set>

#include "app/tests/installed/InstalledProgramTest.h"

#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

// The colour set's X and O boxes.
constexpr int kColourX = 28;
constexpr int kColourO = 29;
// The context menu's second item is the main-type list; "OX 圖" is its fourth entry.
constexpr const char* kPickOXKeys = "Down Down Right Down Down Down Return";
constexpr int kColumnsDrawn = 3;

using OXChartScreenTest = InstalledProgramTest;

TEST_F(OXChartScreenTest, TheKLinePageSwitchedToPointAndFigureDrawsColumnsOfXAndO) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  const COLORREF xColour = program_.SchemeColour(kColourX);
  const COLORREF oColour = program_.SchemeColour(kColourO);
  ASSERT_NE(xColour, CLR_INVALID);
  ASSERT_NE(oColour, CLR_INVALID);
  ASSERT_NE(xColour, oColour);
  OpenPage("504");
  ScreenPicture bars;
  const CRect plot = WaitForKChartPlot("ox-before", gutter, &bars);
  ASSERT_FALSE(plot.IsRectEmpty());

  ASSERT_TRUE(ChooseFromContextMenu("ox-menu", plot.CenterPoint(), kPickOXKeys));
  // The chart fills its pane: its marks are judged over the pane's body.
  auto bodyOf = [&](const ScreenPicture& shown) { return OnlyPaneBody(shown, frame_.client, gutter); };
  auto drawsColumns = [&](const ScreenPicture& shown) {
    const CRect body = bodyOf(shown);
    return !body.IsRectEmpty() && CountColumnRuns(ColumnsOfColour(shown, body, xColour)) >= kColumnsDrawn &&
           CountColumnRuns(ColumnsOfColour(shown, body, oColour)) >= kColumnsDrawn;
  };
  const ScreenPicture ox = CaptureWhen("ox-chart", drawsColumns, kPageDrawWait);
  const CRect body = bodyOf(ox);
  ASSERT_FALSE(body.IsRectEmpty()) << PicturePath("ox-chart");
  EXPECT_GE(CountColumnRuns(ColumnsOfColour(ox, body, xColour)), kColumnsDrawn)
      << "columns of X in the plot " << Describe(body) << " of " << PicturePath("ox-chart");
  EXPECT_GE(CountColumnRuns(ColumnsOfColour(ox, body, oColour)), kColumnsDrawn) << "columns of O in " << PicturePath("ox-chart");
  EXPECT_NE(ColumnsOfColour(ox, body, xColour), ColumnsOfColour(bars, body, xColour)) << "the marks are not the bar chart's";
  StopProgram();
}

}  // namespace
