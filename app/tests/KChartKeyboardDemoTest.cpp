// The demo's K-chart page (504) in the program's own main frame, started through the program's start-up and
// logged in as the demo over the simulated market: the frame's commands and typed codes reach the K-chart pane as
// a user's keys do, and each way of opening its settings sheet shows the pages that way is for.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/testing/ResponderScope.h"
#include "ta/TAConstants.h"
#include "ta/TARoutines.h"
#include "ta/TASubBase.h"
#include "platform/ui/PropertySheet.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamDlg.h"
#include "ta/kchart/KChartParamDlg2.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/KSubChartParamDlg.h"
#include "ta/kchart/TAObj.h"
#include "ta/objects/InspWnd.h"
#include "ta/tools/ModifyTool.h"
#include "util/FreqIterator.h"
#include "testsupport/DemoProgram.h"
#include "app/tests/DrawingToolDriving.h"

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

  // The chart's RSI calculator whose first period is `period`, or null.
  static CTASubBase* ChartRsi(CKChartPaneWnd* pane, int period) {
    auto* chart = dynamic_cast<CTAChartWnd*>(pane->GetChartWnd());
    CTAObj* model = chart != nullptr ? chart->GetTAObj() : nullptr;
    if (model == nullptr) return nullptr;
    for (const auto& calc : model->m_subIndicators)
      if (calc->GetIndexID() == kRsiIndicator && calc->GetParam(0) == period) return calc.get();
    return nullptr;
  }
  // RSI's first line at bar count - 1, worked out here from the closes the chart holds: both smoothed moves start
  // at the close of the period's last bar over 400, then each close-to-close change moves them by 1/period; a bar
  // that is not there starts them again from nothing and a missing close moves nothing. MISSING_VALUE while the
  // bars are not more than the period.
  static double ReferenceRsi(const TABarList& bars, size_t count, int period) {
    if (count <= static_cast<size_t>(period)) return MISSING_VALUE;
    double up = 0, down = 0;
    for (size_t i = 0; i < count; ++i) {
      if (!IsBarPresent(bars[i])) {
        up = down = 0;
      } else if (i == 0) {
        up = down = bars[static_cast<size_t>(period - 1)].GetClose() / 400.0;
      } else if (bars[i - 1].GetClose() != MISSING_INT && bars[i].GetClose() != MISSING_INT) {
        const double d = static_cast<double>(bars[i].GetClose()) - bars[i - 1].GetClose();
        up += (std::max(d, 0.0) - up) / period;
        down += (std::max(-d, 0.0) - down) / period;
      }
    }
    return up + down == 0 ? 0 : up / (up + down) * 100;
  }
  static const TABarList& ChartBars(CKChartPaneWnd* pane) {
    return dynamic_cast<CTAChartWnd*>(pane->GetChartWnd())->GetTAObj()->m_taInput;
  }
  // The newest bar the RSI calculator has a value for, as (the bars it covers, its first line there).
  static std::pair<size_t, double> NewestRsi(CKChartPaneWnd* pane, const CTASubBase& rsi) {
    const TABarList& bars = ChartBars(pane);
    size_t count = std::min(bars.size(), static_cast<size_t>(rsi.GetOutputCount()));
    while (count > 0 && !IsBarPresent(bars[count - 1])) --count;
    return {count, count > 0 ? rsi.GetOutputAt(static_cast<int>(count - 1)).GetValue(0) : MISSING_VALUE};
  }

  // Whether the button draws image `index` of the 16-pixel strip `strip` at its centre, each of the picture's
  // pixels that is not the transparent grey as it is in the strip; false when the picture has none.
  static bool DrawsStripImage(CKVIconButton* button, const std::string& strip, int index) {
    CBitmap reference;
    if (button == nullptr || !reference.LoadFromFile(strip)) return false;
    CRect client;
    button->GetClientRect(&client);
    CBitmap drawn;
    if (!drawn.CreateCompatibleBitmap(nullptr, client.Width(), client.Height())) return false;
    CDC drawnDc, referenceDc;
    drawnDc.CreateCompatibleDC(nullptr);
    drawnDc.SelectObject(&drawn);
    referenceDc.CreateCompatibleDC(nullptr);
    referenceDc.SelectObject(&reference);
    if (!button->Printing(&drawnDc, 1, 0, 0)) return false;
    const int size = kchart::kTextButtonImageSize;
    const CPoint at((client.Width() - size) / 2, (client.Height() - size) / 2);
    int compared = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const COLORREF want = referenceDc.GetPixel(index * size + x, y);
        if (want == kchart::kTextButtonTransparent) continue;
        if (drawnDc.GetPixel(at.x + x, at.y + y) != want) return false;
        ++compared;
      }
    return compared > 0;
  }

  static constexpr int kRsiIndicator = 1001;
  DemoProgram program_{"kchart-keys"};
  CMainFrame* frame_ = nullptr;
};

TEST_F(KChartKeyboardDemoTest, TheFramesInspectorCommandTogglesTheActiveKChartPanesTool) {
  CKChartPaneWnd* pane = OpenKChartPage();
  ASSERT_NE(pane, nullptr);
  CToolMgr* tools = pane->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeModify);
  // The frame's creation made the program's tools: the modify tool under keys 0 and 21, usable on the chart.
  for (int key : {kToolTypeModify, kToolTypeModify2}) {
    ASSERT_NE(dynamic_cast<CModifyTool*>(tools->GetTool(key).get()), nullptr) << key;
    EXPECT_EQ(tools->GetTool(key)->GetToolMgr(), tools) << key;
  }
  EXPECT_EQ(tools->GetTool(22), nullptr);
  EXPECT_TRUE(pane->GetChartWnd()->IsToolUsable(kToolTypeModify));
  const int expected[] = {kToolTypeInspector, kToolTypeModify, kToolTypeInspector, kToolTypeModify};
  for (int type : expected) {
    frame_->SendMessage(WM_COMMAND, kCmdToggleInspectorTool, 0);
    EXPECT_EQ(tools->GetCurToolType(), type);
  }
}

// F2 pressed on the chart as a user presses it: the demo's hot keys leave it to the chart, whose pane picks the
// inspector tool with it, the strip following the bar under the mouse, and puts the tool down with it again, the
// strip back on the newest bar; the frame stays shown throughout.
TEST_F(KChartKeyboardDemoTest, F2OnTheChartPicksAndPutsDownTheInspector) {
  CKChartPaneWnd* pane = OpenKChartPage();
  ASSERT_NE(pane, nullptr);
  auto* chart = dynamic_cast<CTAChartWnd*>(pane->GetChartWnd());
  ASSERT_NE(chart, nullptr);
  CToolMgr* tools = pane->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  ASSERT_EQ(tools->GetCurToolType(), kToolTypeModify);
  CInspectWnd* strip = pane->GetInspectWnd();
  ASSERT_NE(strip, nullptr);
  chart->UpdateWindow();
  ASSERT_FALSE(strip->GetValues().empty());
  const std::string newest = strip->GetValues().front().value;
  const auto frameKeptAfterPostedKeys = [&] {
    // A hot key is posted to the frame manager: whatever it would do has happened once the queue is empty.
    PumpMessagesUntil([] { return false; }, 200);
    return frame_->IsWindowVisible() != FALSE;
  };

  ASSERT_TRUE(SendKeyToWindow(chart, VK_F2));
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeInspector);
  EXPECT_TRUE(frameKeptAfterPostedKeys()) << "F2 is no hot key of the demo";
  const CRect main = chart->GetAreaRects()[0];
  const CPoint at(main.left + main.Width() / 4, main.top + main.Height() / 2);
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  chart->UpdateWindow();
  ASSERT_FALSE(strip->GetValues().empty());
  EXPECT_NE(strip->GetValues().front().value, newest) << "the title names the bar under the mouse";

  ASSERT_TRUE(SendKeyToWindow(chart, VK_F2));
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeModify);
  chart->UpdateWindow();
  ASSERT_FALSE(strip->GetValues().empty());
  EXPECT_EQ(strip->GetValues().front().value, newest) << "the newest bar again";
  EXPECT_TRUE(frameKeptAfterPostedKeys());

  // The drawing-tools menu picks the same tool, and F2 puts it down as well.
  ASSERT_TRUE(PickDrawingTool(frame_, "查價視窗", kToolTypeInspector, kPaneWaitMs));
  ASSERT_TRUE(SendKeyToWindow(chart, VK_F2));
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeModify);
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
  ASSERT_TRUE(PumpMessagesUntil([&] { return ChartRsi(pane, before) != nullptr; }, kPaneWaitMs));
  // Live trades move the newest bar: the chart's value and the reference are taken together.
  const std::pair<size_t, double> oldRsi = NewestRsi(pane, *ChartRsi(pane, before));
  ASSERT_GT(oldRsi.first, static_cast<size_t>(before));
  EXPECT_NEAR(oldRsi.second, ReferenceRsi(ChartBars(pane), oldRsi.first, before), 1e-9);
  act = [&](CDialog* dialog) {
    auto* params = dynamic_cast<CKChartParamDlg2*>(dialog);
    if (params == nullptr) return;
    dialogs += "params ";
    RenderToPng(params, "kchart-keys-parameter-dialog.png");
    // The search button shows the magnifier of the program's installed pictures, compared with the source's.
    EXPECT_TRUE(DrawsStripImage(dynamic_cast<CKVIconButton*>(params->GetDlgItem(kchart::IDC_KTEXT_BUTTON)),
                                std::string(VK_SOURCE_DIR) + "/res/bitmaps/55.png", kchart::kTextButtonImage));
    auto* first = dynamic_cast<CKVSpinBox*>(params->GetDlgItem(kchart::IDC_KROW_SPIN));
    ASSERT_NE(first, nullptr);
    first->TypeAsUser(std::to_string(before + 3));
    params->SendMessage(WM_COMMAND, IDOK, 0);
  };
  pane->SendMessage(WM_KEYDOWN, VK_F12, 0);
  EXPECT_EQ(dialogs, "sub freq params ");
  EXPECT_EQ(data->GetSubParam(9, rsi)->GetNParam(0), before + 3);
  // The chart calculated RSI again for the new period: its newest value is the one the new period gives.
  ASSERT_TRUE(PumpMessagesUntil([&] { return ChartRsi(pane, before + 3) != nullptr; }, kPaneWaitMs));
  const std::pair<size_t, double> newest = NewestRsi(pane, *ChartRsi(pane, before + 3));
  ASSERT_GT(newest.first, static_cast<size_t>(before + 3));
  EXPECT_NEAR(newest.second, ReferenceRsi(ChartBars(pane), newest.first, before + 3), 1e-9);
  EXPECT_NE(newest.second, ReferenceRsi(ChartBars(pane), newest.first, before));
  PumpMessagesUntil([] { return false; }, 300);
  ASSERT_TRUE(RenderToPng(pane, "kchart-keys-after.png"));
}

TEST_F(KChartKeyboardDemoTest, EachWayOfOpeningTheSettingsSheetShowsItsOwnPages) {
  CKChartPaneWnd* pane = OpenKChartPage();
  ASSERT_NE(pane, nullptr);
  CKChartModeData* data = pane->GetKModeData();
  ASSERT_NE(data, nullptr);
  CKVIconButton* lastButton = pane->GetButton(kpane::kButtonCount - 1);
  ASSERT_NE(lastButton, nullptr);
  struct Way {
    const char* name;
    std::function<void()> open;
    std::vector<std::string> tabs;
  };
  const std::vector<Way> ways = {
      {"the chart menu's 設定", [&] { pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0); },
       {"一般", "主圖", "均線", "疊加指標", "副圖"}},
      {"the pane's last button", [&] { lastButton->ClickAsUser(); }, {"均線", "疊加指標", "副圖"}},
      {"F8 on the main chart",
       [&] {
         data->SetFocusIndex(0);
         pane->SendMessage(WM_KEYDOWN, VK_F8, 0);
       },
       {"均線", "疊加指標"}},
      {"the chart menu's 指標設定 on the main chart",
       [&] {
         data->SetFocusIndex(0);
         pane->SendMessage(WM_COMMAND, kcmd::kCmdIndexSetting, 0);
       },
       {"均線", "疊加指標"}},
      {"F12 on the main chart",
       [&] {
         data->SetFocusIndex(0);
         pane->SendMessage(WM_KEYDOWN, VK_F12, 0);
       },
       {"均線", "疊加指標"}},
  };
  for (const Way& way : ways) {
    std::vector<std::string> tabs;
    int sheets = 0;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CPropertySheet*>(static_cast<CDialog*>(request.dialog));
      if (request.kind != ModalRequest::Kind::Dialog || sheet == nullptr) return IDCANCEL;
      ++sheets;
      EXPECT_EQ(sheet->GetTitle(), "K線圖設定") << way.name;
      for (int i = 0; i < sheet->GetTabControl().GetItemCount(); ++i)
        tabs.push_back(sheet->GetTabControl().GetItemText(i));
      return IDCANCEL;
    });
    way.open();
    EXPECT_EQ(sheets, 1) << way.name;
    EXPECT_EQ(tabs, way.tabs) << way.name;
  }
}

}  // namespace
