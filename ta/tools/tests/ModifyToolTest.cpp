// The modify tool's selection reading and writing the line style of a real page's pane figures, and the default
// colours it gives a record's type from the frame's colour set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/ToolData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "ta/tools/ModifyTool.h"

namespace {

// A chart window inside a page's pane: its pane data hold the stored drawings.
class ModifyToolTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    Open({{PM_ADV}});
    area = std::make_unique<CToolPaneBase>();
    ASSERT_TRUE(area->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100),
                             page->Frame(0)->GetCurPane(), 77));
    data = area->GetPaneData();
    ASSERT_NE(data, nullptr);
    data->SetToolKey("2330.TW");
    for (int type : {1, kToolTypeRectangle}) {
      ToolData record;
      record.nType = type;
      record.strAreaKey = "2330.TW,1,2,3";
      record.nFreq = 8;
      record.points[0].nDate = 20240100 + type;
      data->AddToolRecord(record);
    }
    data->SaveToolData();
  }
  void TearDown() override {
    area.reset();
    PageWindowTestBase::TearDown();
  }
  ToolData Stored(int position) const {
    ToolData record;
    EXPECT_TRUE(data->GetToolRecord(position, record));
    return record;
  }

  std::unique_ptr<CToolPaneBase> area;
  CPaneData* data = nullptr;
  CModifyTool tool;
};

TEST_F(ModifyToolTest, TheSelectionReadsAndWritesTheStyleOfItsDrawingOnly) {
  tool.Select(area.get(), 1);
  ToolLineStyle style;
  int type = 0;
  ASSERT_TRUE(tool.GetSelectedStyle(style, type));
  EXPECT_EQ(type, kToolTypeRectangle);
  EXPECT_EQ(style, ToolLineStyle{});
  COLORREF line = 0;
  COLORREF fill = 0;
  tool.GetTypeDefaultColors(type, line, fill);
  EXPECT_EQ(line, main.colors.GetColor(kToolRectangleLineColor));
  EXPECT_EQ(fill, main.colors.GetColor(kToolRectangleFillColor));

  const ToolLineStyle edited{2, 3, 0x00FF00, 0x0000FF};
  ASSERT_TRUE(tool.WriteSelectedStyle(edited));
  EXPECT_EQ(Stored(1).line, edited);
  EXPECT_EQ(Stored(1).points[0].nDate, 20240117) << "only the style changes";
  EXPECT_EQ(Stored(0).line, ToolLineStyle{}) << "the other figure stays";
  EXPECT_NE(data->GetToolDataCommand().find(CPaneData::FormatToolRecord(Stored(1))), std::string::npos)
      << "the list was stored";
  ASSERT_TRUE(tool.WriteSelectedStyle(ToolLineStyle{0, 1, 2, 1})) << "the selection follows its own write";

  // The list changed under the selection: the record at the position is another figure now.
  data->SetToolData(1, data->GetToolDataList()[0]);
  EXPECT_FALSE(tool.GetSelectedStyle(style, type));
  EXPECT_FALSE(tool.WriteSelectedStyle(edited));
  EXPECT_EQ(Stored(1).nType, 1);

  for (int position : {-1, 2}) {
    tool.Select(area.get(), position);
    EXPECT_EQ(tool.GetSelectedWnd(), nullptr) << position;
  }
  tool.Select(area.get(), 0);
  area->DestroyWindow();
  EXPECT_EQ(tool.GetSelectedWnd(), nullptr) << "the window is gone";
  EXPECT_FALSE(tool.WriteSelectedStyle(edited));
}

}  // namespace
