// The split page's settings page on a real offscreen dialog over a stock manager with two user lists: the list
// name it shows (the default list for an unknown one), the count icons and the second sub chart they enable,
// the list chooser, the special page without icons, and what OK writes into the settings.
#include <gtest/gtest.h>

#include <string>

#include "controls/FontSizeCombo.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/SymbolListSelectDlg.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/SplitPageSettingsPage.h"
#include "pages/tests/ListFixtures.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

const char* const kSplitListFile =
    R"(<SymbolLists Default="L1"><List ID="L1" Name="Mine" Type="1">2330.TW</List>)"
    R"(<List ID="L2" Name="Watch" Type="1">2317.TW</List></SymbolLists>)";

class SplitPageSettingsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(stock_.ok);
    settings_.SymbolCount = 3;
    settings_.SubChart1 = 3;
    settings_.SubChart2 = 1;
    settings_.FontSize = 20;
    settings_.WatchListID = "1,L1";
    settings_.BaseSymbolIndex = 6;
  }
  void TearDown() override { kvRCFileFini(); }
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
  const Row rows[] = {{"1,L1", 2, "Mine", 4, 0, FALSE, "1,L1"},
                      {"1,L1", -1, "Mine", 3, 6, TRUE, "1,L1"},
                      {"1,Gone", 0, "Mine", 2, 0, TRUE, "1,L1"},
                      {"1,L2", 4, "Watch", 9, 0, FALSE, "1,L2"}};
  for (const Row& row : rows) {
    settings_.WatchListID = row.list;
    CPagePP_Split_1 page(nullptr, settings_, FALSE);
    std::string shown;
    int checkedBefore = -1;
    BOOL sub2 = 2;
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CPagePP_Split_1*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      shown = dlg->GetDlgItemText(IDC_SPLIT_LIST_NAME);
      for (int i = 0; i < 5; ++i)
        if (dlg->GetCountIcon(i).IsChecked()) checkedBefore = i;
      if (row.clickIcon >= 0) dlg->GetCountIcon(row.clickIcon).ClickAsUser();
      sub2 = dlg->GetDlgItem(IDC_SPLIT_SUBCHART2)->IsWindowEnabled();
      dlg->GetDlgItemAs<CComboBox>(IDC_SPLIT_SUBCHART1)->SelectAsUser(3);
      dlg->GetSizeCombo().SelectSize(24);
      dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    });
    ASSERT_EQ(page.DoModal(), IDOK) << row.list;
    EXPECT_EQ(shown, row.shownName) << row.list;
    EXPECT_EQ(checkedBefore, 1) << "the icon of count 3";
    EXPECT_EQ(sub2, row.sub2Enabled) << row.list << " icon " << row.clickIcon;
    const SplitPageSettings& out = page.GetSettings();
    EXPECT_EQ(out.SymbolCount, row.count) << row.list;
    EXPECT_EQ(out.BaseSymbolIndex, row.base) << row.list;
    EXPECT_EQ(out.WatchListID, row.storedList);
    EXPECT_EQ(out.SubChart1, 30) << "the fourth sub chart of the cycle";
    EXPECT_EQ(out.SubChart2, 1);
    EXPECT_EQ(out.FontSize, 24);
  }
}

TEST_F(SplitPageSettingsPageTest, TheListChooserReplacesTheListAndTheSpecialPageHasNoIcons) {
  CPagePP_Split_1 page(nullptr, settings_, FALSE);
  std::string shown;
  ResponderScope scope([&](const ModalRequest& request) {
    if (auto* chooser = dynamic_cast<CSymbolListSelectDlg*>(request.dialog)) {
      chooser->GetLists().SelectAsUser(1);
      chooser->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    }
    auto* dlg = dynamic_cast<CPagePP_Split_1*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    dlg->GetDlgItemAs<CButton>(IDC_SPLIT_LIST_CHOOSE)->Click();
    shown = dlg->GetDlgItemText(IDC_SPLIT_LIST_NAME);
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  ASSERT_EQ(page.DoModal(), IDOK);
  EXPECT_EQ(shown, "Watch");
  EXPECT_EQ(page.GetSettings().WatchListID, "1,L2");
  EXPECT_EQ(page.GetSettings().BaseSymbolIndex, 0) << "a new list starts at its top";

  SplitPageSettings special = settings_;
  special.SymbolCount = 9;
  special.Extra = "ZEPSPPage";
  CPagePP_Split_1 specialPage(nullptr, special, TRUE);
  BOOL anyIcon = TRUE;
  ResponderScope again([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CPagePP_Split_1*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    anyIcon = FALSE;
    for (int i = 0; i < 5; ++i) anyIcon |= dlg->GetCountIcon(i).GetSafeHwnd() != nullptr ? TRUE : FALSE;
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    return IDCANCEL;
  });
  ASSERT_EQ(specialPage.DoModal(), IDOK);
  EXPECT_FALSE(anyIcon);
  EXPECT_EQ(specialPage.GetSettings().SymbolCount, 9);
  EXPECT_EQ(specialPage.GetSettings().BaseSymbolIndex, 6) << "nothing changed, the page stays";
}

}  // namespace
