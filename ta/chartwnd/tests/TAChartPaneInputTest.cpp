// The chart window's double click on a K-chart pane of a page: inside an area it selects the area and switches
// the frame's tools between the inspector and the modify tool.
#include <gtest/gtest.h>

#include <memory>

#include "config/FontMgr2.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Messages.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/chartwnd/tests/KChartPageFixture.h"
#include "ta/tools/InspTool.h"

namespace {

class TAChartPaneInputTest : public KChartPageTestBase {
 protected:
  void SetUp() override {
    KChartPageTestBase::SetUp();
    CFontMgr2::SetUserDefaultSize(16);  // fonts that measure, so the chart lays its areas out
    OpenKChartPage();
  }
  void TearDown() override {
    KChartPageTestBase::TearDown();
    CFontMgr2::SetUserDefaultSize(0);
  }
  CTAChartWnd* Chart() const { return dynamic_cast<CTAChartWnd*>(Pane()->GetChartWnd()); }
};

TEST_F(TAChartPaneInputTest, ADoubleClickInAnAreaSelectsItAndTogglesTheInspectorTool) {
  CTAChartWnd* chart = Chart();
  ASSERT_NE(chart, nullptr);
  CToolMgr* tools = main.GetToolMgr();
  ASSERT_NE(tools, nullptr);
  // The fixture's frame makes no tools at its creation: the inspector the double click switches to is registered.
  tools->RegisterTool(kToolTypeInspector, std::make_shared<CInspectorTool>(TRUE));
  // The fixture's page hands over settings whose fonts are made by their first validation, as a loaded page's are.
  Data()->Validate();
  chart->SetNeedRecalc();
  ASSERT_GE(chart->GetChartCount(), 2);
  const CRect area = chart->GetAreaRects()[1];
  ASSERT_FALSE(area.IsRectEmpty());
  // Low in the area, away from its title.
  const CPoint point(area.left + area.Width() / 2, area.bottom - 3);
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeModify);

  chart->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  EXPECT_EQ(chart->GetSelectedArea(), 1);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeInspector);
  chart->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeModify);
}

}  // namespace
