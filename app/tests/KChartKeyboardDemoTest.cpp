// The demo's K-chart page (504) in the program's own main frame, started through the program's start-up and
// logged in as the demo over the simulated market: the frame's commands and typed codes reach the K-chart pane as
// a user's keys do.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "controls/NUXSymbolComboBox.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Wait.h"
#include "config/SysParam.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/ResponderScope.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamDlg.h"
#include "ta/kchart/KChartParamDlg2.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/KSubChartParamDlg.h"
#include "util/FreqIterator.h"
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

  // The typed code of a K-chart command for the keyboard type in force.
  static std::string Code(const char* star, const char* slash) {
    return g_pSysParam != nullptr && g_pSysParam->GetKeyBoardType() != 0 ? slash : star;
  }
  // The shown sub chart of the current frequency with the indicator; -1 when none shows it.
  static int ShownSubChartOf(CKChartModeData* data, int indicator) {
    const int freq = data->GetFreqType();
    for (int i = 0; i < kchart::kSubChartCount; ++i)
      if (data->IsSubChartShown(freq, i) && data->GetSubParam(freq, i)->GetID(1) == indicator) return i;
    return -1;
  }
  // Types digits into a numbered list as a user does, and waits until the list's notice was handled.
  static bool TypeNumber(CListBox2& list, const std::string& digits, int position) {
    for (char digit : digits)
      if (!SendKeyToWindow(&list, static_cast<UINT>(digit))) return false;
    if (!PumpMessagesUntil([&] { return list.GetCurSel() == position; }, kPaneWaitMs)) return false;
    // The list's posted notice reaches the dialog.
    PumpMessagesUntil([] { return false; }, 50);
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

TEST_F(KChartKeyboardDemoTest, TypedCodesAndFunctionKeysDriveTheChartThroughTheirDialogs) {
  CKChartPaneWnd* pane = OpenKChartPage();
  ASSERT_NE(pane, nullptr);
  CKChartModeData* data = pane->GetKModeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(RenderToPng(pane, "kchart-keys-before.png"));
  const int areas = pane->GetShownChartCount();
  std::string dialogs;
  // The dialogs are answered as a user answers them: a number typed into the list, a period typed, OK.
  std::function<void(CDialog*)> act;
  ResponderScope scope([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) return IDOK;
    auto* dialog = static_cast<CDialog*>(request.dialog);
    if (act) act(dialog);
    return dialog->IsModalRunning() ? IDCANCEL : dialog->GetEndResult();
  });

  // The sub-chart dialog: 1, 3 picks DMI.
  act = [&](CDialog* dialog) {
    auto* sub = dynamic_cast<CKSubChartParamDlg*>(dialog);
    if (sub == nullptr) return;
    dialogs += "sub ";
    RenderToPng(sub, "kchart-keys-subchart-dialog.png");
    EXPECT_TRUE(TypeNumber(sub->GetList(), "13", 12));
    sub->SendMessage(WM_COMMAND, IDOK, 0);
  };
  ASSERT_TRUE(TypeIntoSymbolBox(Code("*04", "/27")));
  EXPECT_EQ(dialogs, "sub ");
  EXPECT_EQ(pane->GetShownChartCount(), areas + 1);
  EXPECT_GE(ShownSubChartOf(data, 1013), 0);
  PumpMessagesUntil([] { return false; }, 300);
  ASSERT_TRUE(RenderToPng(pane, "kchart-keys-dmi.png"));

  // Removing the focused area, the new DMI one.
  act = nullptr;
  ASSERT_TRUE(TypeIntoSymbolBox(Code("*05", "/05")));
  EXPECT_EQ(pane->GetShownChartCount(), areas);
  EXPECT_LT(ShownSubChartOf(data, 1013), 0);

  // Numeric * picks the weekly bars from the numbered frequency list.
  act = [&](CDialog* dialog) {
    auto* list = dynamic_cast<CKChartParamDlg*>(dialog);
    if (list == nullptr) return;
    dialogs += "freq ";
    RenderToPng(list, "kchart-keys-frequency-dialog.png");
    const int weekly = FreqIterator(9).GetIndex();
    EXPECT_TRUE(TypeNumber(list->GetList(), std::to_string(weekly + 1), weekly));
    list->SendMessage(WM_COMMAND, IDOK, 0);
  };
  pane->SendMessage(WM_KEYDOWN, VK_MULTIPLY, 0);
  EXPECT_EQ(dialogs, "sub freq ");
  EXPECT_EQ(data->GetFreqType(), 9);

  // An RSI area added the same way, then F12 on it changes its first period.
  act = [&](CDialog* dialog) {
    if (auto* sub = dynamic_cast<CKSubChartParamDlg*>(dialog)) {
      EXPECT_TRUE(TypeNumber(sub->GetList(), "1", 0));
      sub->SendMessage(WM_COMMAND, IDOK, 0);
    }
  };
  ASSERT_TRUE(TypeIntoSymbolBox(Code("*04", "/27")));
  const int rsi = ShownSubChartOf(data, 1001);
  ASSERT_GE(rsi, 0);
  const int before = data->GetSubParam(9, rsi)->GetNParam(0);
  act = [&](CDialog* dialog) {
    auto* params = dynamic_cast<CKChartParamDlg2*>(dialog);
    if (params == nullptr) return;
    dialogs += "params ";
    RenderToPng(params, "kchart-keys-parameter-dialog.png");
    auto* first = dynamic_cast<CKVSpinBox*>(params->GetDlgItem(kchart::IDC_KROW_SPIN));
    ASSERT_NE(first, nullptr);
    first->TypeAsUser(std::to_string(before + 3));
    params->SendMessage(WM_COMMAND, IDOK, 0);
  };
  pane->SendMessage(WM_KEYDOWN, VK_F12, 0);
  EXPECT_EQ(dialogs, "sub freq params ");
  EXPECT_EQ(data->GetSubParam(9, rsi)->GetNParam(0), before + 3);
  PumpMessagesUntil([] { return false; }, 300);
  ASSERT_TRUE(RenderToPng(pane, "kchart-keys-after.png"));
}

}  // namespace
