// The intraday chart's input on a real page: tool-tip ids that hold while the cursor moves within three pixels of
// a line, the names a tip shows, the double click that switches the inspector tool on and off, and the click that
// makes the chart its pane's tool host.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolTip.h"
#include "ta/tools/InspTool.h"
#include "tick/tests/TickChartToolsFixture.h"

namespace {

// A window beside the chart that keeps the inspector positions it hears.
std::vector<int> g_chartInputDetails;
class CTickChartInputProbe : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickChartInputProbe, CTickChildWnd)
  void SyncToTick(int value) override { g_chartInputDetails.push_back(value); }
};

class TickChartInputTest : public TickChartToolTest {
 protected:
  // A flat price line from 09:00 to 09:30 in the chart's minute data.
  void OpenFlatLine(int volume) {
    OpenToolChart([volume](CTickModeData& data) { data.SetVolume(volume); });
    ClearBars(kChartDefaultMinuteFreq);
    std::vector<std::map<int, int>> minutes;
    for (int m = 0; m <= 30; ++m) {
      minutes.push_back({{kTickFieldTime, ChartSeconds(9, m)}, {kFieldLast, kToolRef}});
    }
    AddBars(kChartDefaultMinuteFreq, minutes);
    Chart()->ResetPriceRange();
    ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
  }
  // A point on the flat line at 09:10 whose x is a multiple of 3.
  CPoint OnTheLine() const {
    const TickChartLayout layout = Layout();
    const int x = Chart()->TimeToX(layout.price, ChartSeconds(9, 10), FALSE) / 3 * 3;
    return CPoint(x, Chart()->PriceToY(kToolRef, Scale()));
  }
  void Send(UINT message, WPARAM wParam, CPoint point) {
    Chart()->SendMessage(message, wParam, MAKELPARAM(point.x, point.y));
  }
};

TEST_F(TickChartInputTest, TheTipIdHoldsForTwoPixelsAndChangesAtTheThird) {
  OpenFlatLine(2);
  const CPoint on = OnTheLine();
  CRect tipRect;
  const int id = Chart()->OnToolHitTest(on, &tipRect);
  const unsigned expected = static_cast<unsigned>(on.x / 3 % 100 * 10 + on.y / 3 % 100 * 1000 + 2) * 0x10000u + 1u;
  EXPECT_EQ(static_cast<unsigned>(id), expected);
  EXPECT_EQ(tipRect, CRect(on.x - 1, on.y - 1, on.x + 1, on.y + 1));
  EXPECT_EQ(Chart()->OnToolHitTest(CPoint(on.x + 1, on.y), nullptr), id);
  EXPECT_EQ(Chart()->OnToolHitTest(CPoint(on.x + 2, on.y), nullptr), id);
  const int next = Chart()->OnToolHitTest(CPoint(on.x + 3, on.y), nullptr);
  EXPECT_NE(next, 0);
  EXPECT_NE(next, id);
  // Away from the line, and anywhere in the separate volume area, there is no tip.
  EXPECT_EQ(Chart()->OnToolHitTest(CPoint(on.x, on.y - 20), nullptr), 0);
  const TickChartLayout layout = Layout();
  ASSERT_FALSE(layout.volume.IsRectEmpty());
  EXPECT_EQ(Chart()->GetPointAreaCode(on.x, layout.volume.top + 2), 3);
  EXPECT_EQ(Chart()->OnToolHitTest(CPoint(on.x, layout.volume.top + 2), nullptr), 0);
  EXPECT_EQ(Chart()->GetPointAreaCode(on.x, on.y), 2);
  EXPECT_EQ(Chart()->GetPointAreaCode(-5, on.y), 0);
}

TEST_F(TickChartInputTest, TheTipNamesTheLinesItsIdHolds) {
  OpenFlatLine(1);
  const int id = Chart()->OnToolHitTest(OnTheLine(), nullptr);
  ASSERT_NE(id, 0);
  std::string text;
  LRESULT result = -1;
  CToolTipCtrl* thread = GetThreadToolTip();
  ASSERT_NE(thread, nullptr);
  thread->SetMaxTipWidth(-1);
  thread->ModifyStyle(TTS_NOPREFIX, 0);
  EXPECT_TRUE(Chart()->OnToolTipNotify(static_cast<UINT>(id), &text, &result));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(text, kScaleSymbol);
  // The thread's tip wraps at 500 pixels and shows a name's '&' as it stands.
  EXPECT_EQ(thread->GetMaxTipWidth(), 500);
  EXPECT_NE(thread->GetStyle() & TTS_NOPREFIX, 0u);
  // An id without lines names nothing.
  EXPECT_TRUE(Chart()->OnToolTipNotify(static_cast<UINT>(id) & ~0xFFu, &text, &result));
  EXPECT_EQ(text, "");
}

TEST_F(TickChartInputTest, TheLineTestFollowsASlopeAndAVerticalRun) {
  // Two minutes apart the price rises 1.00: the segment between them is hit halfway, far below it is not.
  OpenToolChart({});
  ClearBars(kChartDefaultMinuteFreq);
  AddBars(kChartDefaultMinuteFreq, {{{kTickFieldTime, ChartSeconds(9, 0)}, {kFieldLast, kToolRef}},
                                    {{kTickFieldTime, ChartSeconds(9, 20)}, {kFieldLast, kToolRef + 100}}});
  Chart()->ResetPriceRange();
  ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
  const TickChartLayout layout = Layout();
  const PriceScaleParams scale = Scale();
  const int x0 = Chart()->TimeToX(layout.price, ChartSeconds(9, 0), FALSE);
  const int x1 = Chart()->TimeToX(layout.price, ChartSeconds(9, 20), FALSE);
  const int y0 = Chart()->PriceToY(kToolRef, scale);
  const int y1 = Chart()->PriceToY(kToolRef + 100, scale);
  ASSERT_GT(y0 - y1, 4);
  const CPoint end(x1, y1);
  EXPECT_NE(Chart()->OnToolHitTest(end, nullptr), 0);
  EXPECT_EQ(Chart()->OnToolHitTest(CPoint(x1, y0 + 30), nullptr), 0);
  EXPECT_EQ(CTickChartWnd::SegmentHitsRect(x0, y0, x1, y1, CRect(x0 - 1, y0 - 1, x0 + 1, y0 + 1)), TRUE);
  EXPECT_EQ(CTickChartWnd::SegmentHitsRect(x0, y0, x1, y1, CRect(x0, y0 + 10, x0 + 2, y0 + 12)), FALSE);
}

TEST_F(TickChartInputTest, ADoubleClickSwitchesTheInspectorOnAndOff) {
  OpenFlatLine(1);
  Pane()->SetToolHostChild(Chart());
  CToolMgr* mgr = main.GetToolMgr();
  ASSERT_NE(mgr, nullptr);
  // The fixture's frame makes no tools at its creation: the inspector is registered.
  mgr->RegisterTool(kToolTypeInspector, std::make_shared<CInspectorTool>(TRUE));
  mgr->SetCurToolType(kToolTypeModify);
  const CPoint on = OnTheLine();
  Send(WM_LBUTTONDBLCLK, 0, on);
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeInspector);
  Send(WM_LBUTTONDBLCLK, 0, on);
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeModify);
  // Outside the chart's areas, or once the symbol's market has ended its day, a double click does nothing.
  const TickChartLayout layout = Layout();
  Send(WM_LBUTTONDBLCLK, 0, CPoint(on.x, layout.timeAxis.bottom - 1));
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeModify);
  SetFields({{kFieldExchAuth, 9}});
  Send(WM_LBUTTONDBLCLK, 0, on);
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeModify);
}

TEST_F(TickChartInputTest, TheInspectorsDragAndArrowKeysReachThePanesOtherWindows) {
  ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kTickKindTimeSales, RUNTIME_CLASS(CTickChartInputProbe)));
  g_chartInputDetails.clear();
  OpenFlatLine(1);
  AddTrades({{ChartSeconds(9, 0, 5), 10000}, {ChartSeconds(9, 0, 9), 10050}, {ChartSeconds(9, 1, 0), 10100}});
  Pane()->SetToolHostChild(Chart());
  // The tool point the labels last showed is where the inspector stands.
  TickToolPoint point;
  ASSERT_TRUE(Chart()->MakeToolPoint(kChartAreaPrice, kToolToday, 1, 10050, point, nullptr));
  Chart()->ShowToolValueLabels(point, TRUE);
  CToolMgr* mgr = main.GetToolMgr();
  mgr->RegisterTool(kToolTypeInspector, std::make_shared<CInspectorTool>(TRUE));
  mgr->SetCurToolType(kToolTypeModify);
  const CPoint on = OnTheLine();
  // Without the inspector neither a drag nor an arrow key tells anyone.
  Send(WM_MOUSEMOVE, MK_LBUTTON, on);
  Chart()->SendMessage(WM_KEYDOWN, VK_LEFT, 1);
  EXPECT_TRUE(g_chartInputDetails.empty());
  mgr->SetCurToolType(kToolTypeInspector);
  Send(WM_MOUSEMOVE, MK_LBUTTON, on);
  Chart()->SendMessage(WM_KEYDOWN, VK_RIGHT, 1);
  Chart()->SendMessage(WM_KEYDOWN, VK_UP, 1);  // only left and right move the inspector
  EXPECT_EQ(g_chartInputDetails, (std::vector<int>{1, 1}));
  // A move without the button held tells the others only while the page shows the cross line.
  page->GetSitePageData()->SetShowCrossLine(FALSE);
  Send(WM_MOUSEMOVE, 0, on);
  EXPECT_EQ(g_chartInputDetails.size(), 2u);
  page->GetSitePageData()->SetShowCrossLine(TRUE);
  Send(WM_MOUSEMOVE, 0, on);
  EXPECT_EQ(g_chartInputDetails.size(), 3u);
}

TEST_F(TickChartInputTest, AClickMakesTheChartItsPanesToolHost) {
  OpenFlatLine(1);
  CToolPaneBase* other = Pane()->GetPlaceChild(1);
  ASSERT_NE(other, nullptr);
  Pane()->SetToolHostChild(Pane()->GetPlaceChild(1));
  ASSERT_EQ(Pane()->GetToolPane(), other);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, OnTheLine());
  Send(WM_LBUTTONUP, 0, OnTheLine());
  EXPECT_EQ(Pane()->GetToolPane(), Chart());
}

}  // namespace
