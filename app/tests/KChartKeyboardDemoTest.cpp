// The demo's K-chart page (504) in the program's own main frame, started through the program's start-up and
// logged in as the demo over the simulated market: the frame's commands and typed codes reach the K-chart pane as
// a user's keys do.

#include <gtest/gtest.h>

#include "controls/NUXSymbolComboBox.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "testsupport/DemoProgram.h"

namespace {

constexpr int kPaneWaitMs = 10000;
constexpr const char* kKChartPageNumber = "504";

class KChartKeyboardDemoTest : public ::testing::Test {
 protected:
  // The program's first frame after the demo's start and login with page 504 typed into its symbol box; the
  // page's K-chart pane once its chart window exists, or null.
  CKChartPaneWnd* OpenKChartPage() {
    frame_ = program_.StartLoggedIn();
    if (frame_ == nullptr) return nullptr;
    if (!TypeIntoSymbolBox(kKChartPageNumber)) return nullptr;
    auto* page = dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd());
    if (page == nullptr) return nullptr;
    CKChartPaneWnd* pane = nullptr;
    PumpMessagesUntil(
        [&] {
          for (int f = 0; f < page->GetPaneFrameCount() && pane == nullptr; ++f)
            pane = dynamic_cast<CKChartPaneWnd*>(page->GetPaneFrame(f)->GetCurPane());
          return pane != nullptr && pane->GetChartWnd() != nullptr;
        },
        kPaneWaitMs);
    return pane;
  }
  bool TypeIntoSymbolBox(const std::string& text) {
    CNUXSymbolComboBox* box = frame_->GetSymbolBox();
    if (box == nullptr) return false;
    box->SetEditText(text);
    box->PressKey(VK_RETURN);
    return true;
  }

  DemoProgram program_{"kchart-keys"};
  CMainFrame* frame_ = nullptr;
};

TEST_F(KChartKeyboardDemoTest, TheFramesInspectorCommandTogglesTheActiveKChartPanesTool) {
  CKChartPaneWnd* pane = OpenKChartPage();
  ASSERT_NE(pane, nullptr);
  CToolMgr* tools = pane->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeModify);
  const int expected[] = {kToolTypeInspector, kToolTypeModify, kToolTypeInspector, kToolTypeModify};
  for (int type : expected) {
    frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
    EXPECT_EQ(tools->GetCurToolType(), type);
  }
}

}  // namespace
