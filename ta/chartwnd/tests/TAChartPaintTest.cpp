// The chart window's painting over the simulated market: a daily chart's title line, main chart, sub charts and
// time axis all show drawing where the layout puts them; a chart too low for its areas shows frames only; a
// picture of the window is written for a person to look at.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "controls/tests/WindowPicture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Screenshot.h"
#include "ta/objects/InspWnd.h"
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

namespace {

// The switches F3 (all indicator titles) and Ctrl+F3 (the grid) turn: the chart draws what they leave on.
TEST_F(TAChartPaintTest, TheTitlesAndTheGridFollowTheirSwitches) {
  Open(kTAObjDaily);
  const CTAChartWnd::AreaRects areas = chart->GetAreaRects();
  const COLORREF grid = colors.GetColor(73);
  // The title rows along the top of the MACD sub chart, and the main chart's inside.
  const CRect titleRow(areas[2].left + 2, areas[2].top + 2, areas[2].right - 2, areas[2].top + 16);
  CRect inside = areas[0];
  inside.DeflateRect(2, 2);
  struct Row {
    BOOL titles;
    BOOL grid;
  } rows[] = {{TRUE, TRUE}, {FALSE, TRUE}, {TRUE, FALSE}};
  int titledPixels = 0, untitledPixels = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "titles " << r.titles << " grid " << r.grid);
    modeData.SetShowIndexTitle(r.titles);
    modeData.SetShowGrid(r.grid);
    WindowPicture picture(chart);
    ASSERT_TRUE(picture.ok);
    const int gridPixels = CountColour(picture, inside, grid);
    if (r.grid)
      EXPECT_GT(gridPixels, 50);
    else
      EXPECT_EQ(gridPixels, 0);
    const int other = CountOther(picture, titleRow, colors.GetColor(41));
    (r.titles ? titledPixels : untitledPixels) = other;
  }
  EXPECT_GT(titledPixels, untitledPixels + 30) << "the title's name and values";
}

}  // namespace

namespace {

TEST_F(TAChartPaintTest, ThePanesInspectorShowsTheNewestBarAndLinesUpWithTheAreas) {
  Open(kTAObjDaily);
  CInspectWnd inspector;
  ASSERT_TRUE(inspector.CreateInspector(&pane, [this] { return GetWndColorSet(&pane); }));
  inspector.ShowWindow(SW_SHOW);
  pane.inspector = &inspector;

  // Maximising the main chart leaves it alone in the inspector; restoring brings every area back.
  chart->SelectArea(0);
  chart->MagnifyFocusArea();
  EXPECT_EQ(inspector.GetItems().size(), 1U);
  chart->MagnifyFocusArea();
  EXPECT_TRUE(inspector.IsHeaderShown()) << "the chart has a main chart";
  ASSERT_EQ(static_cast<int>(inspector.GetItems().size()), chart->GetChartCount());
  for (size_t i = 0; i < inspector.GetItems().size(); ++i) EXPECT_EQ(inspector.GetItems()[i], chart->GetAreaRects()[i]);

  ASSERT_TRUE(WindowPicture(chart).ok);
  ASSERT_FALSE(inspector.GetValues().empty());
  // The rows end with the sub charts' values; the newest bar's close is among the bar's rows.
  int close = 0, date = 0, time = 0;
  ASSERT_TRUE(chart->GetTAObj()->GetEdgeBar(&key.GetAttr(), close, date, time, TRUE));
  const double closePrice = close / std::pow(10.0, key.GetAttr().GetDecimalPt());
  const std::string closeText = std::to_string(closePrice);
  bool found = false;
  std::string shown;
  for (const CInspectItem& row : inspector.GetValues()) {
    found = found || (!row.value.empty() && std::isdigit(static_cast<unsigned char>(row.value[0])) &&
                      std::abs(std::stod(row.value) - closePrice) < 1e-9);
    shown += row.name + "=" + row.value + "; ";
  }
  EXPECT_TRUE(found) << closeText << " among " << shown;
  // The bar's lines, the main chart's and one group per sub chart; each area's band level with its area.
  ASSERT_EQ(static_cast<int>(inspector.GetGroups().size()), chart->GetChartCount() + 1);
  ASSERT_EQ(inspector.GetAreaRects().size(), inspector.GetItems().size());
  for (size_t b = 0; b < inspector.GetAreaRects().size(); ++b) {
    EXPECT_EQ(inspector.GetAreaRects()[b].top, chart->GetAreaRects()[b].top) << "area " << b;
    EXPECT_EQ(inspector.GetAreaRects()[b].bottom, chart->GetAreaRects()[b].bottom) << "area " << b;
  }
  EXPECT_EQ(inspector.GetTitleRect().bottom, chart->GetAreaRects()[0].top - 2);
  inspector.ClearValues();
  inspector.ShowWindow(SW_HIDE);
  ASSERT_TRUE(WindowPicture(chart).ok);
  EXPECT_TRUE(inspector.GetValues().empty()) << "a hidden inspector is left alone";
  pane.inspector = nullptr;
  inspector.DestroyWindow();
}

TEST_F(TAChartPaintTest, PrintingDrawsTheChartAndTheNewsWindowIntoTheGivenContext) {
  Open(kTAObjDaily, 900, 640, true);
  CRect client;
  chart->GetClientRect(&client);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, client.Width(), client.Height()));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(client, RGB(1, 2, 3));
  chart->PrintTo(&dc, 1);
  const COLORREF chartBack = colors.GetColor(41);
  CRect inner = chart->GetAreaRects()[0];
  inner.DeflateRect(2, 2);
  int drawn = 0;
  for (int y = inner.top; y < inner.bottom; ++y)
    for (int x = inner.left; x < inner.right; ++x) drawn += dc.GetPixel(x, y) != chartBack ? 1 : 0;
  EXPECT_GT(drawn, inner.Width()) << "the bars";
  // The news window's place holds its background, drawn there by the news window itself.
  CRect news = chart->GetNewsRect();
  news.DeflateRect(4, 4);
  EXPECT_EQ(dc.GetPixel(news.right - 2, news.bottom - 2), colors.GetColor(20));
}

}  // namespace

namespace {

TEST_F(TAChartPaintTest, AToolsValueLabelsSitOnTheAxesAtItsBarAndValue) {
  Open(kTAObjDaily);
  const std::shared_ptr<CHistData> main = chart->GetTAObj()->GetMainDataSet();
  ASSERT_TRUE(main);
  const int offset = main->GetCount() - 1;  // the newest bar
  int close = 0, date = 0, timeValue = 0;
  ASSERT_TRUE(chart->GetTAObj()->GetEdgeBar(&key.GetAttr(), close, date, timeValue, TRUE));
  chart->ShowToolValueLabels(0, offset, close, TRUE);

  const CToolYValueWnd& value = chart->GetValueLabel();
  const CToolYValueWnd& time = chart->GetTimeLabel();
  ASSERT_TRUE(value.IsWindowVisible());
  ASSERT_TRUE(time.IsWindowVisible());
  EXPECT_FALSE(value.GetWindowText().empty());
  EXPECT_NE(time.GetWindowText().find(std::to_string(date % 100)), std::string::npos) << time.GetWindowText();

  CRect chartScreen, valueRect, timeRect;
  chart->GetWindowRect(&chartScreen);
  value.GetWindowRect(&valueRect);
  time.GetWindowRect(&timeRect);
  valueRect.OffsetRect(-chartScreen.left, -chartScreen.top);
  timeRect.OffsetRect(-chartScreen.left, -chartScreen.top);
  EXPECT_EQ(valueRect.left, chart->GetValueAxisRect().left);
  // Level with the close on the main chart's scale.
  const CRect slots = CTAObj::GetBarSlotRect(chart->GetAreaRects()[0], chart->GetReserveWidth());
  const int y = CTAObj::ValueToY(close, slots.top, slots.bottom, chart->GetTAObj()->GetAreaMax(0),
                                 chart->GetTAObj()->GetAreaMin(0), false);
  EXPECT_LE(std::abs((valueRect.top + valueRect.bottom) / 2 - y), 1);
  EXPECT_GE(timeRect.top, chart->GetTimeAxisRect().top);
  EXPECT_LE(timeRect.right, chart->GetValueAxisRect().right) << "kept left of the value axis' right edge";

  chart->ShowToolValueLabels(0, offset, close, FALSE);
  EXPECT_FALSE(value.IsWindowVisible());
  EXPECT_FALSE(time.IsWindowVisible());
}

}  // namespace

namespace {

}  // namespace
