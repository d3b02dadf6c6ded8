// The settings sheets of the demo's market panes in the program's own main frame: the bar graphs and the
// performance comparison of page 528, the market breadth of page 526 and the sector tab of page 500. The pane's settings command opens its mode's sheet
// (as start-up hands it down), a change made on the sheet's page reaches the pane on OK, and the page saved and
// read back from its file keeps it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/BarCategories.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModePS_Adv.h"
#include "modes/ModePS_Bar.h"
#include "modes/ModePS_Performance.h"
#include "modes/ModePS_Sector.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/BarModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/model/SectorModeData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "ta/compare/EffectModeData.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/SavedPage.h"

namespace {

// The first pane of a mode that the open page shows in any tab of any frame; null for none.
CPaneWnd* FindPaneOfMode(CPageViewWnd* page, int mode) {
  for (int f = 0; page != nullptr && f < page->GetPaneFrameCount(); ++f) {
    CPaneFrame* frame = page->GetPaneFrame(f);
    for (int t = 0; t < frame->GetTabCount(); ++t) {
      // A tab not shown yet may have no window: showing it makes the pane.
      if (frame->GetPane(t) == nullptr) frame->SelectTab(t, TRUE);
      CPaneWnd* pane = frame->GetPane(t);
      if (pane != nullptr && pane->GetModeNo() == mode) {
        frame->SelectTab(t, TRUE);
        return frame->GetCurPane();
      }
    }
  }
  return nullptr;
}

struct SheetCase {
  const char* pageNumber;
  int mode;
  // Changes the sheet's page as a user does.
  std::function<void(CPropertySheet&)> change;
  // The setting the change made, read from the mode's data.
  std::function<std::string(CModeData*)> setting;
  std::string expected;
};

TEST(DemoMarketSheetsTest, EachMarketPanesSettingsCommandRunsItsSheetAndTheSavedPageKeepsTheChange) {
  DemoProgram program{"market-sheets"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  const SheetCase cases[] = {
      {"528", PM_BAR,
       [](CPropertySheet& sheet) {
         // Category 1's first bar added after the chosen one.
         CPropertyPage* page = sheet.GetActivePage();
         page->GetDlgItemAs<CComboBox>(IDC_BAR_CATEGORY)->SelectAsUser(1);
         page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BAR_ADD, BN_CLICKED), 0);
       },
       [](CModeData* d) {
         std::string kinds;
         for (UINT kind : dynamic_cast<CBarModeData&>(*d).GetBarIDs()) kinds += std::to_string(kind) + " ";
         return kinds;
       },
       ""},
      {"526", PM_ADV,
       [](CPropertySheet& sheet) {
         sheet.GetActivePage()->GetDlgItemAs<CComboBox>(IDC_ADV_MARKET)->SelectAsUser(5);
       },
       [](CModeData* d) { return std::to_string(dynamic_cast<CAdvModeData&>(*d).GetAdvID()); }, "6"},
      {"500", PM_SECTOR,
       [](CPropertySheet& sheet) {
         sheet.GetActivePage()->GetDlgItemAs<CComboBox>(IDC_SECTOR_SUB_GROUP)->SelectAsUser(1);
       },
       [](CModeData* d) { return dynamic_cast<CSectorModeData&>(*d).GetGroupSubIdx(); }, "1,2"},
      {"528", PM_EFFECT,
       [](CPropertySheet& sheet) {
         CPropertyPage* page = sheet.GetActivePage();
         page->CheckDlgButton(IDC_PERF_HIDE_PRICE, 1);
         page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PERF_HIDE_PRICE, BN_CLICKED), 0);
       },
       [](CModeData* d) { return std::to_string(dynamic_cast<CEffectModeData&>(*d).GetHidePrice()); }, "1"},
  };
  for (const SheetCase& row : cases) {
    SCOPED_TRACE(row.pageNumber);
    CPageViewWnd* page = OpenDemoPage(frame, row.pageNumber);
    CPaneWnd* pane = FindPaneOfMode(page, row.mode);
    ASSERT_NE(pane, nullptr) << "the demo page shows a pane of the mode";
    std::string expected = row.expected;
    if (row.mode == PM_BAR) {
      // The pane's bars, then the first bar of category 1 it does not show yet, after the last one (selected).
      const std::vector<UINT> kinds = dynamic_cast<CBarModeData&>(*pane->GetModeData(PM_BAR)).GetBarIDs();
      for (UINT kind : kinds) expected += std::to_string(kind) + " ";
      UINT added = kBarCategories[1].firstKind;
      while (std::find(kinds.begin(), kinds.end(), added) != kinds.end()) ++added;
      expected += std::to_string(added) + " ";
    }
    ASSERT_NE(row.setting(pane->GetModeData(row.mode)), expected);
    int sheets = 0;
    int boxes = 0;
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        ++boxes;
        return IDOK;
      }
      auto* sheet = dynamic_cast<CModePropertySheet*>(request.dialog);
      if (sheet == nullptr || sheet->GetMode() != row.mode) return IDCANCEL;
      ++sheets;
      row.change(*sheet);
      sheet->SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(boxes, 0);
    pane = FindPaneOfMode(page, row.mode);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(row.setting(pane->GetModeData(row.mode)), expected) << "OK gives the pane the sheet's copy";
    CkvDoc* document = frame->GetActiveView()->GetDocument();
    ASSERT_NE(document, nullptr);
    frame->SendMessage(WM_COMMAND, ID_PAGE_SAVE, 0);
    std::unique_ptr<CkvDoc> reopened = ReopenPageFile(document->GetTarget());
    ASSERT_NE(reopened, nullptr);
    CModeData* stored = FirstModeData(*reopened, row.mode);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(row.setting(stored), expected) << "the saved page keeps the change";
  }
}

}  // namespace
