// The trade safety sheet on the offscreen platform: Alt+S and Alt+T select the securities and the futures page
// by market, whichever of the pages the active service's markets put in the sheet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/TradeSafeSettingDlg.h"

namespace trade_safe_sheet_test {

TEST(TradeSafeSettingDlgTest, TheAltKeysSelectTheirMarketsPageWhicheverPagesAreShown) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  constexpr int kAltS = 0, kAltT = 1;
  struct Row {
    const char* name;
    int mask;
    int startPage;  // the page shown before the key
    int key;
    int shown;  // the page shown after it
  } rows[] = {
      {"all pages, Alt+S", 0, 2, kAltS, 0},
      {"all pages, Alt+T", 0, 2, kAltT, 1},
      {"futures only, Alt+T: the futures page is the first", kTradeSafeFuturesPage | kTradeSafeSharedPage, 1, kAltT, 0},
      {"futures only, Alt+S: no securities page", kTradeSafeFuturesPage | kTradeSafeSharedPage, 1, kAltS, 1},
      {"securities only, Alt+T: no futures page", kTradeSafeStockPage | kTradeSafeSharedPage, 1, kAltT, 1},
  };
  for (const Row& row : rows) {
    CTradePriceSetting setting;
    CTradeSafeSettingDlg sheet("safety", nullptr, row.mask, 0);
    sheet.SetSetting(&setting);
    int shown = -1;
    ResponderScope scope([&](const ModalRequest& request) {
      EXPECT_EQ(request.dialog, &sheet);
      sheet.SetActivePage(row.startPage);
      // A click (BN_CLICKED is 0), as the Alt key gives.
      sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDC_TRADE_SAFE_SHORTCUT_FIRST + row.key), 0);
      shown = sheet.GetActiveIndex();
      return static_cast<int>(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL) << row.name;
    EXPECT_EQ(shown, row.shown) << row.name;
  }
}

// The securities page's checks, in the order the page runs them: each ticked limit in its range, each ticked
// restriction covering a kind, each ticked product list holding a product; a refused OK keeps the sheet open with
// the message; what OK takes leaves a limit typed while its box was clear as it was.
TEST(TradeSafeSettingDlgTest, TheSecuritiesPageRefusesEachTickedValueOutOfItsRangeAndKeepsUntickedLimits) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  using Tab = CTradeSafeStockTab;
  struct Row {
    const char* name;
    std::vector<int> ticked;
    const char* limit1;
    const char* limit2;
    std::vector<std::string> noProducts;
    UINT message;  // 0: OK closes the sheet
  } rows[] = {
      {"limit 1 of 499", {Tab::kFirstCheckBox}, "499", "5", {}, 0},
      {"limit 1 of 500", {Tab::kFirstCheckBox}, "500", "5", {}, 62703},
      {"limit 1 of 0", {Tab::kFirstCheckBox}, "0", "5", {}, 62706},
      {"limit 2 of 999", {Tab::kFirstCheckBox + 1}, "0", "999", {}, 0},
      {"limit 2 of 1000", {Tab::kFirstCheckBox + 1}, "0", "1000", {}, 62704},
      {"limit 2 of 0", {Tab::kFirstCheckBox + 1}, "0", "0", {}, 62707},
      {"credit without a kind", {Tab::kFirstCheckBox + 2}, "0", "0", {}, 62893},
      {"credit with margin", {Tab::kFirstCheckBox + 2, Tab::kCreditMarginBox}, "0", "0", {}, 0},
      {"day trade without a kind", {Tab::kFirstCheckBox + 3}, "0", "0", {}, 62894},
      {"day trade with cash", {Tab::kFirstCheckBox + 3, Tab::kDayTradeCashBox}, "0", "0", {}, 0},
      {"no product listed", {Tab::kFirstCheckBox + 4}, "0", "0", {}, 62895},
      {"a product listed", {Tab::kFirstCheckBox + 4}, "0", "0", {"2330.TW"}, 0},
      {"allowed products none listed", {Tab::kFirstCheckBox + 5}, "0", "0", {"2330.TW"}, 62895},
  };
  for (const Row& row : rows) {
    CTradePriceSetting setting;
    setting.safe.stockLimit1 = 7;
    setting.safe.stockLimit2 = 9;
    setting.safe.SetArNoProd(row.noProducts);
    CTradeSafeSettingDlg sheet("safety", nullptr, kTradeSafeStockPage, 0);
    sheet.SetSetting(&setting);
    std::vector<std::string> boxes;
    bool openAfter = false;
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.dialog != &sheet) {
        boxes.push_back(request.text);
        return static_cast<int>(IDOK);
      }
      CDialog& page = *sheet.GetPage(0);
      for (int id : row.ticked) page.GetDlgItemAs<CButton>(id)->Click();
      page.SetDlgItemText(IDC_TRADE_SAFE_LIMIT, row.limit1);
      page.SetDlgItemText(Tab::kLimit2Edit, row.limit2);
      EXPECT_FALSE(page.GetDlgItem(Tab::kNoProductsButton)->IsWindowEnabled()) << "no product lists dialog yet";
      sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(IDOK), 0);
      openAfter = sheet.IsModalRunning() != FALSE;
      return static_cast<int>(IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_EQ(boxes, row.message != 0 ? std::vector<std::string>{LoadString(row.message)} : std::vector<std::string>{})
        << row.name;
    EXPECT_EQ(openAfter, row.message != 0) << row.name;
    if (row.message != 0) continue;
    int checks = 0;
    for (int id : row.ticked)
      if (id < Tab::kFirstCheckBox + Tab::kCheckBoxes) checks |= 1 << (id - Tab::kFirstCheckBox);
    EXPECT_EQ(setting.safe.stockChecks, checks) << row.name;
    EXPECT_EQ(setting.safe.stockLimit1, checks & 0x01 ? std::atoi(row.limit1) : 7) << row.name;
    EXPECT_EQ(setting.safe.stockLimit2, checks & 0x02 ? std::atoi(row.limit2) : 9) << row.name;
    EXPECT_EQ(setting.safe.GetArNoProd(), row.noProducts) << row.name;
  }
}

}  // namespace trade_safe_sheet_test
