// A figure drawn on the installed program as a user draws it: on page 504's K-line chart the rectangle chosen from
// the tools menu's drawing-tools submenu and dragged with the mouse shows as an outline in the scheme's rectangle
// colour inside the plot, along the drag's box, and is there again when the page is opened once more.

#include <algorithm>

#include "app/tests/installed/InstalledProgramTest.h"

#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

// The scheme's outline colour of rectangles.
constexpr int kRectangleColour = 288;
// The menu bar's tools menu (工具): the application menu, 檔案, 檢視, 頁面, 工具. Its drawing-tools submenu (畫線工具)
// stands eighth from its end, and the rectangle (矩形) is the submenu's sixteenth item.
constexpr size_t kToolsMenu = 4;
constexpr const char* kOpenDrawingToolsKeys = "Up Up Up Up Up Up Up Up Right";
constexpr const char* kPickRectangleKeys = "Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Return";
// The drag's corners as parts of the plot's width and height, inside the main chart (the plot's top quarter; the
// sub charts and the news strip lie below it).
constexpr double kFromX = 0.35, kFromY = 0.06, kToX = 0.65, kToY = 0.2;
// The corners stand on bars: the outline may lie up to a bar's width off the drag sideways, a pixel or two off it
// up and down.
constexpr int kSidewaysSlack = 14;
constexpr int kUpDownSlack = 3;

// An outline counts when nearly all of each of its edges is of its colour.
constexpr double kEdgeShare = 0.9;

using FigureToolScreenTest = InstalledProgramTest;

// The largest share of one colour along a line of the picture near where it should be: a row from left to right
// (horizontal) or a column from top to bottom, tried at each offset up to `slack` either side of `at`.
double BestLineShare(const ScreenPicture& picture, bool horizontal, int at, int from, int to, int slack,
                     COLORREF colour) {
  double best = 0;
  for (int line = at - slack; line <= at + slack; ++line) {
    int matching = 0;
    for (int i = from; i < to; ++i)
      matching += (horizontal ? picture.At(i, line) : picture.At(line, i)) == colour ? 1 : 0;
    best = std::max(best, to > from ? static_cast<double>(matching) / (to - from) : 0.0);
  }
  return best;
}

// Whether the picture shows a box's outline in the colour: its top and bottom rows and its left and right columns
// (each away from the corners, which may lie off the drag) almost wholly of it.
bool Outlines(const ScreenPicture& picture, const CRect& box, COLORREF colour) {
  const int left = box.left + kSidewaysSlack, right = box.right - kSidewaysSlack;
  const int top = box.top + kUpDownSlack, bottom = box.bottom - kUpDownSlack;
  return BestLineShare(picture, true, box.top, left, right, kUpDownSlack, colour) >= kEdgeShare &&
         BestLineShare(picture, true, box.bottom, left, right, kUpDownSlack, colour) >= kEdgeShare &&
         BestLineShare(picture, false, box.left, top, bottom, kSidewaysSlack, colour) >= kEdgeShare &&
         BestLineShare(picture, false, box.right, top, bottom, kSidewaysSlack, colour) >= kEdgeShare;
}

CPoint PartOf(const CRect& plot, double fx, double fy) {
  return CPoint(plot.left + static_cast<int>(plot.Width() * fx), plot.top + static_cast<int>(plot.Height() * fy));
}

TEST_F(FigureToolScreenTest, ARectangleFromTheMenuDraggedOnTheKLineChartShowsItsOutlineAndStaysAfterReopening) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  const COLORREF outline = program_.SchemeColour(kRectangleColour);
  ASSERT_NE(outline, CLR_INVALID);
  OpenPage("504");
  ScreenPicture bars;
  const CRect plot = WaitForKChartPlot("rectangle-before", gutter, &bars);
  ASSERT_FALSE(plot.IsRectEmpty());
  const CPoint from = PartOf(plot, kFromX, kFromY), to = PartOf(plot, kToX, kToY);
  const CRect dragged(from.x, from.y, to.x, to.y);
  ASSERT_FALSE(Outlines(bars, dragged, outline)) << "the chart itself outlines the place of the drag in "
                                                 << PicturePath("rectangle-before");

  ASSERT_TRUE(ChooseFromMenu(kToolsMenu, kOpenDrawingToolsKeys));
  Capture("drawing-tools-menu");
  desktop_.Key(kPickRectangleKeys);
  desktop_.Drag(from, to);
  const auto outlined = [&](const ScreenPicture& shown) { return Outlines(shown, dragged, outline); };
  const ScreenPicture drawn = CaptureWhen("rectangle-drawn", outlined, kPageDrawWait);
  EXPECT_TRUE(outlined(drawn)) << "an outline of " << Describe(dragged) << " in the rectangle's colour in "
                               << PicturePath("rectangle-drawn");

  // Another page, then page 504 again: the rectangle is drawn where it was.
  OpenPage("501");
  OpenPage("504");
  const ScreenPicture reopened = CaptureWhen("rectangle-reopened", outlined, kPageDrawWait);
  EXPECT_TRUE(outlined(reopened)) << "the rectangle after reopening in " << PicturePath("rectangle-reopened");
  StopProgram();
}

}  // namespace
