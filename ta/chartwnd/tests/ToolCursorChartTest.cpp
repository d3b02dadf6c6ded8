// The drawing tools' cursors over a daily K-line chart: inside the chart each tool shows its own picture of the
// chart's colour style (the first type's id 1401, 1451 or 1501), outside the chart the arrow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "pages/tools/ToolConstants.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"
#include "ta/tools/EraserTool.h"
#include "ta/tools/HorzTool.h"
#include "ta/tools/InspTool.h"
#include "ta/tools/TrendTool.h"
#include "ta/tools/VertTool.h"

namespace {

class ToolCursorChartTest : public ChartWndFixture {
 protected:
  void SetUp() override {
    ChartWndFixture::SetUp();
    // The program's start-up finds the pictures in the install folder; here the source tree's.
    SetCursorFolder(std::string(VK_SOURCE_DIR) + "/res/cursors");
    Open(kTAObjDaily, 900, 640);
  }
  void TearDown() override {
    SetCursorFolder(std::string());
    ChartWndFixture::TearDown();
  }
  // Puts the mouse on a pixel of the chart and asks the tool for its cursor.
  HCURSOR CursorAt(CTool& tool, CPoint pixel) {
    CPoint screen = pixel;
    ::ClientToScreen(chart->GetSafeHwnd(), &screen);
    EXPECT_TRUE(::SetCursorPos(screen.x, screen.y));
    EXPECT_TRUE(tool.UpdateCursor(chart, 0, 0));
    return ::GetCursor();
  }
};

TEST_F(ToolCursorChartTest, EachToolShowsItsOwnPictureInsideTheChartAndTheArrowOutside) {
  const CRect main = chart->GetAreaRects()[0];
  const CPoint inside(main.left + main.Width() / 2, main.top + main.Height() / 2);
  CRect client;
  chart->GetClientRect(&client);
  const CPoint corner(client.right - 2, client.bottom - 2);
  const int base = colors.GetCursorBaseID();
  struct Row {
    std::shared_ptr<CTool> tool;
    int id;
  };
  const std::vector<Row> rows = {{std::make_shared<CTrendTool>(), base},
                                 {std::make_shared<CVertTool>(), base + 1},
                                 {std::make_shared<CHorzTool>(), base + 2},
                                 {std::make_shared<CLineTool>(), base + 11},
                                 {std::make_shared<CInspectorTool>(TRUE), base + 12},
                                 {std::make_shared<CEraserTool>(), base + 13}};
  for (const Row& row : rows) {
    const HCURSOR picture = LoadCursorResource(row.id);
    ASSERT_NE(picture, nullptr) << "res/cursors/" << row.id << ".png";
    EXPECT_EQ(CursorAt(*row.tool, inside), picture) << row.tool->GetToolType();
    EXPECT_EQ(CursorAt(*row.tool, corner), ::LoadCursor(nullptr, IDC_ARROW)) << "in the axes' corner, in no area";
  }
}

}  // namespace
