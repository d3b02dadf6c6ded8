// The market-breadth sheet driven by its controls: the markets the combo does not offer, the overlap switch that
// only the first market has, what reaches the copy at once and what only on OK.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/MarketModeConstants.h"
#include "modes/ModePS_Adv.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/AdvModeData.h"
#include "platform/ui/DlgControls.h"

namespace {

// Drives the sheet through its real controls. MakeSheet fills a settings copy and hands it to the
// sheet, RunSettingsSheet runs a lambda while the sheet is up, and the copy is read again through
// GetAdvData once the run has ended. The lambda presses OK by sending the sheet IDOK and then
// returns IDCANCEL, so a result of IDOK shows that the sheet accepted and closed itself. A market
// or a line width stands one place above its index in its combo.
class ModePSAdvTest : public ModeSheetTestBase {
 protected:
  std::unique_ptr<CModePS_Adv> MakeSheet(int market, int kind, BOOL overlap, int lineWidth = 2) {
    auto copy = std::make_unique<CAdvModeData>();
    copy->SetAdvID(market);
    copy->SetType(kind);
    copy->SetOverlap(overlap);
    copy->SetLineWidth(lineWidth);
    return std::make_unique<CModePS_Adv>(nullptr, std::move(copy));
  }
  static CComboBox& Markets(CModePP_Adv_1& page) { return *page.GetDlgItemAs<CComboBox>(IDC_ADV_MARKET); }
  static BOOL Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
};

TEST_F(ModePSAdvTest, AHiddenMarketShowsBarsWithoutOverlapAndIsKeptUnlessAnotherIsPicked) {
  for (const int market : {11, 12}) {
    for (const bool pick : {false, true}) {
      SCOPED_TRACE(testing::Message() << market << (pick ? " then market 3" : ""));
      auto sheet = MakeSheet(market, 1, TRUE);
      std::vector<std::string> boxes;
      const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
        CModePP_Adv_1& page = sheet->GetPage1();
        // Markets 11 and 12 have no entry, so the combo falls back to index 0, while the copy goes
        // on holding the real id.
        EXPECT_EQ(Markets(page).GetCurSel(), 0);
        EXPECT_FALSE(Enabled(page, IDC_ADV_KIND_1));
        EXPECT_FALSE(Enabled(page, IDC_ADV_KIND_2));
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ADV_KIND_2));
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_ADV_KIND_1));
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_ADV_OVERLAP));
        EXPECT_EQ(sheet->GetAdvData()->GetOverlap(), FALSE);
        EXPECT_EQ(sheet->GetAdvData()->GetType(), 1) << "the stored kind is not changed";
        if (pick) {
          Markets(page).SelectAsUser(2);
          EXPECT_TRUE(Enabled(page, IDC_ADV_KIND_1));
          EXPECT_FALSE(Enabled(page, IDC_ADV_OVERLAP)) << "only market 1 overlaps";
        }
        sheet->SendMessage(WM_COMMAND, IDOK, 0);
        return IDCANCEL;
      });
      EXPECT_EQ(result, IDOK);
      // Showing the first entry must not count as choosing it: without a pick, OK leaves 11 or 12
      // in place, and index 2 gives market 3.
      EXPECT_EQ(sheet->GetAdvData()->GetAdvID(), pick ? 3 : market);
    }
  }
}

TEST_F(ModePSAdvTest, ClicksReachTheCopyAtOnceAndTheLineWidthOnlyOnOk) {
  auto sheet = MakeSheet(1, 1, TRUE, 3);
  std::vector<std::string> boxes;
  RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    CModePP_Adv_1& page = sheet->GetPage1();
    EXPECT_TRUE(Enabled(page, IDC_ADV_OVERLAP));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ADV_OVERLAP));
    // Another market disables the overlap box but leaves its state and the copy's switch.
    Markets(page).SelectAsUser(4);
    EXPECT_FALSE(Enabled(page, IDC_ADV_OVERLAP));
    EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ADV_OVERLAP));
    EXPECT_EQ(sheet->GetAdvData()->GetOverlap(), TRUE);
    EXPECT_EQ(sheet->GetAdvData()->GetAdvID(), 5);
    // Setting the check from code only changes the button, so the click notification is sent
    // separately to make the page react.
    page.CheckDlgButton(IDC_ADV_KIND_2, 1);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ADV_KIND_2, BN_CLICKED), 0);
    EXPECT_EQ(sheet->GetAdvData()->GetType(), 2);
    EXPECT_FALSE(page.IsDlgButtonChecked(IDC_ADV_KIND_1));
    page.CheckDlgButton(IDC_ADV_SHOW_TITLE, 0);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ADV_SHOW_TITLE, BN_CLICKED), 0);
    EXPECT_EQ(sheet->GetAdvData()->GetShowTitle(), FALSE);
    page.GetDlgItemAs<CComboBox>(IDC_ADV_LINE_WIDTH)->SelectAsUser(4);
    EXPECT_EQ(sheet->GetAdvData()->GetLineWidth(), 3) << "the width waits for OK";
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_TRUE(boxes.empty());
  // Index 4 is width 5. The copy still held 3 until OK was pressed.
  EXPECT_EQ(sheet->GetAdvData()->GetLineWidth(), 5);
}

TEST_F(ModePSAdvTest, AStoredLineWidthOutsideTheFiveSelectsNoneAndStoresZero) {
  auto sheet = MakeSheet(1, 2, FALSE, 7);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(*sheet, boxes, IDOK, [&] {
    // Width 7 has no entry among the five, so nothing is selected. OK then stores the index plus
    // one, and -1 + 1 gives the 0 expected below.
    EXPECT_EQ(sheet->GetPage1().GetDlgItemAs<CComboBox>(IDC_ADV_LINE_WIDTH)->GetCurSel(), -1);
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(sheet->GetAdvData()->GetLineWidth(), 0);
}

}  // namespace
