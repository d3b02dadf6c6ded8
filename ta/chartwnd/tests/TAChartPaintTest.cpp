// The chart window's painting over the simulated market: a daily chart's title line, main chart, sub charts and
// time axis all show drawing where the layout puts them; a chart too low for its areas shows frames only; a
// picture of the window is written for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "controls/tests/WindowPicture.h"
#include "platform/ui/Screenshot.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"

namespace {

// The folder the pictures go to: $VK_TEST_OUTPUT when set, else test-output beside the test's working folder.
std::filesystem::path ChartPictureFolder() {
  const char* env = std::getenv("VK_TEST_OUTPUT");
  std::filesystem::path folder = env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                                                 : std::filesystem::current_path() / "test-output";
  std::filesystem::create_directories(folder);
  return folder;
}

// Pixels of a rectangle of the picture that differ from a colour.
int CountOther(const WindowPicture& picture, const CRect& rect, COLORREF colour) {
  int n = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) n += picture.At(x, y) != colour ? 1 : 0;
  return n;
}

int CountColour(const WindowPicture& picture, const CRect& rect, COLORREF colour) {
  return rect.Width() * rect.Height() - CountOther(picture, rect, colour);
}

// The colours of rising and falling candles in the chart's colour set.
constexpr int kRisingColor = 265;
constexpr int kFallingColor = 285;

class TAChartPaintTest : public ChartWndFixture {};

TEST_F(TAChartPaintTest, ADailyChartDrawsEveryAreaWhereTheLayoutPutsIt) {
  Open(kTAObjDaily);
  WindowPicture picture(chart);
  ASSERT_TRUE(picture.ok);
  const COLORREF back = colors.GetColor(20);
  const COLORREF chartBack = colors.GetColor(41);
  ASSERT_EQ(picture.At(0, 0), back) << "the window's edge keeps the background";

  EXPECT_GT(CountOther(picture, chart->GetTitleLineRect(), back), 50) << "the title line shows the quote";
  const CTAChartWnd::AreaRects& areas = chart->GetAreaRects();
  ASSERT_EQ(chart->GetChartCount(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const CRect& area = areas[i];
    ASSERT_FALSE(area.IsRectEmpty());
    // Inside the frame: the bars or the indicator lines.
    CRect inner = area;
    inner.DeflateRect(2, 2);
    EXPECT_GT(CountOther(picture, inner, chartBack), inner.Width()) << "area " << i << " is drawn";
  }
  EXPECT_GT(CountOther(picture, chart->GetValueAxisRect(), back), 20) << "the value axis has labels";
  // The candles of the visible bars, rising and falling, and the moving averages over them.
  const COLORREF rising = colors.GetColor(kRisingColor), falling = colors.GetColor(kFallingColor);
  ASSERT_NE(rising, chartBack);
  EXPECT_GT(CountColour(picture, areas[0], rising) + CountColour(picture, areas[0], falling), 200);

  // The selected area's frame.
  const CRect& selected = areas[chart->GetSelectedArea()];
  EXPECT_EQ(picture.At(selected.left + selected.Width() / 2, selected.top), colors.GetColor(349));

  const std::filesystem::path path = ChartPictureFolder() / "k-chart-daily.png";
  EXPECT_TRUE(RenderToPng(chart, path.string())) << path;
  EXPECT_GT(std::filesystem::file_size(path), 0U);
}

TEST_F(TAChartPaintTest, AChartTooLowForItsAreasShowsFramesOnly) {
  Open(kTAObjDaily, 600, 120);
  const CTAChartWnd::AreaRects& areas = chart->GetAreaRects();
  WindowPicture picture(chart);
  ASSERT_TRUE(picture.ok);
  const CRect region = chart->GetChartRegion();
  ASSERT_LT(region.Height(), chart->GetChartCount() * 20) << "the fonts need more room than the region has";
  const COLORREF back = colors.GetColor(20);
  const COLORREF frame = colors.GetColor(70);
  for (int i = 0; i < chart->GetChartCount(); ++i) {
    SCOPED_TRACE(i);
    const CRect& area = areas[i];
    if (area.Height() < 3) continue;
    EXPECT_EQ(picture.At(area.left, area.top + area.Height() / 2), frame);
    // Nothing inside the frame: no bars, no lines.
    CRect inner = area;
    inner.DeflateRect(1, 1);
    EXPECT_EQ(CountOther(picture, inner, back), 0);
  }
}

}  // namespace
