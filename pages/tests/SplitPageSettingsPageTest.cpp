// The split page's settings sheet and its page on a real offscreen dialog over a stock manager with two user
// lists: the list name it shows (the default list for an unknown one), the count icons and the second sub
// chart they enable, the list chooser, the special page without icons, what OK writes into the sheet's copy,
// Cancel leaving it alone, and the sheet's buttons (no Apply, OK left of Cancel at the tab's right edge).
#include <gtest/gtest.h>

#include <string>

#include "controls/FontSizeCombo.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/SymbolListSelectDlg.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/SplitPageSettingsPage.h"
#include "pages/dialogs/SplitPageSheet.h"
#include "pages/tests/ListFixtures.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

// Runs the split page's settings sheet through DoModal without a person at the screen. A
// ResponderScope lambda receives the modal request, casts its dialog to CPagePS_Split, works the
// controls of the page and clicks a button; the checks follow once DoModal has returned. What the
// controls showed leaves the lambda through locals captured by reference, while the outcome is
// read from the sheet's GetSettings. The fixture's settings_ is the common starting point, so a
// test states only what it changes.
const char* const kSplitListFile =
    R"(<SymbolLists Default="L1"><List ID="L1" Name="Mine" Type="1">2330.TW</List>)"
    R"(<List ID="L2" Name="Watch" Type="1">2317.TW</List></SymbolLists>)";

// GoogleTest builds a new fixture object for each test, so a change to settings_ in one test does
// not reach the next.
class SplitPageSettingsPageTest : public ::testing::Test {
 protected:
  // A failed assertion here skips the test body, but TearDown still runs, so kvRCFileFini is
  // called even when the resource files did not load.
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(stock_.ok);
    settings_.SymbolCount = 3;
    settings_.SubChart1 = 3;
    settings_.SubChart2 = 1;
    settings_.FontSize = 20;
    // The number before the comma matches the list's Type and the rest its ID in kSplitListFile.
    settings_.WatchListID = "1,L1";
    // A start other than 0, so that a reset to the top of the list can be told from a start left
    // alone.
    settings_.BaseSymbolIndex = 6;
  }
  void TearDown() override { kvRCFileFini(); }
  // As a member it is built before SetUp and destroyed after TearDown, so it outlives the loaded
  // resource files.
  TempStockMgr stock_{kSplitListFile};
  SplitPageSettings settings_;
};

TEST_F(SplitPageSettingsPageTest, CountIconsAndSubChartsAreWrittenOnOk) {
  struct Row {
    const char* list;
    int clickIcon;  // -1 none
    const char* shownName;
    int count;
    int base;
    BOOL sub2Enabled;
    const char* storedList;
  };
  // Icon 2 turns count 3 into 4 and moves the start from 6 to 0; with no click both stay. The
  // second sub chart is enabled for counts 2 and 3, which show their symbols in two rows, and
  // disabled for 4 and 9. 1,Gone names no list, so the default list's name is shown and OK stores
  // 1,L1.
  const Row rows[] = {{"1,L1", 2, "Mine", 4, 0, FALSE, "1,L1"},
                      {"1,L1", -1, "Mine", 3, 6, TRUE, "1,L1"},
                      {"1,Gone", 0, "Mine", 2, 0, TRUE, "1,L1"},
                      {"1,L2", 4, "Watch", 9, 0, FALSE, "1,L2"}};
  for (const Row& row : rows) {
    settings_.WatchListID = row.list;
    CPagePS_Split sheet(nullptr, settings_, FALSE);
    std::string shown;
    int checkedBefore = -1;
    // Neither TRUE nor FALSE, so the comparison below fails if the responder never reached the
    // page.
    BOOL sub2 = 2;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* shown_sheet = dynamic_cast<CPagePS_Split*>(request.dialog);
      if (shown_sheet == nullptr) return IDCANCEL;
      CPagePP_Split_1* dlg = &shown_sheet->GetSplitPage();
      shown = dlg->GetDlgItemText(IDC_SPLIT_LIST_NAME);
      // Must come before the click: it records the icon that the stored count selected, which is
      // icon 1 for count 3 in all four rows.
      for (int i = 0; i < 5; ++i)
        if (dlg->GetCountIcon(i).IsChecked()) checkedBefore = i;
      if (row.clickIcon >= 0) dlg->GetCountIcon(row.clickIcon).ClickAsUser();
      // Read after the click, because the enabled state has to follow the newly chosen count and
      // not the stored one.
      sub2 = dlg->GetDlgItem(IDC_SPLIT_SUBCHART2)->IsWindowEnabled();
      // The index is zero-based and follows the sub-chart cycle 1, 2, 3, 30, so index 3 is stored
      // as id 30.
      dlg->GetDlgItemAs<CComboBox>(IDC_SPLIT_SUBCHART1)->SelectAsUser(3);
      dlg->GetSizeCombo().SelectSize(24);
      // This click decides what DoModal returns; the IDCANCEL returned by the lambda afterwards
      // does not replace IDOK.
      shown_sheet->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    });
    ASSERT_EQ(sheet.DoModal(), IDOK) << row.list;
    EXPECT_EQ(shown, row.shownName) << row.list;
    EXPECT_EQ(checkedBefore, 1) << "the icon of count 3";
    EXPECT_EQ(sub2, row.sub2Enabled) << row.list << " icon " << row.clickIcon;
    const SplitPageSettings& out = sheet.GetSettings();
    EXPECT_EQ(out.SymbolCount, row.count) << row.list;
    EXPECT_EQ(out.BaseSymbolIndex, row.base) << row.list;
    EXPECT_EQ(out.WatchListID, row.storedList);
    EXPECT_EQ(out.SubChart1, 30) << "the fourth sub chart of the cycle";
    EXPECT_EQ(out.SubChart2, 1);
    EXPECT_EQ(out.FontSize, 24);
  }
}

TEST_F(SplitPageSettingsPageTest, TheListChooserReplacesTheListAndTheSpecialPageHasNoIcons) {
  CPagePS_Split sheet(nullptr, settings_, FALSE);
  std::string shown;
  ResponderScope scope([&](const ModalRequest& request) {
    // The chooser opens while the sheet is still running, so this lambda is entered a second time
    // from inside the Click below. Its own dialog type is tested first, and index 1 picks the
    // second list, L2.
    if (auto* chooser = dynamic_cast<CSymbolListSelectDlg*>(request.dialog)) {
      chooser->GetLists().SelectAsUser(1);
      chooser->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    }
    auto* shownSheet = dynamic_cast<CPagePS_Split*>(request.dialog);
    if (shownSheet == nullptr) return IDCANCEL;
    CPagePP_Split_1& dlg = shownSheet->GetSplitPage();
    dlg.GetDlgItemAs<CButton>(IDC_SPLIT_LIST_CHOOSE)->Click();
    // Click returns only after the chooser has closed, so the name read here is already that of
    // the new list.
    shown = dlg.GetDlgItemText(IDC_SPLIT_LIST_NAME);
    shownSheet->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  ASSERT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(shown, "Watch");
  EXPECT_EQ(sheet.GetSettings().WatchListID, "1,L2");
  EXPECT_EQ(sheet.GetSettings().BaseSymbolIndex, 0) << "a new list starts at its top";

  // settings_ still holds list L1 and start 6, because the first sheet changed only its own copy.
  SplitPageSettings special = settings_;
  special.SymbolCount = 9;
  special.Extra = "ZEPSPPage";
  CPagePS_Split specialSheet(nullptr, special, TRUE);
  // Starts at the value the check rejects; only the responder clears it, so a sheet that was never
  // shown cannot pass.
  BOOL anyIcon = TRUE;
  std::string caption;
  ResponderScope again([&](const ModalRequest& request) {
    auto* shownSheet = dynamic_cast<CPagePS_Split*>(request.dialog);
    if (shownSheet == nullptr) return IDCANCEL;
    caption = request.caption;
    anyIcon = FALSE;
    // The icon objects can be asked for on the special page too; a null window handle is what
    // tells that they were not created.
    for (int i = 0; i < 5; ++i)
      anyIcon |= shownSheet->GetSplitPage().GetCountIcon(i).GetSafeHwnd() != nullptr ? TRUE : FALSE;
    shownSheet->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  ASSERT_EQ(specialSheet.DoModal(), IDOK);
  EXPECT_FALSE(anyIcon);
  EXPECT_EQ(caption, LoadString(IDS_SPLIT_PAGE_SPECIAL_CAPTION));
  EXPECT_EQ(specialSheet.GetSettings().SymbolCount, 9);
  EXPECT_EQ(specialSheet.GetSettings().BaseSymbolIndex, 6) << "nothing changed, the page stays";
}

// Cancel leaves the sheet's copy as it came, whatever the page shows; the sheet keeps only OK and Cancel, with
// Cancel at the tab control's right edge and OK left of it, and holds the hidden "(&D)" button.
TEST_F(SplitPageSettingsPageTest, TheSheetHasOkAndCancelAtTheTabsEdgeAndCancelKeepsTheCopy) {
  CPagePS_Split sheet(nullptr, settings_, FALSE);
  // These flags start at the values their checks reject, so a responder that did not run makes the
  // test fail.
  BOOL apply = TRUE;
  BOOL hiddenShown = TRUE;
  BOOL hiddenExists = FALSE;
  CRect tab, ok, cancel;
  std::string okText, cancelText, caption;
  ResponderScope scope([&](const ModalRequest& request) {
    auto* shown = dynamic_cast<CPagePS_Split*>(request.dialog);
    if (shown == nullptr) return IDCANCEL;
    caption = request.caption;
    apply = shown->GetDlgItem(ID_APPLY_NOW) != nullptr ? TRUE : FALSE;
    CWnd* hidden = shown->GetDlgItem(IDC_SPLIT_SHEET_HIDDEN);
    // Kept apart from the visibility flag, since a missing button would also count as not shown.
    hiddenExists = hidden != nullptr ? TRUE : FALSE;
    hiddenShown = hidden != nullptr && hidden->IsWindowVisible() ? TRUE : FALSE;
    // Window rectangles come in screen coordinates; bringing them into the sheet's client area
    // gives the tab control and both buttons one common origin.
    auto rectOf = [shown](CWnd* wnd) {
      CRect rect;
      wnd->GetWindowRect(&rect);
      ::ScreenToClient(shown->GetSafeHwnd(), &rect);
      return rect;
    };
    tab = rectOf(&shown->GetTabControl());
    ok = rectOf(shown->GetDlgItem(IDOK));
    cancel = rectOf(shown->GetDlgItem(IDCANCEL));
    okText = shown->GetDlgItemText(IDOK);
    cancelText = shown->GetDlgItemText(IDCANCEL);
    CPagePP_Split_1& page = shown->GetSplitPage();
    // Icon 4 stands for count 9 and would also reset the start, so together with the other sub
    // chart it gives Cancel three values to discard.
    page.GetCountIcon(4).ClickAsUser();
    page.GetDlgItemAs<CComboBox>(IDC_SPLIT_SUBCHART1)->SelectAsUser(5);
    shown->GetDlgItemAs<CButton>(IDCANCEL)->Click();
    // The opposite of the clicked button on purpose of the check below: DoModal has to report the
    // click, not this value.
    return IDOK;
  });
  ASSERT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(caption, LoadString(IDS_SPLIT_PAGE_CAPTION));
  EXPECT_FALSE(apply) << "no Apply button";
  EXPECT_TRUE(hiddenExists);
  EXPECT_FALSE(hiddenShown);
  EXPECT_EQ(cancel.right, tab.right);
  EXPECT_LT(ok.right, cancel.left) << "OK left of Cancel";
  EXPECT_EQ(cancel.left - ok.right, kSheetButtonGap) << "the sheet's own spacing";
  EXPECT_EQ(okText, LoadString(IDS_SPLIT_SHEET_OK));
  EXPECT_EQ(cancelText, LoadString(IDS_SPLIT_SHEET_CANCEL));
  EXPECT_EQ(sheet.GetSettings().SymbolCount, 3);
  EXPECT_EQ(sheet.GetSettings().SubChart1, 3);
  EXPECT_EQ(sheet.GetSettings().BaseSymbolIndex, 6);
}

}  // namespace
