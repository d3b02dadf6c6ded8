// The demo's charts over the simulated market as a new user sees them on the installed program: the intraday
// chart of page 502 and the K-line chart of page 504 each draw a price line and bars (volume) in their plot.

#include "app/tests/installed/InstalledProgramTest.h"

#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DC.h"

namespace {

using namespace std::chrono_literals;

struct DemoChart {
  const char* page;
  const char* what;
  const char* docsName;
};

constexpr DemoChart kDemoCharts[] = {
    {"502", "intraday chart", kDocsTickPage},
    {"504", "K-line chart", kDocsKChartPage},
};


// The plot of the chart a one-pane page shows; empty when there is none.
CRect ChartPlot(const ScreenPicture& picture, const CRect& client, COLORREF gutter) {
  const CRect body = OnlyPaneBody(picture, client, gutter);
  return body.IsRectEmpty() ? CRect() : FindPlot(picture, body);
}

bool DrawsLineAndBars(const ScreenPicture& picture, const CRect& plot) {
  return !plot.IsRectEmpty() && PriceLineLength(picture, plot) >= plot.Width() / kPriceLineWidthDivisor &&
         CountBarColumns(picture, plot) >= kBarColumnsDrawn;
}

using DemoChartsTest = InstalledProgramTest;

TEST_F(DemoChartsTest, TheIntradayAndKLineChartsDrawAPriceLineAndBars) {
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  const COLORREF gutter = program_.SchemeColour(kColorSplitBack);
  ASSERT_NE(gutter, CLR_INVALID) << "the installation's colour set has no split background";
  for (const DemoChart& chart : kDemoCharts) {
    const std::string name = std::string("page-") + chart.page;
    SCOPED_TRACE(std::string(chart.what) + " of page " + chart.page + " (" + PicturePath(name).string() + ")");
    const int failures = FailureCount();
    OpenPage(chart.page);
    const ScreenPicture picture = CaptureWhen(
        name,
        [&](const ScreenPicture& shown) { return DrawsLineAndBars(shown, ChartPlot(shown, frame_.client, gutter)); },
        kPageDrawWait);
    const CRect area = PageArea(picture);
    if (area.IsRectEmpty()) continue;
    const std::vector<CRect> panes = FindPanes(picture, area, gutter);
    EXPECT_EQ(panes.size(), 1u) << "the page is one pane";
    if (panes.size() != 1) continue;
    const CRect plot = FindPlot(picture, PaneBody(panes.front()));
    EXPECT_FALSE(plot.IsRectEmpty()) << "no plot (a filled chart background) in the pane " << Describe(panes.front());
    if (plot.IsRectEmpty()) continue;
    EXPECT_GE(PriceLineLength(picture, plot), plot.Width() / kPriceLineWidthDivisor)
        << "no price line from the left edge of the plot " << Describe(plot);
    EXPECT_GE(CountBarColumns(picture, plot), kBarColumnsDrawn) << "no bars in the plot " << Describe(plot);
    if (FailureCount() == failures) KeepForDocs(name, chart.docsName);
  }
  StopProgram();
}

}  // namespace
