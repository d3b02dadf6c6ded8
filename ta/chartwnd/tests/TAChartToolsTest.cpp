// The chart window as the drawing tools' host: the keys of its areas and their parsing back, the news area that
// takes no tool, hit tests by y, and the symbol-alert marks that need the frame's alert inspector.
#include <gtest/gtest.h>

#include <string>

#include "controls/tests/WindowPicture.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ta/chartwnd/KChartAreaInfo.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"

namespace {

class TAChartToolsTest : public ChartWndFixture {
 protected:
  // The window paints itself into a picture, as it paints to the screen.
  void Paint() { ASSERT_TRUE(WindowPicture(chart).ok); }
};

TEST_F(TAChartToolsTest, AreaKeysParseBackToTheirAreas) {
  Open(kTAObjDaily, 900, 640, true);
  ASSERT_EQ(chart->GetChartCount(), 5);
  for (int area = 1; area <= 3; ++area) {
    SCOPED_TRACE(area);
    std::string key;
    ASSERT_TRUE(chart->GetAreaKey(area, key));
    EXPECT_EQ(key, CTAChartWnd::FormatAreaKey(*modeData.GetSubParam(kTAObjDaily, area - 1), area));
    EXPECT_EQ(chart->ParseAreaKey(key, 0), area);
  }
  const CKChartSubParam* volume = modeData.GetSubParam(kTAObjDaily, 0);
  const std::string volumeCounts = std::to_string(volume->GetNParam(0)) + "," +
                                   std::to_string(volume->GetNParam(1)) + "," + std::to_string(volume->GetNParam(2));
  struct Row {
    std::string key;
    int area;
  } rows[] = {
      {"2", 0},
      {"4", -1},
      {"2001,1,0,0,3", 3},                 // five fields: the last digit
      {"2001," + volumeCounts, 1},         // four fields: the first shown sub chart of that indicator and counts
      {"2001,97,98,99", 0},                // no shown sub chart has these counts
      {"1002," + volumeCounts + ",x", 0},  // five fields ending in no digit
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(chart->ParseAreaKey(r.key, 0), r.area);
  }
  std::string key;
  EXPECT_FALSE(chart->GetAreaKey(5, key)) << "only four sub charts are shown";

  std::string normal = "2001,1,0,0,3";
  chart->NormalizeAreaKey(normal);
  EXPECT_EQ(normal, "2001,1,0,0");
  normal = "2";
  chart->NormalizeAreaKey(normal);
  EXPECT_EQ(normal, "2");
}

TEST(TAChartAreaKeyTest, AParameterTextTakesThePlaceOfTheFirstCountForIndicator38) {
  CKChartSubParam sub;
  sub.SetID(1, 38);
  sub.SetParam("ABC");
  sub.SetNParam(0, 4);
  sub.SetNParam(1, 5);
  sub.SetNParam(2, 6);
  EXPECT_EQ(CTAChartWnd::FormatAreaKey(sub, 2), "38,ABC,5,6,2");
  sub.SetID(1, 39);
  EXPECT_EQ(CTAChartWnd::FormatAreaKey(sub, 2), "39,4,5,6,2");
}

TEST_F(TAChartToolsTest, TheNewsAreaTakesNoToolAndHitTestsByYReachTheEdges) {
  Open(kTAObjDaily, 900, 640, true);
  const int count = chart->GetChartCount();
  ASSERT_EQ(count, 5);
  const CTAChartWnd::AreaRects& areas = chart->GetAreaRects();
  ASSERT_EQ(areas[count - 1], chart->GetNewsRect());
  KChartAreaInfo info;
  EXPECT_FALSE(chart->GetAreaInfo(count - 1, &info)) << "the news area";
  ASSERT_TRUE(chart->GetAreaInfo(1, &info));
  EXPECT_EQ(info.rect, areas[1]);
  EXPECT_EQ(info.frequency, kTAObjDaily);
  EXPECT_FALSE(info.barSpan.IsRectEmpty());

  struct Row {
    int y;
    int area;
  } rows[] = {
      {areas[0].top - 1, 0},
      {areas[2].top + 1, 2},
      {areas[count - 1].bottom + 5, count - 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.y);
    EXPECT_EQ(chart->HitTestArea(CPoint(areas[0].left + 5, r.y), nullptr, TRUE), r.area);
  }
  // By point: the news area holds the point but gives no information to a tool asking for it.
  const CPoint inNews = areas[count - 1].CenterPoint();
  EXPECT_EQ(chart->HitTestArea(inNews, nullptr, FALSE), count - 1);
  EXPECT_EQ(chart->HitTestArea(inNews, &info, FALSE), -1);
}

TEST_F(TAChartToolsTest, AlertMarksNeedTheFramesAlertInspectorButTheChartIsDrawnWithout) {
  IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
  ASSERT_NE(alerts, nullptr);
  alerts->ClearAllAlerts();
  alerts->AddSymbolAlert(kTAObjStock, ZRSymbolAlert{"a1", "price above", 1});
  Open(kTAObjDaily);
  Paint();
  EXPECT_FALSE(alerts->IsRegistered(chart->GetSafeHwnd())) << "no alert inspector: no marks";
  EXPECT_GT(chart->GetTAObj()->GetLatestBarRect().Width(), 0) << "the bars are drawn all the same";

  CWnd inspector;
  ASSERT_TRUE(inspector.Create(std::string(), "alerts", WS_CHILD, CRect(0, 0, 10, 10), &pane, 2));
  pane.alertInspector = &inspector;
  Paint();
  EXPECT_TRUE(alerts->IsRegistered(chart->GetSafeHwnd()));
  EXPECT_EQ(alerts->GetSquareCount(chart->GetSafeHwnd()), 1);
  Paint();
  EXPECT_EQ(alerts->GetSquareCount(chart->GetSafeHwnd()), 1) << "the same symbol and square register once";
  pane.alertInspector = nullptr;
  inspector.DestroyWindow();
  alerts->ClearAllAlerts();
}

}  // namespace
