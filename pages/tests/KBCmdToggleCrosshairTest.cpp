// The keyboard command that switches a pane between the inspector and the modify tool, on real offscreen
// windows: the tool that ends, the tool that becomes current and what the main frame hears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/modules/KBCmdToggleCrosshair.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/tests/TypedTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"

namespace {

constexpr int kInspectorTestLineTool = 5;

// A tool host that keeps the tools ended on it; it takes every tool type.
class InspectorToolArea : public CToolPaneBase {
 public:
  BOOL IsToolUsable(int) const override { return TRUE; }
  void OnToolEnded(int type) override { ended.push_back(type); }
  std::vector<int> ended;
};

// A main frame that keeps the child commands sent to it.
class InspectorMainFrame : public CWnd, public IPaneMainFrame {
 public:
  CColorSet* GetFrameColorSet() const override { return nullptr; }
  std::vector<std::pair<WPARAM, LPARAM>> childCommands;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PANE_CHILD_CMD) childCommands.emplace_back(wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A pane whose chart area hosts the drawing tools (or none, when told so).
class InspectorHostPane : public CPaneWnd {
 public:
  CToolPaneBase* GetToolPane() const override {
    return withoutToolPane ? nullptr : const_cast<InspectorToolArea*>(&area);
  }
  InspectorToolArea area;
  bool withoutToolPane = false;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override {
    if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
    return area.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), this, 1) ? 0 : -1;
  }
};

class KBCmdToggleInspectorToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(main.Create(std::string(), "main", WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(pane.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 80), &main, 3));
    mgr = main.GetToolMgr();
    ASSERT_NE(mgr, nullptr);
    // This unit test's frame makes no tools at its creation; the types the cases switch between are registered.
    for (int type : {kToolTypeModify, kInspectorTestLineTool, kToolTypeInspector})
      mgr->RegisterTool(type, std::make_shared<TypedTool>(type));
  }
  void TearDown() override { main.DestroyWindow(); }
  InspectorMainFrame main;
  InspectorHostPane pane;
  CToolMgr* mgr = nullptr;
};

TEST_F(KBCmdToggleInspectorToolTest, TheInspectorComesAndGoesAndTheFrameHearsTheNewTool) {
  struct Row {
    int current;
    int next;
  };
  // From the modify tool or a drawing tool to the inspector; from the inspector back to the modify tool.
  for (const Row& row : std::vector<Row>{{kToolTypeModify, kToolTypeInspector},
                                         {kInspectorTestLineTool, kToolTypeInspector},
                                         {kToolTypeInspector, kToolTypeModify}}) {
    mgr->SetCurToolType(row.current);
    pane.area.ended.clear();
    main.childCommands.clear();
    CKBCmdToggleInspectorTool().Execute(&pane);
    EXPECT_EQ(mgr->GetCurToolType(), row.next) << row.current;
    EXPECT_EQ(pane.area.ended, std::vector<int>{row.current}) << "the old tool ends on the tool host";
    EXPECT_EQ(main.childCommands, (std::vector<std::pair<WPARAM, LPARAM>>{{static_cast<WPARAM>(row.next), 1}}));
  }
}

TEST_F(KBCmdToggleInspectorToolTest, NothingHappensWithoutAToolHostOrAPane) {
  mgr->SetCurToolType(kInspectorTestLineTool);
  pane.withoutToolPane = true;
  CKBCmdToggleInspectorTool().Execute(&pane);
  // Neither a plain window nor no window is a pane.
  CKBCmdToggleInspectorTool().Execute(&main);
  CKBCmdToggleInspectorTool().Execute(nullptr);
  EXPECT_EQ(mgr->GetCurToolType(), kInspectorTestLineTool);
  EXPECT_TRUE(pane.area.ended.empty());
  EXPECT_TRUE(main.childCommands.empty());
}

}  // namespace
