// The K-chart pane's settings commands open the K-chart sheet over a copy of the pane's settings: a cancelled
// sheet leaves them as they were, OK stores the edited copy; the sixth button opens the sheet on the indicator
// pages.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "config/Config.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_K.h"
#include "pages/model/PageData.h"
#include "platform/ui/KVSpinBox.h"
#include "ta/kchart/KChartMainParam.h"
#include "pages/model/PaneData.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/tests/KChartPageFixture.h"
#include "ta/kchart/KChartModeData.h"
#include "pages/panes/ModeQuickCommands.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "platform/ui/Accelerator.h"
#include "ta/chartwnd/KChartCmdConstants.h"

namespace {

class KChartPaneSheetTest : public KChartPageTestBase {
 protected:
  void SetUp() override {
    KChartPageTestBase::SetUp();
    m_before = SetModePagedSettingsSheet(PM_KCHART, &CModePS_K::Make);
    OpenKChartPage();
    Data()->SetShowHighLowPrice(FALSE);
  }
  void TearDown() override {
    SetModePagedSettingsSheet(PM_KCHART, m_before);
    KChartPageTestBase::TearDown();
  }
  // Runs a settings command; in the sheet the high/low switch is clicked on, then the sheet ends with `end`.
  // Returns the pages the sheet showed.
  int RunSheet(UINT command, UINT end) {
    int pages = -1;
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModePS_K*>(request.dialog);
      if (request.kind != ModalRequest::Kind::Dialog || sheet == nullptr) return IDCANCEL;
      pages = sheet->GetPageCount();
      EXPECT_NE(sheet->GetKData(), Pane()->GetKModeData()) << "the sheet edits a copy";
      if (sheet->IsPagePresent(1)) {
        CPropertyPage* general = sheet->GetActivePage();
        general->CheckDlgButton(IDC_K_SHOW_HIGH_LOW, 1);
        general->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_SHOW_HIGH_LOW, BN_CLICKED), 0);
        EXPECT_TRUE(sheet->GetKData()->GetShowHighLowPrice());
        EXPECT_FALSE(Pane()->GetKModeData()->GetShowHighLowPrice()) << "nothing reaches the pane before OK";
      }
      sheet->SendMessage(WM_COMMAND, end, 0);
      return IDCANCEL;
    });
    Pane()->SendMessage(WM_COMMAND, command, 0);
    SetModalResponder(nullptr);
    return pages;
  }

  PagedSheetFactory m_before;
};

TEST_F(KChartPaneSheetTest, CancelKeepsTheSettingsAndOkStoresTheCopy) {
  EXPECT_EQ(RunSheet(6115, IDCANCEL), 5) << "every page";
  EXPECT_FALSE(Pane()->GetKModeData()->GetShowHighLowPrice());
  EXPECT_EQ(RunSheet(6115, IDOK), 5);
  EXPECT_TRUE(Pane()->GetKModeData()->GetShowHighLowPrice());
}

TEST_F(KChartPaneSheetTest, TheSixthButtonOpensTheIndicatorPages) {
  // The averages, overlays and sub-chart pages; the general page is not among them.
  EXPECT_EQ(RunSheet(8555, IDOK), 3);
  EXPECT_FALSE(Pane()->GetKModeData()->GetShowHighLowPrice());
  // A period typed on the averages page reaches the pane's settings of its frequency at OK.
  const int freq = Pane()->GetKModeData()->GetFreqType();
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CModePS_K*>(request.dialog);
    if (request.kind != ModalRequest::Kind::Dialog || sheet == nullptr) return IDCANCEL;
    CPropertyPage* averages = sheet->GetActivePage();
    averages->CheckDlgButton(IDC_K_MA_SHOWN, BST_CHECKED);
    averages->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_MA_SHOWN, BN_CLICKED), 0);
    dynamic_cast<CKVSpinBox*>(averages->GetDlgItem(IDC_K_MA_PERIOD))->TypeAsUser("13");
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  Pane()->SendMessage(WM_COMMAND, 8555, 0);
  SetModalResponder(nullptr);
  EXPECT_EQ(Pane()->GetKModeData()->GetMainParam(freq)->GetMAParam(0), 13);
  EXPECT_TRUE(Pane()->GetKModeData()->GetMainParam(freq)->IsMA(0));
}

TEST_F(KChartPaneSheetTest, TheKeyboardsPagesShowNoDefaultButtonsAndAltBLoadsNothing) {
  int boxes = 0;
  int pages = -1;
  bool loadButton = true;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      ++boxes;
      return IDNO;
    }
    auto* sheet = dynamic_cast<CModePS_K*>(request.dialog);
    if (sheet == nullptr) return IDCANCEL;
    pages = sheet->GetPageCount();
    loadButton = sheet->GetDlgItem(ID_MODE_LOAD_DEFAULT) != nullptr || sheet->GetDlgItem(ID_MODE_SAVE_DEFAULT) != nullptr;
    SendKeyToWindow(sheet, 'B', FALT);
    return IDCANCEL;
  });
  // F8 on the main chart: the averages and overlays pages of the keyboard's page set.
  Data()->SetFocusIndex(0);
  EXPECT_TRUE(Pane()->HandleChartKey(kcmd::kKeyF8, 1, 0));
  SetModalResponder(nullptr);
  EXPECT_EQ(pages, 2);
  EXPECT_FALSE(loadButton);
  EXPECT_EQ(boxes, 0);
}

// A unit test of the quick sheet: start-up installs it for the K-chart mode as this test does.
TEST_F(KChartPaneSheetTest, TheFramesMainChartSectionShowsThePageOfShowPanEntryOneAndOkAppliesIt) {
  const QuickSettingsSheetFactory before = SetQuickSettingsSheet(PM_KCHART, &CModePS_K::MakeQuick);
  Data()->SetMainChartTypeAll(1);
  std::vector<int> present;
  bool loadButton = true;
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CModePS_K*>(request.dialog);
    if (request.kind != ModalRequest::Kind::Dialog || sheet == nullptr) return IDCANCEL;
    for (int page = 1; page <= 5; ++page)
      if (sheet->IsPagePresent(page)) present.push_back(page);
    loadButton = sheet->GetDlgItem(ID_MODE_LOAD_DEFAULT) != nullptr;
    CPropertyPage* main = sheet->GetActivePage();
    main->CheckDlgButton(IDC_K_MAIN_TYPES[2], BST_CHECKED);
    main->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_MAIN_TYPES[2], BN_CLICKED), 0);
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  Pane()->GetPaneFrame()->SendMessage(WM_COMMAND, ID_QUICK_KCHART_SECTION0, 0);
  EXPECT_EQ(present, std::vector<int>{2});
  EXPECT_FALSE(loadButton);
  EXPECT_EQ(Pane()->GetKModeData()->GetMainChartType(Pane()->GetKModeData()->GetFreqType()), 2);
  // Without ShowPan entry 1 the section has no page: nothing opens.
  Data()->SetShowPan(1, 0);
  present.clear();
  Pane()->GetPaneFrame()->SendMessage(WM_COMMAND, ID_QUICK_KCHART_SECTION0, 0);
  EXPECT_TRUE(present.empty());
  SetModalResponder(nullptr);
  SetQuickSettingsSheet(PM_KCHART, before);
}

}  // namespace
